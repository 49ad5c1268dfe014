/*
 * Converts between integer indices and physical values, either on a linear scale with an optional
 * knee or on a logarithmic one with 80 steps per decade. The direction decides which of value and
 * index is read and which is overwritten; a direction outside the three known ones changes
 * neither. No state is kept between calls.
 */
#include "framework/values/ValueMapping.h"

#include "framework/values/NumericRounding.h"
#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueKind.h"
#include "framework/values/ValueStatus.h"

#include <cmath>

namespace framework::values {

// Mantissas times 100 in rising order, so 100 to 975 stand for 1.00 to 9.75; the position is the
// step within the decade.
const int32_t kLog80Mantissas[kLog80StepsPerDecade] = {
    100, 103, 106, 109, 112, 115, 118, 122, 125, 128, 132, 136, 140, 145, 150, 155, 160, 165, 170, 175,
    180, 185, 190, 195, 200, 206, 212, 218, 224, 230, 236, 243, 250, 258, 265, 272, 280, 290, 300, 307,
    315, 325, 335, 345, 355, 365, 375, 387, 400, 412, 425, 437, 450, 462, 475, 487, 500, 515, 530, 545,
    560, 580, 600, 615, 630, 650, 670, 690, 710, 730, 750, 775, 800, 825, 850, 875, 900, 925, 950, 975,
};

int32_t mapLinear(const ValueDescriptor& descriptor, int32_t direction, double& value, int32_t& index) {
    const bool hasKnee = descriptor.kneeFactor > 0.0;
    if (direction == kMapToExactValue || direction == kMapToDisplayValue) {
        double e = index;
        // With kneeStart 10 and kneeFactor 2, index 14 becomes (14 - 10) * 2 + 10 = 18 before
        // scaling; the reverse turns 18 back into 8 / 2 + 10 = 14.
        if (hasKnee && e > descriptor.kneeStart)
            e = (e - descriptor.kneeStart) * descriptor.kneeFactor + descriptor.kneeStart;
        value = e * descriptor.scale + descriptor.offset;
        return kStatusOk;
    }
    if (direction == kMapToIndex) {
        double e = (value - descriptor.offset) / descriptor.scale;
        if (hasKnee && e > descriptor.kneeStart)
            e = (e - descriptor.kneeStart) / descriptor.kneeFactor + descriptor.kneeStart;
        index = roundToInt32(e);
        return kStatusOk;
    }
    return kStatusUnknownDirection;
}

int32_t mapLog80(const ValueDescriptor&, int32_t direction, double& value, int32_t& index) {
    switch (direction) {
        case kMapToIndex:
            // NaN fails here too: it has no index.
            if (!(value >= kLog80MinimumValue)) {
                index = kLog80MinimumIndex;
                return kStatusLogBelowMinimum;
            }
            index = truncateToInt32(std::log10(value) * kLog80StepsPerDecade + 0.500001);
            return kStatusOk;
        case kMapToExactValue:
            value = std::pow(10.0, index * (1.0 / kLog80StepsPerDecade));
            return kStatusOk;
        case kMapToDisplayValue: {
            // The remainder of a negative index is negative, so it is folded into 0 to 79: index
            // -1 gives step 79 in decade -1, hence 0.975. The 64-bit width keeps index - step from
            // overflowing near the smallest int32_t.
            const int64_t step =
                ((static_cast<int64_t>(index) % kLog80StepsPerDecade) + kLog80StepsPerDecade) % kLog80StepsPerDecade;
            const int64_t decade = (static_cast<int64_t>(index) - step) / kLog80StepsPerDecade;
            // The -2 takes out the factor 100 of the table: index 24 gives 200 * 10^-2 = 2, where
            // the exact direction gives about 1.995.
            value = kLog80Mantissas[step] * std::pow(10.0, static_cast<double>(decade - 2));
            return kStatusOk;
        }
        default:
            return kStatusUnknownDirection;
    }
}

}  // namespace framework::values
