#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "view/kit/Calculator.h"

namespace vantrel {

struct AdjustBarOptions {
    std::string title;
    std::int64_t min = 0;
    std::int64_t max = 0;
    /// Kept within the range, unless that is empty.
    std::int64_t value = 0;
    /// Only OK calls it.
    NumberCallback onOk;
    /// The step of minus and plus.
    std::int64_t factor = 1;
    /// Follows the value.
    std::string unit;
    /// Whether the number box opens the number pad.
    bool enableInput = true;
    /// Whether a tutorial arrow points at OK.
    bool isHintOk = false;
    /// Its centre in the parent. By default it lies at the foot of the screen, wherever the parent's
    /// origin is.
    std::optional<Point> at;
};

/// A bar over the lower part of a screen on which the player chooses a whole number. A screen keeps
/// one as a member, so that each bar it shows replaces the last.
class AdjustBar {
public:
    explicit AdjustBar(Kit& kit) : kit(kit) {}
    AdjustBar(const AdjustBar&) = delete;

    void show(const Group& parent, AdjustBarOptions options);
    /// Sets the value, kept within the range.
    void inputNum(std::int64_t value);
    bool isShown() const { return bar.exists(); }
    void destroy() { bar.remove(); }

private:
    void showValue();
    void addStepButton(const char* picture, Point at, int direction);

    Kit& kit;
    AdjustBarOptions options;
    Group bar;
    Text numText;
    TimerHandle count_timer;
};

} // namespace vantrel
