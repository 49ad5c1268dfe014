#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <map>

namespace appdatabase {

class BE_Sonocraft;

// The presets of a library of an older order of parameters whose upgrade
// could not be written (another program's lock or a full disk held it off,
// or the library cannot be written): given in this build's order as they are
// read, as the upgrade would store them, so that the editor and the pedal
// get the right values while the library keeps the order of its mark. Not
// changed once made, so any thread may read it.
class PresetsInCurrentOrder {
public:
    // What the upgrade makes of a user preset's stored data: true when it
    // moved it into this order.
    using UserPresetMove = std::function<bool(juce::MemoryBlock& data, int productId, const juce::String& effectName)>;

    explicit PresetsInCurrentOrder(UserPresetMove moveUserPreset);

    // A shipped preset the upgrade writes again from the content the
    // executable carries: that content stands in only while the library
    // still holds the bytes it was found with, so one stored since reads as stored.
    void addShipped(const juce::String& id, juce::MemoryBlock stored, juce::MemoryBlock fromContent);

    // The preset's data in this order.
    void apply(BE_Sonocraft& preset) const;

private:
    struct Data {
        juce::MemoryBlock stored;
        juce::MemoryBlock fromContent;
    };
    UserPresetMove moveUserPreset;
    std::map<juce::String, Data> shipped;  // by id
};

}  // namespace appdatabase
