#pragma once

#include <cstdint>

namespace framework::values {

// Truncates toward zero; values beyond the int32 range clamp to its ends and
// NaN gives 0, so no double ever reaches an undefined conversion.
int32_t truncateToInt32(double value);

// Rounds half away from zero with 0.500001, so a value a hair below .5 (as
// after a scale of 0.1) still rounds up; clamped as truncateToInt32.
int32_t roundToInt32(double value);

// Clamps a wide integer into the int32 range.
int32_t clampToInt32(int64_t value);

}  // namespace framework::values
