#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace conversion {

// Something a conversion had to change beyond carrying each value into its
// place in the destination: a value or curve point brought within the
// destination's limits, a value the destination has no place for, a
// modifier slot it had to unassign, a section it dropped. A conversion that
// lists none carried every value as it was.
struct ConversionChange {
    enum class Kind { clampedValue, clampedCurvePoint, droppedValue, unassignedSlot, droppedSection };

    Kind kind = Kind::clampedValue;
    // The change without its values, the same for every preset it happens
    // to, e.g. "clamped Reverb / Decay into 0 to 100".
    juce::String summary;
    int32_t before = 0;  // a dropped value: the value
    int32_t after = 0;

    // The summary, with the values of a clamp or the value dropped.
    juce::String describe() const;
};
using ConversionChanges = std::vector<ConversionChange>;

}  // namespace conversion
