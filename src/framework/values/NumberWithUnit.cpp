/*
 * Re-expresses a value in another unit by way of the base unit, with a reciprocal in between when
 * the two dimensions are inverses. The caller's number changes only when it had no unit or after
 * both conversion steps have run.
 */
#include "framework/values/NumberWithUnit.h"

#include "framework/values/Dimension.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueStatus.h"

#include <cmath>

namespace framework::values {

namespace {

// Smallest base value whose reciprocal is taken (the single-precision minimum).
constexpr double kReciprocalMinimum = 1.175494e-38;

}  // namespace

int32_t convertToUnit(NumberWithUnit& number, const Unit* target) {
    if (target == nullptr)
        return kStatusMissingCell;
    if (number.unit == nullptr) {
        number.unit = target;
        return kStatusOk;
    }

    const Unit& from = *number.unit;
    if (from.convert == nullptr || target->convert == nullptr)
        return kStatusMissingCell;

    // Two units without a dimension compare as the same; the null checks keep them out of the
    // inverse case.
    const bool sameDimension = from.dimension == target->dimension;
    const bool inverseDimension =
        from.dimension != nullptr && target->dimension != nullptr && from.dimension->inverse == target->dimension;
    if (!sameDimension && !inverseDimension)
        return kStatusUnrelatedDimensions;

    double value = number.value;
    const int32_t toBase = from.convert(from, value, kToBaseUnit);
    if (inverseDimension) {
        // Tested in the base unit: 0 dB is a ratio of 1 and has a reciprocal.
        if (std::fabs(value) < kReciprocalMinimum)
            return kStatusReciprocalTooSmall;
        // 120 bpm is 2 in the base unit, its reciprocal is 0.5, and that gives 500 ms.
        value = 1.0 / value;
    }
    const int32_t fromBase = target->convert(*target, value, kFromBaseUnit);

    number.value = value;
    number.unit = target;
    // number has been updated even when a step reports a status other than OK; the first such
    // status wins.
    return toBase != kStatusOk ? toBase : fromBase;
}

}  // namespace framework::values
