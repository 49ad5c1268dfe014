#pragma once

#include "device/events/DeviceLinkMessage.h"
#include "framework/datamodel/LiveSonocraft.h"

namespace device {

// One live preset of a slot, as the pedalboard reported it. Delivered
// directly: the preset is valid only while the event is handled.
// (The class name is the one the application's event bus knows it by.)
class onLiveSonocraftReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 50;

    explicit onLiveSonocraftReceivedMessage(const framework::datamodel::LiveSonocraft& live)
        : DeviceLinkMessage(kType, "onLiveSonocraftReceivedMessage"), liveSonocraft(live) {}

    const framework::datamodel::LiveSonocraft& liveSonocraft;
};

}  // namespace device
