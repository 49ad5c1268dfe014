#pragma once

#include <cstdint>

namespace framework::values {

struct ValueDescriptor;

// The 80 display mantissas of a decade for log80, as the pedals show them.
constexpr int32_t kLog80StepsPerDecade = 80;
extern const int32_t kLog80Mantissas[kLog80StepsPerDecade];

// Index of a physical value below kLog80MinimumValue.
constexpr int32_t kLog80MinimumIndex = -2000;
constexpr double kLog80MinimumValue = 1e-20;

// value = index x scale + offset, with the steps above kneeStart stretched by
// kneeFactor; the reverse rounds half away from zero.
int32_t mapLinear(const ValueDescriptor& descriptor, int32_t direction, double& value, int32_t& index);

// value = 10^(index / 80); the display direction uses kLog80Mantissas.
int32_t mapLog80(const ValueDescriptor& descriptor, int32_t direction, double& value, int32_t& index);

}  // namespace framework::values
