#pragma once

#include "device/events/DeviceLinkMessage.h"
#include "framework/datamodel/LiveSonocraftLayer.h"

#include <cstdint>

namespace device {

// A live edit made on the pedalboard: one layer of the live preset of a slot.
class LiveSonocraftLayerMessage : public DeviceLinkMessage {
public:
    juce::String toString() const override;

    const int32_t slotNumber;
    const framework::datamodel::LiveSonocraftLayer layer;

protected:
    LiveSonocraftLayerMessage(int type, const char* className, int32_t slot,
                              framework::datamodel::LiveSonocraftLayer liveLayer);

private:
    const char* const name;
};

}  // namespace device
