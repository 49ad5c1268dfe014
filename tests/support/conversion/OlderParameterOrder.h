#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "conversion/RandomPresets.h"

#include <juce_core/juce_core.h>

namespace conversiontest {

// The pitch shifter's latency switch and its first voice's fine tuning, in
// its second section: builds before they traded places stored the fine
// tuning at the switch's place and the switch at the fine tuning's.
constexpr int kTradedSection = 1;
constexpr int kLatencyMode = 4;
constexpr int kVoiceOneFine = 14;

// The values with the two parameters traded, and the modifier slots aimed at
// either aimed at the other: the same sound in the other order.
// The modifier slots follow the pedal product's modifiers.
PresetValues withTradedPlaces(PresetValues values, int pedalProductId);

// A stored preset's values, its header left out; false when the blob does
// not fit its effect type.
bool readValues(const appdatabase::BE_Sonocraft& preset, PresetValues& values);
// A stored pitch shifter preset's blob in the other order, its header kept;
// empty when the blob does not fit its effect type.
juce::MemoryBlock inOtherOrder(const appdatabase::BE_Sonocraft& preset);

// Turns an installed library into one that a build before the raising of its
// mark left: the shipped pitch shifter presets in the older order, the mark
// 1. The ids of the presets changed; empty on any failure.
juce::StringArray makeLibraryOfOlderOrder(const juce::File& database, const juce::String& key);

}  // namespace conversiontest
