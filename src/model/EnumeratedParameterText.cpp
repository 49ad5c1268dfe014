/*
 * Matches typed text against the newline-separated labels of an enumerated parameter. Labels and
 * typed text go through the same split into number and unit, and the typed unit decides the path:
 * with one, the nearest number of that unit is taken, without one a number or word has to match.
 * The two parsed lists run in parallel, and a position in them is the option number.
 */
#include "model/EnumeratedParameterText.h"

#include <cmath>

namespace model {

namespace {

const char* const kDigits = "0123456789";

// Among options first..last, the one whose number part is nearest to `typed`;
// the lower option wins a tie. Returns the distance.
double findNearestOption(const juce::StringArray& numberParts, int first, int last, double typed, int& option) {
    // A negative best means that no option has been looked at yet; it is also the result for an
    // empty range, where `option` stays untouched.
    double best = -1.0;
    for (int i = first; i <= last && i < numberParts.size(); ++i) {
        const double distance = std::abs(numberParts[i].getDoubleValue() - typed);
        if (best < 0.0 || distance < best) {
            best = distance;
            option = i;
        }
    }
    return best;
}

}  // namespace

bool splitNumberAndUnit(const juce::String& text, juce::String& numberPart, juce::String& unitPart) {
    // Anything before the last digit stays in the number part, so "1.5 kHz" gives "1.5" and "kHz".
    const int last = text.lastIndexOfAnyOf(kDigits);
    if (last < 0) {
        numberPart = text;
        return false;
    }
    numberPart = text.substring(0, last + 1);
    unitPart = text.substring(last + 1).trim();
    return true;
}

bool parseOptionList(const juce::String& labels, juce::StringArray& numberParts, juce::StringArray& unitParts) {
    if (labels.isEmpty())
        return false;
    juce::String rest = labels;
    while (rest.isNotEmpty()) {
        const int lineEnd = rest.indexOfChar('\n');
        const juce::String line = lineEnd < 0 ? rest : rest.substring(0, lineEnd);
        // Declared inside the loop so that a label without digits gets an empty unit and not the
        // one of the line before.
        juce::String numberPart;
        juce::String unitPart;
        splitNumberAndUnit(line, numberPart, unitPart);
        if (numberPart.isEmpty())
            break;
        numberParts.add(numberPart);
        unitParts.add(unitPart);
        if (lineEnd < 0)
            break;
        rest = rest.substring(lineEnd + 1);
    }
    return !numberParts.isEmpty();
}

bool matchOptionText(const EffectParameterDefinition& definition, const juce::String& text, int& option) {
    juce::StringArray numberParts;
    juce::StringArray unitParts;
    if (!parseOptionList(juce::String::fromUTF8(definition.labels != nullptr ? definition.labels : ""), numberParts,
                         unitParts))
        return false;

    juce::String typedNumber;
    juce::String typedUnit;
    splitNumberAndUnit(text, typedNumber, typedUnit);

    if (typedUnit.isNotEmpty()) {
        // The comparison is case-sensitive: "MS" does not find options in "ms".
        const int first = unitParts.indexOf(typedUnit);
        if (first < 0 || typedNumber.isEmpty())
            return false;
        // The search covers one run from the first to the last option of the unit, which relies on
        // labels of one unit standing together. For "500 us", "1 ms", "2 ms" and a typed "1.6 ms"
        // the run is 1 to 2, and option 2 wins by 0.4 against 0.6.
        int last = first;
        for (int i = first; i < unitParts.size(); ++i)
            if (unitParts[i] == typedUnit)
                last = i;
        int nearest = first;
        findNearestOption(numberParts, first, last, typedNumber.getDoubleValue(), nearest);
        // The inner jmax keeps the upper limit from falling below the lower one, which jlimit
        // requires.
        option = juce::jlimit(definition.min, juce::jmax(definition.min, definition.max), nearest);
        return true;
    }

    // Every option up to max needs a label, as the word loop below indexes the list up to there: a
    // max of 3 takes four labels.
    if (definition.max >= numberParts.size())
        return false;
    const int first = juce::jmax(0, definition.min);
    if (text.containsAnyOf(kDigits)) {
        int nearest = first;
        const double distance = findNearestOption(numberParts, first, definition.max, text.getDoubleValue(), nearest);
        if (distance < 0.0)
            return false;
        // Typing "12" for the labels 10 and 20 stores the option of 10 but returns false, so
        // callers must go by the result.
        option = nearest;
        return distance == 0.0;
    }
    for (int i = first; i <= definition.max; ++i) {
        if (numberParts[i] == text) {
            option = i;
            return true;
        }
    }
    return false;
}

bool parseEnumeratedParameterText(const EffectParameterDefinition* definition, const juce::String& text, int& option) {
    if (definition == nullptr || text.isEmpty())
        return false;
    return matchOptionText(*definition, text, option);
}

}  // namespace model
