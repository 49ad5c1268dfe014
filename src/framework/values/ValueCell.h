#pragma once

#include <cstddef>
#include <cstdint>

namespace framework::values {

struct Unit;

// form
constexpr int32_t kFormNumber = 0;
constexpr int32_t kFormText = 1;

// representation of a number
constexpr int32_t kRepresentationInt32 = 0;
constexpr int32_t kRepresentationDouble = 1;
constexpr int32_t kRepresentationDoublePair = 2;    // two doubles: (value, 0)
constexpr int32_t kRepresentationScaledDouble = 3;  // a double holding the value / 2^23
constexpr double kScaledDoubleFactor = 8388608.0;   // 2^23

// mode
constexpr int32_t kModeRaw = 0;
constexpr int32_t kModeExact = 1;
constexpr int32_t kModeDisplay = 2;

// The carrier of a value into and out of a convert operation. For text,
// `data` is a character buffer of `capacity` bytes and `representation` the
// label style.
struct ValueCell {
    void* data = nullptr;
    int32_t form = kFormNumber;
    int32_t representation = kRepresentationInt32;
    int32_t mode = kModeRaw;
    const Unit* unit = nullptr;  // nullptr: the descriptor's unit
    int32_t flags = 0;           // format flags for text; 0: chosen by the unit
    std::size_t capacity = 0;    // bytes at `data` for text
};

// Reads a number cell: the integer and the double it holds (see the
// representations). Returns a status.
int32_t readCellNumber(const ValueCell& cell, int32_t& integer, double& value);

// Writes an integer in the cell's representation, or as "%d" text.
int32_t writeCellInteger(ValueCell& cell, int32_t integer);

// Writes a physical value into a number cell: int32 rounded half away from
// zero, the plain double for representations 1 and 3.
int32_t writeCellValue(ValueCell& cell, double value);

// Copies up to length characters of text into a text cell from position at,
// within its capacity, and ends the text there; returns the text's length.
int32_t writeCellText(ValueCell& cell, std::size_t at, const char* text, std::size_t length);

}  // namespace framework::values
