#pragma once

#include "device/sysex/ByteArray.h"

#include <cstddef>

namespace device {

// MIDI data bytes must stay below 0x80, so raw bytes travel in groups of up
// to seven behind a header byte that carries their top bits (0x40 for the
// first byte of the group down to 0x01 for the seventh).

// Clears `packed` and writes the packed form of `raw`; returns its length,
// n + ceil(n / 7) for n raw bytes.
size_t pack7Bit(ByteArray& packed, const uint8_t* raw, size_t rawLength);
size_t pack7Bit(ByteArray& packed, const ByteArray& raw);

// Appends the unpacked form of `packed` to `raw`; returns the number of
// bytes appended. Data bytes are taken as they stand.
size_t unpack7Bit(ByteArray& raw, const uint8_t* packed, size_t packedLength);
size_t unpack7Bit(ByteArray& raw, const ByteArray& packed);

}  // namespace device
