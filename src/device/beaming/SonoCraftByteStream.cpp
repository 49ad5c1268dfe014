/*
 * Wraps preset bytes into a stream of checksummed, escape-delimited records. The constructor
 * prefixes the manufacturer, system, model and command bytes, cuts the result into numbered
 * blocks, and writes a header record followed by one record per block. Blocks are held back until
 * the header is ready, because it carries a checksum over all the block checksums.
 */
#include "device/beaming/SonoCraftByteStream.h"

#include "device/beaming/Crc16Modbus.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"

#include <algorithm>

namespace device {

namespace {
constexpr uint8_t kEscape = 0x1B;
constexpr uint8_t kOpenRecord = 0x00;
constexpr uint8_t kCloseRecord = 0x01;

void appendCrc(std::vector<uint8_t>& bytes, uint16_t crc) {
    bytes.push_back(static_cast<uint8_t>(crc >> 8));
    bytes.push_back(static_cast<uint8_t>(crc & 0xFF));
}
}  // namespace

SonoCraftByteStream::SonoCraftByteStream(const std::vector<uint8_t>& presetBytes, uint8_t systemID, uint8_t modelID) {
    std::vector<uint8_t> input(kManufacturerId.begin(), kManufacturerId.end());
    input.push_back(systemID);
    input.push_back(modelID);
    input.push_back(sysexCommand::kPresetData);
    input.insert(input.end(), presetBytes.begin(), presetBytes.end());

    // Rounds up: one byte more than a full block gives two blocks, the second holding that byte.
    const size_t blockCount = (input.size() + kBlockDataSize - 1) / kBlockDataSize;
    if (blockCount > kMaxBlockCount)
        return;

    const auto count = static_cast<uint8_t>(blockCount);
    std::vector<std::vector<uint8_t>> blocks;
    std::vector<uint8_t> blockCrcs;
    for (size_t j = 1; j <= blockCount; ++j) {
        const size_t first = (j - 1) * kBlockDataSize;
        const size_t length = std::min(kBlockDataSize, input.size() - first);
        // Block numbers start at 1; the header has 0 in the same position.
        std::vector<uint8_t> block{static_cast<uint8_t>(j), count};
        block.insert(block.end(), input.begin() + static_cast<std::ptrdiff_t>(first),
                     input.begin() + static_cast<std::ptrdiff_t>(first + length));
        const uint16_t crc = crc16Modbus(block.data(), block.size());
        appendCrc(block, crc);
        appendCrc(blockCrcs, crc);
        blocks.push_back(std::move(block));
    }

    std::vector<uint8_t> header{0x00, count};
    appendCrc(header, crc16Modbus(blockCrcs.data(), blockCrcs.size()));
    // Covers the four header bytes so far, including the checksum just appended, so these two
    // calls cannot be swapped.
    appendCrc(header, crc16Modbus(header.data(), header.size()));

    appendRecord(header);
    for (const auto& block : blocks)
        appendRecord(block);
    valid = true;
}

void SonoCraftByteStream::appendRecord(const std::vector<uint8_t>& record) {
    stream.push_back(kEscape);
    stream.push_back(kOpenRecord);
    for (const uint8_t byte : record) {
        stream.push_back(byte);
        // Doubling keeps data from reading as a marker: 0x1B 0x01 inside a record becomes 0x1B
        // 0x1B 0x01. Checksums are taken before this step.
        if (byte == kEscape)
            stream.push_back(kEscape);
    }
    stream.push_back(kEscape);
    stream.push_back(kCloseRecord);
}

}  // namespace device
