/*
 * Event type 10: holds the list as a single owned text, leaving any splitting to whoever reads the
 * field.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class DisabledSonocraftEffectsListMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 10;

    explicit DisabledSonocraftEffectsListMessage(juce::String list);

    juce::String toString() const override;

    const juce::String listOfDisabledSonocraftEffects;
};

}  // namespace device
