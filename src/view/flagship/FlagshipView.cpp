/*
 * Draws the flagship screen: a sideways list of cards, with a manage page laid over it for one
 * chosen ship. show() builds the cards anew from the player data, and refresh() picks what to
 * rebuild by current_focus_shipID: the page when it is set, otherwise the cards at their old
 * scroll place. Taps that assemble or deploy go out through the user object and leave the drawn
 * cards alone until the next refresh(). The page and the id are set and cleared together, and
 * destroy() drops both before the layer goes.
 */
#include "view/flagship/FlagshipView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/screens/ILuckBoxView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/flagship/CrewLooks.h"
#include "view/flagship/FlagshipRules.h"
#include "view/flagship/SkillRow.h"
#include "view/kit/GlowText.h"
#include "view/kit/RowTable.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;

// A card, from its top centre.
constexpr double cardWidth = 236, cardHeight = 338, cardGap = 8;
constexpr double listTop = 6, listSide = 10;
constexpr Point nameAt{0, 26};
constexpr TextStyle nameStyle = type::medium(19, COLOR_YELLOW);
// A skill's tooltip stands on the name's top, above the skill row, and leaves the name in sight.
constexpr double nameHalfHeight = 12;
constexpr double textWidth = 200;
constexpr Point statusAt{0, 56};
constexpr TextStyle dockedStyle = type::medium(14, COLOR_LIGHT_CYAN);
constexpr TextStyle flyingStyle = type::medium(15, COLOR_GREEN);
constexpr ButtonStyle deployButton = button::wide.sized({150, 32});
constexpr Point pictureAt{0, 160};
constexpr Size pictureSize{196, 196};
// The count sits left of the centre to make room for the plus button: at its full width of 150 it
// ends at 61, and the button begins at 72.
constexpr Point blueprintsAt{-14, 268};
constexpr TextStyle blueprintStyle = type::medium(16);
constexpr double blueprintWidth = 150;
constexpr ButtonStyle plusButton{"res/ui/plus_icon.png", {32, 32}};
constexpr Point plusAt{88, 268};
constexpr Point actionAt{0, 310};
constexpr ButtonStyle assembleButton{"res/ui/assemble_btn_bg.png", {170, 40}, type::medium(18), {}, 0,
                                     SoundName::buildSound};
constexpr ButtonStyle manageButton{"res/ui/assemble_btn_bg.png", {170, 40}, type::medium(18)};

constexpr double collectRise = 24;
constexpr ButtonStyle collectButton{"res/ui/green_btn_bg2.png", {200, 44}, type::medium(20)};
// Keeps the list clear of the collect button, which is centred 24 above the body's bottom and 44
// high: its top is at 46, which leaves 6 between them.
constexpr double listBottomGap = 52;

constexpr const char* classBackgrounds[] = {"res/ui/fs_bg.png", "res/ui/fs_bg_a.png", "res/ui/fs_bg_s.png"};

std::string_view cardBackground(int shipClass) {
    // Classes 2 and 3 take the second and third picture, so class 3 reads index 2. Other values, 0
    // and negative ones included, fall back to the first and can't run past the table.
    return shipClass == 2 || shipClass == 3 ? classBackgrounds[shipClass - 1] : classBackgrounds[0];
}

