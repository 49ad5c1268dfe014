#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"

#include <juce_core/juce_core.h>

// Typed text of an enumerated parameter (a list of option labels such as
// "Off"/"On" or "10 ms"/"20 ms") turned into an option number.
namespace model {

using catalogue::effects::EffectParameterDefinition;

// Splits "10 ms" into "10" and "ms" at the last digit; the unit part is
// trimmed. Without a digit the number part is the whole text, the unit part
// is left as it was and the result is false.
bool splitNumberAndUnit(const juce::String& text, juce::String& numberPart, juce::String& unitPart);

// The number and unit parts of every label, one label a line, up to the first
// line whose number part is empty. False when no label was read.
bool parseOptionList(const juce::String& labels, juce::StringArray& numberParts, juce::StringArray& unitParts);

// The option the text names, always inside [min, max]. With a unit: the
// nearest number among the options of that unit (the lower option on a tie).
// Without a unit: a number must match exactly (the nearest option is written
// all the same) and a word must equal a label.
bool matchOptionText(const EffectParameterDefinition& definition, const juce::String& text, int& option);

// matchOptionText, false for a null definition or an empty text.
bool parseEnumeratedParameterText(const EffectParameterDefinition* definition, const juce::String& text, int& option);

}  // namespace model
