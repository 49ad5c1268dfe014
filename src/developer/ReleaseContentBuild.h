#pragma once

#include "developer/DeveloperServicesIf.h"
#include "developer/ReleaseExportFolder.h"
#include "conversion/SonocraftValidator.h"

#include <memory>

namespace settings {
class AppSettings;
}  // namespace settings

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
        const settings::AppSettings* settings = nullptr;  // where the content service is, and its time-out
        juce::String databaseKey;                         // the key the database is encrypted with
        juce::File workFolder;                            // made afresh; deleted with the build
        juce::File applicationDataFolder;                 // holds the application's library: never exported into
        juce::File liveLibrary;                           // the library file the application works on
    };

    // The folder the export writes in, inside the chosen one, so that moving
    // its files into place takes renames only.
    static constexpr const char* kStagingFolderName = ".release-export-in-progress";

    explicit ReleaseContentBuild(Options options);
    ~ReleaseContentBuild() override;

    ReleaseContentBuild(const ReleaseContentBuild&) = delete;
    ReleaseContentBuild& operator=(const ReleaseContentBuild&) = delete;

    juce::Result addPublicContent() override;
    juce::Result addBetaContent(const juce::String& key) override;
    juce::Result exportTo(const juce::File& folder, const juce::StringArray& replaceable) override;

private:
    juce::File getDatabaseFile() const;
    juce::Result createDatabase();
    // Downloads, stores and fetches the pictures of the content the service
    // offers for the updater's current key; `what` names it in a failure.
    juce::Result addOfferedContent(const juce::String& what);
    juce::String serviceHost() const;
    // ": " and the request the service failed with what it got instead, or
    // empty when its answers were not the cause.
    juce::String serviceFailure() const;
    // The failure of a picture run: how many pictures, and the work folder's
    // cause (": " and that cause) or else the service's refusal, naming the
    // first pictures by the last part of their address.
    static juce::String describeMissingPictures(const juce::StringArray& unstored, const juce::String& what,
                                                const juce::String& localCause);
    static constexpr int kPicturesNamed = 3;
    // Closes the database and its updater.
    void finishBuilding();
    // The release's files, made in the staging folder.
    juce::Result writeRelease(const juce::File& staging, const juce::File& folder);
    // Moves the staged files into the folder, setting aside the library files
    // they replace; a move that fails undoes those before it. keepStaging
    // tells that the set-aside files could not all go back and are kept there.
    juce::Result moveIntoPlace(const juce::File& staging, const juce::File& folder,
                               const juce::StringArray& replaceable, bool& keepStaging);

    Options options;
    ReleaseExportFolder exportFolder;
    conversion::SonocraftValidator validator;
    std::unique_ptr<appdatabase::DBal> database;
    std::unique_ptr<cloud::ContentUpdater> updater;
    bool built = false;
};

}  // namespace developer