const FlagshipRecord* nth(const std::vector<FlagshipRecord>& ships, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < ships.size()
               ? &ships[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace

FlagshipView::FlagshipView(Kit& kit) : Screen(kit) {}

FlagshipView::~FlagshipView() = default;

void FlagshipView::show() {
    // Clears what an earlier call drew, so that screens don't pile up. This also closes the manage
    // page, so show() ends on the cards.
    destroy();
    const Panel panel = kit.loadUnchangeablePart(parent, {.title = lang.word_flagship,
                                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                                          .onCornerButton = [this] { destroy(); },
                                                          .onInfoButton = [this] { infoButtonCallback(); },
                                                          .topBar = "res/ui/resource_building_top.png",
                                                          .bottom = {}});
    layer = panel.layer;
    drawShipList(panel);
    showLuckButton(panel);
}

void FlagshipView::refresh() {
    if (!layer)
        return;
    // manageShip() looks the ship up again by its id, so the page is rebuilt from the current
    // record, and a ship that is gone leads back to the cards.
    if (current_focus_shipID != 0)
        return manageShip(current_focus_shipID);
    showInPlace();
}

void FlagshipView::showInPlace() {
    // An answer redraws every card, and the player goes on where he was, by the card he acted on.
    const double place = shipScrollView.offset();
    // The offset has to be read before this call, which removes the old list and puts a new one in
    // shipScrollView.
    show();
    shipScrollView.scrollTo(place);
}

void FlagshipView::reset() {
    destroy();
}

void FlagshipView::destroy() {
    // Closing leaves no page behind to be opened again by the next refresh, also after a logout.
    page.reset();
    current_focus_shipID = 0;
    // The page stands on this layer and takes its own part off when destroyed, so it has to go
    // first.
    layer.remove();
}

void FlagshipView::drawShipList(const Panel& panel) {
    if (playerData.flagships.available.empty() && playerData.flagships.factory.empty())
        return;
    // The cards run from edge to edge of a long screen.
    const Rect screen = systemInfo.actualArea();
    // On a screen 1000 wide that starts at 0, the list runs from 10 to 990, unless the body panel
    // starts further left or is wider.
    const Rect area{std::min(panel.body.x, screen.x + listSide), panel.body.y + listTop,
                    std::max(panel.body.width, screen.width - 2 * listSide),
                    panel.body.height - listTop - listBottomGap};
    // The cards are drawn as they come into view. Each reads its record then: every answer that
    // replaces the flagships redraws the screen.
    const double cardTop = (area.height - cardHeight) / 2;
    const int cardCount = static_cast<int>(playerData.flagships.factory.size());
    shipScrollView =
        addRowTable(layer, area,
                    {.scroll = {.axis = Axis::horizontal, .padding = cardGap},
                     .rowCount = cardCount,
                     .rowExtent = cardWidth + cardGap},
                    [this, cardTop](const Group& row, int index, const TableView& list) {
                        if (const FlagshipRecord* ship = nth(playerData.flagships.factory, index))
                            drawCard(row.addGroup({(cardWidth + cardGap) / 2, cardTop}), list, *ship);
                    });
    shipScrollView.onTouch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended)
            kit.toolsView.destroyTooltip();
        return false;
    });
}

void FlagshipView::drawCard(const Group& card, const ScrollView& list, const FlagshipRecord& ship) {
    card.addImage(cardBackground(ship.shipClass), {0, cardHeight / 2}, Size{cardWidth, cardHeight});
    addFittedText(card, ship.name, nameAt, nameStyle, textWidth);
    drawStatus(card, ship);
    drawPicture(card, ship);
    drawBlueprints(card, list, ship);
    drawAction(card, list, ship);
    // Skills take the place of the status line, which a ship not yet assembled lacks. The row is
    // centred by moving its start left by half its length: with three skills, by one skillGap. The
    // check for an empty list also keeps size() - 1 from wrapping round.
    if (ship.id == 0 && !ship.prop.empty())
        drawSkillButtons(kit, card,
                         statusAt - Point{skillGap * static_cast<double>(ship.prop.size() - 1) / 2, 0},
                         ship.prop, layer, nameAt.y - nameHalfHeight);
}

void FlagshipView::drawStatus(const Group& card, const FlagshipRecord& ship) {
    if (ship.id == 0)
        return;
    // A planet set means that the ship is under way or docked, told apart by status 1. A ship with
    // no planet gets the deploy button in the same place.
    if (ship.planet_id != 0) {
        if (ship.status == 1)
            addFittedText(card, lang.phase_in_flight, statusAt, flyingStyle, textWidth);
        else
            addFittedText(card, lang.phase_dock_on + " [" + ship.coords + "]", statusAt, dockedStyle,
                          textWidth);
        return;
    }
    const Button deploy = kit.button(card, deployButton, statusAt, lang.word_deploy,
                                     [this, type = ship.type_id] { askToDeploy(type); });
    if (atTutorialStep(playerData, flagshipTask, deployShip, assembleShip))
        kit.hintView.show(card, HintKey::TUTORIAL_FLAGSHIP_HINT, deploy.layer().position());
}

