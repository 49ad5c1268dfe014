/*
 * Maps raw values to indexes and back in 64-bit arithmetic, so the product cannot overflow before
 * clamping.
 */
#include "framework/values/ValueDescriptor.h"

#include "framework/values/NumericRounding.h"
#include "framework/values/ValueStatus.h"

namespace framework::values {

int32_t indexOfRawValue(const ValueDescriptor& descriptor, int32_t raw) {
    return clampToInt32(static_cast<int64_t>(raw) * descriptor.step + descriptor.indexOffset);
}

int32_t rawValueOfIndex(const ValueDescriptor& descriptor, int32_t index, int32_t& raw) {
    if (descriptor.step == 0)
        return kStatusNoRawValue;
    // Division truncates toward zero: with step 5 and offset 10, indexes 7 and 13 both give raw 0.
    raw = clampToInt32((static_cast<int64_t>(index) - descriptor.indexOffset) / descriptor.step);
    return kStatusOk;
}

}  // namespace framework::values
