#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "conversion/ConversionChange.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace conversiontest {

// Section and modifier values of one preset, before they become a blob.
struct PresetValues {
    std::vector<std::vector<int32_t>> sections;
    std::vector<std::vector<int32_t>> modifiers;
};

// The blob: header FF FF FF FF, a 20-byte name field, then every value big-endian.
juce::MemoryBlock makeBlob(const PresetValues& values);

// A stored preset of the pedal product and effect type, with the content ids
// the catalogue gives them, an editable artist "a1" and the blob of values.
appdatabase::BE_Sonocraft::Ptr makePreset(int productId, const std::string& effectName, const PresetValues& values,
                                          const juce::String& id = "preset-1");

// Values that the validator accepts for the product and effect type: every
// parameter within its limits; each modifier slot either unassigned or aimed
// at a shown parameter of a switched-on section with curve points in range.
PresetValues randomValidValues(int productId, const std::string& effectName, std::mt19937& random);

// Every modifier slot unassigned and every parameter at its minimum.
PresetValues minimalValues(int productId, const std::string& effectName);

}  // namespace conversiontest
