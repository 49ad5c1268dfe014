/*
 * Builds display text for parameter values and feeds physical values into the same conversion.
 * Values travel in cells that point at storage owned elsewhere, and the descriptor's kind supplies
 * the function that converts one cell into another. A numeric kind comes back through
 * formatWithUnit for text, which writes the number first and then appends the unit label. Negative
 * results mean failure.
 */
#include "framework/values/ParameterValueText.h"

#include "framework/values/EngineeringFormatter.h"
#include "framework/values/FormatFlags.h"
#include "framework/values/LabelList.h"
#include "framework/values/NumberWithUnit.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueCell.h"
#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueKind.h"
#include "framework/values/ValueStatus.h"

#include <cstring>

namespace framework::values {

namespace {

// Flags for a number when neither the cell nor the descriptor nor the unit
// chooses: engineering, 3 significant digits, width 1.
constexpr int32_t kFallbackFormatFlags = 0x913;

int32_t chooseFormatFlags(const ValueDescriptor& descriptor, const ValueCell& out, const NumberWithUnit& number) {
    if (out.flags != 0)
        return out.flags;
    // Descriptor flags fit just the descriptor's own unit: a parameter in Hz shown in ms uses the
    // 0x10 of kUnitMSec instead. The marker bit is removed, so 0x8913 yields 0x913.
    if ((descriptor.flags & kDescriptorFlags) != 0 && number.unit == descriptor.unit)
        return descriptor.flags & ~kDescriptorFlags;
    if (number.unit != nullptr && number.unit->flags != 0)
        return number.unit->flags;
    return kFallbackFormatFlags;
}

int32_t runConvert(const ValueDescriptor& descriptor, ValueCell& out, const ValueCell& in) {
    if (descriptor.kind == nullptr || descriptor.kind->convert == nullptr)
        return kStatusMissingCell;
    return descriptor.kind->convert(descriptor, out, in);
}

}  // namespace

int32_t formatParameterValueText(const ValueDescriptor& descriptor, int32_t raw, std::string& out) {
    out.clear();
    char buffer[kValueTextBufferSize];
    const int32_t status = formatParameterValueText(descriptor, raw, buffer, sizeof buffer);
    if (status < 0)
        return status;
    out = buffer;
    return kStatusOk;
}

int32_t formatParameterValueText(const ValueDescriptor& descriptor, int32_t raw, char* out, std::size_t size) {
    if (out == nullptr || size == 0)
        return kStatusMissingCell;
    // Has to come before the conversion, which overwrites it. With size 1 nothing is copied and
    // the terminator alone remains.
    std::strncpy(out, "-", size - 1);
    out[size - 1] = '\0';

    int32_t rawValue = raw;
    ValueCell in;
    in.data = &rawValue;
    in.form = kFormNumber;
    in.representation = kRepresentationInt32;
    in.mode = kModeRaw;

    // Flags and unit stay at their defaults, which leaves both choices to the descriptor and its
    // unit.
    ValueCell text;
    text.data = out;
    text.form = kFormText;
    text.representation = 0;
    text.mode = kModeDisplay;
    text.capacity = size;

    const int32_t status = runConvert(descriptor, text, in);
    if (status < 0) {
        out[0] = '\0';
        return status;
    }
    // The conversion may have returned a text length; callers get plain success instead.
    return kStatusOk;
}

int32_t formatWithUnit(const ValueDescriptor& descriptor, ValueCell& out, const NumberWithUnit& number) {
    if (out.form != kFormText)
        return kStatusWrongForm;
    if (out.data == nullptr || out.capacity == 0)
        return kStatusMissingCell;

    const int32_t flags = chooseFormatFlags(descriptor, out, number);
    const std::size_t length = formatEngineering(static_cast<char*>(out.data), out.capacity, number.value, flags);
    if (number.unit == nullptr || (flags & kNoUnitLabel) != 0)
        return static_cast<int32_t>(length);

    // In other modes representation does not count as a label style, so style 0 applies.
    const int32_t style = (out.mode == kModeExact || out.mode == kModeDisplay) ? out.representation : 0;
    const char* label = selectUnitLabel(number.unit->labels, style);
    if (label == nullptr)
        return static_cast<int32_t>(length);
    // length is where the number text ended; the label goes there without a space added here, and
    // is cut when the buffer is full.
    return writeCellText(out, length, label, labelLineLength(label));
}

int32_t convertPhysicalValue(const ValueDescriptor& descriptor, double value, const Unit* unit, ValueCell& out) {
    // The cell points at this function's own parameter, so it must not outlive the call.
    ValueCell in;
    in.data = &value;
    in.form = kFormNumber;
    in.representation = kRepresentationDouble;
    in.mode = kModeExact;
    in.unit = unit;
    return runConvert(descriptor, out, in);
}

}  // namespace framework::values
