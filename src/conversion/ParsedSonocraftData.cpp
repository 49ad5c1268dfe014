/*
 * Splits the binary data of a preset into header, block, one integer list per section and one per
 * modifier, and joins them again in the same order. The constructor makes its checks before it
 * fills any of these, and sets parsed last, so refused data leaves the lists unfilled. Conversion
 * code can then change the lists freely, since serialise writes whatever they hold.
 */
#include "conversion/ParsedSonocraftData.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"

#include <algorithm>

namespace conversion {

namespace ce = catalogue::effects;

// The constructor returns at once for these two ids, before it looks up an effect type. The id is
// compared as stored, not after resolveContentProductId.
bool isBassContentProduct(int contentProductId) {
    return contentProductId == 34450 || contentProductId == 42755;
}

// A name stored in the preset decides alone: if the product does not support it, the result is
// empty and there is no fallback. Without a stored name the product must have exactly one effect
// type, as several would leave the choice open.
juce::String getSonocraftEffectTypeName(const appdatabase::BE_Sonocraft& sonocraft) {
    const int productId = ce::resolveContentProductId(sonocraft.productId);
    if (sonocraft.sonocraftEffectName.isNotEmpty())
        return ce::productSupportsEffectType(productId, sonocraft.sonocraftEffectName.toStdString())
                   ? sonocraft.sonocraftEffectName
                   : juce::String();

    const auto names = ce::getProductEffectTypeNames(productId);
    return names.size() == 1 ? juce::String(names.front()) : juce::String();
}

ParsedSonocraftData::ParsedSonocraftData(const appdatabase::BE_Sonocraft& sonocraft) {
    jassert(sonocraft.dataRead);  // a list row: read the preset by id
    if (isBassContentProduct(sonocraft.productId))
        return;
    const std::string effectName = getSonocraftEffectTypeName(sonocraft).toStdString();
    const auto* effectType = ce::findEffectType(effectName);
    if (effectType == nullptr)
        return;

    const auto& area = ce::getModifierArea(sonocraft.modelId, effectName);
    // Every value takes four bytes: 20 parameters and 21 modifier words make kLeadSize + 164. The
    // size is set before the comparison, so it can still be read after a mismatch.
    expectedSize = kLeadSize + 4 * (effectType->totalParameterCount() + area.words);
    if (static_cast<size_t>(expectedSize) != sonocraft.data.getSize())
        return;

    // The modifier lists follow the product's modifiers by position; a layout
    // whose sizes do not add up to the modifier area is not read at all.
    const auto& modifierSizes = area.sizes;
    int modifierTotal = 0;
    for (const int size : modifierSizes) {
        // A negative size could cancel out a larger one and still give the right total, and take
        // would then build a list from a reversed range.
        if (size < 0)
            return;
        modifierTotal += size;
    }
    if (modifierTotal != area.words)
        return;

    const auto* bytes = static_cast<const uint8_t*>(sonocraft.data.getData());
    headerBytes.assign(bytes, bytes + kHeaderSize);
    blockBytes.assign(bytes + kHeaderSize, bytes + kLeadSize);
    const auto words =
        framework::datamodel::decodeBigEndianInt32s(bytes + kLeadSize, sonocraft.data.getSize() - kLeadSize);

    auto next = words.begin();
    // Each call continues where the previous one ended, so the order of the two loops below is the
    // layout of the data: all sections, then all modifiers. There is no test for the end here; the
    // size checks above have to come first.
    const auto take = [&next](int count) {
        std::vector<int32_t> list(next, next + count);
        next += count;
        return list;
    };
    for (const auto& section : effectType->sections)
        sectionValues.push_back(take(std::max(0, section.parameterCount)));
    for (const int size : modifierSizes)
        modifierValues.push_back(take(size));
    parsed = true;
}

// The order must mirror the constructor's reads. The length is not compared with expectedSize, so
// a list that has grown by one value makes the result four bytes longer.
std::vector<uint8_t> ParsedSonocraftData::serialise() const {
    std::vector<int32_t> words;
    for (const auto& list : sectionValues)
        words.insert(words.end(), list.begin(), list.end());
    for (const auto& list : modifierValues)
        words.insert(words.end(), list.begin(), list.end());

    std::vector<uint8_t> bytes = headerBytes;
    bytes.insert(bytes.end(), blockBytes.begin(), blockBytes.end());
    const auto values = intsToBigEndianBytes(words);
    bytes.insert(bytes.end(), values.begin(), values.end());
    return bytes;
}

std::vector<uint8_t> intsToBigEndianBytes(const std::vector<int32_t>& values) {
    return framework::datamodel::encodeBigEndianInt32s(values);
}

// Missing bytes count as zeros at the low end: the single byte 1 gives 16777216, and an empty
// vector gives 0. Bytes after the fourth are ignored.
int32_t bigEndianBytesToInt(const std::vector<uint8_t>& bytes) {
    uint8_t word[4] = {0, 0, 0, 0};
    std::copy_n(bytes.begin(), std::min<size_t>(4, bytes.size()), word);
    return framework::datamodel::decodeBigEndianInt32s(word, 4).front();
}

}  // namespace conversion
