#pragma once

#include "device/appcommands/StoredSonocraft.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace device {

// The preset operations of the content storage that the command handler
// uses, and the preset selected in the library.
class SonocraftStoreIf {
public:
    virtual ~SonocraftStoreIf() = default;

    // Empty when the content database holds no preset with that id.
    virtual std::optional<StoredSonocraft> getSonocraftById(const juce::String& id) = 0;
    virtual bool createUserSonocraft(const juce::String& name, juce::String& id, const juce::MemoryBlock& data,
                                     int pedalProductId, int effectId, const juce::String& effectName,
                                     const juce::String& description) = 0;
    virtual bool updateSonocraft(const juce::String& id, const juce::String& name, const juce::MemoryBlock& data,
                                 const juce::String& description) = 0;
    // Empty when no preset is selected.
    virtual juce::String getCurrentSonocraftId() const = 0;
};

}  // namespace device
