#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace ui {

// A developer export of a SonoCraft; the application receives and drops it.
class ExportSonocraftMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 53;

    ExportSonocraftMessage(juce::String artist, juce::String name, juce::String id);

    const juce::String artistName;
    const juce::String sonocraftName;
    const juce::String sonocraftId;
};

// Builds the message on the stack and hands it synchronously to the listener
// (the application controller's); nothing happens without a listener.
void sendExportSonocraftMessage(juce::MessageListener* listener, const juce::String& artistName,
                                const juce::String& sonocraftName, const juce::String& sonocraftId);

}  // namespace ui
