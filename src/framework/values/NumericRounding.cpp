/*
 * Narrows doubles and 64-bit integers to int32 by testing the range before the cast.
 */
#include "framework/values/NumericRounding.h"

#include <cmath>
#include <limits>

namespace framework::values {

int32_t truncateToInt32(double value) {
    // NaN fails both range comparisons below, so it has to be caught first.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t roundToInt32(double value) {
    constexpr double kHalf = 0.500001;
    // NaN takes the negative branch and stays NaN, giving 0; -2.5 becomes -3.000001 and truncates
    // to -3.
    return truncateToInt32(value >= 0.0 ? value + kHalf : -(kHalf - value));
}

int32_t clampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace framework::values
