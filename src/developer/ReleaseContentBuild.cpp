/*
 * Builds a content database in a work folder of its own and puts a finished copy of it into an
 * export folder. addPublicContent starts afresh and sets built only when all the content came;
 * addBetaContent and exportTo refuse to run before that and then use the same open database.
 * exportTo writes the release into a staging folder inside the target and renames the results into
 * place at the end. A failure comes back as a result whose text often includes a cause, found by
 * probing the folder after the step failed.
 */
#include "developer/ReleaseContentBuild.h"

#include "appdatabase/ContentSchema.h"
#include "appdatabase/DBal.h"
#include "appdatabase/storage/ContentFolders.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/DatabaseMaintenance.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "cloud/content/ContentUpdater.h"
#include "developer/FolderRoom.h"
#include "settings/AppSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace developer {

namespace {

// Room a content step in the work folder surely has when its disk is not the
// cause of its failure: more than a content package or picture takes.
constexpr juce::int64 kContentStepRoom = 8 * 1024 * 1024;

// ": " and why a write of so many bytes into the folder failed, when the
// folder cannot take them now; empty when it can.
juce::String causeIn(const juce::File& folder, juce::int64 bytes,
                     FolderRoom::Naming naming = FolderRoom::Naming::byPath) {
    // The probe runs after the failure, so it tells the folder's state at this moment. The leading
    // colon lets callers append the answer directly to their own words.
    const auto shortfall = FolderRoom::describeShortfall(folder, bytes, naming);
    return shortfall.isEmpty() ? shortfall : ": " + shortfall;
}

}  // namespace

// exportFolder is made from the member options, as options_ has been moved from by then; options
// must therefore be declared before exportFolder.
ReleaseContentBuild::ReleaseContentBuild(Options options_)
    : options(std::move(options_)), exportFolder(options.applicationDataFolder, options.liveLibrary) {}

// The database is closed before its folder is deleted. Everything in the work folder goes, so it
// must belong to this build alone.
ReleaseContentBuild::~ReleaseContentBuild() {
    finishBuilding();
    options.workFolder.deleteRecursively();
}

// The file has the same name as the application's library and differs only in its folder; the
// exported copy takes this name too.
juce::File ReleaseContentBuild::getDatabaseFile() const {
    return options.workFolder.getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName());
}

// Expects any earlier database to be closed, because the work folder is emptied first;
// addPublicContent sees to that with finishBuilding.
juce::Result ReleaseContentBuild::createDatabase() {
    const juce::File file = getDatabaseFile();
    // Deleting a folder that does not exist counts as success, so a first build passes here. The
    // parent is probed on failure because the work folder itself may be missing, and 0 bytes are
    // enough to ask whether an entry can be made.
    if (!options.workFolder.deleteRecursively() || !options.workFolder.createDirectory().wasOk())
        return juce::Result::fail("Could not make the work folder " + options.workFolder.getFullPathName() +
                                  causeIn(options.workFolder.getParentDirectory(), 0) + ".");
    if (!appdatabase::ContentSchema::createFile(file, options.databaseKey))
        return juce::Result::fail("Could not create the database " + file.getFullPathName() +
                                  causeIn(options.workFolder, kContentStepRoom) + ".");
    database = std::make_unique<appdatabase::DBal>(file.getFullPathName(), options.databaseKey);
    // A database that opens but leaves some requests unprepared is refused as well, so the trouble
    // shows here and not in a later step.
    if (!database->isOpened() || !database->getUnpreparedRequests().isEmpty())
        return juce::Result::fail("Could not open the database " + file.getFullPathName() + ".");
    return juce::Result::ok();
}

juce::Result ReleaseContentBuild::addPublicContent() {
    finishBuilding();
    // Cleared before the first step that can fail, so that a rebuild that breaks off does not
    // leave the success of an earlier one standing.
    built = false;
    if (options.settings == nullptr)
        return juce::Result::fail("No content service is set.");
    if (const auto created = createDatabase(); created.failed())
        return created;

    cloud::ContentUpdater::Services services;
    // The updater borrows the database and the validator by pointer, so both must outlive it.
    services.database = database.get();
    services.validation.shared = &validator;
    services.contentFolder = options.workFolder;
    services.wholePackagesOnly = true;
    updater = std::make_unique<cloud::ContentUpdater>(*options.settings, std::move(services));
    // Asked before any content is downloaded, so a service that does not answer is reported as
    // such.
    if (!updater->checkOnline())
        return juce::Result::fail("The content service at " + serviceHost() + " did not send its version" +
                                  serviceFailure() + ".");
    updater->resetBetaKey();
    const auto added = addOfferedContent("the public content");
    built = added.wasOk();
    return added;
}

juce::Result ReleaseContentBuild::addBetaContent(const juce::String& key) {
    if (!built)
        return juce::Result::fail("The public content has not been built.");
    // The updater and database of the public build are used again, so the beta content is added to
    // what is already stored.
    updater->setBetaKey(key);
    return addOfferedContent("the beta content");
}

