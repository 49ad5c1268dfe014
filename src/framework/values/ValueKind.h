#pragma once

#include <cstdint>

namespace framework::values {

struct ValueCell;
struct ValueDescriptor;

// Directions of a mapping operation.
constexpr int32_t kMapToIndex = 0;         // physical value to index
constexpr int32_t kMapToExactValue = 1;    // index to exact physical value
constexpr int32_t kMapToDisplayValue = 2;  // index to display value

// Reads `in`, writes `out`; returns a status (or a text length >= 0).
using ValueConvertFunction = int32_t (*)(const ValueDescriptor& descriptor, ValueCell& out, const ValueCell& in);

// Direction kMapToIndex reads value and writes index; the others read index and
// write value. Returns a status.
using ValueMappingFunction = int32_t (*)(const ValueDescriptor& descriptor, int32_t direction, double& value,
                                         int32_t& index);

// How a descriptor's values are converted and mapped.
struct ValueKind {
    int32_t marker;  // -1
    ValueConvertFunction convert;
    ValueMappingFunction mapping;
};

extern const ValueKind kKindEnumeration;  // labels, linear mapping
extern const ValueKind kKindLinear;       // numbers, linear mapping
extern const ValueKind kKindLog80;        // numbers, 80 steps per decade

// The convert operations of the kinds.
int32_t convertNumeric(const ValueDescriptor& descriptor, ValueCell& out, const ValueCell& in);
int32_t convertEnumeration(const ValueDescriptor& descriptor, ValueCell& out, const ValueCell& in);

}  // namespace framework::values
