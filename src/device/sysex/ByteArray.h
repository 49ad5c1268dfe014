#pragma once

#include <cstdint>
#include <vector>

namespace device {

// Frames and payloads exchanged with a pedal: plain growable byte arrays.
using ByteArray = std::vector<uint8_t>;

}  // namespace device
