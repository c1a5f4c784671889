/*
 * Draws one object of a star-map cell in two stages. The constructor puts up a first picture under
 * a scanning effect; `showChangeablePart` later adds a group of marks according to the item's type
 * and stores the record. A tap opens the detail panel from that stored record, so nothing opens
 * before it is there. The marks hang from `layer_`, but an arena's labels may live in the map's
 * label layer instead, as `overLines`, and then have to be placed, faded and removed on their own.
 */
#include "view/starmap/SolarSystemItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/Guards.h"
#include "view/kit/BigMapDetails.h"
#include "view/kit/Places.h"
#include "view/kit/ProgressView.h"
#include "view/starmap/CellState.h"
#include "view/starmap/ItemDetail.h"
#include "view/starmap/ItemLooks.h"

namespace vantrel {
namespace {

// `marksFadeTime` serves both the marks and an arena's `overLines`, so that the two groups come up
// together.
constexpr Millis scanTurnTime = 2000, loadingFadeTime = 500, marksFadeTime = 500;
/// A rim that would move by less than this many points a tick waits for a second tick.
constexpr double smallestRimStep = 0.5;
constexpr double loadingAlpha = 0.5, moonAlpha = 0.6, shieldAlpha = 0.8;

// In system-layer units, from the item's centre. The layer is drawn at 1 / 1.7.
constexpr double nameGap = 18, linePitch = 26, nameWidth = 190;
// These styles give size and weight; `addLine` puts in its own colour, even over the blue of
// `levelStyle`.
constexpr TextStyle nameStyle = type::medium(24);
constexpr TextStyle ownerStyle = type::body(22);
constexpr TextStyle levelStyle = type::medium(22, COLOR_LIGHT_BLUE);
constexpr Size titleIconSize{30, 30}, tournamentSize{26, 26}, debrisSize{26, 26};
// Factors of the item's width: at the default width of 42 a moon is 21 across, a shield 56.7, a
// mine 63 and the large pirate base 58.8.
constexpr double moonShare = 0.5, shieldShare = 1.35, mineShare = 1.5, bigPirateShare = 1.4;
constexpr Size resourceIconSize{24, 24};
// Added to the arena's width, not multiplied: the state picture reaches half the width + 50 from
// the centre. Less the inset, the name stands at half + 36, beyond the half + 18 that `nameGap`
// alone would give.
constexpr double arenaStateGrowth = 100, arenaNameInset = 14;
// Applied on both sides, so a text of 100 by 30 gets a plate of 136 by 36.
constexpr Size namePlatePad{18, 3};
constexpr double namePlateAlpha = 0.85;
/// The bars stand above the outpost: every layout keeps that free, while a planet may sit right below.
constexpr double barScale = 1.4, barPitch = 44, barGap = 26;

// `drawPirate` reads this through `data()` as a C string, so it must stay a view of a whole
// literal, with the terminator behind it.
constexpr std::string_view pirateFolder = "res/ui/solar_system/";

// `planet` replaces the picture of the item itself, while `icon` stands beside the level below it.
struct MineLook {
    int resource;
    std::string_view planet;
    std::string_view icon;
};

// The order matters for the second row, which `mineLook` falls back on.
constexpr MineLook mineLooks[] = {
    {UnitID::METAL, "res/ui/metal_planet.png", "res/ui/star_view_panel_metal_btn.png"},
    {UnitID::CRY, "res/ui/cry_planet.png", "res/ui/star_view_panel_cry_btn.png"},
    {UnitID::DEU, "res/ui/gas_planet.png", "res/ui/star_view_panel_deu_btn.png"},
    {UnitID::DARK_MATTER, "res/ui/dm_planet.png", "res/ui/darkmatter_icon.png"},
};

const MineLook& mineLook(int resource) {
    for (const MineLook& look : mineLooks)
        if (look.resource == resource)
            return look;
    // A resource that is not in the table looks like a `CRY` mine. The reference stays valid, as
    // the table is static.
    return mineLooks[1];
}

/// Picture number and how much lower the owner's name stands, by the territory's level.
struct OutpostLook {
    int picture;
    // Added to the y of the owner's line, so a larger value moves the text down.
    double textOffset;
};

// A nebula gets its look whatever its level. Otherwise the level decides: 5 still gives picture 3
// with the text 6 lower, and 6 gives picture 4 with the text 13 lower.
OutpostLook outpostLook(int level, bool nebula) {
    if (nebula)
        return {5, 13};
    if (level <= 2)
        return {1, 0};
    if (level == 3)
        return {2, 2};
    if (level <= 5)
        return {3, 6};
    return {4, 13};
}

/// The space nearest the middle of a name, or none.
std::size_t middleSpace(const std::string& name) {
    // Distances from the middle are compared doubled, and as doubles, so that an odd length needs
    // no rounding and the unsigned sizes cannot wrap. In a name of 12 characters with spaces at 4
    // and 7 the distances are 4 and 2, so 7 wins; on a tie the earlier space stays.
    std::size_t best = std::string::npos;
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1))
        if (best == std::string::npos ||
            std::abs(2.0 * at - name.size()) < std::abs(2.0 * best - name.size()))
            best = at;
    return best;
}

