#pragma once

#include "device/events/DeviceLinkMessage.h"
#include "framework/datamodel/LiveSonocraftLayer.h"

#include <cstdint>

namespace device {

// A live edit made on the pedalboard: one layer of the live preset of a slot,
// the one that holds its effect sections or the one that holds its modifier
// sections. Each layer has the type id and class name the application's
// event bus knows it by.
class LiveSonocraftLayerMessage : public DeviceLinkMessage {
public:
    enum class Layer { effects, modifiers };
    static constexpr int kEffectLayerType = 48;
    static constexpr int kModifierLayerType = 49;

    LiveSonocraftLayerMessage(Layer which, int32_t slot, framework::datamodel::LiveSonocraftLayer liveLayer);

    juce::String toString() const override;

    const Layer which;
    const int32_t slotNumber;
    const framework::datamodel::LiveSonocraftLayer layer;
};

}  // namespace device
