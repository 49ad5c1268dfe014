#pragma once

#include "device/appcommands/LiveSonocraftLayerMessage.h"

namespace device {

// The layer of a live edit that holds effect sections.
// (The class name is the one the application's event bus knows it by.)
class handleLiveSonocraftUpdateEffectLayerReceivedMessage : public LiveSonocraftLayerMessage {
public:
    static constexpr int kType = 48;

    handleLiveSonocraftUpdateEffectLayerReceivedMessage(int32_t slot,
                                                        framework::datamodel::LiveSonocraftLayer liveLayer)
        : LiveSonocraftLayerMessage(kType, "handleLiveSonocraftUpdateEffectLayerReceivedMessage", slot,
                                    std::move(liveLayer)) {}
};

}  // namespace device