// Shrinks the text to fit `nameWidth` where needed. The returned text has its final size, from
// which `drawArena` places the next line and the plates.
Text addLine(const Group& marks, const std::string& text, double y, const TextStyle& style, Color color) {
    const Text line = DisplayUtil::addFittedText(marks, text, {0, y}, style.colored(color), nameWidth);
    DisplayUtil::addShadowEffect(line);
    return line;
}

} // namespace

SolarSystemItem::SolarSystemItem(StarCells& cells, const Group& parent, const ItemOptions& options)
    : cells(cells), options(options) {
    layer_ = parent.addGroup(options.at);
    if (options.type == ItemType::MINE_TYPE)
        layer_.setVisible(false);
    // Comes last, because it adds to `layer_` and registers the touch handler on it.
    showUnchangeablePart();
}

SolarSystemItem::~SolarSystemItem() {
    // This group may hang from the map's label layer, where removing `layer_` would not reach it.
    overLines.remove();
    // Its touch handler holds the item.
    layer_.remove();
}

// Only a planet's picture depends on its place here. Mines, pirate bases and outposts start with
// picture number 0 and get their own in `showChangeablePart`, while an arena keeps this one
// beneath its state picture.
void SolarSystemItem::showUnchangeablePart() {
    const Size size{options.width, options.height.value_or(options.width)};
    const int number = options.type == ItemType::PLANET_TYPE ? options.systemItemPos : 0;
    const Picture picture =
        options.type == ItemType::ARENA_TYPE ? Picture(looks::arena) : Picture(planetPicture(number));
    planetImg = layer_.addImage(picture, {}, size);
    showLoadingEffect();
    layer_.onTouch([this](const TouchEvent& touch) { return onTouch(touch); });
}

void SolarSystemItem::showLoadingEffect() {
    loadingLayer = layer_.addGroup();
    loadingLayer.addCircle({}, options.width / 2, {0, 0, 0}).setAlpha(loadingAlpha);
    const Image scan = loadingLayer.addImage("res/ui/scan.png", {}, Size{options.width, options.width});
    DisplayUtil::spin(scan, scanTurnTime);
}

void SolarSystemItem::removeLoadingEffect() {
    // The handle is dropped at once, while the effect itself still has its fade to run.
    DisplayUtil::fadeAway(loadingLayer, loadingFadeTime);
    loadingLayer = {};
}

// The object lives on after this, which is why `showChangeablePart` and `showItemDetail` test
// `layer_` first.
void SolarSystemItem::removeSelf() {
    layer_.remove();
    overLines.remove();
}

bool SolarSystemItem::onTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        // Touching any item closes the open detail panel, even if the touch then becomes a drag.
        cells.removeItemDetail();
        layer_.takeFocus(touch);
        return true;
    }
    // Covers a touch whose focus has passed to the map: its end must not open a panel here.
    if (!layer_.hasFocus(touch))
        return true;
    const bool inside = layer_.bounds().contains(touch.point);
    if (touch.phase == TouchPhase::moved) {
        // Once the finger leaves the item, the map drags with the rest of the touch.
        if (!inside)
            cells.starView.layer().takeFocus(touch);
        return true;
    }
    // Every phase but began and moved ends up here, yet only `ended` opens the panel, so a touch
    // that ends in another way just gives up the focus.
    layer_.releaseFocus(touch);
    if (inside && touch.phase == TouchPhase::ended)
        showItemDetail(touch.point);
    return true;
}

