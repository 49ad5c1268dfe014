#pragma once

#include "appdatabase/BE_Sonocraft.h"

#include <cstdint>
#include <vector>

namespace conversion {

// The effect type a stored preset runs: its own effect name when the catalogue
// product of its content product lists it; with no name, the product's only
// effect type; otherwise (and for the two bass content products) empty.
juce::String getSonocraftEffectTypeName(const appdatabase::BE_Sonocraft& sonocraft);

// True for the content products of the bass pedals, which have no recipe.
bool isBassContentProduct(int contentProductId);

// A stored preset's data blob taken apart: 4 header bytes, 20 name bytes, one
// value list per effect section and one per modifier, every value a signed
// 32-bit big-endian word. When the blob does not fit the preset's effect type
// on its product every list stays empty (isParsed() is false).
class ParsedSonocraftData {
public:
    static constexpr int kHeaderSize = 4;
    static constexpr int kBlockSize = 20;
    static constexpr int kLeadSize = kHeaderSize + kBlockSize;

    explicit ParsedSonocraftData(const appdatabase::BE_Sonocraft& sonocraft);

    bool isParsed() const { return parsed; }
    // Byte length the layout asks for; -1 when the preset has no effect type.
    int getExpectedSize() const { return expectedSize; }

    // headerBytes, blockBytes, every section list, every modifier list.
    std::vector<uint8_t> serialise() const;

    std::vector<uint8_t> headerBytes;
    std::vector<uint8_t> blockBytes;
    std::vector<std::vector<int32_t>> sectionValues;
    std::vector<std::vector<int32_t>> modifierValues;

private:
    bool parsed = false;
    int expectedSize = -1;
};

// Four bytes per value, most significant first.
std::vector<uint8_t> intsToBigEndianBytes(const std::vector<int32_t>& values);
// A signed value from the first four bytes, most significant first; missing
// low-order bytes count as 0.
int32_t bigEndianBytesToInt(const std::vector<uint8_t>& bytes);

}  // namespace conversion
