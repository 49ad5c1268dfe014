#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

namespace model {

// The effect types the connected pedal can hold a preset of: those its product
// has in the catalogue and, once the pedal has told them, those it holds. A
// pedal whose firmware lacks an effect of its product refuses that effect's
// presets.
class PedalEffects {
public:
    // The effect types the pedal reported holding, by id.
    void setReported(std::vector<int> effectTypeIds) { reported = std::move(effectTypeIds); }
    // The pedal is gone, or has not told yet.
    void clear() { reported.reset(); }

    // The pedal told its effect types, and this one is among them.
    bool reportsEffect(int effectTypeId) const;

    // The name of the effect, as the library shows it ("Quasar Phaser"), when
    // a pedal of the product cannot hold a preset of that effect type (named
    // and numbered as the preset records it); nothing when it can, or when
    // neither the catalogue nor the pedal tells.
    std::optional<juce::String> lackedEffect(int productId, const juce::String& effectTypeName, int effectTypeId) const;

    // "Palisade V1 has no Quasar Phaser effect".
    static juce::String lackedEffectText(const juce::String& productName, const juce::String& effectName);

private:
    std::optional<std::vector<int>> reported;
};

}  // namespace model
