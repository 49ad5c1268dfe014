#pragma once

#include "support/loopback/LoopbackLink.h"
#include "support/loopback/RecordingProtocolHandler.h"

#include <cstdint>

namespace support::loopback {

// The application's protocol handler (recording its hooks) talking to a
// pedalboard over a byte wire carrying raw command bytes, on a manual clock.
class LoopbackConversation : public LoopbackLink {
public:
    static constexpr int kProductId = 0x4242;

    // pedalboard: the device end, which must outlive the conversation;
    // appContext: the application's protocol context (the shared one unless
    // a test needs its own); productId: the product that connects.
    explicit LoopbackConversation(
        simulation::PedalboardIf& pedalboard,
        framework::commandProtocol::ContextPtr appContext = framework::commandProtocol::getProtocolContext(),
        int productId = kProductId);

    RecordingProtocolHandler handler;
};

}  // namespace support::loopback
