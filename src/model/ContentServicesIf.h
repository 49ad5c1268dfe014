#pragma once

#include <juce_core/juce_core.h>

namespace model {

// The content updater's record of the last application-version answer.
struct AppVersionInfo {
    bool online = false;  // an answer of the content service is held
    bool updateRequired = false;
    bool updateAvailable = false;
};

// What the application model starts and asks of the content services (the
// content updater and its worker threads). Thread starts return at once; the
// threads report their end on the event bus.
class ContentServicesIf {
public:
    virtual ~ContentServicesIf() = default;

    virtual bool isUpdaterInitialised() const = 0;
    virtual AppVersionInfo getVersionInfo() const = 0;

    // Clears both start flags (so the online steps run) and starts the init thread.
    virtual void startDataThread() = 0;
    virtual void startActivatedBetaDownload(const juce::StringArray& keys) = 0;
    virtual void startAllBetaDownload(const juce::StringArray& keys) = 0;
    virtual void startPublicContentDownload() = 0;
    virtual void startCleanDatabaseAndDownload() = 0;
    // Asks the running content downloads to stop; each ends as failed.
    virtual void cancelContentDownloads() = 0;
};

}  // namespace model
