#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// The favourite marks of the stored SonoCrafts changed.
class FavoriteListChangedMessages : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 56;

    FavoriteListChangedMessages() : DeviceLinkMessage(kType, "FavoriteListChangedMessages") {}
};

}  // namespace model
