#pragma once

#include "device/sysex/ByteArray.h"

#include <cstddef>
#include <vector>

namespace device {

// A preset frame (command 0x02) longer than this goes out in chunks to a
// product that asks for it.
constexpr size_t kLongPresetFrameLength = 576;
constexpr size_t kPresetChunkDataLength = 64;
// The chunk count travels in one byte.
constexpr size_t kMaximumPresetChunks = 255;

// Splits a finished 0x02 frame into 0x28 chunk frames: each holds the long
// frame's first six bytes, 0x28, the packed [number from 1, count, up to 64
// raw bytes] and F7. Fills `chunks` (cleared first) and returns true; returns
// false, leaving `chunks` empty, when the frame is not a frame or its data
// needs more chunks than one count byte can number.
bool makePresetChunkFrames(const ByteArray& presetFrame, std::vector<ByteArray>& chunks);

// The frames that carry a finished 0x02 frame to the device: the frame
// itself, or its chunks when it is longer than 576 bytes and the product
// splits long frames. False (and no frames) when it cannot be chunked.
bool makePresetFrames(const ByteArray& presetFrame, bool productSplitsLongFrames, std::vector<ByteArray>& frames);

}  // namespace device
