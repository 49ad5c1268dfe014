/*
 * Finds a bus message's type id by trying three message families in turn with dynamic_cast; the
 * first that matches answers with its own getType, and -1 is left for the rest.
 */
#include "app/MessageTypes.h"

#include "cloud/CloudAccountMessages.h"
#include "device/events/DeviceLinkMessage.h"
#include "framework/commandProtocol/handler/CommandProtocolEventMessage.h"

namespace app {

int getMessageType(const juce::Message& message) {
    if (const auto* event = dynamic_cast<const device::DeviceLinkMessage*>(&message))
        return event->getType();
    if (const auto* event = dynamic_cast<const framework::commandProtocol::CommandProtocolEventMessage*>(&message))
        return event->getType();
    if (const auto* event = dynamic_cast<const cloud::CloudAccountMessage*>(&message))
        return event->getType();
    return -1;
}

}  // namespace app
