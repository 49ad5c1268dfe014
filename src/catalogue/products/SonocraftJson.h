#pragma once

#include <juce_core/juce_core.h>

// The JSON object of one preset, as the developer export writes it.
namespace catalogue::products {

// "{ "sonocraftId" : "...", ... }": seven members, every value a JSON string
// (escaped as JSON requires), the data as lower-case hex; no newline.
juce::String writeSonocraftJson(const juce::String& id, int effectId, const juce::String& creatorId,
                                const juce::String& name, const juce::MemoryBlock& data);

// The same for a preset record with the fields id, effectId, creatorId, name
// and data (the content database's preset entity).
template <typename Preset>
juce::String writeSonocraftJson(const Preset& preset) {
    return writeSonocraftJson(preset.id, preset.effectId, preset.creatorId, preset.name, preset.data);
}

}  // namespace catalogue::products
