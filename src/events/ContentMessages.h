/*
 * Defines the messages that report on content processes and on the application's readiness. Each
 * concrete class hands its own kType and class name to the base constructor, and the three process
 * results go through a common class that adds outcome and text. The data fields are const, so a
 * message is complete once constructed and cannot be assigned to.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace events {

// The content database is ready: from here on the application talks to pedals.
class ContentReadyMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 76;
    // picturesNotWritten: empty, or what the start could not write of the
    // pictures the executable carries, in words for the user.
    explicit ContentReadyMessage(juce::String picturesNotWritten_ = {})
        : DeviceLinkMessage(kType, "ContentReadyMessage"), picturesNotWritten(std::move(picturesNotWritten_)) {}
    const juce::String picturesNotWritten;
};

// Carries no outcome or text, unlike the result messages below.
class DownloadAndUpdateAllOnlineContentIsDoneMessage : public device::DeviceLinkMessage {
public:
    // A new message needs a number not used by another; here 76 to 81 and 83 are in use.
    static constexpr int kType = 77;
    DownloadAndUpdateAllOnlineContentIsDoneMessage()
        : DeviceLinkMessage(kType, "DownloadAndUpdateAllOnlineContentIsDoneMessage") {}
};

// The end of one content process (beta download, clean-up, public download).
class ContentProcessResultMessage : public device::DeviceLinkMessage {
public:
    juce::String toString() const override;

    // Tells the outcome; the text below can accompany success as well as failure.
    const bool wasSuccessful;
    const juce::String progressEndResultInfo;

protected:
    // Protected, so this class is created only as part of a concrete result, which supplies its
    // type number.
    ContentProcessResultMessage(int type, const char* className, bool success, juce::String info);

private:
    // Points to the text given to the constructor and does not own it.
    const char* const name;
};

// Adds only its type number and name; toString is inherited.
class DownloadAndUpdateActiveBetaContentIsDoneMessage : public ContentProcessResultMessage {
public:
    static constexpr int kType = 78;
    DownloadAndUpdateActiveBetaContentIsDoneMessage(bool success, juce::String info)
        : ContentProcessResultMessage(kType, "DownloadAndUpdateActiveBetaContentIsDoneMessage", success,
                                      std::move(info)) {}
};

class CleanDBAndDownloadPublicContentIsDoneMessage : public ContentProcessResultMessage {
public:
    static constexpr int kType = 79;
    CleanDBAndDownloadPublicContentIsDoneMessage(bool success, juce::String info)
        : ContentProcessResultMessage(kType, "CleanDBAndDownloadPublicContentIsDoneMessage", success, std::move(info)) {
    }
};

// Its number is 81 because 80 belongs to ProgressUpdateMessage.
class DownloadAndUpdatePublicContentIsDoneMessage : public ContentProcessResultMessage {
public:
    static constexpr int kType = 81;
    DownloadAndUpdatePublicContentIsDoneMessage(bool success, juce::String info)
        : ContentProcessResultMessage(kType, "DownloadAndUpdatePublicContentIsDoneMessage", success, std::move(info)) {}
};

// Progress of a running content process, 0 to 1, named by its progress id.
class ProgressUpdateMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 80;
    // These ids tell apart progress from different processes, which all arrives under the one type
    // number 80. The constructor takes any string and does not compare it with them.
    static constexpr const char* kDownloadAllOnlineContent = "downloadAndUpdateAllOnlineContent";
    static constexpr const char* kActivatedBetaContentDownload = "activatedBetaContentDownload";
    static constexpr const char* kCleanDatabaseAndDownload = "cleanDBAndDownloadPublicContent";

    ProgressUpdateMessage(float progressValue, juce::String messageText, juce::String id);
    juce::String toString() const override;

    // Kept as given, without clamping: halfway is 0.5, not 50.
    const float progress;
    const juce::String message;
    const juce::String progressID;
};

// Has no fields, so its type number is all a receiver gets; it does not say which device is meant.
class DeviceAppearOfflineMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 83;
    DeviceAppearOfflineMessage() : DeviceLinkMessage(kType, "DeviceAppearOfflineMessage") {}
};

}  // namespace events
