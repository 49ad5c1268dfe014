#pragma once

#include "appdatabase/ContentLookupIf.h"
#include "appdatabase/DBal.h"
#include "appdatabase/EntityCollections.h"
#include "appdatabase/SonocraftFilter.h"
#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/SonocraftPagePosition.h"
#include "appdatabase/StoreOutcome.h"
#include "appdatabase/storage/DatabaseCheck.h"
#include "appdatabase/storage/LibraryMarks.h"
#include "appdatabase/storage/ResourceProviderIf.h"
#include "appdatabase/storage/UserAccountIf.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace appdatabase {

// Owner of the content database file and of the one open connection with
// every prepared request. Built once per process: installs the shipped
// database when it is missing, brings over the presets of an older database,
// opens the file, and then serves the browse selection, the lists and the
// single-preset writes. Runs on the message thread; takes no lock itself.
class SonocraftStorage {
public:
    static constexpr int kNoSelection = appdatabase::kNoSelection;

    enum BrowseMode { browseAll = 0, browseFavorites = 1, browseFeatured = 2, browseGuitar = 3, browseBass = 4 };

    // What the storage works with from the rest of the application.
    struct Services {
        const ResourceProviderIf* resources = nullptr;  // the embedded database
        ContentLookupIf* contentUpdater = nullptr;      // published process-wide while the storage lives
        const UserAccountIf* userAccount = nullptr;     // creator of new presets ("local" when absent)
        juce::String databaseKey;                       // from the settings
    };

    // The file names inside the storage folder.
    static juce::String getDatabaseFileName();       // "databaseV1.sqlite3"
    static juce::String getOlderDatabaseFileName();  // "database.sqlite3"

    SonocraftStorage(const juce::File& storageFolder, Services services);
    // Closes the library, as close() does, if that was not done before.
    virtual ~SonocraftStorage();

    // Ends the run's use of the library once nothing else uses it: a check
    // under way stops, the file is closed, and the mark of a run still using
    // it goes (kept only for what the next start has to check). Every request
    // fails from then on. Lets an end that may be cut short afterwards, as a
    // shutdown waiting on the display server, leave the library as a whole
    // run does.
    void close();
    // The same for an end that cannot wait for the library's users to stop,
    // from any thread as the process ends: the connection is taken from every
    // thread (DBalSqlite3::holdForTheEnd) rather than closed, and the marks
    // are left as close() leaves them. The hold comes back to be kept until
    // the process ends; empty when the library could not be taken within
    // `within`, its marks then unchanged. After close() it holds nothing.
    DBalSqlite3::EndHold closeAtTheEnd(std::chrono::milliseconds within);

    // The content updater's cache, once it exists (it is built over this
    // storage's database, so after it); null detaches it before it goes.
    void setContentLookup(ContentLookupIf* lookup);

    SonocraftStorage(const SonocraftStorage&) = delete;
    SonocraftStorage& operator=(const SonocraftStorage&) = delete;

    // Empty while the library is sound; otherwise, in words for the user, what
    // was found damaged at the start and done about it (with the repairs of
    // earlier starts that ended before they showed theirs), or that a
    // request or the background check has just met damage (the next start
    // then repairs it).
    juce::String getDamageReport() const;
    // The user has closed the start's damage report: the repairs it told of
    // are not told again.
    void damageReportClosed();
    // Empty unless this start brought presets of the library up to date for
    // this version; otherwise, in words for the user, what changed and where
    // the library as it was before is kept.
    juce::String getUpgradeReport() const;
    // Brings the library's indices up to date, as every start does; an
    // index the disk refused is told by getIndexReport until a later start
    // makes it.
    void bringIndicesUpToDate();
    // Empty unless the disk refused the last bringIndicesUpToDate; otherwise,
    // in words for the user, why and what it means.
    juce::String getIndexReport() const { return indexReport; }
    // Empty while changes can be kept; otherwise, in words for the user,
    // that the storage folder or the library file cannot be written to, or
    // that the library could not be made there and why.
    juce::String getUnwritableReport() const;

