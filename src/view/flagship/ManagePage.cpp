/*
 * Builds one flagship's page: its crew slots, the strip of free crews, its skills, the crews'
 * bonuses and the upgrade button. The placement object holds the crew changes while the page is
 * open; a tap on an open slot or a portrait goes to it first, and the page then redraws the parts
 * that the tap changed. The player data is written in save(), which marks the new crew at once,
 * sends the request and hands over a way to undo the marks. The constructor draws the whole page
 * and the destructor removes it, so closing the page means destroying the object.
 */
#include "view/flagship/ManagePage.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/ICrewView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/flagship/CrewLooks.h"
#include "view/flagship/FlagshipRules.h"
#include "view/flagship/SkillRow.h"
#include "view/kit/Captions.h"
#include "view/kit/RowTable.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;

// Places from the body panel's top-left corner, for the phone's panel of this height.
constexpr double designHeight = 408;
struct SlotPlace {
    Point at;
    double side;
};
// Slot n stands at index n - 1, the captain's first and largest. The table needs a place for each
// slot up to CrewPlacement::mostSlots, since that bound is what guards the lookup in drawSlots().
constexpr SlotPlace slot_pos[] = {
    {{205, 66}, 84},  {{115, 74}, 70},  {{295, 74}, 70},  {{32, 168}, 52},  {{90, 168}, 52},
    {{148, 168}, 52}, {{206, 168}, 52}, {{264, 168}, 52}, {{322, 168}, 52}, {{380, 168}, 52},
};
constexpr double slotFrameGrowth = 1.22;
constexpr Millis pulseTime = 500;
constexpr double crewInset = 0.8;
constexpr TextStyle lockStyle = type::medium(8, COLOR_LIGHT_BLUE).aligned(Align::centre);
constexpr TextStyle slotNumberStyle = type::medium(11, COLOR_LIGHT_BLUE);

constexpr Point captainLabelAt{205, 128};
constexpr TextStyle captainStyle = type::medium(11, COLOR_YELLOW);

constexpr Rect stripArea{92, 230, 318, 82};
constexpr double stripCell = 74;
constexpr Size stripFrame{66, 66}, stripPortrait{54, 54};
constexpr ButtonStyle recruitButton{
    "res/ui/recruit_btn.png", {72, 80}, type::medium(12, COLOR_LIGHT_CYAN), {0, 26}};
constexpr Point recruitAt{48, 271};
constexpr ButtonStyle saveButton{"res/ui/store_view_purchase.png", {170, 42}, type::medium(18)};
constexpr Point saveAt{205, 374};

constexpr Point pictureAt{500, 84};
constexpr Size pictureSize{150, 150};
constexpr double infoX = 680, infoWidth = 200;
constexpr Point titleAt{infoX, 28};
constexpr TextStyle titleStyle = type::medium(20, COLOR_YELLOW);
constexpr Point fleetSizeAt{infoX, 60};
constexpr TextStyle fleetSizeStyle = type::medium(16, COLOR_GREEN);
constexpr Point skillsAt{infoX - 112, 94};
constexpr TextStyle skillsLabel = type::medium(14, COLOR_LIGHT_BLUE, anchor::left);
constexpr double skillsStart = 48;
// A skill's tooltip stands just above its button.
constexpr double tooltipGap = 3;
constexpr Point blueprintsAt{infoX, 132};
constexpr Size blueprintPlate{190, 32};
constexpr TextStyle blueprintStyle = type::medium(15, COLOR_WHITE);

constexpr Point bonusHeadAt{605, 190};
constexpr TextStyle bonusHeadStyle = type::medium(16, COLOR_LIGHT_BLUE);
constexpr Rect bonusArea{440, 206, 330, 118};
constexpr TextStyle bonusStyle = type::body(15, COLOR_LIGHT_CYAN, anchor::topLeft);
constexpr ButtonStyle upgradeButton{"res/ui/resource_building_upgrade.png", {160, 45}, type::medium(19)};
constexpr double upgradeX = 605, upgradeY = 374;
constexpr TextStyle maxLevelStyle = type::medium(18, COLOR_RED);

constexpr Millis lockedToast = 800, takenToast = 500;

} // namespace

