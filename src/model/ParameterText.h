#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"

#include <juce_core/juce_core.h>

#include <cstddef>

// Conversions between a parameter's raw value and the texts the editor shows
// and the user types, through the value formatter of the parameter's
// definition.
namespace model {

using catalogue::effects::EffectParameterDefinition;

// The display unit marks an enumerated parameter ("Enum" in its name, any case).
bool isEnumeratedDefinition(const EffectParameterDefinition* definition);

// The number a typed text stands for in display units: "," reads as ".", the
// number runs to the last digit or point, a suffix starting with k multiplies
// by 1000 and one starting with m divides by 1000 (except for a millisecond
// parameter, where it is the unit itself). False for a null definition or an
// empty text.
bool parseDisplayNumber(const EffectParameterDefinition* definition, const juce::String& text, double& number);

// Typed text to a raw value inside [min, max]: enumerated parameters through
// their option labels, others through parseDisplayNumber and the formatter.
// False when the text names no value; `raw` is then left alone.
bool parseParameterText(const EffectParameterDefinition* definition, const juce::String& text, int& raw);

// The display text of a raw value split into value and unit text ("20.0" and
// "Hz"); two empty texts for a null definition or a value the formatter refuses.
void formatParameterValueStrings(const EffectParameterDefinition* definition, int raw, juce::String& valueText,
                                 juce::String& unitText);

// Splits a formatted text by the unit kind of the definition.
void splitFormattedValue(const EffectParameterDefinition* definition, const juce::String& text, juce::String& valueText,
                         juce::String& unitText);

// Hz of a frequency text such as "250 mHz", "2.5 Hz" or "1 kHz"; a text in
// another unit reads as its leading number.
float parseFrequencyText(const juce::String& text);

}  // namespace model