    // The start checks only that the file opens and is whole, whatever its
    // size. After a run that did not end cleanly (a crash, a power cut) every
    // page is read once more, in the background (DatabaseCheck): this starts
    // that read when it is due and answers whether it was. onFinished gets,
    // on the check's thread, the report for the user (empty when the file is
    // sound). A read the end of the run cuts short is due again at the next start.
    bool checkInBackgroundWhenDue(std::function<void(const juce::String& report)> onFinished);
    // Damage a request of the run meets, which the start's quick look cannot
    // see, is noted at once for the next start's read of every page and
    // repair; told then gets, on the request's thread, the report for the
    // user. Once a run; damage met before this is set is told by
    // getDamageReport.
    void whenDamageMet(std::function<void(const juce::String& report)> told);

    // Identifiers.

    // Selection. The selected preset may be read from any thread (the usage
    // reports of the content threads name it); it changes on the message thread.
    void setCurrentSonocraft(const juce::String& id);
    void clearCurrentSonocraft();
    void reloadCurrentSonocraft();
    BE_Sonocraft::Ptr getCurrentSonocraft() const;
    bool hasCurrentSonocraft() const { return getCurrentSonocraft() != nullptr; }
    juce::String getCurrentSonocraftId() const;

    void setCurrentArtist(const juce::String& creatorId);
    void clearCurrentArtist();
    BE_Artist::Ptr getCurrentArtist() const { return currentArtist; }
    juce::String getCurrentArtistId() const;

    void setCurrentProduct(int cmsId);
    void clearCurrentProduct();
    BE_Product::Ptr getCurrentProduct() const { return currentProduct; }
    int getCurrentProductId() const;

    void setCurrentEffect(int cmsId);
    void clearCurrentEffect();
    BE_Effect::Ptr getCurrentEffect() const { return currentEffect; }
    bool hasCurrentEffect() const { return currentEffect != nullptr; }
    int getCurrentEffectId() const;

    static bool isValidProductId(int id) { return id != kNoSelection; }
    static bool isValidEffectId(int id) { return id != kNoSelection; }
    static bool isValidArtistId(const juce::String& id) { return id.isNotEmpty(); }
    static bool isValidSonocraftId(const juce::String& id) { return id.isNotEmpty(); }

    // Browse filter.
    void setBrowseMode(int mode) { browseMode = mode; }
    void setTemplatesOnly(bool flag) { templatesOnly = flag; }
    void setAnySegment(bool flag) { anySegment = flag; }
    bool isFavoritesOnly() const { return browseMode == browseFavorites; }
    bool isFeaturedOnly() const { return browseMode == browseFeatured; }
    bool getTemplatesOnly() const { return templatesOnly; }
    bool getAnySegment() const { return anySegment; }
    juce::String getSegmentFilterText() const;
    SonocraftFilter getBrowseFilter() const;

