/*
 * Draws one hexagonal cell of a map and handles touches on it. The constructor puts up a neutral
 * plate, and fillData() later stores the cell's record, reports its holder to the map and adds
 * background, icons, marks and effects. setHexbgLines() draws the border from the holders that the
 * map has recorded for the neighbours, and linesComplete tells whether all of them were known.
 * recolour() stores a new picture for the lines and clears that flag without drawing.
 */
#include "view/territory/Territory.h"

#include <algorithm>

#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "model/storage/AccountCache.h"
#include "platform/Platform.h"
#include "view/kit/Kit.h"
#include "view/kit/ProgressView.h"
#include "view/territory/TerritoryRules.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

using enum TouchPhase;

constexpr Size plateSize{Territory::hexagonBgW + 4, Territory::hexagonBgH + 4};
constexpr Size backgroundSize{Territory::hexagonBgW, Territory::hexagonBgH};
constexpr Millis fadeTime = 500;
constexpr double neutralAlpha = 0.1;
constexpr double colouredScale = 1.1;
constexpr Size resIconSize{25.6, 26.4};
constexpr Point resIconAt{0, 25};
constexpr double dimResIcon = 0.4;
constexpr Size homeMarkSize{22, 22};
constexpr Size nebulaMarkSize{40, 40};
constexpr Millis nebulaTurn = 10'000;
constexpr Size fortressMarkSize{34, 34};
constexpr Size fortressCellMarkSize{46, 46};
constexpr Point emitterAt{0, 20};
constexpr std::string_view emitterFile = "res/in_battle_territory.json";

/// One side of the hexagon: the neighbour beyond it, where its line lies, and the two neighbours at
/// its ends, with the step that the line takes towards each when that one shares the holder.
struct HexSide {
    // A step in galaxy and system: {2, 0} is the cell to the right, {1, 1} the one at the lower
    // right.
    SystemCoord beyond;
    Point centre;
    double rotation;
    double length;
    SystemCoord firstEnd;
    Point firstStep;
    SystemCoord secondEnd;
    Point secondStep;
};

// Upper left, upper right, right, lower right, lower left, left.
constexpr HexSide sides[] = {
    {{-1, -1}, {-19, -32}, -30, 46.5, {1, -1}, {1, -1}, {-2, 0}, {-1, 1}},
    {{1, -1}, {19, -32}, 30, 46.5, {2, 0}, {1, 1}, {-1, -1}, {-1, -1}},
    {{2, 0}, {38, 0}, 90, 45.5, {1, 1}, {0, 1}, {1, -1}, {0, -1}},
    {{1, 1}, {19, 33}, -30, 46.5, {-1, 1}, {-1, 1}, {2, 0}, {1, -1}},
    {{-1, 1}, {-19, 33}, 30, 46.5, {-2, 0}, {-1, -1}, {1, 1}, {1, 1}},
    {{-2, 0}, {-38, 0}, 90, 45.5, {-1, -1}, {0, -1}, {-1, 1}, {0, 1}},
};
// What a line gains in length at each end where the neighbour shares the holder.
constexpr double joinGrowth = 3;

std::string_view resourceIcon(int resource) {
    switch (resource) {
    case UnitID::METAL: return "res/ui/territory_res_metal_icon.png";
    case UnitID::DEU: return "res/ui/territory_res_deu_icon.png";
    case UnitID::DARK_MATTER: return "res/ui/territory_res_dm_icon.png";
    // Any other resource gets this icon too; showResIcon() has already left out 0.
    default: return "res/ui/territory_res_cry_icon.png";
    }
}

} // namespace

Territory::Territory(TerritoryView& map, const Group& parent, SystemCoord at)
    : map(map), at(at), layer_(parent.addGroup(territory::placeOf(at))) {
    layer_.onTouch([this](const TouchEvent& touch) { return onTouch(touch); });
    layer_.addImage(territory::neutralHex, {}, plateSize);
    layer_.setAlpha(0);
    layer_.animate({.time = fadeTime, .alpha = 1});
}

Territory::~Territory() {
    layer_.remove();
}

