#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace framework::values {

struct NumberWithUnit;
struct Unit;
struct ValueCell;
struct ValueDescriptor;

// Size of the text buffer formatParameterValueText works in.
constexpr std::size_t kValueTextBufferSize = 512;

// The display text of a raw value ("20.0 Hz", "-12 dB", "On"). Returns 0, or
// the negative status of the conversion with out left empty. A conversion that
// wrote no text leaves "-".
int32_t formatParameterValueText(const ValueDescriptor& descriptor, int32_t raw, std::string& out);

// As formatParameterValueText, straight into a caller's buffer of size bytes.
int32_t formatParameterValueText(const ValueDescriptor& descriptor, int32_t raw, char* out, std::size_t size);

// Number text of number followed by its unit's label into the text cell out;
// returns the length or a negative status.
int32_t formatWithUnit(const ValueDescriptor& descriptor, ValueCell& out, const NumberWithUnit& number);

// Converts a physical value (in unit; nullptr: the descriptor's unit) through
// the descriptor's kind into out, for example to its raw value.
int32_t convertPhysicalValue(const ValueDescriptor& descriptor, double value, const Unit* unit, ValueCell& out);

}  // namespace framework::values
