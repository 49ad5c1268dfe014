#pragma once

#include "support/loopback/LoopbackConversation.h"
#include "support/loopback/LoopbackPedalboard.h"

#include <cstdint>

namespace support::loopback {

// Holds the in-memory pedalboard so that it is built before the
// conversation that talks to it (it is a base of the conversation below).
struct FakePedalboardHolder {
    explicit FakePedalboardHolder(uint32_t protocolVersion) : pedalboard(protocolVersion) {}

    LoopbackPedalboard pedalboard;
};

// A conversation with the in-memory pedalboard, which the test sets up and
// inspects through `pedalboard`.
class FakePedalboardConversation : public FakePedalboardHolder, public LoopbackConversation {
public:
    // deviceProtocolVersion: the newest record layout the pedalboard speaks.
    explicit FakePedalboardConversation(
        framework::commandProtocol::ContextPtr appContext = framework::commandProtocol::getProtocolContext(),
        uint32_t deviceProtocolVersion = 8)
        : FakePedalboardHolder(deviceProtocolVersion), LoopbackConversation(pedalboard, std::move(appContext)) {}
};

}  // namespace support::loopback
