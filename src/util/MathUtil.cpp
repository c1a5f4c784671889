/*
 * Brings any double into integer range by clamping it before the conversion, with NaN turned into
 * 0.
 */
#include "util/MathUtil.h"

#include <algorithm>
#include <cmath>

#include "util/Json.h"

namespace vantrel::MathUtil {

std::int64_t getNumIntPart(double value) {
    constexpr auto limit = static_cast<double>(Json::maxInteger);
    // Casting a double outside the range of the integer type is undefined, so the clamp has to
    // come first.
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

int toInt(double value) {
    constexpr int limit = 1'000'000'000;
    return makeNumInRange(getNumIntPart(value), limit, -limit);
}

int makeNumInRange(std::int64_t value, int max, int min) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::min(min, max), std::max(min, max)));
}

} // namespace vantrel::MathUtil
