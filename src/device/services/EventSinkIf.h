#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

// Where the device link's events go: the application's event bus.
class EventSinkIf {
public:
    virtual ~EventSinkIf() = default;

    // Handles the event now, on the calling thread; the event (and whatever
    // it refers to) lives only for the call.
    virtual void handleEvent(const DeviceLinkMessage& event) = 0;

    // Hands the event over to be handled later on the message thread; safe
    // to call from any thread.
    virtual void postEvent(DeviceLinkMessage::Ptr event) = 0;
};

}  // namespace device
