#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace device {

// Frames preset data for beaming: the target header (manufacturer id,
// systemID, modelID, preset command) and the preset bytes are cut into blocks
// of at most 64 bytes, each numbered and CRC-checked, behind a header record
// that carries the CRC of all block CRCs. Every record is escaped (0x1B
// doubled) and enclosed in the markers 0x1B 0x00 ... 0x1B 0x01.
class SonoCraftByteStream {
public:
    static constexpr size_t kBlockDataSize = 64;
    // The block count travels in one byte.
    static constexpr size_t kMaxBlockCount = 255;

    SonoCraftByteStream(const std::vector<uint8_t>& presetBytes, uint8_t systemID, uint8_t modelID);

    // False when the input needs more blocks than the count byte can name;
    // such a stream is left empty rather than sent with a wrapped count.
    bool isValid() const { return valid; }

    const uint8_t* getData() const { return stream.data(); }
    size_t getLength() const { return stream.size(); }

private:
    void appendRecord(const std::vector<uint8_t>& record);

    std::vector<uint8_t> stream;
    bool valid = false;
};

}  // namespace device