// `record` is taken by value because a planet slot may have it replaced by an empty record, and
// because it is moved into `info` at the end.
void SolarSystemItem::showChangeablePart(ItemInfo record, std::optional<int> systemLevel) {
    if (!layer_)
        return;
    const Group marks = layer_.addGroup();
    switch (options.type) {
    case ItemType::PLANET_TYPE:
        if (const auto* planet = std::get_if<SystemPlanetRecord>(&record))
            drawPlanet(marks, *planet);
        else
            record = SystemPlanetRecord{};
        break;
    case ItemType::MINE_TYPE:
        if (const auto* mine = std::get_if<MineInfo>(&record))
            drawMine(marks, *mine);
        break;
    case ItemType::PIRATE_TYPE:
        if (const auto* pirate = std::get_if<SystemNpcRecord>(&record))
            drawPirate(marks, *pirate);
        break;
    case ItemType::ARENA_TYPE:
        if (const auto* arena = std::get_if<ArenaRecord>(&record))
            drawArena(marks, *arena);
        break;
    case ItemType::OUTPOST_TYPE:
        if (const auto* system = std::get_if<SolarSystemRecord>(&record))
            drawOutpost(marks, *system);
        break;
    }
    // Pictures set by `replacePicture` belong to this group too, and so fade in with it.
    marks.setAlpha(0);
    marks.animate({.time = marksFadeTime, .alpha = 1});

    // Moved only after the switch, whose drawing functions read the record. It is set even when
    // the record is none, and from then on a tap gets past the check in `showItemDetail`.
    info = std::move(record);
    territoryLv = systemLevel;

    // Must follow the assignments above: `showItemDetail` returns without doing anything while
    // `info` is absent.
    if (cells.starView.takeIfFor({options.mapCoordsX, options.mapCoordsY, options.systemItemPos}))
        showItemDetail();
}

// `planetImg` must point at the new image, as `turn` measures and rotates it through that handle.
void SolarSystemItem::replacePicture(const Group& marks, const Picture& picture, Size size, bool turns) {
    planetImg.remove();
    planetImg = marks.addImage(picture, {}, size);
    turning = turns;
}

void SolarSystemItem::turn(int tick, double degrees) {
    if (!turning)
        return;
    // How far the rim moves on screen, in points, at one tick's turn.
    const double radius = planetImg.width() / 2 * std::abs(cells.starView.systemLayer().xScale());
    // With a width of 42 and a scale of 1 / 1.7 the radius is about 12.4 points. At 1 degree a
    // tick the rim moves about 0.2 points, so the picture turns 2 degrees on even ticks only; the
    // speed stays the same.
    const int ticks = radius * degrees * std::numbers::pi / 180 < smallestRimStep ? 2 : 1;
    if (tick % ticks == 0)
        planetImg.setRotation(std::fmod(planetImg.rotation() + degrees * ticks, 360));
}

void SolarSystemItem::drawPlanet(const Group& marks, const SystemPlanetRecord& planet) {
    const PlayerData& playerData = cells.kit.game.playerData;
    // Most places below derive from this. At width 42 it is 21, so the title stands at -39, the
    // name at 39 and the owner's line at 65; negative y is above the centre.
    const double half = options.width / 2;

    if (const std::optional<MapTitle> title = mapTitle(planet)) {
        const Group row = marks.addGroup({0, -half - nameGap});
        const Text text =
            DisplayUtil::addFittedText(row, title->text, {}, ownerStyle.colored(title->color), nameWidth);
        DisplayUtil::addShadowEffect(text);
        // Placed by the fitted width of the text: at a width of 100 the icon's centre is at -50 -
        // 15 - 4 = -69.
        row.addImage(title->icon, {-text.width() / 2 - titleIconSize.width / 2 - 4, 0}, titleIconSize);
    }
    if (const auto mark = tournamentMark(playerData, planet))
        marks.addImage(*mark, {-half - tournamentSize.width / 2, half + nameGap}, tournamentSize);

    const Color color = planetColor(playerData, planet);
    addLine(marks, planet.name, half + nameGap, nameStyle, color);
    addLine(marks, ownerLine(planet), half + nameGap + linePitch, ownerStyle, color);

    // A moon takes the upper right, so debris moves to the upper left when there is one, and
    // otherwise sits at the right edge.
    const bool moon = planet.has_moon;
    if (planet.has_derbis) {
        const Point at = moon ? Point{-half, -half} : Point{half, half - debrisSize.height / 2};
        marks.addImage(looks::debris, at, debrisSize);
    }
    if (moon) {
        const double side = options.width * moonShare;
        marks.addImage(looks::moon, {half + side / 4, -half + side / 4}, Size{side, side})
            .setAlpha(moonAlpha);
    }
    if (planet.isNoob) {
        const double side = options.width * shieldShare;
        marks.addImage(looks::shield, {}, Size{side, side}).setAlpha(shieldAlpha);
    }
}

