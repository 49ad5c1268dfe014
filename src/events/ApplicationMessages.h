#pragma once

#include "device/events/DeviceLinkMessage.h"
#include "framework/commandProtocol/CommandProtocolBase.h"

namespace events {

// A request for the pedal: the application hands it to the command handler.
class SendCommandProtocolMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 46;
    explicit SendCommandProtocolMessage(framework::commandProtocol::CommandProtocolBase::Ptr request)
        : DeviceLinkMessage(kType, "SendCommandProtocolMessage"), command(std::move(request)) {}

    const framework::commandProtocol::CommandProtocolBase::Ptr command;
};

// Bytes of one command received from the pedal, unpacked from their frame.
class ReceivedCommandProtocolMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 47;
    explicit ReceivedCommandProtocolMessage(framework::commandProtocol::CommandProtocolBase::SerializerPtr received)
        : DeviceLinkMessage(kType, "ReceivedCommandProtocolMessage"), bytes(std::move(received)) {}

    const framework::commandProtocol::CommandProtocolBase::SerializerPtr bytes;
};

// The developer's stress test starts (true) or stops.
class StressTestStartStopMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 37;
    explicit StressTestStartStopMessage(bool on)
        : DeviceLinkMessage(kType, "StressTestStartStopMessage"), shouldBeOn(on) {}
    juce::String toString() const override;

    const bool shouldBeOn;
};

// Requests without payload: each becomes one command to the connected pedal
// or one action of the application.
template <int typeId>
class PlainApplicationMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = typeId;
    explicit PlainApplicationMessage(const char* className) : DeviceLinkMessage(kType, className) {}
};

#define SONOCRAFT_PLAIN_APPLICATION_MESSAGE(Name, typeId)  \
    class Name : public PlainApplicationMessage<typeId> {  \
    public:                                                \
        Name() : PlainApplicationMessage<typeId>(#Name) {} \
    };

SONOCRAFT_PLAIN_APPLICATION_MESSAGE(OnBoardReceivedReceivedMessage, 13)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(OnBoardSignalChainDirectionChangedMessage, 14)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(SendSonoCraftToPedalMessage, 30)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(EraseUserPageMessage, 38)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(RetransmitDspCoefsMessage, 39)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(CalibrateHallSensorMessage, 40)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(CalibrateHallIdleMessage, 41)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(CalibrateAllHallIdleMessage, 42)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(SendEnterBoardModeMessage, 64)
SONOCRAFT_PLAIN_APPLICATION_MESSAGE(SendLeavingBoardModeMessage, 65)

#undef SONOCRAFT_PLAIN_APPLICATION_MESSAGE

}  // namespace events