bool Territory::onTouch(const TouchEvent& touch) {
    switch (touch.phase) {
    case began:
        map.removeVisionInfo();
        layer_.takeFocus(touch);
        break;
    case moved: {
        if (!layer_.hasFocus(touch))
            break;
        const Rect box = layer_.bounds();
        // The middle half of the cell in both directions: for a box 80 wide and 80 high it runs
        // from 20 to 60.
        const Rect inner{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
        // A finger that leaves the middle is taken as a drag, so the map's layer takes over the
        // focus and the release no longer counts as a tap on this cell.
        if (!inner.contains(touch.point))
            map.layer().takeFocus(touch);
        break;
    }
    case ended:
        if (!layer_.hasFocus(touch))
            break;
        layer_.releaseFocus(touch);
        // A cell without its data has no detail to show.
        if (isFilledData())
            map.toggleDetail(*this);
        break;
    case cancelled: layer_.releaseFocus(touch); break;
    }
    return true;
}

void Territory::fillData(const TerritoryInfo& info) {
    if (!layer_)
        return;
    record = info;
    map.recordHolder(at, info.owner_ally_id);
    // This sets hexBgSrc_, which showResIcon() reads to decide whether to dim its icon, so it must
    // come first.
    showHexagonBg();
    const PlanetInfo& planet = map.sharedKit().game.playerData.planetInfo;
    if (planet.galaxy == at.galaxy && planet.system == at.system)
        layer_.addImage("res/ui/territory_home_point.png", {}, homeMarkSize);
    // The nebula test wins: such a cell gets its mark and no resource icon. An arena cell gets
    // neither, unless it is a nebula as well.
    if (isNebula())
        showCriticalTerritoryMark();
    else if (!isArena())
        showResIcon();
    if (info.outpost_type == UnitID::FORTRESS_TYPE) {
        const bool own = info.owner_relation == OwnerRelation::own;
        const std::string_view mark = own         ? "res/ui/to_fortress.png"
                                      : isArena() ? "res/ui/fortress_galaxy.png"
                                                  : "res/ui/fortress_mark.png";
        // The larger mark is for an arena held by someone else; the player's own fortress keeps
        // the usual size there.
        layer_.addImage(mark, {}, isArena() && !own ? fortressCellMarkSize : fortressMarkSize);
    }
    showWarfare();
    // The map is told last, when the record and the pictures are in place.
    map.filled(*this);
}

void Territory::showHexagonBg() {
    hexagonBg.remove();
    Game& game = map.sharedKit().game;
    hexBgSrc_ = territory::backgroundOf(game.accountCache.getTerritorySchema(), *record, map.colorSlots());
    if (!layer_)
        return;
    hexagonBg = layer_.addImage(hexBgSrc_, {}, backgroundSize);
    // A neutral background lies faintly over the plate; a coloured one is drawn a tenth larger and
    // fades in.
    if (hexBgSrc_ == territory::neutralHex) {
        hexagonBg.setAlpha(neutralAlpha);
    } else {
        hexagonBg.setScale(colouredScale);
        hexagonBg.setAlpha(0);
        hexagonBg.animate({.time = fadeTime, .alpha = 1});
    }
    if (record->abandon_time_left > 0) {
        // A bar whose end has passed on this device's clock would refresh the cell while it is being
        // drawn, and the answer would draw the same bar again: such a bar only shows.
        const bool ended = record->abandon_end_ts <= game.platform.clock.now();
        // The action keeps the position and the map, not this cell, so it still works if the cell
        // is gone when the bar ends. The map has to outlive the bar.
        const SystemCoord here = at;
        TerritoryView& owner = map;
        ProgressView::showProgress(
            game, layer_.addGroup(), record->abandon_start_ts, record->abandon_end_ts,
            ended ? Action{} : Action{[&owner, here] { owner.refreshTerritory(here.galaxy, here.system); }});
    }
}

void Territory::showResIcon() {
    if (!map.sharedKit().game.playerData.territoryShowResourceIcon || !layer_)
        return;
    resIcon.remove();
    if (record->resID == 0)
        return;
    resIcon = layer_.addImage(resourceIcon(record->resID), resIconAt, resIconSize);
    if (hexBgSrc_ == territory::neutralHex)
        resIcon.setAlpha(dimResIcon);
}

void Territory::showCriticalTerritoryMark() {
    if (!layer_)
        return;
    criticalMarkLayer.remove();
    criticalMarkLayer = layer_.addGroup();
    const Image mark = criticalMarkLayer.addImage("res/ui/nebula_mark.png", {}, nebulaMarkSize);
    // One turn after another, for as long as the mark is drawn.
    struct Turn {
        // Each turn takes 10 seconds and passes on a copy of this object, which holds the image
        // handle itself and so needs no pointer to the cell. The angle goes back to 0 first, or
        // the next turn would have no way to go.
        void operator()() const {
            mark.setRotation(0);
            mark.animate({.time = nebulaTurn, .rotation = 360, .beat = slowBeat, .onComplete = *this});
        }
        Image mark;
    };
    Turn{mark}();
}

void Territory::showWarfare() {
    Game& game = map.sharedKit().game;
    if (!game.playerData.territoryShowWarfare)
        return;
    // The old emitter is removed before a new one is added, so repeated calls don't pile up
    // effects, and a cell without an occupy_start_ts ends with none.
    if (emitter_)
        emitter_->remove();
    emitter_.reset();
    if (record->occupy_start_ts)
        emitter_ = game.platform.emitters.add(layer_, std::string(emitterFile), emitterAt);
}

bool Territory::isArena() const {
    const SystemCoord fortress = map.sharedKit().game.playerData.fortressPos;
    return at == fortress;
}

bool Territory::isNebula() const {
    return map.sharedKit().game.playerData.isInCriticalTerritory(at.galaxy, at.system);
}

void Territory::recolour(const std::string& picture) {
    if (!record)
        return;
    // The background stays as its schema drew it; the lines take the holder's new colour.
    record->hexBgSrc = picture;
    linesComplete = false;
}

void Territory::setHexbgLines() {
    if (!record)
        return;
    linesLayer.remove();
    // A neutral cell has no border, so it counts as complete without asking for its neighbours.
    if (hexBgSrc_ == territory::neutralHex) {
        linesComplete = true;
        return;
    }
    linesLayer = layer_.addGroup();
    const Id owner = record->owner_ally_id;
    if (owner == 0)
        return;
    // Gives an empty value for a neighbour whose holder isn't recorded yet, which differs from a
    // recorded holder of 0.
    const auto holderOf = [&](SystemCoord step) {
        return map.holderAt({at.galaxy + step.galaxy, at.system + step.system});
    };
    // An unknown neighbour doesn't equal the owner, so a line is drawn towards it for now. The
    // flag stays false to show that the border may still change.
    linesComplete =
        std::ranges::all_of(sides, [&](const HexSide& side) { return holderOf(side.beyond).has_value(); });
    const std::string picture = territory::lineOf(*record, record->hexBgSrc);
    for (const HexSide& side : sides) {
        // No line is drawn between two cells of one holder, so adjoining cells share a single
        // outline.
        if (holderOf(side.beyond) == owner)
            continue;
        Point centre = side.centre;
        double length = side.length;
        // The line is stretched towards an end where the border runs on along the next cell. For
        // the upper left side with only the first end shared, the centre moves from (-19, -32) to
        // (-18, -33) and the length grows from 46.5 to 49.5.
        if (holderOf(side.firstEnd) == owner) {
            centre = centre + side.firstStep;
            length += joinGrowth;
        }
        // With both ends shared, the two steps cancel out on that side: the centre stays at (-19,
        // -32) and the length is 52.5.
        if (holderOf(side.secondEnd) == owner) {
            centre = centre + side.secondStep;
            length += joinGrowth;
        }
        const Image line = linesLayer.addImage(picture, centre, Size{length, hexagonBgLineWidth});
        line.setRotation(side.rotation);
    }
}

} // namespace vantrel
