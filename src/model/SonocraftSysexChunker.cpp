/*
 * Splits the frame once, in the constructor, and then copies out one stored chunk per call in
 * order.
 */
#include "model/SonocraftSysexChunker.h"

#include "device/sysex/PresetFrames.h"

namespace model {

// chunks is declared before chunked, so the vector already exists when this call fills it;
// swapping the members would break that.
SonocraftSysexChunker::SonocraftSysexChunker(const device::ByteArray& frame)
    : chunked(device::makePresetChunkFrames(frame, chunks)) {}

bool SonocraftSysexChunker::getNextChunk(juce::MemoryBlock& chunk) {
    if (nextChunk >= chunks.size())
        return false;
    const auto& next = chunks[nextChunk++];
    chunk.replaceAll(next.data(), next.size());
    return true;
}

}  // namespace model
