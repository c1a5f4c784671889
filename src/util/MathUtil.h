#pragma once

#include <cstdint>

/// Whole parts and ranges that are safe for any number the server may send.
namespace vantrel::MathUtil {

/// The whole part, toward zero, held within `Json::maxInteger`. 0 for what is not a number.
std::int64_t getNumIntPart(double value);
/// As `getNumIntPart`, held within a thousand million.
int toInt(double value);
/// The bounds may come in either order.
int makeNumInRange(std::int64_t value, int max = 100, int min = 1);

} // namespace vantrel::MathUtil
