#include "ui/pages/ExportSonocraftMessage.h"

namespace ui {

ExportSonocraftMessage::ExportSonocraftMessage(juce::String artist, juce::String name, juce::String id)
    : DeviceLinkMessage(kType, "ExportSonocraftMessage"),
      artistName(std::move(artist)),
      sonocraftName(std::move(name)),
      sonocraftId(std::move(id)) {}

void sendExportSonocraftMessage(juce::MessageListener* listener, const juce::String& artistName,
                                const juce::String& sonocraftName, const juce::String& sonocraftId) {
    if (listener == nullptr)
        return;
    ExportSonocraftMessage message(artistName, sonocraftName, sonocraftId);
    // Held for the call so the listener may take and drop a reference safely.
    message.incReferenceCount();
    listener->handleMessage(message);
    message.decReferenceCountWithoutDeleting();
}

}  // namespace ui
