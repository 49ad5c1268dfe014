#pragma once

#include <cstdint>

// Products whose catalogue entries the effect tests read.
inline constexpr int32_t kPalisadeV5 = 52;   // five-slot pedalboard, squeeze excludes the sustainer
inline constexpr int32_t kPalisadeV3 = 257;  // three-slot pedalboard, tabs "MAPPING", "SQUEEZE"
inline constexpr int32_t kPalisadeV1 = 258;  // one-slot pedalboard
inline constexpr int32_t kMarlinV4 = 115;
inline constexpr int32_t kUnknownProduct = 9999;
