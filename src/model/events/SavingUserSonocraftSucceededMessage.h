#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// The edited SonoCraft was stored as a new user SonoCraft.
class SavingUserSonocraftSucceededMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 57;

    explicit SavingUserSonocraftSucceededMessage(juce::String sonocraftId_)
        : DeviceLinkMessage(kType, "SavingUserSonocraftSucceededMessage"), sonocraftId(std::move(sonocraftId_)) {}

    const juce::String sonocraftId;
};

}  // namespace model
