#pragma once

#include "device/events/DeviceLinkMessage.h"
#include "framework/datamodel/SettingsGroup.h"

namespace device {

// The pedalboard's "HardwareStatus" settings group, for the developer views.
// Delivered directly: the group is valid only while the event is handled.
// (The class name is the one the application's event bus knows it by.)
class onHardwareStatusReceived : public DeviceLinkMessage {
public:
    static constexpr int kType = 19;

    explicit onHardwareStatusReceived(const framework::datamodel::SettingsGroup& hardwareStatus)
        : DeviceLinkMessage(kType, "onHardwareStatusReceived"), group(hardwareStatus) {}

    const framework::datamodel::SettingsGroup& group;
};

}  // namespace device
