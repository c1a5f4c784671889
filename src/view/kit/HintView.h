#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/screens/IHintView.h"
#include "platform/Scene.h"

namespace vantrel {

class Game;

enum class HintKey {
    TUTORIAL_TASK_ICON_HINT,
    TUTORIAL_1_NEXT_HINT,
    TUTORIAL_1_OK_HINT,
    TUTORIAL_BUILD_LIST_HINT,
    TUTORIAL_BUILD_ON_MAP_HINT,
    TUTORIAL_BUILDINGVIEW_FUNCTION_HINT,
    TUTORIAL_USINGITEMVIEW_ONEBTN_HINT,
    TUTORIAL_BUILDINGVIEW_UPGRADE_HINT,
    TUTORIAL_6_USE_ITEM_OPERATIONVIEW_HINT,
    TUTORIAL_6_USE_ITEM_STORE_TAB_HINT,
    TUTORIAL_6_USE_ITEM_STORE_ROW_HINT,
    TUTORIAL_BASIC_BUILDING_TAB_HINT,
    TUTORIAL_7_DEFENSE_TAB_HINT,
    TUTORIAL_9_PLANET_NAME_HINT,
    TUTORIAL_9_EDIT_BTN_HINT,
    TUTORIAL_10_ALLIANCE_HINT,
    TUTORIAL_BATTLE_TECH_TAB_HINT,
    TUTORIAL_BATTLE_SHIP_TAB_HINT,
    TUTORIAL_OPERATION_BOTTOM_HINT,
    TUTORIAL_12_PIRATE_HINT,
    TUTORIAL_12_SPY_HINT,
    TUTORIAL_12_FLEETVIEW_SPY_HINT,
    TUTORIAL_12_FLEETVIEW_NEXT_HINT,
    TUTORIAL_12_FLEETVIEW_SEND_HINT,
    TUTORIAL_ADVANCE_TECH_TAB_HINT,
    TUTORIAL_13_SECRETAREA_HINT,
    TUTORIAL_13_EXPLORE_HINT,
    TUTORIAL_13_TECHTREE_HINT,
    TUTORIAL_ADJUST_BAR_OK_HINT,
    TUTORIAL_15_TRANSPORT_HINT,
    TUTORIAL_16_DEPLOY_HINT,
    TUTORIAL_17_ATTACK_HINT,
    TUTORIAL_18_DERBIS_PLANET_HINT,
    TUTORIAL_18_RECYCLE_HINT,
    TUTORIAL_18_FLEETVIEW_RECYCLE_HINT,
    TUTORIAL_FLAGSHIP_HINT,
    TUTORIAL_CREW_HINT,
};

struct ArrowOptions {
    double scale = 1;
    /// Clockwise from pointing down.
    double rotate = 0;
};

/// The side of its target on which an arrow stands.
enum class Side { above, below, left, right };

/// What an arrow points at, and what it must leave in view. Places are content coordinates.
struct ArrowTarget {
    /// Typically `button.layer().bounds()`.
    Rect box;
    Side side = Side::above;
    /// The sides to try after it, where it leaves the arrow small. The roomiest side wins.
    std::vector<Side> orElse;
    /// Where along that edge it stands: from 0 at the left or top end to 1 at the other.
    double along = 0.5;
    /// What must stay in view besides the texts, which always do: the arrow, as far as it bobs, is
    /// made smaller until it covers none of them.
    std::vector<Rect> keepClear;
    /// The panel that it may not stick out of, if any.
    std::optional<Rect> within;
};

/// The tutorial's bobbing arrows: one per key at most, only while the player wants hints, and one
/// in view at a time: the one that lies above the others, which wait beneath until it goes.
class HintView final : public IHintView {
public:
    /// The tutorial task that teaches building defences.
    static constexpr int TUTORIAL_DEFENSE_ID = 7;

    explicit HintView(Game& game) : game(game) {}

    /// Points at its target from beside it, never over it. Shows nothing over a panel that was
    /// opened from another panel.
    Node show(const Group& parent, HintKey key, const ArrowTarget& target);
    /// Points with its tip at `at`. Some keys have a place, size or turn of their own, which then holds.
    Node show(const Group& parent, HintKey key, Point at = {}, ArrowOptions options = {});
    void hide(HintKey key);
    /// Removes every arrow.
    void hide() override;
    bool isShown(HintKey key) const;

private:
    struct Arrow {
        Image image;
        /// In the parent's coordinates.
        Point tip;
        ArrowOptions options;
        /// The size it has before its neighbours make it smaller.
        double most = 1;
        /// Until the arrow is fitted to its neighbours for the last time.
        std::optional<ArrowTarget> target;
        bool fitted = false;
    };

    enum class Fit {
        /// To what the screen shows now, once more when it has been drawn.
        soon,
        /// Not inside an animation's end: in a moment.
        later,
        /// For the last time.
        now,
    };

    Node place(const Group& parent, HintKey key, Point tip, ArrowOptions options,
               std::optional<ArrowTarget> target);
    void resize(Arrow& arrow, double scale);
    /// Makes it as small as its neighbours need. The last time, it forgets its target.
    void fit(Arrow& arrow, bool last);
    bool mayShow(const Group& parent);
    /// Shows the topmost arrow that can be seen, and hides the others; and fits it.
    void settle(Fit fitting);

    Game& game;
    std::map<HintKey, Arrow> arrowsTable;
};

} // namespace vantrel
