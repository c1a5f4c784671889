#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/data/Colors.h"
#include "platform/Scene.h"

namespace vantrel {

class Game;
struct BuildingRecord;

/// One line of a building's figures: a caption at its left end, a value at its right.
struct FigureRow {
    std::string caption;
    std::string value;
    /// Stands before the value. Empty means none.
    std::string_view icon;
    Color captionColor = COLOR_LIGHT_CYAN;
    Color valueColor = COLOR_LIGHT_BLUE;
    /// The picture that a limit or a warning stands on. Empty means none.
    std::string_view backing;
};

/// What the building yields, holds or allows at its present level, if it is of a kind that does.
std::optional<FigureRow> presentFigure(const Game& game, const BuildingRecord& building);
/// What the player weighs before an upgrade: at most two rows.
std::vector<FigureRow> upgradeFigures(const Game& game, const BuildingRecord& building);

void drawFigure(const Group& parent, const FigureRow& row, Rect area);

} // namespace vantrel