// The order of the steps matters. drawSlots() needs slotGroup; drawUpgrade() finds its parent
// through the text that drawTexts() makes, and stores the ship's own fleet size. showFleetSize()
// and showCrewBonuses() come last because they fill texts that stand empty until then, the first
// with that size.
ManagePage::ManagePage(Kit& kit, const Group& screen, const FlagshipRecord& ship, Action leave)
    : kit(kit),
      game(kit.game),
      lang(kit.game.lang),
      playerData(kit.game.playerData),
      ship(ship),
      leave(std::move(leave)),
      placement(ship, kit.game.playerData.crewFactory) {
    const Panel panel = kit.loadUnchangeablePart(screen, {.title = lang.word_flagship,
                                                          .closeStyle = CloseStyle::ARROW_STYLE,
                                                          .onCornerButton = [this] { back(); },
                                                          .topBar = "res/ui/back_title_bar.png",
                                                          .bottom = {}});
    shipDetailLayer = panel.layer;
    kit.toolsView.dropTooltipOnTouch(shipDetailLayer, game.systemInfo.actualArea());
    // Everything below stands on the body panel, whose top-left corner is this group's origin.
    // A taller screen shows the page as a phone does, in the middle of its body.
    const Group body =
        shipDetailLayer.addGroup({panel.body.x, panel.body.y + (panel.body.height - designHeight) / 2});
    body.addImage("res/ui/flagship_bg.png", Rect{0, 0, panel.body.width, designHeight});
    slotGroup = body.addGroup();
    waitingListGroup = body.addGroup();
    drawSlots();
    drawTexts(body);
    drawUpgrade();
    drawWaitingList();
    kit.button(waitingListGroup, saveButton, saveAt, lang.phase_save_changes, [this] { save(); });
    // Slot 0 means that none is selected, and with it focusOn() would read before the start of
    // slot_pos.
    if (placement.selected() != 0)
        focusOn(placement.selected());
    showFleetSize();
    showCrewBonuses();
}

ManagePage::~ManagePage() {
    shipDetailLayer.remove();
}

void ManagePage::drawSlots() {
    for (const auto& [slot, crewId] : ship.crew) {
        // Open slots are left to the loop below. The range check keeps a slot number outside the
        // table from being used as an index into slot_pos.
        if (slot < 1 || slot > CrewPlacement::mostSlots || placement.isOpen(slot))
            continue;
        const SlotPlace& place = slot_pos[slot - 1];
        const Button locked =
            kit.pictureButton(slotGroup, "res/ui/slot_lock.png",
                              {.size = {place.side, place.side}, .soundType = SoundName::switchTabSound},
                              place.at, [this] { lockSlotCallBack(); });
        // Counts on one more slot for each level: at level 3 with 4 slots open, slot 6 shows 6 - 4
        // + 3, so level 5.
        locked.layer().addText("    SHIP \r\nLEVEL " + std::to_string(slot - ship.open_slot + ship.level),
                               {0, place.side * 0.22}, lockStyle);
    }
    for (const auto& [slot, crew] : placement.slots()) {
        const SlotPlace& place = slot_pos[slot - 1];
        const Button open =
            kit.pictureButton(slotGroup, "res/ui/slot_open.png",
                              {.size = {place.side, place.side}, .soundType = SoundName::switchTabSound},
                              place.at, [this, slot] { slotCallBack(slot); });
        if (slot != 1)
            open.layer().addText(std::to_string(slot), {0, 0}, slotNumberStyle).setAlpha(0.6);
        if (crew.istaken)
            drawCrewIcon(slot, crew);
    }
    addFittedText(slotGroup, lang.word_captain, captainLabelAt, captainStyle, slot_pos[0].side);
}

void ManagePage::drawCrewIcon(int slot, const CrewPlacement::Slot& crew) {
    const SlotPlace& place = slot_pos[slot - 1];
    // Takes the slot's earlier icon away first, as its handle is about to be overwritten and the
    // old picture would stay on the slot.
    crewIcons[slot].remove();
    crewIcons[slot] = newCrewIconWithLevel(slotGroup, crewPicture(game.platform.files, crew.fromIndex),
                                           place.at, place.side * crewInset, crew.level);
}

void ManagePage::drawTexts(const Group& body) {
    if (const std::string picture = FLAGSHIP_IMGS(ship.type_id); !picture.empty())
        floatForever(body.addImage(picture, pictureAt, pictureSize));
    addFittedText(body, "Lv." + std::to_string(ship.level) + " " + ship.name, titleAt, titleStyle, infoWidth);
    // Starts empty and is filled by showFleetSize(); drawUpgrade() also uses it to reach the body
    // group.
    fleetsize_text = addFittedText(body, "", fleetSizeAt, fleetSizeStyle, infoWidth);
    if (!ship.prop.empty()) {
        body.addText("SK:", skillsAt, skillsLabel);
        drawSkillButtons(kit, body, skillsAt + Point{skillsStart, 0}, ship.prop, shipDetailLayer,
                         skillsAt.y - skillButtonHeight / 2 - tooltipGap);
    }
    addFittedText(body, lang.phase_crew_buff, bonusHeadAt, bonusHeadStyle, bonusArea.width);
    bonusView = body.addScrollView(bonusArea, {.padding = 4});
    ship_pro_text = bonusView.content().addText("", {4, 4}, bonusStyle);
}

