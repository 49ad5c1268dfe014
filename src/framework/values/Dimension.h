#pragma once

#include <cstdint>

namespace framework::values {

struct Unit;

// A physical dimension: the units of one dimension convert into each other
// through its base unit, and into the inverse dimension's units by reciprocal.
struct Dimension {
    int32_t marker;  // -1
    const char* name;
    const char* symbol;
    const Unit* baseUnit;
    const Dimension* inverse;
};

extern const Dimension kDimensionFrequency;    // "T-1", base Hz
extern const Dimension kDimensionTime;         // "T1", base Sec
extern const Dimension kDimensionNull;         // "1", base Null
extern const Dimension kDimensionNullInverse;  // "-1", base NullInv

}  // namespace framework::values
