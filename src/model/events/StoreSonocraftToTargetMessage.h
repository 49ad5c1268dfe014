#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// Asks the application to store the selected SonoCraft to the connected pedal.
class StoreSonocraftToTargetMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 33;

    StoreSonocraftToTargetMessage() : DeviceLinkMessage(kType, "StoreSonocraftToTargetMessage") {}
};

}  // namespace model
