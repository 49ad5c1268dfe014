#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// The library's selection changed to this SonoCraft.
class SelectedSonocraftChangedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 58;

    explicit SelectedSonocraftChangedMessage(juce::String sonocraftId_)
        : DeviceLinkMessage(kType, "SelectedSonocraftChangedMessage"), sonocraftId(std::move(sonocraftId_)) {}

    const juce::String sonocraftId;
};

}  // namespace model
