/*
 * Shows a shrinking bar with a countdown; Period redraws both and then schedules a copy of itself
 * for the next second, until no time is left.
 */
#include "view/kit/ProgressView.h"

#include <algorithm>

#include "model/Game.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "view/kit/Styles.h"

namespace vantrel::ProgressView {
namespace {

constexpr Size frameSize{100, 80};
constexpr Point barLeft{-37.5, 1};
constexpr Size barSize{75, 25};
constexpr Color barColor{178, 63, 0};
constexpr Point labelAt{2, 0};

struct Period {
    void operator()() const {
        const Seconds duration = std::max<Seconds>(endTs - startTs, 0);
        // Before the start the bar stays full. From 100 to 200, at 175, 25 seconds are left and
        // the bar is 75 * 0.25 = 18.75 wide.
        const Seconds left = std::clamp<Seconds>(endTs - game.platform.clock.now(), 0, duration);
        const double share = duration > 0 ? static_cast<double>(left) / static_cast<double>(duration) : 0;
        bar.setSize({barSize.width * share, barSize.height});
        label.setText(game.stringUtil.formatTime(left, TimeForm::colon));
        if (left > 0)
            bar.after(1000, *this);
        else if (onDone && bar)
            onDone();
    }

    // Held by reference, so the game must outlive the countdown.
    const Game& game;
    Shape bar;
    Text label;
    Seconds startTs;
    Seconds endTs;
    Action onDone;
};

} // namespace

void showProgress(const Game& game, const Group& parent, Seconds startTs, Seconds endTs, Action onDone) {
    parent.addImage("res/ui/outpost_progress_bg_red.png", {}, frameSize);
    const Shape bar = parent.addRect(barLeft, barSize, barColor, anchor::left);
    // Called at once, so for a period already over onDone runs before this returns.
    Period{game, bar, parent.addText("", labelAt, type::bold(16)), startTs, endTs, std::move(onDone)}();
}

} // namespace vantrel::ProgressView
