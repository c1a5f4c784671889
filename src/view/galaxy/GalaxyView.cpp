/*
 * Runs the map screen of one solar system at a time. showSpace builds the fixed parts and ends in
 * gotoGalaxy, which stores the coordinates in current, clears the old planets and requests the new
 * system; show then draws the strip and fills in the title and numbers from current. The
 * background group doubles as the sign that the screen is open: without it gotoGalaxy and show
 * return at once and currentSystem gives nothing. closeSystem removes it and stops the attack
 * countdown.
 */
#include "view/galaxy/GalaxyView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/galaxy/MapFrame.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"

namespace vantrel {
namespace {

constexpr TextStyle titleStyle = type::screenTitle;

// From the middle of the bottom row, which lies this far above the screen's edge.
constexpr double rowRise = 24;
// With bars and buttons centred on these positions, a bar ends at 114 + 74 = 188 and the step
// button beside it begins at 219 - 28 = 191, which leaves 3 between them.
constexpr double barX = 114, stepX = 219;
constexpr Size barSize{148, 44};
constexpr Point barCaptionAt{-14, -11}, barNumberAt{-14, 7};
constexpr TextStyle barCaption = type::light(11, COLOR_LIGHT_BLUE), barNumber = type::medium(20);
constexpr double barTextWidth = 96;
constexpr ButtonStyle previousButton{"res/ui/prev_system_btn.png", {56, 42}};
constexpr ButtonStyle nextButton{"res/ui/next_system_btn.png", {56, 42}};
constexpr ButtonStyle bookmarkButton{"res/ui/settingview_help.png", {140, 40}, type::medium(15)};
constexpr Point bookmarkAt{-324, 0}, legendAt{324, 0};
constexpr TextStyle legendStyle = type::bold(13, signalGreen);
constexpr double legendWidth = 142;

constexpr Point radarAt{0, -15}, radarCaptionAt{0, 23};
constexpr Size radarSize{76, 76}, radarPlate{72, 20};
constexpr TextStyle radarCaption = type::medium(12);
constexpr Millis radarPulseStep = 200;

constexpr double scanLineWidth = 60, scanLineEnd = 803;
constexpr Millis scanTime = 3000;

constexpr double hullWidth = 120;

constexpr Size tipsFrame{700, 376};
constexpr Size tipsBlock{640, 330};
constexpr TextStyle tipsStyle = type::body(19, COLOR_LIGHT_CYAN);

// Repeats by starting itself again when a pass completes. The line is anchored at its right edge,
// so at x = 0 it lies wholly to the left of the content and enters from there.
void sweep(const Node& line) {
    line.setX(0);
    line.animate({.time = scanTime, .x = scanLineEnd, .onComplete = [line] { sweep(line); }});
}

} // namespace

GalaxyView::GalaxyView(Kit& kit) : Screen(kit) {
    // Captures this, so the view must outlive any call made through actions.
    actions.showExporeTips = [this] { showExporeTips(); };
}

void GalaxyView::showSpace() {
    // Lets showSpace be called while the screen is already open, without leaving a second
    // background behind.
    background.remove();
    actions.current_planet_id = playerData.current_planet_id;
    background = kit.layer(parent);
    bookmarks.setParent(background);

    const Image sky = addMapBackground(kit, background);
    // It sweeps the sky, beneath the planets and the popups over them.
    sweep(background.addImage("res/ui/scan_line.png", {0, contentCentre.y},
                              Size{scanLineWidth, systemInfo.actualHeight}, anchor::right));
    // show draws the strip into this group later, but the group's place is fixed here, beneath the
    // title, the bottom row and the margins that are added after it.
    space = background.addGroup();
    title = background.addText("", addMapTop(kit, background, [this] { closeSystem(); }), titleStyle);
    addBottomRow();
    strip.slideBy(sky);
    // Added after the strip's group and the bottom row, so the margins cover whatever reaches past
    // the content.
    addSideMargins();
    // Has to come last: gotoGalaxy needs the background, and it hides the legend that addBottomRow
    // creates.
    gotoGalaxy(playerData.planetInfo.galaxy, playerData.planetInfo.system);
}

void GalaxyView::addBottomRow() {
    const Group row = background.addGroup({contentCentre.x, systemInfo.actualArea().bottom() - rowRise});
    touches.legend = DisplayUtil::addFittedText(row, labelled(lang, lang.word_green, lang.word_recommend),
                                                legendAt, legendStyle, legendWidth);
    // Starts hidden, and clearSystemLayer hides it again at each change of system.
    touches.legend.setVisible(false);

    galaxyNumber = addCoordinateBar(row, "res/ui/galaxy_bar.png", lang.word_galaxy, -1);
    systemNumber = addCoordinateBar(row, "res/ui/system_bar.png", lang.word_system, 1);
    kit.button(row, previousButton, {-stepX, 0}, [this] { step(-1); });
    kit.button(row, nextButton, {stepX, 0}, [this] { step(1); });
    kit.button(row, bookmarkButton, bookmarkAt, lang.word_bookmark,
               [this] { bookmarks.onClickBookmarkBtn(); });

    const Group radar = row.addGroup(radarAt);
    radar.addImage("res/ui/radar.png", {}, radarSize);
    radar.addImage("res/ui/lv_bg.png", radarCaptionAt, radarPlate);
    DisplayUtil::addFittedText(radar, lang.word_search, radarCaptionAt, radarCaption, radarPlate.width - 10);
    DisplayUtil::pulse(radar, radarPulseStep);
    // Reads current at the tap, so the universe opens at the system then on the map.
    touches.onTap(radar, [this] { universe.showUniverse(background, current); });
}

// A side of -1 puts the bar left of the middle and 1 puts it right, with the text offsets
// mirrored: the captions land at -114 + 14 = -100 and 114 - 14 = 100. The returned number text is
// empty until show fills it.
Text GalaxyView::addCoordinateBar(const Group& row, const char* picture, const std::string& caption,
                                  int side) {
    const Group bar = row.addGroup({barX * side, 0});
    bar.addImage(picture, {}, barSize);
    DisplayUtil::addFittedText(bar, caption, {barCaptionAt.x * side, barCaptionAt.y}, barCaption,
                               barTextWidth);
    return bar.addText("", {barNumberAt.x * side, barNumberAt.y}, barNumber);
}

/// The strip ends with the content, so a long screen shows it as a window in a dark hull.
void GalaxyView::addSideMargins() {
    if (!systemInfo.isiPhoneXLikeScreen)
        return;
    const Rect screen = systemInfo.actualArea();
    // Both margins are built as the left one and the right one is flipped. For side -1 the group
    // stands at x = 0 with scale 1; for side 1 it stands at twice the centre, the content's right
    // edge, with scale -1. If screen.x is -44, the black strip runs from -44 to 0 on the left and
    // is mirrored past the right edge. It swallows touches, so nothing hidden beneath it can be
    // tapped.
    for (const double side : {-1, 1}) {
        const Group margin = background.addGroup({contentCentre.x * (1 + side), screen.y});
        margin.setScale(-side, 1);
        margin.addRect(Rect{screen.x, 0, -screen.x, screen.height}, {0, 0, 0}).swallowTouches();
        margin.addImage("res/ui/galaxy_side.png", {}, Size{hullWidth, screen.height}, anchor::topRight);
    }
}

void GalaxyView::step(int direction) {
    const UniversePages systems(playerData.planetInfo.galaxy_max, playerData.planetInfo.system_max);
    const SystemCoord next = systems.neighbour(current, direction);
    gotoGalaxy(next.galaxy, next.system);
}

void GalaxyView::gotoGalaxy(int galaxy, int system) {
    if (!background)
        return;
    // Stored before the request goes out, because show takes no coordinates and labels the screen
    // with whatever current holds.
    current = {galaxy, system};
    universe.closeUniverse();
    clearSystemLayer();
    user.getGalaxy(galaxy, system);
}

void GalaxyView::clearSystemLayer() {
    strip.starLayer.remove();
    touches.legend.setVisible(false);
}

// Does nothing after closeSystem, so data that arrives once the screen is closed draws nothing.
void GalaxyView::show() {
    if (!background)
        return;
    // Needed although gotoGalaxy has cleared already: show may run again for the same system, and
    // the new strip must replace the old one.
    clearSystemLayer();
    attack_timer_flag = true;
    // The callback reads current at the tap, not at the drawing. The two agree, because gotoGalaxy
    // removes the strip whenever it changes current.
    strip.draw(space, current, [this](const Slot& slot) {
        game.music.playSound(SoundName::scanPlanetSound);
        dialog.showDialog(strip.starLayer, Target(game, current, slot));
    });
    title.setText(lang.word_system + " " + systemText(current, ":"));
    DisplayUtil::setFittedText(galaxyNumber, std::to_string(current.galaxy), barNumber, barTextWidth);
    DisplayUtil::setFittedText(systemNumber, std::to_string(current.system), barNumber, barTextWidth);
}

// Removing the background also ends the work of gotoGalaxy and show until showSpace makes a new
// one. The flag is cleared separately, since count_down_func tests it and not the background.
void GalaxyView::closeSystem() {
    background.remove();
    game.music.stopGalaxyBgMusic();
    dialog.reset();
    attack_timer_flag = false;
    actions.lastAction = false;
}

void GalaxyView::count_down_func() {
    if (!attack_timer_flag)
        return;
    const auto countDown = [this](auto& records) {
        // Each call takes off 1 plus pause_delta, so the time lost in a pause is caught up: with a
        // delta of 4, a record at 10 drops to 5. Records already at zero are left alone.
        for (auto& record : records)
            if (record.attack_left_time > 0)
                record.attack_left_time -= 1 + playerData.pause_delta;
    };
    countDown(playerData.npcs);
    countDown(playerData.planets);
    // Runs last, when the records have already been lowered.
    dialog.updateCoolDown();
}

// Empty while the screen is closed, even though current still holds the last system visited.
std::optional<SystemCoord> GalaxyView::currentSystem() const {
    return background ? std::optional(current) : std::nullopt;
}

void GalaxyView::showExporeTips() {
    std::string text = lang.phrase_explore_tips;
    for (const std::string* tip : {&lang.sentence_explore_tips_1of5, &lang.sentence_explore_tips_2of5,
                                   &lang.sentence_explore_tips_3of5, &lang.sentence_explore_tips_4of5,
                                   &lang.sentence_explore_tips_5of5})
        text += "\n\n" + *tip;

    const Group sheet = kit.modalLayer(background);
    addGlass(sheet, "res/ui/tab_bg2.png", contentCentre, tipsFrame);
    const Text block =
        DisplayUtil::addParagraph(sheet, text, Rect::around(contentCentre, tipsBlock), tipsStyle);
    // Centres the text by moving it down half the spare height: text that needs 250 of the 330
    // moves by 40.
    block.moveBy({0, (tipsBlock.height - block.neededHeight()) / 2});
    // The handler holds its own handle to the sheet, so it can remove it after this method has
    // returned.
    sheet.onTap([sheet] { sheet.remove(); });
}

} // namespace vantrel
