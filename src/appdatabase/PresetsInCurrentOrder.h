#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <utility>

namespace appdatabase {

class BE_Sonocraft;

// The presets of a library of an older order of parameters that could not be
// brought into this build's order (the library cannot be written): their
// data in this order, given in place of what is stored as they are read, so
// that the editor and the pedal get the right values while nothing is
// written. Each stands in only while the library still holds the bytes it
// was made from: a preset stored again since reads as stored. Not changed
// once made, so any thread may read it.
class PresetsInCurrentOrder {
public:
    void add(const juce::String& id, bool isUser, juce::MemoryBlock stored, juce::MemoryBlock inCurrentOrder);
    bool isEmpty() const { return presets.empty(); }

    // The preset's data in this order, when the library holds it in the older one.
    void apply(BE_Sonocraft& preset) const;

private:
    struct Data {
        juce::MemoryBlock stored;
        juce::MemoryBlock inCurrentOrder;
    };
    // By id and whether the preset is the user's.
    std::map<std::pair<juce::String, bool>, Data> presets;
};

}  // namespace appdatabase
