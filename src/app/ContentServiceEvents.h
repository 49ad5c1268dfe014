#pragma once

#include "cloud/content/ContentServiceEventsIf.h"
#include "device/events/DeviceLinkMessage.h"

#include <functional>

namespace app {

// The content services' reports as messages of the event bus (76 to 83),
// each handed to `post`, which queues it for the message thread.
class ContentServiceEvents : public cloud::ContentServiceEventsIf {
public:
    using Poster = std::function<void(device::DeviceLinkMessage::Ptr)>;

    explicit ContentServiceEvents(Poster poster) : post(std::move(poster)) {}

    void contentReady(const juce::String& picturesNotWritten) override;
    void allOnlineContentDone() override;
    void activeBetaContentDone(bool wasSuccessful, const juce::String& resultInfo) override;
    void cleanDatabaseDone(bool wasSuccessful, const juce::String& resultInfo) override;
    void progressUpdate(float progress, const juce::String& message, const juce::String& progressId) override;
    void publicContentDone(bool wasSuccessful, const juce::String& resultInfo) override;
    void serviceAppearsOffline() override;

private:
    const Poster post;
};

}  // namespace app
