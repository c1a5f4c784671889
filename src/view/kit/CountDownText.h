#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/screens/ICountDownText.h"
#include "platform/Scene.h"

namespace vantrel {

class Game;

/// Each fixes a label's font, colour, anchor, wording and what happens at zero.
enum class CountDownStyle {
    FLEET_ROUTE_STYLE,
    WARP_GATE_STYLE,
    STORE_ITEM_STYLE,
    ACS_DEPLOY_STYLE,
    OVERVIEW_ITEM_REMAIN_TIME,
    REPAIR_SHIP_STYLE,
    DETECT_RADAR_STYLE,
    FORTRESS_MANAGE_STYLE,
    FORTRESS_WAR_STYLE,
    FORTRESS_ETA_STYLE,
    FORTRESS_GALAXY_STYLE,
    SIDE_FLEET_STYLE,
    OUTPOST_FLEET_STYLE,
};

struct CountDownOptions {
    /// Only the two fleet-list styles take a colour.
    std::optional<Color> color;
    /// Above 0, the text is shrunk to this width.
    double maxWidth = 0;
};

/// The labels that count a remaining time down. A screen makes one and forgets it: the main timer
/// ticks them all, and drops those whose screen is gone.
class CountDowns final : public ICountDownText {
public:
    explicit CountDowns(const Game& game) : game(game) {}

    Text show(const Group& parent, Seconds seconds, Point at, CountDownStyle style,
              CountDownOptions options = {});
    void updateAllText() override;

private:
    struct CountDownText {
        Text timeText;
        CountDownStyle style;
        Seconds leftTime;
        double maxWidth;
    };

    void render(const CountDownText& label) const;
    void finish(const CountDownText& label) const;

    const Game& game;
    std::vector<CountDownText> allText;
};

} // namespace vantrel