void SolarSystemItem::drawMine(const Group& marks, const MineInfo& mine) {
    // Undoes the hiding in the constructor. A mine without a record never gets here and stays
    // invisible.
    layer_.setVisible(true);
    const MineLook& look = mineLook(mine.res_type);
    const double side = options.width * mineShare;
    replacePicture(marks, look.planet, {side, side});

    const Group row = marks.addGroup({0, side / 2 + nameGap});
    const Text level = row.addText(levelTitle(mine.level, {}), {}, levelStyle);
    // Text and icon are centred as a pair. A level 40 wide makes 64 in all: the text's centre goes
    // to -12 and the icon's to 20, so they meet at 8.
    const double width = level.width() + resourceIconSize.width;
    level.setX(-width / 2 + level.width() / 2);
    // Once the text is in its place: the shadow is a copy where the text stands.
    DisplayUtil::addShadowEffect(level);
    row.addImage(look.icon, {width / 2 - resourceIconSize.width / 2, 0}, resourceIconSize);
}

void SolarSystemItem::drawPirate(const Group& marks, const SystemNpcRecord& pirate) {
    // Places 6, 7 and 8 give variants 1, 2 and 3, so the base in place 8 is the big one.
    const int variant = options.systemItemPos % 3 + 1;
    const bool big = variant == 3;
    const double side = big ? options.width * bigPirateShare : options.width;
    const Picture picture = pirateFolder.data() + ("pirate_" + std::to_string(variant) + ".png");
    const std::string& event = cells.kit.game.playerData.specail_event_img;
    // The server may name a picture of its own for the largest base, but only a plain file name
    // becomes one.
    bool shown = false;
    if (big && isPlainFileName(event)) {
        planetImg.remove();
        // If this yields no image, `shown` stays false and the numbered picture is drawn below
        // instead.
        planetImg = marks.tryImage(Picture(std::string(pirateFolder) + event), {}, Size{side, side});
        shown = planetImg.exists();
        // Set by hand, since this path does not go through `replacePicture`. The big base stands
        // still with either picture.
        turning = false;
    }
    if (!shown)
        replacePicture(marks, picture, {side, side}, !big);
    addLine(marks, pirate.name + " Lv." + std::to_string(pirate.level), side / 2 + nameGap, levelStyle,
            COLOR_LIGHT_BLUE);
}

void SolarSystemItem::drawArena(const Group& marks, const ArenaRecord& arena) {
    const PlayerData& playerData = cells.kit.game.playerData;
    IStarView& map = cells.starView;
    const double side = options.width + arenaStateGrowth;
    const bool atWar = arena.state == 1;
    marks.addImage(atWar ? looks::arenaAtWar : looks::arenaAtPeace, {}, Size{side, side});
    // Drawing the cell is what switches the inbound routes on and off, so they follow the state in
    // the latest record.
    if (atWar)
        map.startFortressRouteRefresher();
    else
        map.stopFortressRouteRefresher();

    // Alliances are compared by name. The test for an empty conqueror keeps an unheld fortress
    // from counting as ours.
    const bool ours = !arena.conqueror.empty() && playerData.alliance_info &&
                      playerData.alliance_info->name == arena.conqueror;
    const Color color = ours ? looks::ownGreen : COLOR_RED;
    const double half = options.width / 2;
    // Every inbound fleet's line ends at the fortress, so its name is written above the lines.
    Group labels = marks;
    // Without a label layer the labels stay in `marks`, and fade with them.
    if (const Group over = map.labelLayer()) {
        overLines.remove();
        // The item's centre is converted into the label layer's coordinates, so the offsets used
        // below mean the same in either group.
        overLines = labels = over.addGroup(over.contentToLocal(layer_.localToContent({})));
        overLines.setAlpha(0);
        overLines.animate({.time = marksFadeTime, .alpha = 1});
    }
    // Red on the glow of war does not read: the name stands at the glow's rim.
    const double nameY = std::max(half + nameGap, side / 2 - arenaNameInset);
    // A name too long for its place goes on two lines, rather than shrinking out of sight: beside an open
    // detail card there is no more room.
    std::string name = arena.name;
    // Laid out only to be measured, at full size: `addLine` would already have shrunk it to fit.
    const Text measure = labels.addText(name, {}, nameStyle);
    const double lineHeight = measure.height();
    const bool tooLong = measure.width() > nameWidth;
    measure.remove();
    // Its two lines hang from the rim.
    double y = nameY;
    // A long name without a space stays on one line and is shrunk by `addLine`.
    if (const std::size_t space = middleSpace(name); tooLong && space != std::string::npos) {
        name[space] = '\n';
        y += lineHeight;
    }
    const Text line = addLine(labels, name, y, nameStyle.aligned(Align::centre), color);
    const double ownerY = y + line.height() / 2 + linePitch - lineHeight / 2;
    std::vector<Text> lines{line};
    if (!arena.conqueror.empty())
        lines.push_back(addLine(labels, "[" + arena.conqueror + "]", ownerY, ownerStyle, color));
    // Above the lines of every fleet bound for the fortress, each line of its name lies on a plate of
    // its own, so that none of them runs across the letters.
    if (overLines) {
        for (const Text& shown : lines) {
            const Image plate = labels.addImage(
                "res/ui/desc_bg.png", shown.position(),
                Size{shown.width() + 2 * namePlatePad.width, shown.height() + 2 * namePlatePad.height});
            plate.setAlpha(namePlateAlpha);
            // The plates are added after the texts, and would cover them if they stayed in front.
            plate.toBack();
        }
    }

    // Asks for a redraw when the current period ends; an end already past is not queued.
    if (arena.end_ts - cells.kit.game.platform.clock.now() > 0)
        map.addSystemToRefresher(playerData.fortressPos.galaxy, playerData.fortressPos.system, arena.end_ts);
}

