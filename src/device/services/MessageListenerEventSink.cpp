/*
 * Calls the listener directly for handled events and queues the posted ones.
 */
#include "device/services/MessageListenerEventSink.h"

namespace device {

MessageListenerEventSink::MessageListenerEventSink(juce::MessageListener& listenerToUse) : listener(listenerToUse) {}

void MessageListenerEventSink::handleEvent(const DeviceLinkMessage& event) {
    listener.handleMessage(event);
}

void MessageListenerEventSink::postEvent(DeviceLinkMessage::Ptr event) {
    // The message queue holds its own reference, so the message outlives this pointer.
    if (event != nullptr)
        listener.postMessage(event.get());
}

}  // namespace device
