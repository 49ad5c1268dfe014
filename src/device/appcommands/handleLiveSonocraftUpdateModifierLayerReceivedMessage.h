#pragma once

#include "device/appcommands/LiveSonocraftLayerMessage.h"

namespace device {

// The layer of a live edit that holds modifier sections.
// (The class name is the one the application's event bus knows it by.)
class handleLiveSonocraftUpdateModifierLayerReceivedMessage : public LiveSonocraftLayerMessage {
public:
    static constexpr int kType = 49;

    handleLiveSonocraftUpdateModifierLayerReceivedMessage(int32_t slot,
                                                          framework::datamodel::LiveSonocraftLayer liveLayer)
        : LiveSonocraftLayerMessage(kType, "handleLiveSonocraftUpdateModifierLayerReceivedMessage", slot,
                                    std::move(liveLayer)) {}
};

}  // namespace device
