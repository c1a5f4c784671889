/*
 * Shows health as lit cells, in the bar under a toy and in the header's four gauges. Both count
 * through `litCells`, which rounds up, so the last cell stays lit while anything is left. The
 * toy's bar changes its whole picture, while the header lays a dark shape over the spent cells.
 * `show` has to run before the header's `setHealth`, as it makes the layer for those shapes.
 */
#include "view/battle/HealthBars.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "util/DevUtil.h"
#include "util/MathUtil.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

constexpr Point barPlace{0, 15};
constexpr int barCells = 5;

constexpr Size headerSize{800, 119};
constexpr Point headerCentre{400, 60};
constexpr double headerScale = 0.8;
constexpr double cellWidth = 29;
constexpr Color shade{0, 0, 0, 128};

/// In points of the header's picture. The cells slant inwards by their height.
struct Gauge {
    BySide<double> outerX;
    double top;
    double height;
    int cells;
    BySide<Shape TotalHealthBar::*> shading;
};

// Indexed by `Kind`, so the rows must keep its order.
constexpr Gauge gauges[] = {
    {{48, 754}, 28, 29, 10, {&TotalHealthBar::attackerArmorBar, &TotalHealthBar::defenderArmorBar}},
    {{80, 720}, 63, 18, 9, {&TotalHealthBar::attackerFirepowerBar, &TotalHealthBar::defenderFirepowerBar}},
};

// Of 5 cells, 20 percent lights 1 and 21 percent already 2.
int litCells(double percent, int cells) {
    return MathUtil::toInt(std::ceil(percent * cells / 100));
}

std::string barPicture(double percent) {
    // The clamp keeps the number in the name between 0 and 5 for any percentage.
    return "res/ui/health_bar_" + std::to_string(std::clamp(litCells(percent, barCells), 0, barCells)) +
           ".png";
}

} // namespace

ShipHealthBar::ShipHealthBar(const Group& parent, double scale)
    : barImg(parent.addImage(barPicture(100), barPlace)) {
    barImg.setScale(scale);
}

void ShipHealthBar::setHealth(double percent) const {
    barImg.setPicture(barPicture(percent));
}

void TotalHealthBar::show(const Group& scene) {
    layer.remove();
    layer = scene.addGroup({contentCentre.x - headerSize.width * headerScale / 2, systemInfo.offsetY});
    layer.setScale(headerScale);
    layer.addImage("res/ui/warscene_total_health.png", {}, headerSize, anchor::topLeft);
    // Moved back by the centre, so that shapes are placed from the picture's top left corner, as
    // `gauges` gives them.
    shadingLayer = layer.addSnapshot(headerCentre, headerSize).addGroup(headerCentre * -1);
}

void TotalHealthBar::setHealth(BattleSide side, Kind kind, double percent) {
    const bool attacker = side == BattleSide::ATTACK_SIDE;
    devUtil.LOG("TotalHealthBar setHealth ", attacker ? "ATTACK_SIDE " : "DEFEND_SIDE ",
                kind == ARMOR ? "ARMOR " : "FIREPOWER ", percent);
    if (percent < 0)
        return devUtil.LOG("TotalHealthBar percent error");

    const Gauge& gauge = gauges[kind];
    // 101 percent of 10 cells would light 11 and leave -1 spent, which is turned away below.
    const int spent = gauge.cells - litCells(percent, gauge.cells);
    if (spent < 0 && kind == ARMOR)
        return devUtil.LOG("shadowNum error");
    if (spent < 0)
        return devUtil.LOG("shadowNum error shadowNum and percent:", spent, " ", percent);

    const double inwards = attacker ? 1 : -1;
    // Attacker's armour at 75 percent lights 8 of 10 cells, so the shade starts at x 48, is 58
    // long and leans 29 to the right. The defender's runs left from 754.
    const Point slant{inwards * gauge.height, gauge.height}, length{inwards * cellWidth * spent, 0};
    Shape& shading = this->*gauge.shading[side];
    // Removed even when every cell is lit and no new shade follows.
    shading.remove();
    if (spent > 0)
        shading = shadingLayer.addPolygon({gauge.outerX[side], gauge.top},
                                          {{}, slant, slant + length, length}, shade);
}

} // namespace vantrel
