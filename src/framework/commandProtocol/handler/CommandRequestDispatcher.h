#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"
#include "framework/commandProtocol/handler/CommandRequestHandler.h"

namespace framework::commandProtocol {

// The device side's entry point: reads serialised request bytes into their
// typed request, lets the handler answer it and returns the answer.
class CommandRequestDispatcher {
public:
    using Serializer = CommandProtocolBase::Serializer;
    using SerializerPtr = CommandProtocolBase::SerializerPtr;

    // The context is the device's: requests are read in its agreed protocol
    // version and answers stamped with its sender id. The handler must
    // outlive the dispatcher.
    CommandRequestDispatcher(ContextPtr context, CommandRequestHandler& handler);

    // The answer to a request; nothing for a response or bytes too short for
    // a header. A request whose body cannot be read is answered with its
    // response carrying result code 1 and an empty result; an unknown request
    // with a version response carrying 3.
    CommandProtocolBase::Ptr dispatch(Serializer& request);
    // The same answer serialised, or nothing.
    SerializerPtr dispatchSerialized(Serializer& request);

private:
    template <typename Request>
    CommandProtocolBase::Ptr answerWith(Serializer& bytes);

    const ContextPtr context;
    CommandRequestHandler& handler;
};

}  // namespace framework::commandProtocol
