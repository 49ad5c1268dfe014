#include "app/ContentServiceEvents.h"

#include "events/ContentMessages.h"

namespace app {

void ContentServiceEvents::contentReady() {
    post(new ContentReadyMessage());
}

void ContentServiceEvents::allOnlineContentDone() {
    post(new DownloadAndUpdateAllOnlineContentIsDoneMessage());
}

void ContentServiceEvents::activeBetaContentDone(bool wasSuccessful, const juce::String& resultInfo) {
    post(new DownloadAndUpdateActiveBetaContentIsDoneMessage(wasSuccessful, resultInfo));
}

void ContentServiceEvents::cleanDatabaseDone(bool wasSuccessful, const juce::String& resultInfo) {
    post(new CleanDBAndDownloadPublicContentIsDoneMessage(wasSuccessful, resultInfo));
}

void ContentServiceEvents::progressUpdate(float progress, const juce::String& message, const juce::String& progressId) {
    post(new ProgressUpdateMessage(progress, message, progressId));
}

void ContentServiceEvents::publicContentDone(bool wasSuccessful, const juce::String& resultInfo) {
    post(new DownloadAndUpdatePublicContentIsDoneMessage(wasSuccessful, resultInfo));
}

void ContentServiceEvents::serviceAppearsOffline() {
    post(new DeviceAppearOfflineMessage());
}

}  // namespace app
