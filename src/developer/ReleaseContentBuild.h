#pragma once

#include "developer/DeveloperServicesIf.h"
#include "conversion/SonocraftValidator.h"

#include <memory>

namespace app {
class AppSettings;
}  // namespace app

namespace appdatabase {
class DBal;
}  // namespace appdatabase

namespace cloud {
class ContentUpdater;
}  // namespace cloud

namespace developer {

// The content a release ships, built apart from the application's library: a
// content database and picture folder of its own in a work folder, filled
// from the content service, then exported from there. The application's
// database file, picture folder and content updater are never used, so the
// user's library stays as it was whatever fails.
class ReleaseContentBuild : public DeveloperServicesIf::ReleaseContent {
public:
    struct Options {
        const app::AppSettings* settings = nullptr;  // where the content service is, and its time-out
        juce::String databaseKey;                    // the key the database is encrypted with
        juce::File workFolder;                       // made afresh; deleted with the build
        juce::File applicationDataFolder;            // holds the application's library: never exported into
    };

    explicit ReleaseContentBuild(Options options);
    ~ReleaseContentBuild() override;

    ReleaseContentBuild(const ReleaseContentBuild&) = delete;
    ReleaseContentBuild& operator=(const ReleaseContentBuild&) = delete;

    juce::Result checkExportFolder(const juce::File& folder) const override;
    juce::Result addPublicContent() override;
    juce::Result addBetaContent(const juce::String& key) override;
    juce::Result exportTo(const juce::File& folder) override;

private:
    juce::File getDatabaseFile() const;
    juce::Result createDatabase();
    // Downloads, stores and fetches the pictures of the content the service
    // offers for the updater's current key; `what` names it in a failure.
    juce::Result addOfferedContent(const juce::String& what);
    // Closes the database and its updater.
    void finishBuilding();

    Options options;
    conversion::SonocraftValidator validator;
    std::unique_ptr<appdatabase::DBal> database;
    std::unique_ptr<cloud::ContentUpdater> updater;
    bool built = false;
};

}  // namespace developer
