#pragma once

#include "device/appcommands/SonocraftStoreIf.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support::appcommands {

// The content storage's presets in memory. Writes can be made to fail.
class FakeSonocraftStore : public device::SonocraftStoreIf {
public:
    struct Preset {
        device::StoredSonocraft info;
        juce::MemoryBlock data;
    };

    std::optional<device::StoredSonocraft> getSonocraftById(const juce::String& id) override;
    bool createUserSonocraft(const juce::String& name, juce::String& id, const juce::MemoryBlock& data,
                             int pedalProductId, int effectId, const juce::String& effectName,
                             const juce::String& description) override;
    bool updateSonocraft(const juce::String& id, const juce::String& name, const juce::MemoryBlock& data,
                         const juce::String& description) override;
    juce::String getCurrentSonocraftId() const override { return currentId; }

    // A preset of the library (factory) or of the user ("local"), with the
    // given words as its data.
    void addPreset(const juce::String& id, const juce::String& creatorId, bool isUser, int productId,
                   const juce::String& effectTypeName, int effectId, const std::vector<int32_t>& words);

    // The stored data of a preset as words; empty when there is no such preset.
    std::vector<int32_t> wordsOf(const juce::String& id) const;

    std::map<juce::String, Preset> presets;
    juce::String currentId;
    bool failWrites = false;
    int creates = 0;
    int updates = 0;
};

// Preset data that passes the layout check of the product and effect type:
// header words, each parameter at its minimum, modifiers unassigned.
std::vector<int32_t> validPresetWords(int productId, const std::string& effectTypeName);

}  // namespace support::appcommands
