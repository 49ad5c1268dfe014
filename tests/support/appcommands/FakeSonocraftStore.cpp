/*
 * Keeps presets in a map by id and answers the command handler's reads and writes from it. A
 * refused write returns false and changes neither the map nor the counters. Data lies there as
 * big-endian bytes: addPreset() encodes words into them and wordsOf() decodes them, while the
 * handler's own writes are stored as they come.
 */
#include "support/appcommands/FakeSonocraftStore.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <algorithm>

namespace support::appcommands {

namespace {
juce::MemoryBlock toBlock(const std::vector<int32_t>& words) {
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(words);
    // The block takes its own copy of the bytes, so the local vector may go.
    return {bytes.data(), bytes.size()};
}
}  // namespace

std::optional<device::StoredSonocraft> FakeSonocraftStore::getSonocraftById(const juce::String& id) {
    const auto it = presets.find(id);
    if (it == presets.end())
        return std::nullopt;
    // A copy of the description only; the preset's data is not part of it.
    return it->second.info;
}

bool FakeSonocraftStore::createUserSonocraft(const juce::String& name, juce::String& id, const juce::MemoryBlock& data,
                                             int pedalProductId, int effectId, const juce::String& effectName,
                                             const juce::String& description) {
    // The caller must bring an unused id: an empty one is refused and not filled in, and an
    // existing preset is not overwritten.
    if (failWrites || id.isEmpty() || presets.count(id) != 0)
        return false;
    ++creates;
    Preset preset;
    preset.info.id = id;
    preset.info.name = name;
    preset.info.description = description;
    preset.info.creatorId = framework::datamodel::kLocalCreatorId;
    preset.info.isUser = true;
    preset.info.modelId = pedalProductId;
    preset.info.effectId = effectId;
    preset.info.effectTypeName = effectName;
    preset.data = data;
    presets[id] = preset;
    return true;
}

bool FakeSonocraftStore::updateSonocraft(const juce::String& id, const juce::String& name,
                                         const juce::MemoryBlock& data, const juce::String& description) {
    const auto it = presets.find(id);
    if (failWrites || it == presets.end())
        return false;
    // Counts successful updates only. Name, description and data are replaced; creator, model and
    // effect stay as they were.
    ++updates;
    it->second.info.name = name;
    it->second.info.description = description;
    it->second.data = data;
    return true;
}

// Sets up a test's starting state: it ignores failWrites, leaves the counters alone and replaces a
// preset that has the same id.
void FakeSonocraftStore::addPreset(const juce::String& id, const juce::String& creatorId, bool isUser, int productId,
                                   const juce::String& effectTypeName, int effectId,
                                   const std::vector<int32_t>& words) {
    Preset preset;
    preset.info.id = id;
    preset.info.name = "Stored " + id;
    preset.info.description = "Description of " + id;
    preset.info.creatorId = creatorId;
    preset.info.isUser = isUser;
    preset.info.modelId = productId;
    preset.info.effectId = effectId;
    preset.info.effectTypeName = effectTypeName;
    preset.data = toBlock(words);
    presets[id] = preset;
}

std::vector<int32_t> FakeSonocraftStore::wordsOf(const juce::String& id) const {
    const auto it = presets.find(id);
    if (it == presets.end())
        return {};
    const auto& data = it->second.data;
    return framework::datamodel::decodeBigEndianInt32s(static_cast<const uint8_t*>(data.getData()), data.getSize());
}

// Builds the words in layout order: header, then the parameters section by section, then
// modifiers. Sections of 3 and 2 parameters with 4 modifier words give the header count plus 9. An
// unknown effect type gives no words.
std::vector<int32_t> validPresetWords(int productId, const std::string& effectTypeName) {
    const auto* type = catalogue::effects::findEffectType(effectTypeName);
    if (type == nullptr)
        return {};
    std::vector<int32_t> words(catalogue::effects::kPresetHeaderWordCount, -1);
    for (const auto& section : type->sections)
        for (int32_t i = 0; i < section.parameterCount; ++i)
            words.push_back(section.parameters[static_cast<size_t>(i)].min);
    const auto modifierWords = catalogue::effects::getModifierDataSizeForEffect(productId, effectTypeName);
    // A negative size is raised to 0 first; cast to size_t as it is, it would ask for an enormous
    // number of words.
    words.insert(words.end(), static_cast<size_t>(std::max(modifierWords, 0)), -1);
    return words;
}

}  // namespace support::appcommands
