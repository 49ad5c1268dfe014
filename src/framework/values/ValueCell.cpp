/*
 * Moves numbers and text in and out of cells, whose form and representation tell how the untyped
 * data pointer is read. Pointer and form are checked before a cast, but the storage behind the
 * pointer cannot be, so the caller must set these fields to match it. Number access returns a
 * status, while text writes return the length of the text now in the buffer.
 */
#include "framework/values/ValueCell.h"

#include "framework/values/NumericRounding.h"
#include "framework/values/ValueStatus.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace framework::values {

int32_t readCellNumber(const ValueCell& cell, int32_t& integer, double& value) {
    if (cell.data == nullptr)
        return kStatusMissingCell;
    if (cell.form == kFormText)
        return kStatusWrongForm;
    if (cell.form != kFormNumber)
        return kStatusUnusableCell;

    switch (cell.representation) {
        case kRepresentationInt32:
            integer = *static_cast<const int32_t*>(cell.data);
            value = integer;
            return kStatusOk;
        case kRepresentationDouble:
            value = *static_cast<const double*>(cell.data);
            integer = roundToInt32(value);
            return kStatusOk;
        case kRepresentationScaledDouble:
            value = *static_cast<const double*>(cell.data);
            // value stays the fraction while integer gets it times 2^23: 0.5 gives 4194304. From
            // 256 upwards the integer clamps to the int32 maximum.
            integer = truncateToInt32(value * kScaledDoubleFactor);
            return kStatusOk;
        default:
            return kStatusUnknownRepresentation;
    }
}

int32_t writeCellInteger(ValueCell& cell, int32_t integer) {
    if (cell.data == nullptr)
        return kStatusMissingCell;
    if (cell.form == kFormText) {
        // The longest text, "-2147483648", takes 11 characters and a terminator.
        char text[16];
        const int length = std::snprintf(text, sizeof text, "%d", static_cast<int>(integer));
        return writeCellText(cell, 0, text, static_cast<std::size_t>(length));
    }
    if (cell.form != kFormNumber)
        return kStatusWrongForm;

    switch (cell.representation) {
        case kRepresentationInt32:
            *static_cast<int32_t*>(cell.data) = integer;
            return kStatusOk;
        case kRepresentationDouble:
            *static_cast<double*>(cell.data) = integer;
            return kStatusOk;
        // data must have room for two doubles here. readCellNumber and writeCellValue do not
        // accept this representation.
        case kRepresentationDoublePair:
            static_cast<double*>(cell.data)[0] = integer;
            static_cast<double*>(cell.data)[1] = 0.0;
            return kStatusOk;
        case kRepresentationScaledDouble:
            *static_cast<double*>(cell.data) = integer / kScaledDoubleFactor;
            return kStatusOk;
        default:
            return kStatusUnknownRepresentation;
    }
}

int32_t writeCellValue(ValueCell& cell, double value) {
    if (cell.data == nullptr)
        return kStatusMissingCell;
    if (cell.form != kFormNumber)
        return kStatusWrongForm;

    switch (cell.representation) {
        case kRepresentationInt32:
            *static_cast<int32_t*>(cell.data) = roundToInt32(value);
            return kStatusOk;
        case kRepresentationDouble:
        // No scaling is applied, unlike in writeCellInteger: the value is taken to be the fraction
        // already.
        case kRepresentationScaledDouble:
            *static_cast<double*>(cell.data) = value;
            return kStatusOk;
        default:
            return kStatusUnknownRepresentation;
    }
}

int32_t writeCellText(ValueCell& cell, std::size_t at, const char* text, std::size_t length) {
    if (cell.data == nullptr || cell.capacity == 0)
        return kStatusMissingCell;
    if (cell.form != kFormText)
        return kStatusWrongForm;

    char* buffer = static_cast<char*>(cell.data);
    // One byte is kept for the terminator, and the cap keeps the returned length within int32.
    const std::size_t limit = std::min<std::size_t>(cell.capacity - 1, std::numeric_limits<int32_t>::max());
    const std::size_t start = std::min(at, limit);
    // With capacity 8, position 5 and length 4, limit is 7 and 2 characters are copied; a position
    // past the limit copies none.
    const std::size_t copied = std::min(length, limit - start);
    if (copied > 0)
        std::memmove(buffer + start, text, copied);
    buffer[start + copied] = '\0';
    return static_cast<int32_t>(start + copied);
}

}  // namespace framework::values