void SolarSystemItem::drawOutpost(const Group& marks, const SolarSystemRecord& system) {
    const PlayerData& playerData = cells.kit.game.playerData;
    const bool nebula = playerData.isInCriticalTerritory(options.mapCoordsX, options.mapCoordsY);
    const OutpostLook look = outpostLook(system.level, nebula);
    const Size size{options.width, options.height.value_or(options.width)};
    // A fortress takes the arena's picture at any level, but its text still moves by the level's
    // offset.
    const Picture picture = system.outpost_type == UnitID::FORTRESS_TYPE
                                ? Picture(looks::arena)
                                : Picture("res/ui/outpost_" + std::to_string(look.picture) + ".png");
    replacePicture(marks, picture, size);

    const double textY = size.height / 2 + nameGap + look.textOffset;
    // The holder's name is light green until an occupier or holder colours it.
    const std::optional<OwnerLabel> label = outpostOwner(system);
    addLine(marks, label ? label->text : "", textY, ownerStyle, label ? label->color : looks::ownGreen);
    // Starts above the picture's top edge: at a height of 42 the first bar is at -47 and a second
    // at -91.
    drawOutpostBars(marks, system, -size.height / 2 - barGap);
}

void SolarSystemItem::drawOutpostBars(const Group& marks, const SolarSystemRecord& system, double firstY) {
    const Game& game = cells.kit.game;
    const Seconds now = game.platform.clock.now();
    // The callback holds the cells and the coordinates, not the item, so it does not depend on the
    // item still existing when the bar runs out.
    StarCells& shared = cells;
    const int galaxy = options.mapCoordsX, systemNo = options.mapCoordsY;
    double barY = firstY;
    // A bar whose end has passed would call back at once, and each answer that still reports it would
    // reload the cell again without pause: only a period that lies ahead gets one.
    const auto addBar = [&](Seconds start, Seconds end) {
        if (end <= now)
            return;
        const Group holder = marks.addGroup({0, barY});
        holder.setScale(barScale);
        ProgressView::showProgress(game, holder, start, end,
                                   [&shared, galaxy, systemNo] { shared.refreshOutpost(galaxy, systemNo); });
        // Moves on only after a bar was drawn, so an abandonment bar without an occupation bar
        // takes the first place.
        barY -= barPitch;
    };
    if (system.occupy_start_ts) {
        // A missing end counts as 0, which makes the difference negative for any real start and
        // leaves the bar out.
        const Seconds start = *system.occupy_start_ts, end = system.occupy_end_ts.value_or(0);
        if (end - start > 0)
            addBar(start, end);
    }
    if (system.abandon_time_left > 0)
        addBar(system.abandon_start_ts, system.abandon_end_ts);
}

// Called with a point from a tap, and without one from `showChangeablePart`.
void SolarSystemItem::showItemDetail(std::optional<Point> touch) {
    if (!info || !layer_)
        return;
    ItemTarget target{.type = options.type,
                      .galaxy = options.mapCoordsX,
                      .system = options.mapCoordsY,
                      .position = options.systemItemPos,
                      .info = *info,
                      .territoryLv = territoryLv};
    openItemDetail(cells, *this, target, touch);
}

} // namespace vantrel
