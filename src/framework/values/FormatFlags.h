#pragma once

#include <cstdint>

namespace framework::values {

// Bits of the format flag word read by formatEngineering and formatWithUnit.
// Bits 0-3 hold `digits` and bits 4-7 `width`, both signed 4-bit fields.
constexpr int32_t kDigitsMask = 0xF;
constexpr int32_t kWidthShift = 4;
constexpr int32_t kFieldFromDefaults = 0xF;  // a digits or width field of 0xF takes the default's
constexpr int32_t kRoundToDigits = 0x100;
constexpr int32_t kStripZeros = 0x200;
constexpr int32_t kPrefixAsPoint = 0x400;
constexpr int32_t kEngineering = 0x800;
constexpr int32_t kNoUnitLabel = 0x4000;
constexpr int32_t kDescriptorFlags = 0x8000;

constexpr int32_t kDefaultFormatFlags = 0x903;  // engineering, 3 significant digits
constexpr int32_t kDefaultFlagsMarker = 0x400;  // the whole word 0x400 means kDefaultFormatFlags

// Replaces the default marker and the 0xF fields by the default flags' values.
int32_t resolveFormatFlags(int32_t flags);

// The signed `digits` field (-8..7).
int32_t formatDigits(int32_t flags);

// The signed `width` field (-8..7); 0 means no field width.
int32_t formatWidth(int32_t flags);

}  // namespace framework::values