juce::Result ReleaseContentBuild::addOfferedContent(const juce::String& what) {
    // A worker running the build is heard when it is asked to stop.
    const juce::Thread* thread = juce::Thread::getCurrentThread();
    // A step fails for the work folder's disk or for what the service sent
    // (or did not send: the transfer gives no reason of its own); the one the
    // work folder does not account for is the service's.
    const auto localCause = [this] { return causeIn(options.workFolder, kContentStepRoom); };
    // The call needs this output, but the build goes on to store the content whatever it says.
    bool changed = false;
    if (!updater->downloadContentXml(changed, true, thread, nullptr)) {
        // The service's own reason comes first. The work folder is probed only when there is none,
        // and if that explains nothing either, the message names the service without a cause.
        const auto service = serviceFailure();
        const auto local = service.isEmpty() ? localCause() : juce::String();
        return juce::Result::fail(local.isNotEmpty() ? "Could not download " + what + local + "."
                                                     : "The content service at " + serviceHost() + " did not send " +
                                                           what + service + ".");
    }
    if (!updater->updateDatabaseFromXml(true, thread, nullptr)) {
        const auto local = localCause();
        return juce::Result::fail(
            "Could not store " + what + " in the new database" +
            (local.isNotEmpty() ? local : ": a record the content service sent cannot be stored") + ".");
    }
    if (const auto pictures = updater->downloadMissingImages(false, thread, nullptr); !pictures)
        return juce::Result::fail(describeMissingPictures(pictures.unstored, what, localCause()));
    return juce::Result::ok();
}

juce::String ReleaseContentBuild::serviceHost() const {
    return options.settings->getString(settings::AppSettings::kWebServer);
}

juce::String ReleaseContentBuild::serviceFailure() const {
    const auto failure = updater->getServiceFailure();
    return failure.isEmpty() ? failure : ": " + failure;
}

// An empty list means that the fetch failed without naming pictures. With a local cause the disk
// is blamed and only the number is given; otherwise up to kPicturesNamed pictures are named and
// the rest are counted as "and N more".
juce::String ReleaseContentBuild::describeMissingPictures(const juce::StringArray& unstored, const juce::String& what,
                                                          const juce::String& localCause) {
    if (unstored.isEmpty())
        return "Could not fetch every picture of " + what + localCause + ".";
    const auto pictures =
        unstored.size() == 1 ? juce::String("a picture") : juce::String(unstored.size()) + " pictures";
    if (localCause.isNotEmpty())
        return "Could not store " + pictures + " of " + what + localCause + ".";
    juce::StringArray named;
    // Only the part after the last slash is shown, so "a/b/c.png" becomes "c.png"; an entry
    // without a slash is kept whole.
    for (int index = 0; index < juce::jmin(unstored.size(), kPicturesNamed); ++index)
        named.add(unstored[index].fromLastOccurrenceOf("/", false, false));
    const int more = unstored.size() - named.size();
    return "The content service did not send " + pictures + " of " + what + ": " + named.joinIntoString(", ") +
           (more > 0 ? " and " + juce::String(more) + " more" : "") + ".";
}

// The updater goes first because it points to the database. Calling this with nothing built, or
// twice, does nothing.
void ReleaseContentBuild::finishBuilding() {
    updater.reset();
    database.reset();
}

juce::Result ReleaseContentBuild::exportTo(const juce::File& folder, const juce::StringArray& replaceable) {
    if (!built)
        return juce::Result::fail("The public content has not been built.");
    if (const auto allowed = exportFolder.check(folder); allowed.failed())
        return allowed;

    // Staging lies inside the target so that the final moves are renames within one folder tree.
    // An unused name keeps it apart from anything already there.
    const juce::File staging = folder.getNonexistentChildFile(kStagingFolderName, {}, false);
    if (!staging.createDirectory().wasOk())
        return juce::Result::fail("Could not create a folder in " + folder.getFullPathName() +
                                  causeIn(folder, 0, FolderRoom::Naming::asNamedBefore) + ".");
    // Becomes true only when moveIntoPlace could not undo its moves. Staging then holds files the
    // folder had before, and deleting it would lose them.
    bool keepStaging = false;
    auto result = writeRelease(staging, folder);
    if (result.wasOk())
        result = moveIntoPlace(staging, folder, replaceable, keepStaging);
    if (!keepStaging)
        staging.deleteRecursively();
    return result;
}