void ManagePage::drawUpgrade() {
    const FlagshipRecord* blueprints = blueprintRecord(playerData.flagships, ship.type_id);
    if (!blueprints)
        return;
    ownFleetSize = ship.fleet_size;
    const Group body = fleetsize_text.parent();
    body.addImage("res/ui/bp_num_bg.png", blueprintsAt, blueprintPlate);
    addFittedText(body, blueprintCount(*blueprints), blueprintsAt, blueprintStyle, blueprintPlate.width - 16);
    const double y = upgradeY;
    // A ship without a maxLevel keeps its upgrade button at any level. With a maxLevel of 10,
    // level 10 already shows the text in place of the button.
    if (ship.maxLevel && ship.level >= *ship.maxLevel) {
        addFittedText(body, lang.phrase_max_level, {upgradeX, y}, maxLevelStyle, upgradeButton.size.width);
        return;
    }
    kit.button(body, upgradeButton.sounding(SoundName::buildSound), {upgradeX, y}, lang.word_upgrade,
               [this, id = ship.id] { kit.game.user.UpgradeFlagship(id); })
        .setEnabled(blueprints->own >= blueprints->need);
}

void ManagePage::drawWaitingList() {
    kit.button(waitingListGroup, recruitButton, recruitAt, lang.word_recruit,
               [this] { game.screens.crewView->show(); });
    drawFreeCrewList();
    if (atTutorialStep(playerData, crewTask, seatCrew, recruitCrew))
        showTutorialArrow(stripArea.centre());
}

void ManagePage::drawFreeCrewList() {
    const int count = static_cast<int>(placement.freeCrews().size());
    // Drawn again in place, so that the strip stays where the player scrolled it as crews come and go.
    if (freeCrewListView) {
        // Rows read placement.freeCrews() as they are drawn, so the new count is all that the
        // table needs.
        freeCrewListView.reload(count);
        return;
    }
    freeCrewListView = addRowTable(
        waitingListGroup, stripArea,
        {.scroll = {.axis = Axis::horizontal}, .rowCount = count, .rowExtent = stripCell},
        [this](const Group& row, int index, const TableView& list) { drawFreeCrew(row, list, index); });
}

void ManagePage::drawFreeCrew(const Group& row, const ScrollView& list, int index) {
    const std::vector<CrewPlacement::FreeCrew>& crews = placement.freeCrews();
    // A negative index becomes a huge number in the cast and is turned away by the same test.
    if (static_cast<std::size_t>(index) >= crews.size())
        return;
    const CrewPlacement::FreeCrew& crew = crews[static_cast<std::size_t>(index)];
    const Group cell = row.addGroup({stripCell / 2, stripArea.height / 2});
    cell.addImage("res/ui/sd_bg.png", {}, stripFrame);
    // The handler keeps an index into freeCrews(), which fits only while that list stands as
    // drawn. So whatever changes the list has to call drawFreeCrewList() afterwards, as both tap
    // handlers do.
    kit.pictureButton(cell, crewPicture(game.platform.files, crew.type_id),
                      {.size = stripPortrait, .soundType = SoundName::switchTabSound}, {},
                      [this, index = static_cast<std::size_t>(index)] { freeIconCallback(index); })
        .setDraggableLayer(list);
    addLevelBadge(cell, {0, stripFrame.height / 2 - 4}, crew.level);
}

void ManagePage::showTutorialArrow(Point at) {
    kit.hintView.show(waitingListGroup, HintKey::TUTORIAL_FLAGSHIP_HINT, at);
}

void ManagePage::slotCallBack(int slot) {
    // A tap that takes a crew out alters the slot, the fleet size, the bonuses and the strip, so
    // all four are redrawn. After another kind of tap just the frame moves.
    if (placement.tapSlot(slot) == CrewPlacement::Tap::tookOut) {
        crewIcons[slot].remove();
        showFleetSize();
        showCrewBonuses();
        drawFreeCrewList();
    }
    focusOn(slot);
}

