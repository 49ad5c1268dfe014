#pragma once

#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"
#include "support/loopback/FakeBoardDatabase.h"
#include "support/loopback/FakeDeviceController.h"
#include "simulation/PedalboardIf.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace support::loopback {

// A simulated pedalboard at the byte level: the device-side request handlers
// over an in-memory board database and device controller, in a protocol
// context of their own.
class LoopbackPedalboard : public simulation::PedalboardIf {
public:
    // The record layout the device speaks at most.
    explicit LoopbackPedalboard(uint32_t protocolVersion = 8);

    // The answer to a received frame; nothing when it gives none. Responses
    // (answers to the device's own requests) are kept in receivedResponses.
    std::optional<Bytes> receive(const Bytes& frame) override;

    const framework::commandProtocol::ContextPtr context;
    FakeBoardDatabase database;
    FakeDeviceController controller;
    framework::commandProtocol::DeviceRequestHandler handler;
    framework::commandProtocol::CommandRequestDispatcher dispatcher;
    std::vector<Bytes> receivedResponses;
};

}  // namespace support::loopback
