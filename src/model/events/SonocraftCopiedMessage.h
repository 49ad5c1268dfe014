#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// A stored SonoCraft was copied as a new user SonoCraft.
class SonocraftCopiedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 63;

    explicit SonocraftCopiedMessage(juce::String sonocraftId_)
        : DeviceLinkMessage(kType, "SonocraftCopiedMessage"), sonocraftId(std::move(sonocraftId_)) {}

    const juce::String sonocraftId;
};

}  // namespace model
