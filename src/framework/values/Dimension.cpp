/*
 * Defines four constant dimensions in two pairs whose members point at each other as inverse; only
 * addresses are stored, so initialisation order against the units does not matter.
 */
#include "framework/values/Dimension.h"

#include "framework/values/Unit.h"

namespace framework::values {

//                                  marker  name           symbol  base unit       inverse
const Dimension kDimensionFrequency{-1, "Frequency", "T-1", &kUnitHz, &kDimensionTime};
const Dimension kDimensionTime{-1, "Time", "T1", &kUnitSec, &kDimensionFrequency};
const Dimension kDimensionNull{-1, "Null", "1", &kUnitNull, &kDimensionNullInverse};
const Dimension kDimensionNullInverse{-1, "NullInverse", "-1", &kUnitNullInv, &kDimensionNull};

}  // namespace framework::values
