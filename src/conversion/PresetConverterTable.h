#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"
#include "conversion/PresetConverterDefinition.h"

#include <vector>

// The built-in converters and the questions asked of them. The table is built
// on first use and constant afterwards: safe to read from any thread.
namespace conversion {

// The 25 converters in their fixed order; every search runs in this order.
const std::vector<PresetConverterDefinition>& presetConverterTable();

// A copy of the first converter with that id; an empty record when none.
PresetConverterDefinition findPresetConverter(const juce::String& id);

// The destination effect name of the (last) converter with that id; "-1" when none.
juce::String getConverterDestinationEffectName(const juce::String& id);

// The effect type of the destination of every converter from that origin, in
// table order with repeats; destinations the catalogue lacks are left out.
std::vector<catalogue::effects::EffectTypeDefinition> getConverterDestinationEffectTypes(
    int originProductId, const juce::String& originEffectName);

// Each destination product id once, in order of first appearance.
juce::Array<int> getConverterDestinationProductIds();

// Origin product ids of the converters to that destination, each once.
juce::Array<int> getConverterOriginProductIds(int destinationProductId, const juce::String& destinationEffectName);

// Origin effect names of the converters matching all three, each once.
juce::StringArray getConverterOriginEffectNames(int destinationProductId, const juce::String& destinationEffectName,
                                                int originProductId);

// Origin effect names of the converters from that product, each once.
juce::StringArray getConverterOriginEffectNamesForProduct(int originProductId);

}  // namespace conversion
