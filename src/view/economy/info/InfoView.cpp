/*
 * Builds the description pages and the frame that the requirement tree shares with them. The show
 * methods here reduce their subject to a title, a picture and a text for showInfoPage, which opens
 * an empty page, draws the header and stacks any unit facts above the text. openPage has to run
 * first, because it replaces `layer`, the group that the header and the scroll area are added to.
 * It also sets isTechTreeShown, which later tells the back button whether an entry must leave the
 * view stack.
 */
#include "view/economy/info/InfoView.h"

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/economy/info/UnitFacts.h"
#include "view/kit/ItemPicture.h"

namespace vantrel {
namespace {

constexpr Point pictureAt{92, 125};
constexpr Size pictureSize{90, 90}, tileSize{102, 102};
constexpr Point titleAt{164, 125};
constexpr TextStyle titleStyle = type::medium(28, COLOR_LIGHT_BLUE, anchor::left);
constexpr double titleWidth = 590;

// The recess runs from 186 to 460 and the scroll area from 189 to 457, so moving text stays 3
// clear of its upper and lower edges.
constexpr Rect recessArea{20, 186, 760, 274};
constexpr Rect scrollArea{20, 189, 760, 268};
constexpr Point textAt{40, 22};
// Wrapped at 680 from x = 40, the text ends at 720 and leaves the same margin of 40 on the right
// of the 760 wide area.
constexpr TextStyle textStyle = type::body(19, COLOR_LIGHT_CYAN, anchor::topLeft).wrapped(680);
constexpr double textFoot = 20;

} // namespace

void InfoView::showUnit(int unitId) {
    // An unknown id falls back to a default FoundItem; showInfoPage leaves the page bare if its
    // name or picture path is empty.
    const FoundItem unit = game.units.g_find_item_info(unitId).value_or(FoundItem{});
    showInfoPage(unit.name, unit.imageSrc, lang.unit(unitId).dscp, unitId);
}

void InfoView::showItem(const InfoItemPayload& page) {
    showInfoPage(page.name, page.icon, page.dscp);
}

void InfoView::showPlanetIntro() {
    showInfoPage(lang.word_planet_intro_name, "res/ui/solar_system/planet_7.png",
                 lang.sentence_planet_intro_dscp);
}

void InfoView::showRepairIntro() {
    showInfoPage(lang.phrase_fleet_repair, "res/building/shipyard.png", lang.sentence_repair_func_dscp);
}

void InfoView::showTitle(const TitleDscpPayload& page) {
    showInfoPage(page.name, page.imgSrc, page.dscp);
}

void InfoView::openPage(bool isTechTree) {
    layer.remove();
    isTechTreeShown = isTechTree;
    layer = kit.loadUnchangeablePart(parent, {.title = isTechTree ? lang.word_techtree : lang.word_info,
                                              .closeStyle = CloseStyle::ARROW_STYLE,
                                              .onCornerButton = [this] { backButtonCallback(); },
                                              .topBar = "res/ui/back_title_bar.png"})
                .layer;
    layer.addImage("res/ui/infoview_bg2.png", systemInfo.stretched(recessArea));
}

void InfoView::drawHeader(const std::string& title, const Picture& picture, Color color) {
    const Group header = layer.addGroup({0, systemInfo.offsetY});
    header.addImage("res/ui/item_frame.png", pictureAt, tileSize);
    // Tried in order until one can be drawn: the picture as given, its bare path, the same path in
    // the temporary folder, and last the common icon.
    for (const Picture& source :
         {picture, Picture(picture.path), Picture(picture.path, Folder::temporary), Picture(tempItemIconSrc)})
        if (header.tryImage(source, pictureAt, pictureSize))
            break;
    DisplayUtil::addFittedText(header, title, titleAt, titleStyle.colored(color), titleWidth);
}

ScrollView InfoView::addScrollArea(bool showBar) {
    return layer.addScrollView(systemInfo.stretched(scrollArea), {.friction = 0.9, .showBar = showBar});
}

void InfoView::showInfoPage(const std::string& title, const Picture& picture, const std::string& text,
                            int unitId) {
    openPage(false);
    // The frame and its back button are already there, so even a page without content can be left.
    if (title.empty() || picture.path.empty())
        return;
    drawHeader(title, picture, COLOR_LIGHT_BLUE);

    const ScrollView area = addScrollArea(false);
    // The facts are drawn before the text because their height decides where it starts. Without
    // facts it starts at 22.
    const double top = drawUnitFacts(game, area.content(), unitId).value_or(textAt.y);
    const Text paragraph = area.content().addText(text, {textAt.x, top}, textStyle);
    // Known only once the text is wrapped: a paragraph 300 high without facts gives 22 + 300 + 20
    // = 342.
    area.setContentExtent(top + paragraph.height() + textFoot);
}

void InfoView::backButtonCallback() {
    layer.remove();
    // Reads and clears the flag in one step, before the pop, so a second call takes nothing more
    // off the stack.
    if (std::exchange(isTechTreeShown, false))
        playerData.popFromViewStack();
}

} // namespace vantrel
