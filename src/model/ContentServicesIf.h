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

    // The key sent with the beta content calls.
    virtual void setBetaKey(const juce::String& key) = 0;
    virtual void resetBetaKeyToDefault() = 0;
    // Downloads the content, updates the database and fetches missing
    // images, on the calling thread; false when a step failed.
    virtual bool reloadAllContent() = 0;
    // Downloads the content packages; false on failure, changed tells whether any differs.
    virtual bool downloadContentXml(bool& changed, bool force) = 0;
    virtual void updateDatabaseFromXml(bool force) = 0;
    virtual bool downloadMissingImages() = 0;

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
