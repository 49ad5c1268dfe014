#include "developer/ReleaseContentBuild.h"

#include "appdatabase/ContentSchema.h"
#include "appdatabase/DBal.h"
#include "appdatabase/storage/ContentFolders.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/DatabaseMaintenance.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "cloud/content/ContentUpdater.h"
#include "settings/AppSettings.h"

#include <functional>

namespace developer {

ReleaseContentBuild::ReleaseContentBuild(Options options_) : options(std::move(options_)) {}

ReleaseContentBuild::~ReleaseContentBuild() {
    finishBuilding();
    options.workFolder.deleteRecursively();
}

juce::File ReleaseContentBuild::getDatabaseFile() const {
    return options.workFolder.getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName());
}

juce::Result ReleaseContentBuild::createDatabase() {
    const juce::File file = getDatabaseFile();
    if (!options.workFolder.deleteRecursively() || !options.workFolder.createDirectory().wasOk())
        return juce::Result::fail("Could not make the work folder " + options.workFolder.getFullPathName() + ".");
    if (!appdatabase::ContentSchema::createFile(file, options.databaseKey))
        return juce::Result::fail("Could not create the database " + file.getFullPathName() + ".");
    database = std::make_unique<appdatabase::DBal>(file.getFullPathName(), options.databaseKey);
    if (!database->isOpened() || !database->getUnpreparedRequests().isEmpty())
        return juce::Result::fail("Could not open the database " + file.getFullPathName() + ".");
    return juce::Result::ok();
}

juce::Result ReleaseContentBuild::addPublicContent() {
    finishBuilding();
    built = false;
    if (options.settings == nullptr)
        return juce::Result::fail("No content service is set.");
    if (const auto created = createDatabase(); created.failed())
        return created;

    cloud::ContentUpdater::Services services;
    services.database = database.get();
    services.validation.shared = &validator;
    services.contentFolder = options.workFolder;
    services.wholePackagesOnly = true;
    updater = std::make_unique<cloud::ContentUpdater>(*options.settings, std::move(services));
    if (!updater->checkOnline())
        return juce::Result::fail("The content service at " +
                                  options.settings->getString(app::AppSettings::kWebServer) + " could not be reached.");
    updater->resetBetaKey();
    const auto added = addOfferedContent("the public content");
    built = added.wasOk();
    return added;
}

juce::Result ReleaseContentBuild::addBetaContent(const juce::String& key) {
    if (!built)
        return juce::Result::fail("The public content has not been built.");
    updater->setBetaKey(key);
    return addOfferedContent("the beta content");
}

juce::Result ReleaseContentBuild::addOfferedContent(const juce::String& what) {
    // A worker running the build is heard when it is asked to stop.
    const juce::Thread* thread = juce::Thread::getCurrentThread();
    bool changed = false;
    if (!updater->downloadContentXml(changed, true, thread, nullptr))
        return juce::Result::fail("Could not download " + what + " from the content service.");
    if (!updater->updateDatabaseFromXml(true, thread, nullptr))
        return juce::Result::fail("Could not store " + what + " in the new database.");
    if (!updater->downloadMissingImages(false, thread, nullptr))
        return juce::Result::fail("Could not download every picture of " + what + ".");
    return juce::Result::ok();
}

void ReleaseContentBuild::finishBuilding() {
    updater.reset();
    database.reset();
}

juce::Result ReleaseContentBuild::checkExportFolder(const juce::File& folder) const {
    if (folder == options.applicationDataFolder)
        return juce::Result::fail("The folder holds the application's own library. Choose another folder.");
    return juce::Result::ok();
}

juce::Result ReleaseContentBuild::exportTo(const juce::File& folder) {
    if (!built)
        return juce::Result::fail("The public content has not been built.");
    if (const auto allowed = checkExportFolder(folder); allowed.failed())
        return allowed;
    if (!folder.isDirectory() && !folder.createDirectory().wasOk())
        return juce::Result::fail("Could not create the folder " + folder.getFullPathName() + ".");

    const juce::File copy = folder.getChildFile(getDatabaseFile().getFileName());
    const juce::File pictures = options.workFolder.getChildFile(appdatabase::ContentFolders::kImageFolderName);
    // Each step works on what the one before wrote, so the first failure ends the export.
    const std::pair<std::function<bool()>, juce::String> steps[] = {
        {[&] { return database->backupTo(copy); }, "copy the database to " + copy.getFullPathName()},
        {[&] { return pictures.copyDirectoryTo(folder.getChildFile(pictures.getFileName())); },
         "copy the picture folder into " + folder.getFullPathName()},
        {[&] { return appdatabase::DatabaseMaintenance::insertLocalArtist(copy, options.databaseKey); },
         "add the local user to the exported database"},
        {[&] { return appdatabase::DatabaseMaintenance::prepareDatabaseForRelease(copy, options.databaseKey); },
         "prepare the exported database for release"},
        {[&] { return appdatabase::DatabaseInstaller::writeDatabaseSegments(copy); },
         "write the segment files of the exported database"},
    };
    for (const auto& [step, name] : steps)
        if (!step())
            return juce::Result::fail("Could not " + name + ".");
    return juce::Result::ok();
}

}  // namespace developer
