/*
 * Keeps the preset library for one run: readies the database file, opens it and passes reads and
 * writes to the database's request objects. Starting has a fixed order: the last run's marks are
 * read, the file is installed or repaired, older presets are migrated and upgraded, and then this
 * run is marked and the connection opened. The selection and browse filter held here go into the
 * list requests, while artist, product and effect records come from the content updater by id.
 * Closing, the background check and the damage callback meet on endLock; what they find is kept
 * under findingLock.
 */
#include "appdatabase/storage/SonocraftStorage.h"

#include "appdatabase/storage/ContentFiles.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/DatabaseMaintenance.h"
#include "appdatabase/storage/DatabaseMigration.h"
#include "appdatabase/storage/DatabaseRecovery.h"
#include "appdatabase/storage/LibraryWritability.h"
#include "appdatabase/storage/PresetIds.h"
#include "appdatabase/storage/StoredPresetUpgrade.h"
#include "appdatabase/LibraryWriteWait.h"
#include "appdatabase/request/SonocraftQueryBase.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "catalogue/products/ProductModelTable.h"

namespace appdatabase {

namespace {

// Stands in for a database file that could not be installed: opening it
// creates no file, so the next start installs again, and every request fails.
constexpr const char* kNoDatabase = ":memory:";

// What the user is told of damage found while the library is in use, by
// how it could be noted for the next start's repair.
juce::String damagedUntilNextStart(const juce::String& damage, const LibraryMarks::Noted& noted,
                                   const juce::File& folder) {
    // Ends without a full stop, as each ending below adds its own. Without damage text the
    // brackets go too: "is damaged. Your presets stay in it" instead of "is damaged (...). Your
    // presets stay in it".
    const juce::String damaged = "The library file is damaged" +
                                 (damage.isEmpty() ? juce::String() : " (" + damage + ")") +
                                 ". Your presets stay in it";
    // A clause without a subject, so that it can follow both "SonoCraft" and "the first start that
    // can make new files beside it".
    const juce::String repair =
        "keeps it aside, installs a fresh library and brings over your own presets that can still be read";
    using Where = LibraryMarks::Noted::Where;
    // A default Noted lands here too, as its where starts as damageMark.
    if (noted.where == Where::damageMark)
        return damaged + "; at the next start SonoCraft " + repair + ".";
    // Told by what the folder is now: a disk without a file entry left
    // refuses a new file as full, with bytes to spare.
    const juce::String why = !libraryCanBeWritten(folder, nullptr)
                                 ? "the folder " + folder.getFullPathName().quoted() + " cannot be written to"
                             : hasNoFileEntryLeft(folder) ? "the disk that holds it has " + describeFreeRoom(folder)
                                                          : "the disk that holds it refused a new file (" +
                                                                noted.failure + ") and has " + describeFreeRoom(folder);
    const juce::String later = "the first start that can make new files beside it " + repair + ".";
    if (noted.where == Where::runMark)
        return damaged + ". SonoCraft has noted the damage, and " + later + " For now " + why + ".";
    const juce::String refused = damaged + ". SonoCraft could not make a note of the damage beside it, as " + why;
    // Without a closing word from this run, lastRunEndedUncleanly sends the next start to check
    // the library even though no mark names the damage.
    if (noted.everyPageReadNextStart)
        return refused + ": the next start reads every page of the library to find it again, and " + later;
    // The second try is the noteDamage call in markTheRunEnded, which may succeed if the disk has
    // room by then.
    return refused + ". It tries again as it ends; once the damage is noted, the next start " + repair + ".";
}

}  // namespace

juce::String SonocraftStorage::getDatabaseFileName() {
    return juce::String(DBalSqlite3::kDatabaseBaseName) + DBalSqlite3::kDatabaseVersionSuffix + "." +
           DBalSqlite3::kDatabaseExtension;
}

juce::String SonocraftStorage::getOlderDatabaseFileName() {
    // Without the version suffix: prepareDatabaseFile looks under this name for a library to
    // migrate from.
    return juce::String(DBalSqlite3::kDatabaseBaseName) + "." + DBalSqlite3::kDatabaseExtension;
}

SonocraftStorage::SonocraftStorage(const juce::File& storageFolder, Services services_)
    : services(std::move(services_)),
      databaseFile(storageFolder.getChildFile(getDatabaseFileName())),
      folder(storageFolder),
      marks(databaseFile) {
    // Another program's hold is waited out once for the whole start, as for a
    // write, before the library is taken as held.
    const LibraryWriteWait wait;
    // Asked before anything changes the files. After a first install the library would exist
    // without a closing mark, and the run before would look as if it had ended uncleanly.
    const bool endedUncleanly = marks.lastRunEndedUncleanly();
    DatabaseRecovery::removeWhatAnUnfinishedRepairLeft(databaseFile, marks);
    // Repairs of earlier starts whose message the user did not close.
    const juce::String unshown = marks.repairsToTell();
    startReport = prepareDatabaseFile(folder.getChildFile(getOlderDatabaseFileName()));
    // Comes before the connection is made, so the upgrade works on the file while this object has
    // no database open on it.
    upgradeStoredPresets();
    // A file read through at the start, or just repaired or told damaged, needs no second read.
    checkDue = endedUncleanly && !everyPageRead && startReport.isEmpty() && databaseFile.getSize() > 0;
    // Joined on after checkDue is settled: a message left over from an earlier start is no reason
    // to skip this start's check.
    if (unshown.isNotEmpty())
        startReport = unshown + (startReport.isEmpty() ? juce::String() : "\n" + startReport);
    // Comes after the install, because runStarted does nothing while the library file is missing,
    // and after the last run's marks were read, because it turns the closing mark into this run's
    // own.
    marks.runStarted();

    const juce::String path = databaseFile.existsAsFile() ? databaseFile.getFullPathName() : juce::String(kNoDatabase);
    database = std::make_unique<DBal>(path, services.databaseKey);
    // The upgrade ran while database was still null and could not pass its outcome on itself.
    // Without this call, presets whose upgrade could not be written would not be read in the
    // current order.
    database->readInCurrentOrder(unwrittenUpgrade);

    setContentUpdater(services.contentUpdater);
}

SonocraftStorage::~SonocraftStorage() {
    // After an earlier close or closeAtTheEnd this finds closed set, writes no marks again and
    // just drops the background check.
    close();
    // The updater is withdrawn while it is still the one this storage set; one that was set since
    // by another owner stays.
    if (services.contentUpdater != nullptr && getContentUpdater() == services.contentUpdater)
        setContentUpdater(nullptr);
}

void SonocraftStorage::close() {
    {
        // Released before backgroundCheck is reset: the check's finish takes the same lock, so
        // dropping the check while holding it could leave the two waiting for each other.
        const std::lock_guard<std::timed_mutex> ending(endLock);
        if (!closed) {
            closed = true;
            // The connection closes before the marks are written, so the word that the run ended
            // in order is not left while the library is still open.
            database->close();
            markTheRunEnded();
        }
    }
    // Once the marks are written: what the check finds from here on is left
    // to the next start, which the marks send to check again.
    backgroundCheck.reset();
}

DBalSqlite3::EndHold SonocraftStorage::closeAtTheEnd(std::chrono::milliseconds within) {
    // One deadline serves both waits below. With 500 ms given and 200 ms spent on endLock, 300 ms
    // remain for the database.
    const auto until = std::chrono::steady_clock::now() + within;
    std::unique_lock<std::timed_mutex> ending(endLock, until);
    if (!ending.owns_lock())
        return {};
    // Without a hold, closed stays as it was and no mark is written, so a later close can still
    // end the run in the usual way.
    auto hold = database->holdForTheEnd(until);
    if (hold && !closed) {
        // This path does not call database->close(): the caller keeps the database through the
        // returned hold, and a later close() skips that call as well because closed is set.
        closed = true;
        markTheRunEnded();
    }
    return hold;
}

// Both callers hold endLock and have just set closed, so this runs once per storage and no
// background finding can slip in between.
void SonocraftStorage::markTheRunEnded() {
    // A check cut short by the end of the run is due again.
    const bool checkOutstanding = checkDue && !checkReported;
    // Damage met during the run is checked page by page at the next start,
    // whatever the file's size.
    bool damageKnown = unrepaired;
    // Either source is enough. The finding is empty when a request met the damage and the check
    // found none; noteDamage then makes a mark without words, and an existing mark keeps the words
    // it has.
    if (const auto finding = getBackgroundFinding(); database->isDamaged() || finding.isNotEmpty()) {
        damageKnown = true;
        marks.noteDamage(finding);
    }
    // An outstanding check leaves the marks as they are, so the next start sees a run without an
    // orderly end. Known damage does the same as long as the damage mark itself is missing.
    marks.runEnded(checkOutstanding, damageKnown);
}

void SonocraftStorage::setContentLookup(ContentLookupIf* lookup) {
    // The old lookup is withdrawn before services forgets it, since afterwards nothing here could
    // tell whether the one in place was ours. Passing null leaves getArtist, getProduct and
    // getEffect answering null.
    if (services.contentUpdater != nullptr && getContentUpdater() == services.contentUpdater)
        setContentUpdater(nullptr);
    services.contentUpdater = lookup;
    if (lookup != nullptr)
        setContentUpdater(lookup);
}

// Takes one of three ways: a missing file is installed, a file with bytes is searched for damage,
// an empty one is left alone. Presets of the older file are then migrated, unless the install
// failed or had no resources to work from. The answer is the recovery's report; an install failure
// goes to installFailure instead.
juce::String SonocraftStorage::prepareDatabaseFile(const juce::File& olderFile) {
    juce::String report;
    if (!databaseFile.existsAsFile()) {
        if (services.resources == nullptr)
            return report;
        if (const auto installed =
                DatabaseInstaller::installDatabaseFile(databaseFile, *services.resources, services.databaseKey);
            installed.failed()) {
            installFailure = installed.getErrorMessage();
            return report;
        }
        // Damage found in a file that is gone says nothing of the fresh one.
        marks.forgetDamage();
    } else if (databaseFile.getSize() > 0) {
        // An empty file is left for whoever made it; it holds nothing to lose.
        // Damage an earlier run noted is confirmed by reading every page.
        const bool everyPage = marks.isDamageNoted();
        // Keeps "nothing found" apart from "could not look". Empty damage with this set proves
        // nothing, so an earlier damage mark stays and everyPageRead stays false.
        bool unread = false;
        const juce::String damage =
            DatabaseRecovery::findDamage(databaseFile, services.databaseKey, everyPage, &unread);
        everyPageRead = everyPage && !unread;
        if (damage.isNotEmpty()) {
            // The resources go in as a pointer, unlike at the install above, because a damaged
            // library is handled even when services carries none.
            const auto recovery =
                DatabaseRecovery::recover(databaseFile, damage, services.resources, services.databaseKey, marks);
            report = recovery.report;
            // Damage stays known until a repair has succeeded: every start
            // finds it again and tries once more.
            if (recovery.repaired) {
                marks.forgetDamage();
            } else {
                // Reaches runEnded as damageKnown, so the run's own mark stays at the end if the
                // damage mark could not be made.
                unrepaired = true;
                marks.noteDamage(damage);
            }
        } else if (!unread) {
            // A file another program held locked is no damaged file: it is
            // read through at a later start.
            marks.forgetDamage();
        }
    }
    // Comes last, when the install or the repair has had its turn and there is a library to
    // migrate into.
    if (olderFile.existsAsFile())
        DatabaseMigration::migrate(databaseFile, olderFile, services.databaseKey);
    return report;
}

void SonocraftStorage::damageReportClosed() {
    // Drops the note kept for later starts. startReport is untouched, so getDamageReport still
    // returns it for the rest of this run.
    marks.repairsTold();
}

// After the migration and the recovery, which bring presets of an older
// order too.
void SonocraftStorage::upgradeStoredPresets() {
    // openAgainWhenHeld calls this again, which does something just when the first call left the
    // library not up to date. A missing file has size 0 and is passed over like an empty one.
    if (upgraded || databaseFile.getSize() <= 0)
        return;
    const auto outcome = StoredPresetUpgrade::upgrade(databaseFile, services.databaseKey, services.resources);
    upgraded = outcome.upToDate;
    upgradeReport = outcome.describe();
    // This and unwrittenMark belong together. When it is not null, the file still holds user
    // presets in the order of the stored version: reads are brought to the current order, and
    // inStoredOrder takes new data back to the old one. Setting one without the other would mix
    // two orders in one library.
    unwrittenUpgrade = outcome.unwritten;
    unwrittenMark = outcome.storedVersion;
    // On a second try the connection already exists and has to learn the new outcome; a null here
    // tells it that no upgrade is left unwritten.
    if (database != nullptr)
        database->readInCurrentOrder(unwrittenUpgrade);
}

juce::MemoryBlock SonocraftStorage::inStoredOrder(const juce::MemoryBlock& data, int productId,
                                                  const juce::String& effectName) const {
    // Works on a copy, so the caller's data keeps the current order. With no upgrade outstanding
    // the bytes come back unchanged.
    auto stored = data;
    // The next start's upgrade brings it back to what was stored, and a
    // build of the older order reads it as it reads the rest.
    if (unwrittenUpgrade != nullptr)
        StoredPresetUpgrade::toOrderOfMark(stored, productId, effectName, unwrittenMark);
    return stored;
}

juce::MemoryBlock SonocraftStorage::toStoredOrder(const BE_Sonocraft& record, const juce::MemoryBlock& data) const {
    // The order depends on the record's own product and effect name, so the record must have been
    // read before its data can be written. Data of a preset that is not the user's goes back as
    // given.
    return record.isUser ? inStoredOrder(data, record.modelId, record.sonocraftEffectName) : data;
}

juce::String SonocraftStorage::getUpgradeReport() const {
    return upgradeReport;
}

void SonocraftStorage::bringIndicesUpToDate() {
    auto& request = database->createTableIndices;
    request.execute();
    // Taken right after the request, as it describes that run of it. An extended result counts by
    // its low byte in isDiskRefusal: 778 is 3 * 256 + 10, and 10 is SQLite's I/O error.
    const auto failure = request.getFailure();
    // A folder that cannot be written, a lock, damage: each is told as such.
    if (!isDiskRefusal(failure.result) ||
        !libraryCanBeWritten(folder, database->isOpened() ? database->getDatabase() : nullptr)) {
        // Success ends here as well, since its result is no disk refusal; a report from an earlier
        // attempt must not outlive it.
        indexReport.clear();
        return;
    }
    indexReport = "The library's indices could not be written (" +
                  describeWriteFailure(failure.result, failure.systemError) + "); the disk that holds it has " +
                  describeFreeRoom(folder) +
                  ". Lists show more slowly until a start with room on the disk writes them.";
}

juce::String SonocraftStorage::getUnwritableReport() const {
    if (installFailure.isNotEmpty())
        return "SonoCraft could not make its library in the folder " + folder.getFullPathName().quoted() + " (" +
               installFailure +
               "). It shows no presets and keeps no preset or favorite you make; it tries again at the next start.";
    // Asked anew at each call, so the message goes when the folder can be written again. While the
    // database is not open, null is passed and the folder alone decides.
    if (libraryCanBeWritten(folder, database->isOpened() ? database->getDatabase() : nullptr))
        return {};
    return "The folder " + folder.getFullPathName().quoted() +
           " cannot be written to. SonoCraft shows your library, but keeps no change you make (favorites, your own "
           "SonoCrafts, settings) until the folder can be written again.";
}

bool SonocraftStorage::isHeldByAnotherProgram() const {
    // Both parts are needed: a library that failed to open for another reason would not open by
    // waiting for a lock.
    return !database->isOpened() && database->wasHeldByLock();
}

void SonocraftStorage::openAgainWhenHeld() {
    if (!isHeldByAnotherProgram())
        return;
    // Lives to the end of the method and so spans both the upgrade and the opening. They keep the
    // constructor's order: the file is upgraded first, then opened.
    const LibraryWriteWait wait;
    // The hold kept the upgrade out at the start too.
    upgradeStoredPresets();
    database->openAgain(services.databaseKey);
}

juce::uint32 SonocraftStorage::getReadsRefusedByLock() const {
    return database->getReadsRefusedByLock();
}

bool SonocraftStorage::isLockedAgainstReads() const {
    return database->isLockedAgainstReads();
}

juce::String SonocraftStorage::getBackgroundFinding() const {
    // The check's callback may be setting the text meanwhile, so a copy is made under the lock.
    const std::lock_guard<std::mutex> scoped(findingLock);
    return backgroundFinding;
}

juce::String SonocraftStorage::getDamageReport() const {
    // The reports are tried in order: what the start told, then the background check, then damage
    // a request met. The first one with text hides the rest.
    if (startReport.isNotEmpty())
        return startReport;
    {
        const std::lock_guard<std::mutex> scoped(findingLock);
        if (backgroundReport.isNotEmpty())
            return backgroundReport;
        if (damageMetReport.isNotEmpty())
            return damageMetReport;
    }
    // Damage was met but no report has been stored for it, as when whenDamageMet was not called.
    // The default Noted gives the short message without details.
    return database->isDamaged() ? damagedUntilNextStart({}, {}, folder) : juce::String();
}

bool SonocraftStorage::checkInBackgroundWhenDue(std::function<void(const juce::String& report)> onFinished) {
    // The pointer stays set until close, so a second call answers false even when the first check
    // has long finished.
    if (!checkDue || backgroundCheck != nullptr)
        return false;
    // The callback uses this object, so the check must go before the object does; close drops it,
    // and the destructor calls close.
    backgroundCheck = std::make_unique<DatabaseCheck>(
        databaseFile, services.databaseKey, [this, onFinished = std::move(onFinished)](const juce::String& damage) {
            backgroundCheckFinished(damage, onFinished);
        });
    backgroundCheck->start();
    return true;
}

void SonocraftStorage::backgroundCheckFinished(const juce::String& damage,
                                               const std::function<void(const juce::String&)>& onFinished) {
    juce::String report;
    {
        // Settles which comes first, the finding or the end of the run. Either the finding is
        // noted before markTheRunEnded looks for it, or closed is already set and the finding is
        // dropped without calling onFinished.
        const std::lock_guard<std::timed_mutex> ending(endLock);
        if (closed)
            return;
        // Set whether or not damage was found: the check has run through, so markTheRunEnded does
        // not count it as outstanding. Damage is carried to the next start by its own note.
        checkReported = true;
        if (damage.isNotEmpty()) {
            report = damagedUntilNextStart(damage, marks.noteDamage(damage), folder);
            // Taken inside endLock, the same order as in markTheRunEnded. Taking the two the other
            // way round could leave the threads waiting for each other.
            const std::lock_guard<std::mutex> scoped(findingLock);
            backgroundFinding = damage;
            backgroundReport = report;
        }
    }
    // Called with both locks released, so the receiver can ask getDamageReport. An empty report
    // means that no damage was found.
    if (onFinished)
        onFinished(report);
}

void SonocraftStorage::whenDamageMet(std::function<void(const juce::String&)> told) {
    database->whenFirstDamaged([this, told = std::move(told)] {
        juce::String report;
        {
            const std::lock_guard<std::timed_mutex> ending(endLock);
            // The callback brings no description of the damage, so the note goes without words and
            // the message without brackets.
            report = damagedUntilNextStart({}, marks.noteDamage({}), folder);
        }
        {
            // Stored before told is called, so getDamageReport already knows of the damage when
            // the receiver asks.
            const std::lock_guard<std::mutex> scoped(findingLock);
            damageMetReport = report;
        }
        if (told)
            told(report);
    });
}

// ---- selection ----

void SonocraftStorage::setCurrentSonocraft(const juce::String& id) {
    // The database is read before the lock is taken, so threads asking for the selection do not
    // wait for a query. Whatever comes back is selected, and null leaves nothing selected.
    BE_Sonocraft::Ptr selected = id.isEmpty() ? nullptr : database->getSonocraftById.execute(id);
    {
        const std::lock_guard<std::mutex> scoped(selectionLock);
        std::swap(currentSonocraft, selected);
    }
    // The record selected before is released here, outside the lock.
}

void SonocraftStorage::clearCurrentSonocraft() {
    setCurrentSonocraft({});
}

void SonocraftStorage::reloadCurrentSonocraft() {
    // Reads the record again under its id to pick up what was written since; with nothing selected
    // it does nothing.
    if (const auto selected = getCurrentSonocraft())
        setCurrentSonocraft(selected->id);
}

BE_Sonocraft::Ptr SonocraftStorage::getCurrentSonocraft() const {
    const std::lock_guard<std::mutex> scoped(selectionLock);
    // Hands out a counted pointer, so the record stays alive for the caller when another preset is
    // selected meanwhile.
    return currentSonocraft;
}

juce::String SonocraftStorage::getCurrentSonocraftId() const {
    const auto selected = getCurrentSonocraft();
    return selected != nullptr ? selected->id : juce::String();
}

void SonocraftStorage::setCurrentArtist(const juce::String& creatorId) {
    // An id for which the updater gives no record selects nothing, and getCurrentArtistId is then
    // empty, as after a clear. selectionLock guards the selected preset and is not taken for the
    // artist, product or effect.
    currentArtist = creatorId.isEmpty() ? nullptr : getArtist(creatorId);
}

void SonocraftStorage::clearCurrentArtist() {
    currentArtist = nullptr;
}

juce::String SonocraftStorage::getCurrentArtistId() const {
    return currentArtist != nullptr ? currentArtist->creatorId : juce::String();
}

void SonocraftStorage::setCurrentProduct(int cmsId) {
    // Both kNoSelection and a product the updater does not know end as null, which
    // getCurrentProductId turns back into kNoSelection for the list requests.
    currentProduct = cmsId == kNoSelection ? nullptr : getProduct(cmsId);
}

void SonocraftStorage::clearCurrentProduct() {
    currentProduct = nullptr;
}

int SonocraftStorage::getCurrentProductId() const {
    return currentProduct != nullptr ? currentProduct->cmsId : kNoSelection;
}

void SonocraftStorage::setCurrentEffect(int cmsId) {
    currentEffect = cmsId == kNoSelection ? nullptr : getEffect(cmsId);
}

void SonocraftStorage::clearCurrentEffect() {
    currentEffect = nullptr;
}

int SonocraftStorage::getCurrentEffectId() const {
    return currentEffect != nullptr ? currentEffect->cmsId : kNoSelection;
}

// ---- browse filter ----

juce::String SonocraftStorage::getSegmentFilterText() const {
    if (browseMode == browseBass)
        return "Bass";
    if (browseMode == browseGuitar)
        return "Guitar";
    return {};
}

// Builds a fresh filter from the settings of the moment. A list read earlier does not change with
// them; the caller has to ask again.
SonocraftFilter SonocraftStorage::getBrowseFilter() const {
    SonocraftFilter filter;
    filter.segment = getSegmentFilterText();
    filter.favoritesOnly = isFavoritesOnly();
    filter.featuredOnly = isFeaturedOnly();
    filter.templatesOnly = templatesOnly;
    filter.anySegment = anySegment;
    return filter;
}

// ---- lists ----

bool SonocraftStorage::getAllSonocrafts(SonocraftList& result) {
    // Cleared up front, so rows of an earlier read do not pass for the answer when the request
    // fails.
    result.clear();
    return database->getSonocrafts.execute(result, {}, {});
}

bool SonocraftStorage::getSelectedSonocrafts(SonocraftList& result) {
    result.clear();
    return database->getSelectedSonocrafts.execute(result, getCurrentArtistId(), getCurrentProductId(),
                                                   getCurrentEffectId(), getBrowseFilter());
}

bool SonocraftStorage::getSonocraftsForArtistAndProduct(SonocraftList& result, const juce::String& creatorId,
                                                        int productId, int effectId) {
    // Unlike the lists above, result is not cleared here: what it holds on entry goes to the
    // request as it is.
    return database->getSonocraftsForArtistAndProduct.execute(result, creatorId, productId, effectId,
                                                              getBrowseFilter());
}

bool SonocraftStorage::getSonocraftsForEffectAndProduct(SonocraftList& result, int effectId, int productId,
                                                        const juce::String& creatorId) {
    return database->getSonocraftsForEffectAndProduct.execute(result, effectId, productId, creatorId,
                                                              getBrowseFilter());
}

// The templates filter drops rows after the statement, so there the limited
// statement could miss the list's first preset. Only the templates' creator
// passes that filter: its few presets of the effect (or the creator's, when
// one is asked for) are read whole.
BE_Sonocraft::Ptr SonocraftStorage::getFirstSonocraftForEffectAndProduct(int effectId, int productId,
                                                                         const juce::String& creatorId) {
    // Taken once, so the choice of statement below and the filter given to it cannot disagree.
    const SonocraftFilter filter = getBrowseFilter();
    SonocraftList result;
    if (filter.templatesOnly)
        database->getSonocraftsForEffectAndProduct.execute(
            result, effectId, productId,
            creatorId.isEmpty() ? juce::String(request::SonocraftQueryBase::kTemplateCreatorId) : creatorId, filter);
    else
        database->getFirstSonocraftForEffectAndProduct.execute(result, effectId, productId, creatorId, filter);
    // An empty list gives null. A failed read and a selection without presets look the same to the
    // caller.
    return result.getFirst();
}

BE_Sonocraft::Ptr SonocraftStorage::getFirstSonocraftForArtistAndProduct(const juce::String& creatorId, int productId,
                                                                         int effectId) {
    const SonocraftFilter filter = getBrowseFilter();
    SonocraftList result;
    // As for the effect, templates are read whole, but creatorId goes in unchanged: this list
    // belongs to a given artist, so no templates' creator is put in its place.
    if (filter.templatesOnly)
        database->getSonocraftsForArtistAndProduct.execute(result, creatorId, productId, effectId, filter);
    else
        database->getFirstSonocraftForArtistAndProduct.execute(result, creatorId, productId, effectId, filter);
    return result.getFirst();
}

bool SonocraftStorage::getSonocraftsForArtistGroupedByProduct(SonocraftGroups& result, const juce::String& creatorId) {
    return database->getSonocraftsForArtistGroupedByProduct.execute(result, creatorId, getBrowseFilter());
}

bool SonocraftStorage::getSonocraftsForProductGroupedByArtist(SonocraftGroups& result, int productId) {
    return database->getSonocraftsForProductGroupedByArtist.execute(result, productId, getBrowseFilter());
}

namespace {

// Counts presets, not groups, because a page can add to a group that is already there. Groups of 3
// and 2 make 5; one more row in the second makes 6 while the number of groups stays 2.
size_t rowCount(const SonocraftGroups& groups) {
    size_t rows = 0;
    for (const auto& group : groups)
        rows += static_cast<size_t>(group.second.size());
    return rows;
}

size_t rowCount(const SonocraftList& list) {
    return static_cast<size_t>(list.size());
}

// Reads pages until one adds a row or the list ends: the filter may drop
// every row of a page after reading.
template <typename Rows, typename ReadPage>
bool nextPage(Rows& result, SonocraftPagePosition& position, ReadPage readPage) {
    // The list may already hold earlier pages, so progress is measured against its size on entry.
    // With 40 rows on entry, a page that loses every row leaves 40 and the loop reads on; a page
    // that adds 3 makes 43 and ends it.
    const size_t before = rowCount(result);
    // readPage has to move position on and set complete at the list's end, or a filter that drops
    // every row would keep the loop going.
    while (!position.complete) {
        if (!readPage())
            return false;
        if (rowCount(result) > before)
            break;
    }
    // True without new rows means that the list has ended. False means a page failed; rows added
    // before it stay in the result.
    return true;
}

}  // namespace

bool SonocraftStorage::getSonocraftPageGroupedByArtist(SonocraftGroups& result, int productId, int effectId,
                                                       SonocraftPagePosition& position) {
    // One filter for all pages this call reads. The position comes back from the caller between
    // calls, so a change of filter calls for a fresh position, or the pages would belong to
    // different lists.
    const SonocraftFilter filter = getBrowseFilter();
    return nextPage(result, position, [&] {
        return database->getSonocraftPageGroupedByArtist.execute(result, productId, effectId, filter, position);
    });
}

bool SonocraftStorage::getSelectedSonocraftPage(SonocraftList& result, const juce::String& artistId, int productId,
                                                int effectId, SonocraftPagePosition& position) {
    // Artist, product and effect come from the caller, not from the current selection, so a list
    // being paged keeps its subject when the user selects something else. The browse filter is
    // still the storage's own.
    const SonocraftFilter filter = getBrowseFilter();
    return nextPage(result, position, [&] {
        return database->getSelectedSonocraftPage.execute(result, artistId, productId, effectId, filter, position);
    });
}

bool SonocraftStorage::getSonocraftPageForArtistAndProduct(SonocraftList& result, const juce::String& creatorId,
                                                           int productId, int effectId,
                                                           SonocraftPagePosition& position) {
    const SonocraftFilter filter = getBrowseFilter();
    return nextPage(result, position, [&] {
        return database->getSonocraftPageForArtistAndProduct.execute(result, creatorId, productId, effectId, filter,
                                                                     position);
    });
}

bool SonocraftStorage::getSonocraftsForEffectGroupedByArtist(SonocraftGroups& result, int effectId, int productId) {
    return database->getSonocraftsForEffectGroupedByArtist.execute(result, effectId, productId, getBrowseFilter());
}

bool SonocraftStorage::getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(SonocraftGroups& result,
                                                                                    const juce::String& creatorId,
                                                                                    int productId) {
    return database->getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect.execute(result, creatorId, productId,
                                                                                          getBrowseFilter());
}

bool SonocraftStorage::getEffectsForProduct(EffectList& result, int productId) {
    return database->getEffectsForProduct.execute(result, productId, getBrowseFilter());
}

bool SonocraftStorage::getEffectsForProductAndArtist(EffectList& result, int productId, const juce::String& creatorId) {
    return database->getEffectsForProductAndArtist.execute(result, productId, creatorId, getBrowseFilter());
}

bool SonocraftStorage::getSelectedProducts(ProductList& result) {
    result.clear();
    juce::Array<int> ids;
    // The templates list only the products that have templates.
    const juce::String creatorId = templatesOnly && getCurrentArtistId().isEmpty()
                                       ? juce::String(request::SonocraftQueryBase::kTemplateCreatorId)
                                       : getCurrentArtistId();
    // The request answers with ids alone; the records are then looked up in the content updater,
    // in the order of the ids. The lookup runs even when done is false.
    const bool done = database->getSelectedProducts.execute(ids, creatorId, getCurrentEffectId(), getBrowseFilter());
    for (const int id : ids)
        result.add(getProduct(id));
    return done;
}

bool SonocraftStorage::getSelectedArtists(ArtistList& result) {
    result.clear();
    if (templatesOnly)
        return getTemplatesCreator(result);
    juce::StringArray ids;
    const bool done =
        database->getSelectedArtists.execute(ids, getCurrentProductId(), getCurrentEffectId(), getBrowseFilter());
    for (const auto& id : ids)
        result.add(getArtist(id));
    return done;
}

// The templates are one artist's presets: the others have none to list there.
// That artist is listed when one of its presets passes the selection, which
// its products tell from its own presets instead of every artist's.
bool SonocraftStorage::getTemplatesCreator(ArtistList& result) {
    const juce::String creatorId = request::SonocraftQueryBase::kTemplateCreatorId;
    juce::Array<int> productIds;
    const bool done =
        database->getSelectedProducts.execute(productIds, creatorId, getCurrentEffectId(), getBrowseFilter());
    const int productId = getCurrentProductId();
    // With no product selected, one product with a matching preset is enough to list the artist.
    // With product 12 selected, the ids 5 and 12 list it, while 5 alone does not.
    if (productId == kNoSelection ? !productIds.isEmpty() : productIds.contains(productId))
        result.add(getArtist(creatorId));
    return done;
}

bool SonocraftStorage::getInitializedProducts(const juce::Array<int>& productIds, ProductList& result) {
    result.clear();
    juce::Array<int> ids;
    // Depends on the ids passed in; neither the browse filter nor the current selection takes
    // part.
    const bool done = database->getInitializedProductCmsIDsForCmsIDs.execute(productIds, ids);
    for (const int id : ids)
        result.add(getProduct(id));
    return done;
}

bool SonocraftStorage::getArtistsForProductAndSonocraftEffect(ArtistList& result, int productId,
                                                              const juce::String& effectName) {
    result.clear();
    juce::StringArray ids;
    // Goes by product and effect name alone, so the artists listed do not change with the browse
    // filter.
    const bool done = database->getArtistsForProductAndSonocraftEffect.execute(ids, productId, effectName);
    for (const auto& id : ids)
        result.add(getArtist(id));
    return done;
}

juce::StringArray SonocraftStorage::getArtistsOnlyForProducts(const juce::Array<int>& productIds) {
    juce::StringArray creatorIds;
    for (const int productId : productIds) {
        juce::StringArray forProduct;
        database->getArtistsWhoOnlyCreatedSonocraftsForProductsWithID.execute(forProduct, productId);
        // The answers are joined product by product, repeats included. The request's outcome is
        // not passed on, so a caller cannot tell a failed read from a product without such
        // artists.
        creatorIds.addArray(forProduct);
    }
    return creatorIds;
}

bool SonocraftStorage::getArtists(ArtistList& result) {
    return database->getArtists.execute(result);
}

// ---- single presets ----

BE_Sonocraft::Ptr SonocraftStorage::getSonocraftById(const juce::String& id) {
    return database->getSonocraftById.execute(id);
}

StoreOutcome SonocraftStorage::createUserSonocraft(const juce::String& name, juce::String& id,
                                                   const juce::MemoryBlock& data, int pedalProductId, int effectId,
                                                   const juce::String& effectName, const juce::String& description) {
    // Works both ways: a given id is kept, an empty one is filled in for the caller. The new id is
    // set before the write, so it is there after a refused write too and does not prove that the
    // preset was stored.
    if (id.isEmpty())
        id = PresetIds::makeNewPresetId();

    // The row needs the catalogue's product id beside the pedal's own, and the model is what links
    // them. An unknown pedal product is refused before the database is touched.
    const auto* model = catalogue::products::findProductModel(pedalProductId);
    if (model == nullptr)
        return StoreOutcome::refused(StoreOutcome::Refusal::failed);

    return database->createUserSonocraft.execute(id, getCreatorId(), effectId, model->cmsProductId, pedalProductId,
                                                 effectName, name, description,
                                                 inStoredOrder(data, pedalProductId, effectName));
}

// Fetches the record that a write depends on. Here a stored outcome means that the record was read
// and is not null; nothing has been written yet.
StoreOutcome SonocraftStorage::readForWrite(const juce::String& id, BE_Sonocraft::Ptr& record) {
    auto& request = database->getSonocraftById;
    // The lambda returns the request's result so that waitOutLocks can tell a lock from an answer.
    // Each attempt sets record anew.
    const int result = LibraryWriteWait::waitOutLocks([&] {
        record = request.execute(id);
        return request.getLastResult();
    });
    if (record != nullptr)
        return StoreOutcome::stored();
    // No record can mean two things. A result that counts as success means the library has no such
    // preset, which becomes missing; any other result is passed on as the reason.
    const StoreOutcome unread = StoreOutcome::fromResult(result);
    return unread.isStored() ? StoreOutcome::refused(StoreOutcome::Refusal::missing) : unread;
}

StoreOutcome SonocraftStorage::copyUserSonocraft(const juce::String& sourceId, const juce::String& newName,
                                                 juce::String& newId) {
    BE_Sonocraft::Ptr source;
    if (const auto read = readForWrite(sourceId, source); !read.isStored())
        return read;
    // The source was read in the current order, and createUserSonocraft puts it back into the
    // stored one. The copy belongs to the present creator, whoever made the source, and its data
    // carries the new name as well as its row.
    return createUserSonocraft(newName, newId, catalogue::effects::withPresetName(source->data, newName),
                               source->modelId, source->effectId, source->sonocraftEffectName, source->description);
}

StoreOutcome SonocraftStorage::updateSonocraft(const juce::String& id, const juce::String& name,
                                               const juce::MemoryBlock& data, const juce::String& description) {
    const LibraryWriteWait wait;
    auto stored = data;
    // The extra read is made just while an upgrade is unwritten; otherwise the data goes in as
    // given and a missing preset is left for the update itself to answer.
    if (unwrittenUpgrade != nullptr) {
        // The stored preset's product and effect type tell how its data is kept.
        BE_Sonocraft::Ptr record;
        if (const auto read = readForWrite(id, record); !read.isStored())
            return read;
        stored = toStoredOrder(*record, data);
    }
    const StoreOutcome outcome = database->updateSonocraft.execute(id, name, description, stored);
    // The selection holds a record read before the change, so it is read again. The test for an
    // empty id matters because the selected id is empty too when nothing is selected, and the two
    // would match.
    if (outcome.isStored() && id.isNotEmpty() && getCurrentSonocraftId() == id)
        setCurrentSonocraft(id);
    return outcome;
}

StoreOutcome SonocraftStorage::renameSonocraft(const juce::String& id, const juce::String& name) {
    const LibraryWriteWait wait;
    BE_Sonocraft::Ptr record;
    // A preset that is gone counts as done, since there is nothing left to rename. A lock or a
    // failed read is still passed on, so the caller does not take it for a success.
    if (const auto read = readForWrite(id, record); !read.isStored())
        return read.getRefusal() == StoreOutcome::Refusal::missing ? StoreOutcome::stored() : read;
    // The data carries the name too: a pedal that reads it there shows the new one.
    const auto data = toStoredOrder(*record, catalogue::effects::withPresetName(record->data, name));
    // Name and data go into one request, so the row and the data inside it are not renamed by
    // separate writes.
    return database->updateSonocraftNameAndData.execute(id, name, data);
}

StoreOutcome SonocraftStorage::updateSonocraftDescription(const juce::String& id, const juce::String& description) {
    // Carries no preset data, so unlike the two writes above it needs neither a read first nor the
    // stored order. The same goes for the favorite below.
    return database->updateSonocraftDescription.execute(id, description);
}

StoreOutcome SonocraftStorage::setFavorite(const juce::String& id, bool isFavorite) {
    return database->updateSonocraftFavorite.execute(id, isFavorite);
}

StoreOutcome SonocraftStorage::deleteSonocraft(const juce::String& id) {
    return database->deleteSonocraft.execute(id);
}

StoreOutcome SonocraftStorage::updateArtistImage(const juce::String& creatorId, const juce::String& imageLocation) {
    return database->updateArtistImage.execute(creatorId, imageLocation);
}

bool SonocraftStorage::isSonocraftNameUnique(const juce::String& name, int pedalProductId) {
    const juce::String creatorId = getCreatorId();
    if (!database->sonocraftNameForMidiIDIsUnique.execute(creatorId, name, pedalProductId))
        return false;
    // A signed-in user's names are also checked against the presets kept under the local creator,
    // so a name used there is refused too. When the creator is already the local one, the first
    // check has covered this and a second would repeat it.
    return creatorId == BE_Artist::kLocalCreatorId ||
           database->sonocraftNameForMidiIDIsUnique.execute(BE_Artist::kLocalCreatorId, name, pedalProductId);
}

// ---- accessors ----

juce::String SonocraftStorage::getCreatorId() const {
    const juce::String userId = services.userAccount != nullptr ? services.userAccount->getUserId() : juce::String();
    // No account service and a user who is not signed in both end here as the local creator, so a
    // new preset has an owner in either case.
    return userId.isNotEmpty() ? userId : juce::String(BE_Artist::kLocalCreatorId);
}

juce::File SonocraftStorage::getContentDataFolder() const {
    return getContentFolder();
}

BE_Artist::Ptr SonocraftStorage::getArtist(const juce::String& creatorId) const {
    // Without a content updater this and the two lookups below answer null, which the selection
    // setters take as no selection.
    return services.contentUpdater != nullptr ? services.contentUpdater->getArtist(creatorId) : nullptr;
}

BE_Product::Ptr SonocraftStorage::getProduct(int cmsId) const {
    return services.contentUpdater != nullptr ? services.contentUpdater->getProduct(cmsId) : nullptr;
}

BE_Effect::Ptr SonocraftStorage::getEffect(int cmsId) const {
    return services.contentUpdater != nullptr ? services.contentUpdater->getEffect(cmsId) : nullptr;
}

}  // namespace appdatabase
