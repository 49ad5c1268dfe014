#include "framework/commandProtocol/handler/MessageListenerEventSink.h"

#include "framework/commandProtocol/handler/CommandProtocolEventMessage.h"

namespace framework::commandProtocol {

MessageListenerEventSink::MessageListenerEventSink(juce::MessageListener& messageListener)
    : listener(messageListener) {}

void MessageListenerEventSink::handleEvent(const CommandProtocolEvent& event) {
    // Messages are reference counted; the pointer keeps this one alive for
    // the call and frees it afterwards.
    const juce::Message::Ptr message(new CommandProtocolEventMessage(event));
    listener.handleMessage(*message);
}

}  // namespace framework::commandProtocol
