/*
 * Turns a building's record and the planet's state into captioned rows, and draws such a row.
 * `presentFigure` and `upgradeFigures` choose by `type_id` and hand raw numbers to small helpers,
 * which settle the caption, unit, icon, colours and backing. The rows are plain data, and nothing
 * reaches the scene until the panel passes one to `drawFigure`. The panel also reads the results
 * as layout: a missing present figure can leave room for a longer description, and the number of
 * upgrade rows decides how high their heading stands.
 */
#include "view/economy/building/BuildingFigures.h"

#include <cmath>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "util/Json.h"
#include "util/StringUtil.h"
#include "view/economy/Orders.h"
#include "view/economy/building/BuildingLayout.h"
#include "view/kit/Captions.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/ResourceIcons.h"

namespace vantrel {
namespace {

using namespace UnitID;

constexpr std::string_view energyIcon = resourceIcon::energy.picture;
constexpr std::string_view deuteriumIcon = "res/ui/deuterium_icon.png";
constexpr std::string_view limitBacking = "res/ui/unit_limit_bg.png";
constexpr Color nextLevelColor{120, 230, 120};
constexpr double rowMargin = 14, iconSide = 26, iconGap = 6;
// The widest that a value may be, as a share of its row: 244 on a row 488 wide. The caption gets
// what remains.
constexpr double valueShare = 0.5;

std::string perHour(const Lang& lang, double value) {
    return numberText(value) + "/" + lang.word_time_h;
}

FigureRow rate(const Lang& lang, const std::string& caption, double value, std::string_view icon) {
    // The sign is dropped, so a consumption held as -50 reads as 50 an hour. The caption alone
    // tells use from yield.
    return {caption, perHour(lang, std::abs(value)), icon};
}

FigureRow redIf(bool alarming, FigureRow row) {
    // The warning overrides whatever colours and backing the row came with. Since the backing is
    // then not empty, `drawPresentFigure` leaves out its usual one.
    if (alarming) {
        row.captionColor = row.valueColor = orders::warningRed;
        row.backing = orders::recess;
    }
    return row;
}

FigureRow growingLimit(const Lang& lang, std::string present, const std::string& next) {
    return {.caption = std::move(present),
            .value = labelled(lang, lang.phrase_next_level, next),
            .valueColor = nextLevelColor,
            .backing = limitBacking};
}

FigureRow missiles(const Lang& lang, const std::string& count, std::int64_t held, std::int64_t max) {
    return {.caption = labelled(lang, count, std::to_string(held)),
            .value = labelled(lang, lang.word_max, std::to_string(max)),
            .backing = limitBacking};
}

FigureRow mineOutput(const Lang& lang, const BuildingRecord& mine) {
    // A mine without `prod_info` still gets a row, filled from the defaults of `ProdInfo`.
    const ProdInfo output = mine.prod_info.value_or(ProdInfo{});
    // Any output below 100 percent turns the row red. The icon is found by the distance from
    // `METAL_MINE`, so the mine ids must be consecutive and in the order of
    // `resourceIcon::square`.
    return redIf(output.percent < 100,
                 {lang.phrase_prod_rate + numberText(output.percent) + "%", perHour(lang, output.prod),
                  resourceIcon::square[mine.type_id - METAL_MINE], COLOR_LIGHT_BLUE});
}

FigureRow storageFill(const Lang& lang, const PlanetInfo& planet, int storageId) {
    // 0 for the metal storage. The same step leads to the resource's id and to its icon, so
    // storages, resources and icons must keep one order.
    const int kind = storageId - METAL_STORAGE;
    // The planet is indexed by a resource's id for the stock and by a storage's id for its
    // capacity.
    const double stock = planet[METAL + kind], capacity = planet[storageId];
    // The raw stock is compared but its rounded-up value is shown. With a capacity of 1000, a
    // stock of 1000.2 shows as 1001 in red, while exactly 1000 is no warning.
    return redIf(capacity < stock,
                 {lang.word_storage, numberText(std::ceil(stock)) + "/" + numberText(capacity),
                  resourceIcon::square[kind]});
}

// The line break makes this caption two lines high. `drawPresentFigure` heightens the
// headquarters' row to match, so change the two together.
FigureRow fleetMoves(const Lang& lang, const PlanetInfo& planet) {
    return growingLimit(lang,
                        labelled(lang, lang.phrase_fleet_moves, std::to_string(planet.moves)) +
                            "\r\n (Max: " + std::to_string(planet.max_moves) + ")",
                        StringUtil::buildingViewBuffNumStyle(planet.next_moves));
}

std::vector<FigureRow> nextCapacity(const Lang& lang, std::optional<double> capacity) {
    // No next capacity means no row, and the heading of the upgrade section then moves down into
    // the free place.
    if (!capacity)
        return {};
    return {{labelled(lang, lang.phrase_next_level_storage, ""), numberText(*capacity)}};
}

} // namespace

// The kinds handled here must stay apart from those in `BuildingView::hasNote`, because a note is
// drawn on the same line of the panel.
std::optional<FigureRow> presentFigure(const Game& game, const BuildingRecord& building) {
    const Lang& lang = game.lang;
    const PlanetInfo& planet = game.playerData.planetInfo;
    switch (building.type_id) {
    case METAL_MINE:
    case CRYSTAL_MINE:
    case DEUTERIUM_MINE: return mineOutput(lang, building);
    case SOLAR_PLANT:
    case FUSION_REACTOR:
        return rate(lang, lang.phrase_energy_produce, building.info_energy.current, energyIcon);
    case METAL_STORAGE:
    case CRYSTAL_STORAGE:
    case DEUTERIUM_STORAGE: return storageFill(lang, planet, building.type_id);
    case HEADQUARTER: return fleetMoves(lang, planet);
    default: return std::nullopt;
    }
}

std::vector<FigureRow> upgradeFigures(const Game& game, const BuildingRecord& building) {
    const Lang& lang = game.lang;
    const PlanetInfo& planet = game.playerData.planetInfo;
    const EnergyInfo& info = building.info_energy;
    switch (building.type_id) {
    case FUSION_REACTOR:
        return {rate(lang, lang.phrase_deuterium_consume, info.resources.deuterium, deuteriumIcon),
                rate(lang, lang.sentence_next_level_consume, info.next_deuterium, deuteriumIcon)};
    case MISSILE_SILO:
        return {missiles(lang, lang.phrase_missile_count, info.missile, info.missile_max),
                missiles(lang, lang.phrase_interceptor_count, info.interceptor, info.interceptor_max)};
    case METAL_MINE:
    case CRYSTAL_MINE:
    case DEUTERIUM_MINE:
    case DETECT_RADAR:
        return {rate(lang, lang.phrase_energy_consume, info.current, energyIcon),
                rate(lang, lang.sentence_next_level_consume, info.next, energyIcon)};
    case SOLAR_PLANT:
        return {rate(lang, labelled(lang, lang.phrase_next_level_energy_output, ""), info.next, energyIcon)};
    case METAL_STORAGE: return nextCapacity(lang, planet.metal_next_max);
    case CRYSTAL_STORAGE: return nextCapacity(lang, planet.crystal_next_max);
    case DEUTERIUM_STORAGE: return nextCapacity(lang, planet.deuterium_next_max);
    case SHIPYARD:
        // Only flagship mode gives the shipyard a row. A fleet size missing from the buff counts
        // as 0.
        if (!game.playerData.flagship_mode)
            return {};
        return {growingLimit(
            lang,
            labelled(lang, lang.phase_battle_fleet, std::to_string(building.buff.fleet_size.value_or(0))),
            std::to_string(building.buff.next_fleet_size.value_or(0)))};
    default: return {};
    }
}

void drawFigure(const Group& parent, const FigureRow& row, Rect area) {
    using namespace buildingLayout;
    if (!row.backing.empty())
        parent.addImage(row.backing, area);
    const double y = area.centre().y;
    const double left = area.x + rowMargin, right = area.right() - rowMargin;
    // Drawn first, because the width it really takes decides where the icon stands and how far the
    // caption may run.
    const Text value = DisplayUtil::addFittedText(
        parent, row.value, {right, y}, valueStyle.colored(row.valueColor), area.width * valueShare);
    // The icon's centre. With the row's right margin at 756 and a value 100 wide, it is 756 - 100
    // - 6 - 13 = 637.
    const double iconX = right - value.width() - iconGap - iconSide / 2;
    if (!row.icon.empty())
        parent.addImage(row.icon, {iconX, y}, Size{iconSide, iconSide});
    // The caption may run up to the icon's left edge. That room stays reserved when the row has no
    // icon.
    DisplayUtil::addFittedText(parent, row.caption, {left, y}, captionStyle.colored(row.captionColor),
                               iconX - iconSide / 2 - left);
}

} // namespace vantrel
