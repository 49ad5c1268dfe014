#include "model/PedalEffects.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"

#include <algorithm>

namespace model {

namespace {
// The effect's name as the library lists it: the catalogue's short and type
// names ("Quasar" "Phaser"); the effect type's own name where the catalogue
// gives neither (a single pedal's) or does not know it.
juce::String libraryName(const juce::String& effectTypeName) {
    const auto* type = catalogue::effects::findEffectType(effectTypeName.toStdString());
    const auto name = type != nullptr ? juce::String(type->shortName + " " + type->typeName).trim() : juce::String();
    return name.isNotEmpty() ? name : effectTypeName;
}
}  // namespace

bool PedalEffects::reportsEffect(int effectTypeId) const {
    return reported.has_value() && std::find(reported->begin(), reported->end(), effectTypeId) != reported->end();
}

std::optional<juce::String> PedalEffects::lackedEffect(int productId, const juce::String& effectTypeName,
                                                       int effectTypeId) const {
    // A product without an effect list in the catalogue tells nothing.
    const bool catalogueLacks = effectTypeName.isNotEmpty() &&
                                !catalogue::effects::getProductEffectTypeNames(productId).empty() &&
                                !catalogue::effects::productSupportsEffectType(productId, effectTypeName.toStdString());
    const bool pedalLacks = reported.has_value() && !reportsEffect(effectTypeId);
    if (!catalogueLacks && !pedalLacks)
        return std::nullopt;
    return libraryName(effectTypeName);
}

juce::String PedalEffects::lackedEffectText(const juce::String& productName, const juce::String& effectName) {
    return effectName.isEmpty() ? productName + " does not have the preset's effect"
                                : productName + " has no " + effectName + " effect";
}

}  // namespace model
