/*
 * Shows the crews as a scrolling grid and, over it, a panel about the one tapped, from which it is
 * recruited or promoted. show builds the page with nothing selected; refresh redraws the grid, the
 * collect button and the selected crew's panel from the current game state. Tapping a cell sets
 * two values: current_type_id says whose panel a refresh shows, and focusedType lets a cell that
 * scrolls back regain its frame. The grid keeps type ids and looks the records up when a row is
 * drawn.
 */
#include "view/flagship/CrewView.h"

#include <memory>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/ILuckBoxView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "view/flagship/CrewLooks.h"
#include "view/flagship/FlagshipRules.h"
#include "view/kit/Captions.h"
#include "view/kit/GlowText.h"
#include "view/kit/RowTable.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;

constexpr std::size_t cellsPerRow = 5;
constexpr double gridTop = 6, gridBottomGap = 54;
constexpr double cellHeight = 170;
constexpr Point frameAt{0, 66};
constexpr Size frameSize{118, 118}, portraitSize{102, 102};
constexpr Point markAt{-44, 22};
constexpr Size markSize{30, 30};
constexpr Point badgeAt{0, 118};
constexpr Point shardsAt{0, 150};
constexpr Size shardPlate{132, 28};
constexpr TextStyle shardStyle = type::medium(15);
constexpr double focusGrowth = 1.14;
constexpr Millis pulseTime = 500;

constexpr double collectRise = 24;
constexpr ButtonStyle collectStyle{"res/ui/green_btn_bg2.png", {200, 44}, type::medium(20)};

// The officer panel, from the screen's centre.
constexpr Size panelSize{620, 340};
constexpr Point panelAt{400, 252};
constexpr Point closeAt{278, -138};
constexpr Point portraitAt{-170, -6};
constexpr Size panelFrame{172, 172}, panelPortrait{150, 150};
constexpr Point rankAt{-170, -120};
constexpr TextStyle rankStyle = type::medium(22, COLOR_YELLOW);
constexpr Point panelShardsAt{-170, 100};
constexpr ButtonStyle actionButton{"res/ui/bl_btn_bg.png", {160, 40}, type::medium(18)};
constexpr Point actionAt{-170, 138};
constexpr double factsX = -40, factsWidth = 300;
constexpr Point nameAt{factsX, -112};
constexpr TextStyle nameStyle = type::medium(24, COLOR_YELLOW, anchor::left);
constexpr double factsTop = -62, factsGap = 42;
constexpr TextStyle factStyle = type::medium(17, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle skillStyle = type::medium(17, COLOR_ORANGE, anchor::left);
constexpr ButtonStyle plusButton{"res/ui/plus_icon.png", {32, 32}};
constexpr double plusX = 276, plusRoom = 50;

Color shardColor(const CrewRecord& crew) {
    return hasShards(crew) ? COLOR_GREEN : COLOR_WHITE;
}

} // namespace

void CrewView::show() {
    layer.remove();
    frame = kit.loadUnchangeablePart(parent, {.title = lang.word_crews,
                                              .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                              .topBar = "res/ui/store_top_bg.png",
                                              .bottom = {}});
    layer = frame.layer;
    // Forgets the crew of an earlier visit, whose panel the next refresh would otherwise open.
    current_type_id = 0;
    drawList();
    showLuckButton();
}

void CrewView::refresh() {
    // An answer can arrive while the page is not there, and then there is nothing to redraw.
    if (!layer)
        return;
    drawList();
    showLuckButton();
    if (current_type_id != 0)
        showOfficerPanel(current_type_id);
}

