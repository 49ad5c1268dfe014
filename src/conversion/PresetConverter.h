#pragma once

#include "appdatabase/SonocraftGroups.h"
#include "conversion/SectionCarry.h"
#include "conversion/SonocraftValidator.h"

#include <functional>

namespace conversion {

// Rewrites stored presets of one product and effect type into presets of
// another with the converters of the table. Each call works on its own
// parsed copy; the table and the catalogues are only read.
namespace PresetConverter {

// A converted preset with every value the conversion could not carry as it
// was: values and curve points brought within a destination limit, modifier
// slots the destination cannot drive. Null sonocraft: no conversion.
struct ConversionResult {
    appdatabase::BE_Sonocraft::Ptr sonocraft;
    ValueAdjustments adjustments;
};

// convertSonocraft, with the adjustments it made.
ConversionResult convert(int destinationProductId, int destinationContentProductId,
                         const juce::String& destinationEffectName, const appdatabase::BE_Sonocraft::Ptr& sonocraft);

// A new preset that differs from the given one only in its product (pedal and
// content id), effect name and data; null when the destination effect type is
// unknown or not on the destination product, no converter leads there, or a
// step has a name outside the vocabulary. The given preset is not changed.
appdatabase::BE_Sonocraft::Ptr convertSonocraft(int destinationProductId, int destinationContentProductId,
                                                const juce::String& destinationEffectName,
                                                const appdatabase::BE_Sonocraft::Ptr& sonocraft);

// Converts every preset that some converter takes, validating each result on
// a validator of its own; a converter stops at its first failing preset. True
// when at least one was converted and every conversion passed (a conversion
// that gives no preset, or that had to adjust a value, counts as failed). shouldStop, when given, is asked
// before each preset; a stop answers false.
bool convertAllSonocrafts(appdatabase::SonocraftList sonocrafts,
                          const SonocraftValidator::Services& validatorServices = {},
                          const std::function<bool()>& shouldStop = {});

}  // namespace PresetConverter

}  // namespace conversion
