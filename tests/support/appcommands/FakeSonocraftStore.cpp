#include "support/appcommands/FakeSonocraftStore.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"

#include <algorithm>

namespace support::appcommands {

namespace {
juce::MemoryBlock toBlock(const std::vector<int32_t>& words) {
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(words);
    return {bytes.data(), bytes.size()};
}
}  // namespace

appdatabase::BE_Sonocraft::Ptr FakeSonocraftStore::getSonocraftById(const juce::String& id) {
    const auto it = presets.find(id);
    return it == presets.end() ? nullptr : it->second;
}

bool FakeSonocraftStore::createUserSonocraft(const juce::String& name, juce::String& id, const juce::MemoryBlock& data,
                                             int pedalProductId, int effectId, const juce::String& effectName,
                                             const juce::String& description) {
    if (failWrites || id.isEmpty() || presets.count(id) != 0)
        return false;
    ++creates;
    appdatabase::BE_Sonocraft::Ptr preset = new appdatabase::BE_Sonocraft();
    preset->id = id;
    preset->name = name;
    preset->data = data;
    preset->modelId = pedalProductId;
    preset->effectId = effectId;
    preset->sonocraftEffectName = effectName;
    preset->description = description;
    preset->creatorId = appdatabase::BE_Artist::kLocalCreatorId;
    preset->isUser = true;
    presets[id] = preset;
    return true;
}

bool FakeSonocraftStore::updateSonocraft(const juce::String& id, const juce::String& name,
                                         const juce::MemoryBlock& data, const juce::String& description) {
    const auto preset = getSonocraftById(id);
    if (failWrites || preset == nullptr)
        return false;
    ++updates;
    preset->name = name;
    preset->data = data;
    preset->description = description;
    return true;
}

appdatabase::BE_Sonocraft::Ptr FakeSonocraftStore::addPreset(const juce::String& id, const juce::String& creatorId,
                                                             bool isUser, int productId,
                                                             const juce::String& effectTypeName, int effectId,
                                                             const std::vector<int32_t>& words) {
    appdatabase::BE_Sonocraft::Ptr preset = new appdatabase::BE_Sonocraft();
    preset->id = id;
    preset->name = "Stored " + id;
    preset->description = "Description of " + id;
    preset->creatorId = creatorId;
    preset->isUser = isUser;
    preset->modelId = productId;
    preset->sonocraftEffectName = effectTypeName;
    preset->effectId = effectId;
    preset->data = toBlock(words);
    presets[id] = preset;
    return preset;
}

std::vector<int32_t> FakeSonocraftStore::wordsOf(const juce::String& id) {
    const auto preset = getSonocraftById(id);
    if (preset == nullptr)
        return {};
    return framework::datamodel::decodeBigEndianInt32s(static_cast<const uint8_t*>(preset->data.getData()),
                                                       preset->data.getSize());
}

std::vector<int32_t> validPresetWords(int productId, const std::string& effectTypeName) {
    const auto* type = catalogue::effects::findEffectType(effectTypeName);
    if (type == nullptr)
        return {};
    std::vector<int32_t> words(catalogue::effects::kPresetHeaderWordCount, -1);
    for (const auto& section : type->sections)
        for (int32_t i = 0; i < section.parameterCount; ++i)
            words.push_back(section.parameters[static_cast<size_t>(i)].min);
    const auto modifierWords = catalogue::effects::getModifierDataSizeForEffect(productId, effectTypeName);
    words.insert(words.end(), static_cast<size_t>(std::max(modifierWords, 0)), -1);
    return words;
}

}  // namespace support::appcommands
