/*
 * Measures and checks a preset's data as a run of 32-bit words: header, section values, then one
 * block per modifier. The size functions build on one another, from one modifier to the modifier
 * area to the whole preset, and validatePresetData compares that total with the real length before
 * it slices anything. getModifierArea keeps its results in a map behind a mutex; the other
 * functions hold no state of their own.
 */
#include "catalogue/effects/PresetDataLayout.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"
#include "framework/text/Utf8Text.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace catalogue::effects {

int32_t getModifierDataSize(const catalogue::products::ModifierDefinition* modifier,
                            const std::string& effectTypeName) {
    return modifier != nullptr ? modifier->getPresetDataSizeForEffect(effectTypeName) : -1;
}

int32_t getModifierDataSizeByName(const std::string& modifierName, const std::string& effectTypeName) {
    return getModifierDataSize(findModifierDefinition(modifierName), effectTypeName);
}

int32_t getModifierDataSizeByIndex(int32_t productId, int32_t n, const std::string& effectTypeName) {
    return getModifierDataSize(getModifierByIndex(productId, n), effectTypeName);
}

int32_t getModifierDataSizeForEffect(int32_t productId, const std::string& effectTypeName) {
    // The product's modifiers are read where they stand, not copied: every
    // preset a content import checks asks for this size.
    const auto* groups = getModifierGroups(productId);
    int32_t total = 0;
    if (groups != nullptr)
        for (const auto& group : *groups)
            for (const auto& modifier : group.modifiers)
                if (modifierAppliesToEffect(modifier.name, effectTypeName))
                    total += getModifierDataSizeByName(modifier.name, effectTypeName);
    return total;
}

// The field covers bytes 4 to 23, so the data must be at least 24 bytes long, which is exactly the
// 6 header words.
bool writePresetName(uint8_t* data, size_t size, const juce::String& name) {
    if (data == nullptr || size < kPresetNameOffset + kPresetNameFieldSize)
        return false;
    // All 20 bytes start as zeros and are copied out together, so a short name leaves nothing of a
    // longer one behind it.
    char field[kPresetNameFieldSize] = {};
    framework::text::Utf8Text::copyIntoField(name, field, sizeof field);
    std::copy(std::begin(field), std::end(field), data + kPresetNameOffset);
    return true;
}

juce::MemoryBlock withPresetName(const juce::MemoryBlock& data, const juce::String& name) {
    juce::MemoryBlock named(data);
    // The result is ignored on purpose of the copy: data too short for the field comes back
    // unchanged.
    writePresetName(static_cast<uint8_t*>(named.getData()), named.getSize(), name);
    return named;
}

const ModifierArea& getModifierArea(int32_t productId, const std::string& effectTypeName) {
    static std::mutex lock;
    static std::map<std::pair<int32_t, std::string>, std::unique_ptr<ModifierArea>> areas;  // guarded by lock
    const std::lock_guard<std::mutex> guard(lock);
    // A new key gets a null pointer here, which marks an area still to be worked out. The lock
    // stays held while it is filled, so a second thread waits and finds it finished.
    auto& area = areas[{productId, effectTypeName}];
    if (area == nullptr) {
        area = std::make_unique<ModifierArea>();
        area->words = getModifierDataSizeForEffect(productId, effectTypeName);
        area->count = getModifierCountForEffect(productId, effectTypeName);
        // With a count of -1 the loop does not run and both lists stay empty; otherwise sizes[n]
        // belongs to modifiers[n].
        for (int32_t n = 0; n < area->count; ++n) {
            area->modifiers.push_back(getModifierByIndex(productId, n));
            area->sizes.push_back(getModifierDataSize(area->modifiers.back(), effectTypeName));
        }
    }
    // The caller reads this reference after the lock is released, so a filled area must not be
    // changed or removed from the map.
    return *area;
}

int32_t getPresetDataWordCount(int32_t productId, const std::string& effectTypeName) {
    if (findEffectType(effectTypeName) == nullptr || findProductModel(productId) == nullptr)
        return -1;
    return kPresetHeaderWordCount + getEffectTypeParameterCount(effectTypeName) +
           getModifierDataSizeForEffect(productId, effectTypeName);
}

namespace {

// Checks the entries of one modifier block that starts at `offset`.
bool checkModifierBlock(int32_t productId, const std::string& effectTypeName,
                        const std::vector<std::vector<int32_t>>& sectionValues,
                        const catalogue::products::ModifierDefinition& modifier, const std::vector<int32_t>& data,
                        size_t offset) {
    const auto entryCount = getModifierParameterCountForEffect(productId, modifier.name, effectTypeName);
    if (entryCount <= 0)
        return true;

    // Dividing the block by its entries gives the words of one entry: with 3 curve points and 2
    // driven parameters, 10 / 2 = 5, so the entries start at offset and offset + 5.
    const auto entrySize = static_cast<size_t>(getModifierDataSize(&modifier, effectTypeName) / entryCount);
    // The two ids take two words; with fewer, the curve point range below would end before it
    // begins.
    if (entrySize < 2)
        return false;

    for (int32_t k = 0; k < entryCount; ++k) {
        const auto start = offset + static_cast<size_t>(k) * entrySize;
        if (start + entrySize > data.size())
            return false;

        ModifierEntry entry;
        entry.effectId = data[start];
        entry.parameterId = data[start + 1];
        entry.curvePoints.assign(data.begin() + static_cast<std::ptrdiff_t>(start + 2),
                                 data.begin() + static_cast<std::ptrdiff_t>(start + entrySize));
        if (!checkModifierEntry(productId, effectTypeName, sectionValues, entry, modifier.curvePointCount))
            return false;
    }
    return true;
}

}  // namespace

bool validatePresetData(int32_t productId, const std::string& effectTypeName, const std::vector<int32_t>& data) {
    const auto* effectType = findEffectType(effectTypeName);
    const auto expectedWords = getPresetDataWordCount(productId, effectTypeName);
    // The -1 of an unknown product must be caught before the cast to size_t, which would turn it
    // into a huge count.
    if (effectType == nullptr || expectedWords < kPresetHeaderWordCount ||
        data.size() != static_cast<size_t>(expectedWords))
        return false;

    std::vector<std::vector<int32_t>> sectionValues;
    auto position = static_cast<size_t>(kPresetHeaderWordCount);
    for (const auto& section : effectType->sections) {
        const auto count = static_cast<size_t>(section.parameterCount);
        // Sections of 14 and 19 parameters take words 6 to 19 and 20 to 38, which leaves position
        // at 39, the first word of the modifier area.
        sectionValues.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(position),
                                   data.begin() + static_cast<std::ptrdiff_t>(position + count));
        position += count;
    }

    if (!checkSectionValues(effectTypeName, sectionValues))
        return false;

    for (const auto& group : getModifierGroupsForEffect(productId, effectTypeName)) {
        for (const auto& modifier : group.modifiers) {
            const auto blockSize = getModifierDataSize(&modifier, effectTypeName);
            if (blockSize < 0 ||
                !checkModifierBlock(productId, effectTypeName, sectionValues, modifier, data, position))
                return false;
            position += static_cast<size_t>(blockSize);
        }
    }
    return true;
}

}  // namespace catalogue::effects
