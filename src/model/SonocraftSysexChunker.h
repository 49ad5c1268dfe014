#pragma once

#include "device/sysex/ByteArray.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace model {

// Hands out a finished long preset frame as 0x28 chunk frames of at most 64
// payload bytes each, one per call. A frame whose payload needs more chunks
// than the one-byte count can number yields no chunk at all, so a pedal never
// receives a truncated preset.
class SonocraftSysexChunker {
public:
    explicit SonocraftSysexChunker(const device::ByteArray& frame);

    // False when every chunk has been handed out or there is none.
    bool getNextChunk(juce::MemoryBlock& chunk);
    int getChunkCount() const { return static_cast<int>(chunks.size()); }
    // False when the frame could not be chunked (not a frame, or too long).
    bool isChunked() const { return chunked; }

private:
    std::vector<device::ByteArray> chunks;
    bool chunked = false;
    size_t nextChunk = 0;
};

}  // namespace model
