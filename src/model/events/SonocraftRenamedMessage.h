/*
 * Carries the id and the new name of a renamed SonoCraft under one message type.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// A stored SonoCraft was renamed.
class SonocraftRenamedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 62;

    SonocraftRenamedMessage(juce::String sonocraftId_, juce::String newName_)
        : DeviceLinkMessage(kType, "SonocraftRenamedMessage"),
          sonocraftId(std::move(sonocraftId_)),
          newName(std::move(newName_)) {}

    // Both strings are const, so a message cannot change once it has been built.
    const juce::String sonocraftId;
    const juce::String newName;
};

}  // namespace model
