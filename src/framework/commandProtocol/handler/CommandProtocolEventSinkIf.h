#pragma once

#include "framework/commandProtocol/handler/CommandProtocolEvent.h"

namespace framework::commandProtocol {

// Where the protocol handler delivers its events: synchronously, nested in
// the call that caused them, on the caller's thread.
class CommandProtocolEventSinkIf {
public:
    virtual ~CommandProtocolEventSinkIf() = default;

    virtual void handleEvent(const CommandProtocolEvent& event) = 0;
};

}  // namespace framework::commandProtocol
