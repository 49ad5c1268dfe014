#pragma once

#include <juce_core/juce_core.h>

namespace cloud {

// Where the content-service threads report. Called on those threads: an
// implementation posts each report to the message thread (the application's
// event-bus messages 76 to 83) and never does the work in the call.
class ContentServiceEventsIf {
public:
    virtual ~ContentServiceEventsIf() = default;

    // picturesNotWritten: empty, or what the preparation could not write of
    // the pictures the executable carries, in words for the user.
    virtual void contentReady(const juce::String& picturesNotWritten) = 0;                                         // 76
    virtual void allOnlineContentDone() = 0;                                                                       // 77
    virtual void activeBetaContentDone(bool wasSuccessful, const juce::String& resultInfo) = 0;                    // 78
    virtual void cleanDatabaseDone(bool wasSuccessful, const juce::String& resultInfo) = 0;                        // 79
    virtual void progressUpdate(float progress, const juce::String& message, const juce::String& progressId) = 0;  // 80
    virtual void publicContentDone(bool wasSuccessful, const juce::String& resultInfo) = 0;                        // 81
    virtual void serviceAppearsOffline() = 0;                                                                      // 83
};

}  // namespace cloud
