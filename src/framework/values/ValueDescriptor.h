#pragma once

#include <cstdint>

namespace framework::values {

struct ValueKind;
struct Unit;

// The constant description of one effect parameter: how its raw integer value
// becomes an index (raw x step + indexOffset), a physical value in `unit`, and
// display text. Plain data so the effect catalogue can hold static tables of it.
struct ValueDescriptor {
    const char* name;       // shown to the user
    int32_t id;             // parameter id within its effect
    int32_t min;            // smallest raw value
    int32_t max;            // largest raw value
    int32_t step;           // index step per raw unit
    int32_t indexOffset;    // index of raw value 0
    const ValueKind* kind;  // kKindEnumeration, kKindLinear or kKindLog80
    const Unit* unit;       // unit of the physical value
    const Unit* altUnit;    // second unit for the same parameter
    const char* labels;     // enumeration labels: lines split by "\n", groups by "\f"; or nullptr
    double scale;           // linear: physical value per index
    double offset;          // linear: physical value at index 0
    double kneeStart;       // linear: index above which steps are stretched
    double kneeFactor;      // linear: stretch above kneeStart; <= 0 means no knee
    int32_t flags;          // format flags; with kDescriptorFlags only in `unit`; 0: the unit decides
};

// raw x step + indexOffset, clamped to the int32 range.
int32_t indexOfRawValue(const ValueDescriptor& descriptor, int32_t raw);

// (index - indexOffset) / step (integer division, clamped to the int32 range).
// kStatusNoRawValue when step is 0, else kStatusOk.
int32_t rawValueOfIndex(const ValueDescriptor& descriptor, int32_t index, int32_t& raw);

}  // namespace framework::values
