#pragma once

#include <cstdint>

namespace framework::values {

struct Unit;

// A physical value and its unit (none allowed).
struct NumberWithUnit {
    double value = 0.0;
    const Unit* unit = nullptr;
};

// Expresses number in target: within one dimension through the base unit,
// into the inverse dimension through the reciprocal of the base value.
// kStatusMissingCell without target; kStatusUnrelatedDimensions otherwise;
// kStatusReciprocalTooSmall for a base value below 1.175494e-38. A number
// without unit is taken to be in target already.
int32_t convertToUnit(NumberWithUnit& number, const Unit* target);

}  // namespace framework::values