    // Lists. Each answers whether its request ran to the end; the rows read
    // until a failure stay in the result.
    bool getAllSonocrafts(SonocraftList& result);
    bool getSelectedSonocrafts(SonocraftList& result);
    bool getSonocraftsForArtistAndProduct(SonocraftList& result, const juce::String& creatorId, int productId,
                                          int effectId);
    // Every artist's presets for an empty creator id.
    bool getSonocraftsForEffectAndProduct(SonocraftList& result, int effectId, int productId,
                                          const juce::String& creatorId = {});
    // The first preset of the same lists (null when empty), read without the rest.
    BE_Sonocraft::Ptr getFirstSonocraftForEffectAndProduct(int effectId, int productId,
                                                           const juce::String& creatorId = {});
    BE_Sonocraft::Ptr getFirstSonocraftForArtistAndProduct(const juce::String& creatorId, int productId, int effectId);
    bool getSonocraftsForArtistGroupedByProduct(SonocraftGroups& result, const juce::String& creatorId);
    bool getSonocraftsForProductGroupedByArtist(SonocraftGroups& result, int productId);
    bool getSonocraftsForEffectGroupedByArtist(SonocraftGroups& result, int effectId, int productId);
    // The next page of the two lists above, in their order, added to result
    // (whose groups go on from the previous pages); position holds where the
    // previous page ended and whether the list is complete. A page adds rows
    // unless the list is at its end.
    // (the product's list for kNoSelection, else the effect's).
    bool getSonocraftPageGroupedByArtist(SonocraftGroups& result, int productId, int effectId,
                                         SonocraftPagePosition& position);
    // The same a page at a time for two plain lists: the presets of a
    // selection (getSelectedSonocrafts' list, the selection given rather
    // than the current one) and getSonocraftsForArtistAndProduct's list.
    bool getSelectedSonocraftPage(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                                  SonocraftPagePosition& position);
    bool getSonocraftPageForArtistAndProduct(SonocraftList& result, const juce::String& creatorId, int productId,
                                             int effectId, SonocraftPagePosition& position);
    bool getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(SonocraftGroups& result,
                                                                      const juce::String& creatorId, int productId);
    bool getEffectsForProduct(EffectList& result, int productId);
    bool getEffectsForProductAndArtist(EffectList& result, int productId, const juce::String& creatorId);
    // Entries the content cache does not hold are null.
    bool getSelectedProducts(ProductList& result);
    bool getSelectedArtists(ArtistList& result);
    bool getInitializedProducts(const juce::Array<int>& productIds, ProductList& result);
    bool getArtistsForProductAndSonocraftEffect(ArtistList& result, int productId, const juce::String& effectName);
    // Creator ids of every product in turn, repeats kept.
    juce::StringArray getArtistsOnlyForProducts(const juce::Array<int>& productIds);
    bool getArtists(ArtistList& result);

    // Single presets and artists. Each write answers what the library did
    // with it (kept, or why not).
    BE_Sonocraft::Ptr getSonocraftById(const juce::String& id);
    // The preset a write is about, read waiting for a lock as the write
    // would: kept in record, or why the library gives none (missing when it
    // holds no such preset).
    StoreOutcome readForWrite(const juce::String& id, BE_Sonocraft::Ptr& record);
    // Stores a preset made here. An empty id is replaced by a new one, handed
    // back through id. Refused for a pedal product the catalogue does not know.
    StoreOutcome createUserSonocraft(const juce::String& name, juce::String& id, const juce::MemoryBlock& data,
                                     int pedalProductId, int effectId, const juce::String& effectName,
                                     const juce::String& description);
    // Refused as missing when the source is not in the library. The copy's
    // data carries its own name.
    StoreOutcome copyUserSonocraft(const juce::String& sourceId, const juce::String& newName, juce::String& newId);
    // Also re-reads the selected preset when it is the one changed.
    StoreOutcome updateSonocraft(const juce::String& id, const juce::String& name, const juce::MemoryBlock& data,
                                 const juce::String& description);
    // The new name, in the preset's data as well; nothing to do for a preset
    // the library does not hold.
    StoreOutcome renameSonocraft(const juce::String& id, const juce::String& name);
    StoreOutcome updateSonocraftDescription(const juce::String& id, const juce::String& description);
    StoreOutcome setFavorite(const juce::String& id, bool isFavorite);
    StoreOutcome deleteSonocraft(const juce::String& id);
    StoreOutcome updateArtistImage(const juce::String& creatorId, const juce::String& imageLocation);
    // False when the user already has a preset of that name for the pedal
    // product, counting presets made while signed out ("local") as the user's.
    bool isSonocraftNameUnique(const juce::String& name, int pedalProductId);

    // Another program held the library locked when it was opened, for
    // longer than a write waits for it (the start waits as long): nothing
    // can be read until it lets go and the library is opened again.
    bool isHeldByAnotherProgram() const;
    // Opens the library again when another program held it, bringing its
    // presets up to date first as the start would have.
    void openAgainWhenHeld();
    // How many reads of rows another program's lock has cut short so far;
    // a list read while the count grew is incomplete. Any thread.
    juce::uint32 getReadsRefusedByLock() const;
    // Whether another program holds the library locked against reads right
    // now; answers at once.
    bool isLockedAgainstReads() const;

