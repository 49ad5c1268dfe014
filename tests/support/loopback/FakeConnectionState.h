#pragma once

#include "framework/commandProtocol/handler/ConnectionStateIf.h"

namespace support::loopback {

// The application model's connected flag, set by the test.
class FakeConnectionState : public framework::commandProtocol::ConnectionStateIf {
public:
    bool isDeviceConnected() const override { return connected; }

    bool connected = false;
};

}  // namespace support::loopback