void CrewView::drawList() {
    officerScrollView.remove();
    focusFrame.remove();
    // Cleared before the new rows are drawn, so no cell of the fresh grid takes the frame until
    // the player taps one.
    focusedType = 0;
    // The 54 left free at the foot hold the collect button: 44 high and centred 24 above the edge,
    // it reaches from 2 to 46.
    const Rect area{frame.body.x, frame.body.y + gridTop, frame.body.width,
                    frame.body.height - gridTop - gridBottomGap};
    // The rows are drawn as they come into view, each crew from the game state of that moment: every
    // answer that replaces the crews redraws the grid.
    auto types = std::make_shared<std::vector<int>>();
    for (const auto& [type, crew] : playerData.crewFactory)
        types->push_back(type);
    // Rounds up, so that a part-filled row counts: 12 crews give (12 + 4) / 5 = 3 rows, and none
    // give 0.
    const int rowCount = static_cast<int>((types->size() + cellsPerRow - 1) / cellsPerRow);
    const double cellWidth = area.width / static_cast<double>(cellsPerRow);
    // The row callback outlives this call, so it shares ownership of the ids instead of referring
    // to a local vector.
    officerScrollView =
        addRowTable(layer, area, {.rowCount = rowCount, .rowExtent = cellHeight},
                    [this, types = std::shared_ptr<const std::vector<int>>(std::move(types)), cellWidth](
                        const Group& row, int index, const TableView& list) {
                        for (std::size_t column = 0; column < cellsPerRow; ++column) {
                            // Of 12 crews, row 2 draws cells 10 and 11 and stops at the third
                            // column.
                            const std::size_t cell = static_cast<std::size_t>(index) * cellsPerRow + column;
                            if (cell >= types->size())
                                return;
                            const auto found = playerData.crewFactory.find((*types)[cell]);
                            // A type that has left the game state since the grid was made leaves
                            // its place blank. The group sits at the middle of its column, so
                            // positions within a cell are measured from its centre line.
                            if (found != playerData.crewFactory.end())
                                drawCell(row.addGroup({cellWidth * (static_cast<double>(column) + 0.5), 0}),
                                         list, found->second);
                        }
                    });
}

void CrewView::drawCell(const Group& cell, const ScrollView& list, const CrewRecord& crew) {
    // The plate is the button, and the portrait, badge and count are drawn over it afterwards. The
    // callback keeps the type and not the record, which an answer may replace before the tap.
    kit.pictureButton(cell, "res/ui/sd_bg.png", {.size = frameSize, .soundType = SoundName::switchTabSound},
                      frameAt, [this, cell, type = crew.type_id] { selectCrew(type, cell); })
        .setDraggableLayer(list);
    const Image portrait =
        cell.addImage(crewPicture(game.platform.files, crew.type_id), frameAt, portraitSize);
    // Grey until the crew is recruited, which is when it gets an id.
    portrait.setGreyscale(crew.crew_id == 0);
    if (crew.isAssigned)
        cell.addImage("res/ui/fleet_slot_icon.png", markAt, markSize);
    addLevelBadge(cell, badgeAt, crew.level);
    cell.addImage("res/ui/button_bg3.png", shardsAt, shardPlate);
    addFittedText(cell, shardCount(crew), shardsAt, shardStyle.colored(shardColor(crew)),
                  shardPlate.width - 12);
    // The hint marks a crew that can be recruited right now: enough shards, still level 0, and the
    // tutorial at that step.
    if (hasShards(crew) && crew.level == 0 && atTutorialStep(playerData, crewTask, recruitCrew))
        kit.hintView.show(cell, HintKey::TUTORIAL_CREW_HINT, frameAt);
    // The chosen cell keeps its frame when it scrolls out of view and back.
    if (crew.type_id == focusedType)
        frameCell(cell);
}

void CrewView::selectCrew(int type, const Group& cell) {
    current_type_id = type;
    focusedType = type;
    // Only the frame moves to the new cell; the grid is not redrawn and keeps its scroll position.
    frameCell(cell);
    showOfficerPanel(type);
}

void CrewView::frameCell(const Group& cell) {
    // Removing the former frame first keeps it to one in the whole grid, whether a tap or a
    // returning row asks for it.
    focusFrame.remove();
    // A cell frame of 118 becomes 118 * 1.14, about 134.5, so the focus frame shows all round it.
    focusFrame = cell.addImage("res/ui/officer_frame.png", frameAt,
                               Size{frameSize.width * focusGrowth, frameSize.height * focusGrowth});
    growAndPulse(focusFrame, pulseTime);
}

