#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace ui {

// The user flipped a fixed on/off control of the product settings; the
// application sends the new state of that status parameter to the pedal.
class ToggleStatusParameterMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 36;

    ToggleStatusParameterMessage(int index, juce::String name);

    juce::String toString() const override;

    const int watchedStatusParameterIndex;
    const juce::String watchedStatusParameterName;
};

}  // namespace ui