juce::Result ReleaseContentBuild::writeRelease(const juce::File& staging, const juce::File& folder) {
    const juce::File copy = staging.getChildFile(getDatabaseFile().getFileName());
    const juce::File pictures = options.workFolder.getChildFile(appdatabase::ContentFolders::kImageFolderName);
    // What a step writes at most: the database's size (its copy, a journal
    // of its pages, its segments) or the pictures', measured only to tell
    // why a step failed.
    const auto databaseBytes = [this] { return getDatabaseFile().getSize(); };
    // The copies name the folder, so their cause speaks of it as named.
    const auto into = " into " + folder.getFullPathName();
    using Naming = FolderRoom::Naming;
    // Keeps each action beside the words for its failure. The segments are written last because
    // they must contain the added artist and the release preparation.
    const struct {
        std::function<bool()> run;
        // Follows "Could not ", so it has to begin with a verb.
        juce::String name;
        std::function<juce::int64()> bytes;
        // asNamedBefore suits a name that already holds the path, as in "Could not copy the
        // database into /x: its disk is full."
        Naming naming;
    } steps[] = {
        {[&] { return database->backupTo(copy); }, "copy the database" + into, databaseBytes, Naming::asNamedBefore},
        {[&] { return pictures.copyDirectoryTo(staging.getChildFile(pictures.getFileName())); },
         "copy the picture folder" + into, [&] { return FolderRoom::bytesToCopy(pictures); }, Naming::asNamedBefore},
        {[&] { return appdatabase::DatabaseMaintenance::insertLocalArtist(copy, options.databaseKey); },
         "add the local user to the exported database", databaseBytes, Naming::byPath},
        {[&] { return appdatabase::DatabaseMaintenance::prepareDatabaseForRelease(copy, options.databaseKey); },
         "prepare the exported database for release", databaseBytes, Naming::byPath},
        {[&] { return appdatabase::DatabaseInstaller::writeDatabaseSegments(copy); },
         "write the segment files of the exported database", databaseBytes, Naming::byPath},
    };
    // Each step works on what the one before wrote, so the first failure ends the export.
    for (const auto& step : steps)
        if (!step.run())
            return juce::Result::fail("Could not " + step.name + causeIn(folder, step.bytes(), step.naming) + ".");
    return juce::Result::ok();
}

// Works in two passes of renames: the library entries now in the folder go to "replaced" inside
// staging, then the new ones come in. If a rename fails, the moves already made are undone.
juce::Result ReleaseContentBuild::moveIntoPlace(const juce::File& staging, const juce::File& folder,
                                                const juce::StringArray& replaceable, bool& keepStaging) {
    // The folder may have changed while the release was written beside it.
    if (const auto allowed = exportFolder.check(folder); allowed.failed())
        return allowed;
    // The folder is read again here, and a single entry the caller did not list stops the export
    // before anything has moved.
    const auto present = ReleaseExportFolder::findLibraryEntries(folder);
    for (const auto& name : present)
        if (!replaceable.contains(name))
            return juce::Result::fail("The folder holds " + name.quoted() +
                                      ", which was not to be replaced. Nothing was exported.");

    // Listed before the set-aside folder exists, so the list holds only what writeRelease made.
    const auto made = ReleaseExportFolder::findLibraryEntries(staging);
    const juce::File setAside = staging.getChildFile("replaced");
    if (!setAside.createDirectory().wasOk())
        return juce::Result::fail("Could not create a folder in " + staging.getFullPathName() + causeIn(staging, 0) +
                                  ".");
    const auto rename = [](const juce::File& from, const juce::File& to) {
        // std::rename does not fall back to copying, so a move either happens as a whole or fails
        // and leaves its reason in errno.
        return std::rename(from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
    };
    // The moves made so far, undone last first when one fails.
    std::vector<std::pair<juce::File, juce::File>> moves;
    juce::String whyNot;
    const auto move = [&](const juce::File& from, const juce::File& to) {
        if (!rename(from, to)) {
            whyNot = std::strerror(errno);
            return false;
        }
        // Only moves that succeeded are recorded, so the undo does not touch files that stayed
        // where they were.
        moves.emplace_back(from, to);
        return true;
    };
    // Once moved is false the && skips the remaining renames, which also keeps whyNot at the first
    // cause.
    bool moved = true;
    for (const auto& name : present)
        moved = moved && move(folder.getChildFile(name), setAside.getChildFile(name));
    for (const auto& name : made)
        moved = moved && move(staging.getChildFile(name), folder.getChildFile(name));
    if (moved)
        return juce::Result::ok();

    // Suppose old A was set aside, new A moved in and new B failed: new A goes back to staging
    // first, which frees the place for old A.
    bool undone = true;
    for (auto each = moves.rbegin(); each != moves.rend(); ++each)
        undone = rename(each->second, each->first) && undone;
    // Tells exportTo to leave staging in place, since the message below points the user to the
    // files kept there.
    keepStaging = !undone;
    return juce::Result::fail("Could not move the exported files into " + folder.getFullPathName() + " (" + whyNot +
                              ")" +
                              (undone ? "; the folder was left as it was."
                                      : "; the files it held before are kept in " + setAside.getFullPathName() + "."));
}

}  // namespace developer
