#pragma once

#include <functional>
#include <string>
#include <variant>

#include "model/screens/NoticeStyle.h"
#include "model/state/PlanetRecords.h"
#include "model/state/UnitRecords.h"

namespace vantrel {

/// What an order costs in resources and time.
struct RichCostTable {
    ResourceCost cost;
    Seconds time = 0;
};

struct PlanetMove {
    OwnPlanet planetOriginInfo;
    /// Takes the place of the notice's callback. The notice stays open until another replaces it.
    std::function<void(const MovePlanetTarget&)> onTarget;
};

/// The building or research whose order lacks resources.
struct InstantOrder {
    int unitId = 0;
};

struct Notice {
    std::string title;
    std::string text;
    NoticeStyle style = NoticeStyle::STYLE_YES;
    /// Runs on OK, after the notice has closed.
    std::function<void()> callback;
    /// What the style draws: see `NoticeStyle`.
    std::variant<std::monostate, RichCostTable, PlanetMove, SpeedUpPriceTable, InstantOrder> content;
};

} // namespace vantrel
