/*
 * Turns each callback of the content services into a newly allocated message and passes it to
 * `post`, handing the arguments on unchanged. No state is kept between calls, and nothing is
 * reported back to the caller. The poster given at construction must hold a callable: invoking an
 * empty std::function throws.
 */
#include "app/ContentServiceEvents.h"

#include "events/ContentMessages.h"

namespace app {

void ContentServiceEvents::contentReady(const juce::String& picturesNotWritten) {
    post(new events::ContentReadyMessage(picturesNotWritten));
}

void ContentServiceEvents::allOnlineContentDone() {
    post(new events::DownloadAndUpdateAllOnlineContentIsDoneMessage());
}

// A failure travels the same way as a success, told apart by the flag alone, so receivers have to
// look at it.
void ContentServiceEvents::activeBetaContentDone(bool wasSuccessful, const juce::String& resultInfo) {
    post(new events::DownloadAndUpdateActiveBetaContentIsDoneMessage(wasSuccessful, resultInfo));
}

void ContentServiceEvents::cleanDatabaseDone(bool wasSuccessful, const juce::String& resultInfo) {
    post(new events::CleanDBAndDownloadPublicContentIsDoneMessage(wasSuccessful, resultInfo));
}

void ContentServiceEvents::progressUpdate(float progress, const juce::String& message, const juce::String& progressId) {
    post(new events::ProgressUpdateMessage(progress, message, progressId));
}

void ContentServiceEvents::publicContentDone(bool wasSuccessful, const juce::String& resultInfo) {
    post(new events::DownloadAndUpdatePublicContentIsDoneMessage(wasSuccessful, resultInfo));
}

void ContentServiceEvents::serviceAppearsOffline() {
    post(new events::DeviceAppearOfflineMessage());
}

}  // namespace app