void ManagePage::lockSlotCallBack() {
    kit.toolsView.showToastMsg(lang.phase_slot_locked, {.delay = lockedToast});
}

void ManagePage::freeIconCallback(std::size_t index) {
    // Read before place() is called, so that the icon is drawn in the slot that was selected at
    // the tap, even if placing changes the selection.
    const int slot = placement.selected();
    if (!placement.place(index)) {
        kit.toolsView.showToastMsg(lang.phase_slot_taken, {.delay = takenToast});
        return;
    }
    drawCrewIcon(slot, placement.slots().at(slot));
    // The new icon was added to slotGroup after the frame and would cover it.
    if (focusFrame)
        focusFrame.toFront();
    showFleetSize();
    showCrewBonuses();
    if (atTutorialStep(playerData, crewTask, seatCrew, recruitCrew))
        showTutorialArrow(saveAt + Point{0, -40});
    drawFreeCrewList();
}

void ManagePage::focusOn(int slot) {
    // The slot has to be from 1 up to the number of places in slot_pos. The old frame goes first,
    // so that one slot at a time is marked; the new one is larger than its slot, 85.4 for a side
    // of 70.
    focusFrame.remove();
    const SlotPlace& place = slot_pos[slot - 1];
    const double side = place.side * slotFrameGrowth;
    focusFrame = slotGroup.addImage("res/ui/officer_frame.png", place.at, Size{side, side});
    growAndPulse(focusFrame, pulseTime);
}

void ManagePage::showFleetSize() {
    // Adds the crews now placed, saved or not, to the ship's own size: 300 and 500 give "+800".
    DisplayUtil::setFittedText(
        fleetsize_text,
        labelled(lang, lang.phase_fleetsize, "+" + std::to_string(placement.crewFleetSize() + ownFleetSize)),
        fleetSizeStyle, infoWidth);
}

void ManagePage::showCrewBonuses() {
    std::string text;
    for (const Id crewId : placement.placed()) {
        if (const CrewRecord* crew = crewWithId(playerData.crewFactory, crewId))
            text += crewBonus(kit, *crew) + "\r\n";
    }
    ship_pro_text.setText(text);
    // The text begins 4 below the top, and 8 more than its height leaves the same room at the
    // bottom.
    bonusView.setContentExtent(ship_pro_text.height() + 8);
}

void ManagePage::save() {
    // The request and the copies in restore are taken before markPlacement() changes the records,
    // so restore brings back the state before the save. It refers to the player data and not to
    // this page, so it can still run after the page is closed.
    const FlagshipSaveRequest request = placement.saveRequest();
    // The marks are the client's guess until the answer comes; a refusal, or no answer, puts them back.
    auto restore = [&data = playerData, crews = playerData.crewFactory,
                    fleetSize = playerData.planetInfo.fs_fleetsize] {
        data.crewFactory = crews;
        data.planetInfo.fs_fleetsize = fleetSize;
    };
    markPlacement();
    if (isTask(playerData, crewTask))
        kit.hintView.hide(HintKey::TUTORIAL_FLAGSHIP_HINT);
    game.user.saveFlagshipData(request, std::move(restore));
}

void ManagePage::markPlacement() {
    std::int64_t crewSize = 0;
    for (auto& [type, crew] : playerData.crewFactory) {
        // First the crews now aboard are taken off, then the placed ones are put on. The other way
        // round, the crews just put on would be cleared again. A crew that stays aboard is cleared
        // and set once more.
        if (crew.flagship == ship.id) {
            crew.flagship = 0;
            crew.isAssigned = false;
        }
    }
    for (const Id crewId : placement.placed()) {
        if (CrewRecord* crew = crewWithId(playerData.crewFactory, crewId)) {
            crew->flagship = ship.id;
            crew->isAssigned = true;
            crewSize += crew->fleet_size;
        }
    }
    // The planet's figure changes only when the ship is at the current planet. It is set, not
    // added to, so saving twice doesn't count the crews twice.
    if (ship.planet_id == playerData.planetInfo.id)
        playerData.planetInfo.fs_fleetsize = crewSize + ship.fleet_size;
}

void ManagePage::back() {
    // Leaving ends this page, so what runs must not be a member of it.
    const Action then = leave;
    // With unsaved changes the player is asked first, and agreeing leaves without saving them.
    if (!placement.hasChanges())
        return then();
    kit.noticeView.show({lang.word_notice, lang.sentence_confirm_change, NoticeStyle::STYLE_YESNO, then});
}

} // namespace vantrel
