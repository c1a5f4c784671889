#pragma once

#include <string_view>
#include <vector>

#include "view/kit/ItemPicture.h"

namespace vantrel {

struct DropItem;
struct LuckBoxChance;

/// A prize's picture as a button at the group's origin, with its count on a plate below.
Button addPrize(Kit& kit, const Group& cell, const DropItem& prize, ItemPictureStyle style, Action onRelease);

/// Opens the modal grid of what a box may hold, with the chances. A tap on a prize tells its name.
void showPrizePopup(Kit& kit, const Group& parent, std::string_view title,
                    const std::vector<LuckBoxChance>& chances);

} // namespace vantrel
