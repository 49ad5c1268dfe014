#pragma once

#include "device/sysex/ByteArray.h"
#include "framework/commandProtocol/CommandProtocolBase.h"

namespace app {

// The two ways a command leaves for the connected pedal: a command-protocol
// request through the command handler (via the event bus), or a legacy SysEx
// command framed by the USB-MIDI connection.
class PedalSenderIf {
public:
    virtual ~PedalSenderIf() = default;

    virtual void sendRequest(framework::commandProtocol::CommandProtocolBase::Ptr request) = 0;
    // False when the connection refused it (no device).
    virtual bool sendLegacyCommand(uint8_t command, const device::ByteArray& payload) = 0;
};

}  // namespace app
