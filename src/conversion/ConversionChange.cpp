/*
 * Turns a change into text by its kind: a clamp from 120 to 100 appends "(120 became 100)", while
 * slot and section changes append nothing.
 */
#include "conversion/ConversionChange.h"

namespace conversion {

juce::String ConversionChange::describe() const {
    if (kind == Kind::clampedValue || kind == Kind::clampedCurvePoint)
        return summary + " (" + juce::String(before) + " became " + juce::String(after) + ")";
    if (kind == Kind::droppedValue)
        return summary + " (it was " + juce::String(before) + ")";
    return summary;
}

}  // namespace conversion
