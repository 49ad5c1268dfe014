/*
 * Decides whether a preset frame goes out whole or in chunks. Chunking first unpacks the payload,
 * cuts the raw bytes into pieces and packs each piece again with its own number and the total.
 * Cutting the packed bytes directly would break their groups of seven.
 */
#include "device/sysex/PresetFrames.h"

#include "device/sysex/SevenBitPacking.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"

#include <algorithm>

namespace device {

bool makePresetChunkFrames(const ByteArray& presetFrame, std::vector<ByteArray>& chunks) {
    chunks.clear();

    ByteArray raw;
    if (presetFrame.size() < kMinimumFrameLength || unpackFramePayload(raw, presetFrame) < 0)
        return false;

    // Rounds up: 130 raw bytes need 3 chunks of 64, 64 and 2. An empty payload gives no chunks and
    // still returns true.
    const size_t count = (raw.size() + kPresetChunkDataLength - 1) / kPresetChunkDataLength;
    if (count > kMaximumPresetChunks)
        return false;

    ByteArray chunkPayload;
    ByteArray packed;
    for (size_t index = 0; index < count; ++index) {
        const size_t start = index * kPresetChunkDataLength;
        const size_t length = std::min(kPresetChunkDataLength, raw.size() - start);

        // Numbers start at 1, and the limit checked above keeps both values within a byte.
        chunkPayload.assign({static_cast<uint8_t>(index + 1), static_cast<uint8_t>(count)});
        chunkPayload.insert(chunkPayload.end(), raw.begin() + static_cast<std::ptrdiff_t>(start),
                            raw.begin() + static_cast<std::ptrdiff_t>(start + length));
        pack7Bit(packed, chunkPayload);

        // Copying the bytes before the command keeps the manufacturer id and MidiID of the long
        // frame.
        ByteArray chunk(presetFrame.begin(), presetFrame.begin() + kCommandOffset);
        chunk.push_back(sysexCommand::kPresetChunk);
        chunk.insert(chunk.end(), packed.begin(), packed.end());
        chunk.push_back(kSysexEnd);
        chunks.push_back(std::move(chunk));
    }

    return true;
}

bool makePresetFrames(const ByteArray& presetFrame, bool productSplitsLongFrames, std::vector<ByteArray>& frames) {
    if (presetFrame.size() > kLongPresetFrameLength && productSplitsLongFrames)
        return makePresetChunkFrames(presetFrame, frames);

    frames.assign(1, presetFrame);
    return true;
}

}  // namespace device
