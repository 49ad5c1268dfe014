/*
 * Converts between raw parameter values and text in both directions. Typed text goes either to the
 * option labels of an enumerated parameter or through parseDisplayNumber, the physical value
 * conversion and a clamp to the definition's range. Raw values go through the formatter, and
 * splitFormattedValue then cuts the text in two. The frequency parser at the end stands alone and
 * needs no definition.
 */
#include "model/ParameterText.h"

#include "framework/values/Dimension.h"
#include "framework/values/ParameterValueText.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueCell.h"
#include "model/EnumeratedParameterText.h"

#include <cstring>
#include <string>

namespace model {

namespace {

// A missing unit or label list gives an empty string, so callers can search the result without a
// null check.
juce::String labelsOf(const framework::values::Unit* unit) {
    return unit != nullptr && unit->labels != nullptr ? juce::String::fromUTF8(unit->labels) : juce::String();
}

// A "m" suffix is the unit itself for milliseconds of a time based on seconds.
bool isMillisecondParameter(const EffectParameterDefinition& definition) {
    const auto* unit = definition.unit;
    if (unit == nullptr || !labelsOf(unit).containsIgnoreCase("ms") || unit->dimension == nullptr)
        return false;
    const auto* dimension = unit->dimension;
    return dimension->name != nullptr && std::strcmp(dimension->name, "Time") == 0 &&
           labelsOf(dimension->baseUnit).containsIgnoreCase("Seconds");
}

}  // namespace

// Searches altUnit and ignores case, while splitFormattedValue searches unit for the exact
// "[Enum]"; changing one test does not change the other.
bool isEnumeratedDefinition(const EffectParameterDefinition* definition) {
    return definition != nullptr && labelsOf(definition->altUnit).containsIgnoreCase("Enum");
}

bool parseDisplayNumber(const EffectParameterDefinition* definition, const juce::String& typed, double& number) {
    if (definition == nullptr || typed.isEmpty())
        return false;
    const juce::String text = typed.replaceCharacter(',', '.');
    // For "1,5k" the last digit is at 2, so "1.5" is the number, "k" the suffix and the result
    // 1500. Without a digit or point the number is 0 and the call still succeeds, which is why
    // parseParameterText looks for a digit first.
    const int last = text.lastIndexOfAnyOf("0123456789.");
    number = text.substring(0, last + 1).getDoubleValue();
    const juce::String suffix = text.substring(last + 1);
    if (suffix.startsWithIgnoreCase("k"))
        number *= 1000.0;
    else if (suffix.startsWithIgnoreCase("m") && !isMillisecondParameter(*definition))
        number /= 1000.0;
    return true;
}

bool parseParameterText(const EffectParameterDefinition* definition, const juce::String& text, int& raw) {
    if (isEnumeratedDefinition(definition))
        return parseEnumeratedParameterText(definition, text, raw);
    double number = 0.0;
    if (!text.containsAnyOf("0123456789") || !parseDisplayNumber(definition, text, number))
        return false;
    int32_t converted = 0;
    framework::values::ValueCell out;
    out.data = &converted;
    out.mode = framework::values::kModeRaw;
    // A number the formatter cannot express (0 Hz on a log scale) names no value.
    if (framework::values::convertPhysicalValue(*definition, number, nullptr, out) < 0)
        return false;
    // raw is first written here, after every failing return. In a range of 0 to 100, a converted
    // 130 becomes 100 and -5 becomes 0.
    raw = converted > definition->max ? definition->max : converted;
    raw = raw < definition->min ? definition->min : raw;
    return true;
}

void splitFormattedValue(const EffectParameterDefinition* definition, const juce::String& text, juce::String& valueText,
                         juce::String& unitText) {
    const juce::String unitName = definition != nullptr ? labelsOf(definition->unit) : juce::String();
    unitText = {};
    if (unitName.contains("[Enum]")) {
        splitNumberAndUnit(text, valueText, unitText);
    } else if (unitName.contains("[Null]") || !text.containsChar(' ')) {
        valueText = text;
    } else {
        // The first space is the cut, so "20.0 Hz" gives "20.0" and "Hz"; later spaces stay in the
        // unit.
        valueText = text.upToFirstOccurrenceOf(" ", false, false);
        unitText = text.fromFirstOccurrenceOf(" ", false, false);
    }
}

void formatParameterValueStrings(const EffectParameterDefinition* definition, int raw, juce::String& valueText,
                                 juce::String& unitText) {
    // Cleared before the early returns, so a failure cannot leave the caller's old texts in place.
    valueText = {};
    unitText = {};
    if (definition == nullptr)
        return;
    std::string text;
    if (framework::values::formatParameterValueText(*definition, raw, text) < 0)
        return;
    splitFormattedValue(definition, juce::String::fromUTF8(text.c_str()), valueText, unitText);
}

float parseFrequencyText(const juce::String& text) {
    // The trim argument is a set of characters, not a suffix. "250 mHz" becomes 250 and then 0.25.
    if (text.contains("mHz"))
        return static_cast<float>(text.trimCharactersAtEnd(" mHz").getDoubleValue()) / 1000.0f;
    if (!text.contains("kHz"))
        return text.trimCharactersAtEnd(" Hz").getFloatValue();
    return static_cast<float>(text.trimCharactersAtEnd(" kHz").getDoubleValue() * 1000.0);
}

}  // namespace model
