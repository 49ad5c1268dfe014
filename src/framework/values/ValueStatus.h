#pragma once

#include <cstdint>

namespace framework::values {

// Status codes of the value model. Operations that produce text return its
// length (>= 0) on success instead of kStatusOk.
constexpr int32_t kStatusOk = 0;
constexpr int32_t kStatusUnusableCell = -1;  // cell without data, form or representation unknown
constexpr int32_t kStatusMissingCell = -2;   // cell, its data, a unit or a kind missing
constexpr int32_t kStatusUnknownMode = -3;
constexpr int32_t kStatusWrongForm = -4;  // text where a number is needed, or the reverse
constexpr int32_t kStatusUnknownRepresentation = -5;
constexpr int32_t kStatusUnrelatedDimensions = -6;
constexpr int32_t kStatusNoRawValue = -7;  // descriptor step 0: an index has no raw value
constexpr int32_t kStatusUnknownDirection = -8;
constexpr int32_t kStatusLogOfNegative = -100;
constexpr int32_t kStatusLogBelowMinimum = -101;
constexpr int32_t kStatusReciprocalTooSmall = -102;

}  // namespace framework::values
