#pragma once

#include "appdatabase/SonocraftGroups.h"
#include "conversion/ConversionChange.h"
#include "conversion/ConversionSummary.h"
#include "conversion/SonocraftValidator.h"

#include <functional>

namespace conversion {

// Rewrites stored presets of one product and effect type into presets of
// another with the converters of the table. Each call works on its own
// parsed copy; the table and the catalogues are only read.
namespace PresetConverter {

// A converted preset (null: no conversion), the converter's place in the
// table (0: none) and what the conversion had to change.
struct ConversionResult {
    appdatabase::BE_Sonocraft::Ptr sonocraft;
    int converterNumber = 0;
    ConversionChanges changes;
};

// convertSonocraft, with the changes it made.
ConversionResult convert(int destinationProductId, int destinationContentProductId,
                         const juce::String& destinationEffectName, const appdatabase::BE_Sonocraft::Ptr& sonocraft);

// A new preset that differs from the given one only in its product (pedal and
// content id), effect name and data; null when the destination effect type is
// unknown or not on the destination product, no converter leads there, or a
// step has a name outside the vocabulary. The given preset is not changed.
appdatabase::BE_Sonocraft::Ptr convertSonocraft(int destinationProductId, int destinationContentProductId,
                                                const juce::String& destinationEffectName,
                                                const appdatabase::BE_Sonocraft::Ptr& sonocraft);

// Why the validator refused a preset, in one line.
juce::String describeFailure(const SonocraftValidator& validator);

// Converts every preset that some converter takes, converter by converter,
// validating each result on a validator of its own; a converter stops at its
// first failing preset. The summary holds every converter of the table.
// shouldStop, when given, is asked before each preset; a stop ends the run
// with what it did so far.
ConversionSummary convertAllSonocrafts(appdatabase::SonocraftList sonocrafts,
                                       const SonocraftValidator::Services& validatorServices = {},
                                       const std::function<bool()>& shouldStop = {});

}  // namespace PresetConverter

}  // namespace conversion
