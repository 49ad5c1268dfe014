/*
 * Loads the file, skips its first four bytes and inflates the rest; a file that cannot be read or
 * is shorter than that gives an empty string.
 */
#include "storage/SettingsFileText.h"

namespace storage {

std::string readSettingsFileBytes(const juce::File& file) {
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes) || bytes.getSize() < 4)
        return {};
    // A four-byte marker precedes the compressed data.
    juce::MemoryInputStream raw(bytes, false);
    raw.skipNextBytes(4);
    juce::GZIPDecompressorInputStream unpacked(raw);
    juce::MemoryBlock plain;
    unpacked.readIntoMemoryBlock(plain);
    return std::string(static_cast<const char*>(plain.getData()), plain.getSize());
}

}  // namespace storage