    // Accessors.
    DBal& getDBal() { return *database; }
    const juce::File& getStorageFolder() const { return folder; }
    juce::String getCreatorId() const;
    juce::File getContentDataFolder() const;
    BE_Artist::Ptr getArtist(const juce::String& creatorId) const;
    BE_Product::Ptr getProduct(int cmsId) const;
    BE_Effect::Ptr getEffect(int cmsId) const;

private:
    // Installs the database when it is missing or repairs it when damaged
    // (the damaged file is kept aside once the user's presets it still holds
    // are in a fresh one), then migrates the older file while it still
    // carries its name. Answers what the user should be told of damage;
    // empty when all went as usual. Why a missing database could not be
    // installed goes to installFailure.
    juce::String prepareDatabaseFile(const juce::File& olderFile);
    bool getTemplatesCreator(ArtistList& result);
    // Brings the stored presets up to date for this version; one that
    // failed is tried again when the library is opened after a hold, and
    // meanwhile the presets are read in this version's order.
    void upgradeStoredPresets();
    // A user preset's data of this version's order as the library keeps it:
    // in the order of its mark while its upgrade is not written.
    juce::MemoryBlock inStoredOrder(const juce::MemoryBlock& data, int productId, const juce::String& effectName) const;
    // The same for the data of that stored preset, as it was read; another's as it is.
    juce::MemoryBlock toStoredOrder(const BE_Sonocraft& record, const juce::MemoryBlock& data) const;

    juce::String getBackgroundFinding() const;
    // The marks as the end of the run leaves them; under endLock.
    void markTheRunEnded();
    void backgroundCheckFinished(const juce::String& damage,
                                 const std::function<void(const juce::String&)>& onFinished);

    Services services;
    juce::File databaseFile;
    juce::File folder;
    LibraryMarks marks;
    juce::String startReport;
    // Why this start found no library and could not install one.
    juce::String installFailure;
    bool upgraded = false;
    juce::String upgradeReport;
    juce::String indexReport;
    // What the upgrade could not write, read in this order meanwhile, and
    // the mark the library keeps until then.
    std::shared_ptr<const PresetsInCurrentOrder> unwrittenUpgrade;
    int unwrittenMark = 0;
    // The start found damage it could not repair.
    bool unrepaired = false;
    // The start read every page of the file.
    bool everyPageRead = false;
    // Whether the last run left the file without ending cleanly, and the
    // check of every page that this calls for.
    bool checkDue = false;
    std::unique_ptr<DatabaseCheck> backgroundCheck;
    mutable std::mutex findingLock;
    // What the background check found, and what the user was told of it.
    juce::String backgroundFinding;  // guarded by findingLock
    juce::String backgroundReport;   // guarded by findingLock
    // What the user was told of damage a request met.
    juce::String damageMetReport;  // guarded by findingLock
    // Guards currentSonocraft itself. A selected record is never changed once
    // loaded (a new selection loads a new one), so a reader's own reference
    // stays valid after the lock is released.
    mutable std::mutex selectionLock;
    BE_Sonocraft::Ptr currentSonocraft;  // guarded by selectionLock
    BE_Artist::Ptr currentArtist;
    BE_Product::Ptr currentProduct;
    BE_Effect::Ptr currentEffect;
    int browseMode = browseAll;
    bool templatesOnly = false;
    bool anySegment = false;
    std::unique_ptr<DBal> database;
    // Taken by the end of the run, whichever thread ends it, and by whatever
    // notes damage meanwhile, so the marks are written one at a time; what
    // the background check finds after the end is left to the next start.
    std::timed_mutex endLock;
    bool closed = false;         // guarded by endLock
    bool checkReported = false;  // guarded by endLock: the background check told what it found
};

}  // namespace appdatabase
