/*
 * Carries out conversions between raw, exact and display values for numeric and enumeration
 * parameters. Both paths first reduce the input cell to a raw value and its index. The numeric one
 * then maps that index to a physical value, changes its unit if asked and writes a number or text,
 * while the enumeration one looks up a label. The mapping is reached through the descriptor's
 * kind, which pairs it with a conversion.
 */
#include "framework/values/ValueKind.h"

#include "framework/values/LabelList.h"
#include "framework/values/NumberWithUnit.h"
#include "framework/values/ParameterValueText.h"
#include "framework/values/ValueCell.h"
#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueMapping.h"
#include "framework/values/ValueStatus.h"

namespace framework::values {

//                                 marker convert              mapping
const ValueKind kKindEnumeration{-1, convertEnumeration, mapLinear};
// The two numeric kinds differ in their mapping alone.
const ValueKind kKindLinear{-1, convertNumeric, mapLinear};
const ValueKind kKindLog80{-1, convertNumeric, mapLog80};

namespace {

// The raw value and index an in cell stands for: a raw value as it is, a
// physical value converted to the descriptor's unit and mapped to an index.
int32_t readRawValue(const ValueDescriptor& descriptor, const ValueCell& in, int32_t& raw, int32_t& index) {
    int32_t integer = 0;
    double value = 0.0;
    int32_t status = readCellNumber(in, integer, value);
    if (status != kStatusOk)
        return status;

    if (in.mode == kModeExact || in.mode == kModeDisplay) {
        if (descriptor.kind == nullptr || descriptor.kind->mapping == nullptr)
            return kStatusMissingCell;
        NumberWithUnit number{value, in.unit};
        // The mapping works in the descriptor's unit; an input without a unit is taken to be in
        // it.
        status = convertToUnit(number, descriptor.unit);
        if (status < 0)
            return status;
        int32_t mapped = 0;
        status = descriptor.kind->mapping(descriptor, kMapToIndex, number.value, mapped);
        if (status < 0)
            return status;
        status = rawValueOfIndex(descriptor, mapped, integer);
        if (status < 0)
            return status;
    } else if (in.mode != kModeRaw) {
        return kStatusUnknownMode;
    }

    raw = integer;
    // Computed afresh from raw, so a physical input lands on an index that a raw value has: with
    // step 5 and offset 10, mapped index 27 becomes raw 3 and index 25.
    index = indexOfRawValue(descriptor, raw);
    return kStatusOk;
}

// The label of index in the label group selected by style, or nullptr when the
// value is to be shown as a number.
const char* findEnumerationLabel(const char* labels, int32_t style, int32_t index) {
    if (labels == nullptr)
        return nullptr;
    const char* group = skipLabelGroups(labels, style);
    // style counts the form feeds to skip. If that group is missing, style 1 asks for a number,
    // while others use the first group: style 2 on "Off\nOn" with index 1 gives "On".
    if (*group == '\0') {
        if (style == 1)
            return nullptr;
        group = labels;
    }
    return findLabelLine(group, index);
}

}  // namespace

int32_t convertNumeric(const ValueDescriptor& descriptor, ValueCell& out, const ValueCell& in) {
    int32_t raw = 0;
    int32_t index = 0;
    int32_t status = readRawValue(descriptor, in, raw, index);
    if (status != kStatusOk)
        return status;

    // Raw output leaves before the mapping, since it needs no physical value.
    if (out.mode == kModeRaw)
        return writeCellInteger(out, raw);
    if (out.mode != kModeExact && out.mode != kModeDisplay)
        return kStatusUnknownMode;
    if (descriptor.kind == nullptr || descriptor.kind->mapping == nullptr)
        return kStatusMissingCell;

    NumberWithUnit number{0.0, descriptor.unit};
    const int32_t direction = out.mode == kModeExact ? kMapToExactValue : kMapToDisplayValue;
    status = descriptor.kind->mapping(descriptor, direction, number.value, index);
    if (status < 0)
        return status;

    if (out.unit != nullptr) {
        status = convertToUnit(number, out.unit);
        if (status < 0)
            return status;
    } else {
        // The cell keeps the unit it was given here, so using it again requests that unit
        // explicitly.
        out.unit = descriptor.unit;
    }

    if (out.form == kFormText)
        return formatWithUnit(descriptor, out, number);
    return writeCellValue(out, number.value);
}

int32_t convertEnumeration(const ValueDescriptor& descriptor, ValueCell& out, const ValueCell& in) {
    int32_t raw = 0;
    int32_t index = 0;
    const int32_t status = readRawValue(descriptor, in, raw, index);
    if (status != kStatusOk)
        return status;

    if (out.mode != kModeExact && out.mode != kModeDisplay)
        return kStatusUnknownMode;

    if (out.mode == kModeDisplay && out.form == kFormText) {
        const char* label = findEnumerationLabel(descriptor.labels, out.representation, index);
        if (label != nullptr)
            return writeCellText(out, 0, label, labelLineLength(label));
    }
    // Exact mode, number cells and indexes without a label end here with the index, not the raw
    // value.
    return writeCellInteger(out, index);
}

}  // namespace framework::values