void CrewView::showLuckButton() {
    collectButton.remove();
    // The button has a group of its own, so that a refresh can replace it without touching the
    // grid.
    collectButton = layer.addGroup();
    const Button collect =
        kit.button(collectButton, collectStyle, {frame.body.centre().x, frame.body.bottom() - collectRise},
                   lang.word_collect, [this] { game.screens.luckBoxView->show(); });
    // The button's plain label is hidden because the glowing text below draws the same word in its
    // place.
    collect.label().setVisible(false);
    GlowText(collect.layer(), lang.word_collect, {}, collectStyle.label, collectStyle.size.width - 24);
}

void CrewView::showOfficerPanel(int type) {
    // The panel is rebuilt as a whole, so a refresh or another choice replaces the open one
    // instead of stacking a second on it.
    config_parent.remove();
    config_parent = kit.modalLayer(layer);
    const Group panel = config_parent.addGroup(panelAt);
    panel.addImage("res/ui/crew_detail_bg.png", {}, panelSize);
    // Inside the callback, panel is the modal layer and not the group of that name here; removing
    // it takes the layer and everything on it away.
    kit.button(panel, button::cross, closeAt, [panel = config_parent] { panel.remove(); });
    panel.addImage("res/ui/sd_bg.png", portraitAt, panelFrame);
    const Image portrait = panel.addImage(crewPicture(game.platform.files, type), portraitAt, panelPortrait);
    const auto found = playerData.crewFactory.find(type);
    // With no record for the type, the panel stays at its portrait and the closing cross.
    if (found == playerData.crewFactory.end())
        return;
    const CrewRecord& crew = found->second;
    portrait.setGreyscale(crew.level == 0);
    drawOfficerFacts(panel, crew);
}

void CrewView::drawOfficerFacts(const Group& panel, const CrewRecord& crew) {
    addFittedText(panel, "R" + std::to_string(crew.rank), rankAt, rankStyle, panelFrame.width);
    addFittedText(panel, shardCount(crew), panelShardsAt, shardStyle.colored(shardColor(crew)),
                  panelFrame.width);
    // Recruiting and promoting send the same request by crew type; a crew without an id is
    // labelled for the first, any other for the second.
    const Button action =
        kit.button(panel, actionButton, actionAt, crew.crew_id == 0 ? lang.word_recruit : lang.word_promote,
                   [this, type = crew.type_id] {
                       if (type > 0)
                           user.RecruitCrew(type);
                   });
    // Without the shards needed the button stays visible but cannot be used.
    action.setEnabled(hasShards(crew));
    if (hasShards(crew) && atTutorialStep(playerData, crewTask, recruitCrew))
        kit.hintView.show(panel, HintKey::TUTORIAL_CREW_HINT, actionAt);

    addFittedText(panel, crew.name, nameAt, nameStyle, factsWidth);
    // The experience line leaves room for the button that adds to it.
    const struct {
        // Each line carries its own width. The texts start at -40, so at 300 wide the experience
        // would run to 260, where the plus icon begins, 32 wide around 276; with 50 less it ends
        // at 210.
        std::string text;
        double room;
    } facts[] = {
        {shareText(lang, lang.word_level, crew.level, crew.max_level), factsWidth},
        {shareText(lang, lang.word_exp, crew.xp, crew.max_xp), factsWidth - plusRoom},
        {labelled(lang, lang.phase_fleetsize, "+" + std::to_string(crew.fleet_size)), factsWidth},
    };
    // The three facts lie at -62, -20 and 22, and the loop leaves y at 64 for the skill line.
    double y = factsTop;
    for (const auto& fact : facts) {
        addFittedText(panel, fact.text, {factsX, y}, factStyle, fact.room);
        y += factsGap;
    }
    // The height is that of the second fact, the experience. A change in the order of the facts
    // has to move this button too.
    kit.button(panel, plusButton, {plusX, factsTop + factsGap}, [this, id = crew.crew_id] {
        game.screens.usingItemView->show(UsingItemContext::EXP_ITEM, id);
    });
    addFittedText(panel, crewBonus(kit, crew), {factsX, y}, skillStyle, factsWidth);
}

} // namespace vantrel
