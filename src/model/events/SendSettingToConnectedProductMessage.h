#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// A product setting to send to the connected pedal.
class SendSettingToConnectedProductMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 35;

    SendSettingToConnectedProductMessage(juce::String key_, juce::String value_)
        : DeviceLinkMessage(kType, "SendSettingToConnectedProductMessage"),
          key(std::move(key_)),
          value(std::move(value_)) {}

    const juce::String key;
    const juce::String value;
};

}  // namespace model