void FlagshipView::drawPicture(const Group& card, const FlagshipRecord& ship) {
    const std::string picture = FLAGSHIP_IMGS(ship.type_id);
    if (picture.empty())
        return;
    const Image image = card.addImage(picture, pictureAt, pictureSize);
    if (ship.id == 0)
        image.setGreyscale(true);
    else
        floatForever(image);
}

void FlagshipView::drawBlueprints(const Group& card, const ScrollView& list, const FlagshipRecord& ship) {
    addFittedText(card, blueprintCount(ship), blueprintsAt,
                  blueprintStyle.colored(hasBlueprints(ship) ? COLOR_GREEN : COLOR_WHITE), blueprintWidth);
    kit.button(card, plusButton, plusAt,
               [this] { game.screens.usingItemView->show(UsingItemContext::BP_PACK); })
        .setDraggableLayer(list);
}

void FlagshipView::drawAction(const Group& card, const ScrollView& list, const FlagshipRecord& ship) {
    if (ship.id != 0) {
        const Button manage = kit.button(card, manageButton, actionAt, lang.word_manage,
                                         [this, id = ship.id] { manageShip(id); });
        // Off while the ship is in flight, so its page can't be opened from the card then.
        manage.setEnabled(ship.status != 1).setDraggableLayer(list);
        if (atTutorialStep(playerData, crewTask, seatCrew, recruitCrew))
            kit.hintView.show(card, HintKey::TUTORIAL_FLAGSHIP_HINT, actionAt);
        return;
    }
    // For a ship not yet assembled, buyable decides the picture, the tap and the hint together;
    // the count above is coloured from own and need instead.
    kit.pictureButton(card, ship.buyable ? "res/ui/assemble_btn_bg.png" : "res/ui/button_bg3.png",
                      assembleButton, actionAt, [this, type = ship.type_id] { user.AssembleFlagship(type); })
        .setLabel(lang.word_assemble)
        .setEnabled(ship.buyable)
        .setDraggableLayer(list);
    if (ship.buyable && atTutorialStep(playerData, flagshipTask, assembleShip))
        kit.hintView.show(card, HintKey::TUTORIAL_FLAGSHIP_HINT, actionAt);
}

void FlagshipView::showLuckButton(const Panel& panel) {
    const Button collect =
        kit.button(layer, collectButton, {panel.body.centre().x, panel.body.bottom() - collectRise},
                   lang.word_collect, [this] { game.screens.luckBoxView->show(); });
    // GlowText writes the same word in the button's style, so the plain label is hidden to keep
    // the two from overlapping.
    collect.label().setVisible(false);
    GlowText(collect.layer(), lang.word_collect, {}, collectButton.label, collectButton.size.width - 24);
}

void FlagshipView::askToDeploy(int type) {
    kit.noticeView.show({lang.word_notice, lang.sentence_confirm_deploy, NoticeStyle::STYLE_YESNO,
                         [this, type] { user.DeployFlagship(type); }});
}

void FlagshipView::manageShip(Id id) {
    // The old page goes before the new one is made; otherwise both would stand on the layer until
    // the assignment below destroyed the first.
    page.reset();
    const FlagshipRecord* ship = flagshipWithId(playerData.flagships, id);
    if (!ship)
        return leaveManagePage();
    current_focus_shipID = id;
    page = std::make_unique<ManagePage>(kit, layer, *ship, [this] { leaveManagePage(); });
}

void FlagshipView::leaveManagePage() {
    // This can run from the page's own back button, so the page that called it is gone after this
    // line.
    page.reset();
    current_focus_shipID = 0;
    showInPlace();
}

void FlagshipView::infoButtonCallback() {
    game.screens.infoView->showTitle(
        {"res/store_item/bp_301.png", lang.word_flagship, lang.sentence_flagship_intro});
}

} // namespace vantrel
