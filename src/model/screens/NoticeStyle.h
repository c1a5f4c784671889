#pragma once

namespace vantrel {

enum class NoticeStyle {
    STYLE_YES = 1,
    STYLE_YESNO,
    STYLE_RICH,                  ///< With a `RichCostTable`.
    STYLE_TEXT_CONFIRM,          ///< The player has to type "confirm".
    STYLE_MOVE_SPECIFIED_PLANET, ///< With a `PlanetMove`.
    STYLE_PART_SPEEDUP,          ///< With a `SpeedUpPriceTable`.
    STYLE_REPAIR_SHIP,           ///< With a `RichCostTable`.
    STYLE_INSTANT,               ///< With an `InstantOrder`.
};

} // namespace vantrel
