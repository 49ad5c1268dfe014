#include "appdatabase/DBalSqlite3.h"

#include "appdatabase/SegmentCounts.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/LibraryWriteWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>
#include <thread>
#include <utility>

namespace appdatabase {

namespace {

constexpr const char* kVersionProbe = "SELECT version FROM databaseInfo";
constexpr int kBusyTimeoutMilliseconds = 20;
// Long enough for a read that gives way to notice, even on a busy machine.
constexpr int kYieldingReadTimeoutMilliseconds = 2000;
constexpr int kBusyPauseMilliseconds = 2;
constexpr const char* kRewriteSuffix = "-rewrite";
constexpr int64_t kMebibyte = 1024 * 1024;
constexpr int64_t kSmallestPageCache = 64 * kMebibyte;
// Browse lists read their rows from covering indices and the segment counts,
// few pages each: a larger cache would hold pages no list reads again, and
// the application stays under 300 MB with a library of a million presets.
constexpr int64_t kLargestPageCache = 200 * kMebibyte;
// Name the connection's owner, told of damage, and its count of reads refused
// by a lock in SQLite's per-connection client data.
constexpr const char* kDamageOwner = "sonocraft.damageOwner";
constexpr const char* kReadsRefusedByLock = "sonocraft.readsRefusedByLock";
constexpr const char* kInCurrentOrder = "sonocraft.presetsInCurrentOrder";

const juce::MemoryBlock& noKey() {
    static const juce::MemoryBlock empty;
    return empty;
}

// An empty key means a plain file: the cipher layer is left without a key.
int applyKey(sqlite3* db, const juce::MemoryBlock& withKey) {
    if (withKey.isEmpty())
        return SQLITE_OK;
    return sqlite3_key_v2(db, nullptr, withKey.getData(), static_cast<int>(withKey.getSize()));
}

int applyRekey(sqlite3* db, const juce::MemoryBlock& newKey) {
    return sqlite3_rekey_v2(db, nullptr, newKey.getSize() > 0 ? newKey.getData() : nullptr,
                            static_cast<int>(newKey.getSize()));
}

sqlite3* openFile(const std::string& filePath) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// SQLite keeps client data as a mutable pointer; requests only read it.
void publishInCurrentOrder(sqlite3* db, const PresetsInCurrentOrder* presets) {
    sqlite3_set_clientdata(db, kInCurrentOrder, const_cast<PresetsInCurrentOrder*>(presets), nullptr);
}

int probe(sqlite3* db) {
    return db == nullptr ? SQLITE_CANTOPEN : sqlite3_exec(db, kVersionProbe, nullptr, nullptr, nullptr);
}

// When a connection last waited for another's lock (millisecond counter + 1; 0: never).
std::atomic<juce::uint32> lastLockWait{0};
// Reads of this process that give way to a waiting writer, under way.
std::atomic<int> yieldingReads{0};

void noteLockWait() {
    lastLockWait.store(juce::Time::getMillisecondCounter() + 1);
}

// SQLite's own busy timeout, which also says that a connection is waiting.
int waitForLock(void*, int attempts) {
    noteLockWait();
    const int limit = yieldingReads.load() > 0 ? kYieldingReadTimeoutMilliseconds : kBusyTimeoutMilliseconds;
    if (attempts * kBusyPauseMilliseconds >= limit)
        return 0;
    sqlite3_sleep(kBusyPauseMilliseconds);
    return 1;
}

}  // namespace

DBalSqlite3::DBalSqlite3(const juce::String& path_, const juce::String& keyText, BusyRetry busyRetry_)
    : path(path_.toStdString()), key(ContentDatabaseKey::cipherKey(keyText)), busyRetry(std::move(busyRetry_)) {
    finishInterruptedRewrite();
    openWithKeys(keyText);
}

// A file still held once the first key has waited for it tells no key from
// a wrong one: the other keys are left untried, or a hold let go while one of
// them waited would have the file taken for one no key opens.
bool DBalSqlite3::openWithKeys(const juce::String& keyText) {
    if (openWithKey(key))
        return true;
    if (heldByLock)
        return false;
    if (openWithPassphraseKey(keyText))
        return true;
    return !heldByLock && openWithKey(noKey());
}

bool DBalSqlite3::openAgain(const juce::String& keyText) {
    const std::lock_guard<std::recursive_timed_mutex> replacing(connectionLock);
    releaseStatements();
    const bool readable = openWithKeys(keyText);
    renewStatements();
    return readable;
}

void DBalSqlite3::close() {
    const std::lock_guard<std::recursive_timed_mutex> replacing(connectionLock);
    releaseStatements();
    closeConnection();
    renewStatements();
}

DBalSqlite3::EndHold::EndHold(std::unique_lock<std::recursive_timed_mutex> replacing_, sqlite3_mutex* calls_)
    : replacing(std::move(replacing_)), calls(calls_) {}

DBalSqlite3::EndHold::EndHold(EndHold&& other) noexcept
    : replacing(std::move(other.replacing)), calls(std::exchange(other.calls, nullptr)) {}

DBalSqlite3::EndHold& DBalSqlite3::EndHold::operator=(EndHold&& other) noexcept {
    if (this != &other) {
        letGo();
        replacing = std::move(other.replacing);
        calls = std::exchange(other.calls, nullptr);
    }
    return *this;
}

DBalSqlite3::EndHold::~EndHold() {
    letGo();
}

void DBalSqlite3::EndHold::letGo() {
    if (calls != nullptr)
        sqlite3_mutex_leave(std::exchange(calls, nullptr));
    if (replacing.owns_lock())
        replacing.unlock();
}

// The connection's own mutex, which SQLite holds through every call on it
// (a serialized connection), keeps every thread out at once: each stops at
// the edge of its next call, none inside one. It is polled, not waited for,
// so that a call that does not end within the time is given up on.
DBalSqlite3::EndHold DBalSqlite3::holdForTheEnd(std::chrono::steady_clock::time_point until) {
    std::unique_lock<std::recursive_timed_mutex> replacing(connectionLock, until);
    if (!replacing.owns_lock())
        return {};
    sqlite3_mutex* const calls = database != nullptr ? sqlite3_db_mutex(database) : nullptr;
    if (calls == nullptr)
        return {std::move(replacing), nullptr};
    while (sqlite3_mutex_try(calls) != SQLITE_OK) {
        if (std::chrono::steady_clock::now() >= until)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EndHold hold(std::move(replacing), calls);
    if (sqlite3_get_autocommit(database) == 0)
        sqlite3_exec(database, "ROLLBACK TRANSACTION;", nullptr, nullptr, nullptr);
    if (sqlite3_txn_state(database, nullptr) == SQLITE_TXN_WRITE)
        return {};
    return hold;
}

// A file keyed by an earlier version through the passphrase derivation is
// re-keyed once, in place, so later opens skip the derivation. Should the
// re-key fail, this connection keeps the older form.
bool DBalSqlite3::openWithPassphraseKey(const juce::String& keyText) {
    juce::MemoryBlock passphrase = ContentDatabaseKey::passphraseKey(keyText);
    if (passphrase.isEmpty() || passphrase == key || !openWithKey(passphrase))
        return false;
    if (applyRekey(database, key) != SQLITE_OK)
        key.swapWith(passphrase);
    passphrase.fillWith(0);
    return true;
}

DBalSqlite3::~DBalSqlite3() {
    closeConnection();
    // An empty block has no storage to wipe (and JUCE would memset a null pointer).
    if (!key.isEmpty())
        key.fillWith(0);
}

// A file another program holds is waited for as a write waits: no key can be
// told right or wrong before its first page reads.
bool DBalSqlite3::openWithKey(const juce::MemoryBlock& withKey) {
    closeConnection();
    database = openFile(path);
    const int probed = database != nullptr && applyKey(database, withKey) == SQLITE_OK
                           ? LibraryWriteWait::waitOutLocks([this] {
                                 const int result = probe(database);
                                 if (LibraryWriteWait::isLockResult(result))
                                     noteLockWait();
                                 return result;
                             })
                           : SQLITE_CANTOPEN;
    opened = probed == SQLITE_OK;
    heldByLock = LibraryWriteWait::isLockResult(probed);
    if (opened)
        configureConnection();
    return opened;
}

void DBalSqlite3::closeConnection() {
    if (database != nullptr)
        sqlite3_close(database);
    database = nullptr;
    opened = false;
}

int64_t DBalSqlite3::pageCacheBytesFor(int64_t databaseBytes, int64_t machineMemoryBytes) {
    const int64_t largest = std::min(kLargestPageCache, std::max<int64_t>(machineMemoryBytes, 0) / 8);
    const int64_t smallest = std::min(kSmallestPageCache, largest);
    const int64_t wanted = std::max<int64_t>(databaseBytes, 0) + std::max<int64_t>(databaseBytes, 0) / 4;
    return std::clamp(wanted, smallest, largest);
}

void DBalSqlite3::noteResult(sqlite3* db, int result) {
    const int primary = result & 0xff;
    if (db == nullptr || (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB))
        return;
    if (auto* owner = static_cast<DBalSqlite3*>(sqlite3_get_clientdata(db, kDamageOwner)))
        owner->damageMet();
}

void DBalSqlite3::damageMet() {
    if (damaged.exchange(true))
        return;
    std::function<void()> listener;
    {
        const std::lock_guard<std::mutex> scoped(listenerLock);
        listener = damageListener;
    }
    if (listener)
        listener();
}

void DBalSqlite3::whenFirstDamaged(std::function<void()> listener) {
    const std::lock_guard<std::mutex> scoped(listenerLock);
    damageListener = std::move(listener);
}

void DBalSqlite3::noteReadRefusedByLock(sqlite3* db) {
    if (db == nullptr)
        return;
    if (auto* count = static_cast<std::atomic<juce::uint32>*>(sqlite3_get_clientdata(db, kReadsRefusedByLock)))
        ++*count;
}

void DBalSqlite3::readInCurrentOrder(std::shared_ptr<const PresetsInCurrentOrder> presets) {
    inCurrentOrder = std::move(presets);
    if (opened)
        publishInCurrentOrder(database, inCurrentOrder.get());
}

const PresetsInCurrentOrder* DBalSqlite3::presetsInCurrentOrder(sqlite3* db) {
    return db == nullptr ? nullptr
                         : static_cast<const PresetsInCurrentOrder*>(sqlite3_get_clientdata(db, kInCurrentOrder));
}

bool DBalSqlite3::isLockedAgainstReads() const {
    return database != nullptr && LibraryWriteWait::isLockResult(probe(database));
}

DBalSqlite3::YieldingRead::YieldingRead() {
    ++yieldingReads;
}

DBalSqlite3::YieldingRead::~YieldingRead() {
    --yieldingReads;
}

juce::uint32 DBalSqlite3::millisecondsSinceLockWait() {
    const juce::uint32 last = lastLockWait.load();
    return last == 0 ? std::numeric_limits<juce::uint32>::max() : juce::Time::getMillisecondCounter() + 1 - last;
}

void DBalSqlite3::configureConnection() {
    sqlite3_set_clientdata(database, kDamageOwner, this, nullptr);
    sqlite3_set_clientdata(database, kReadsRefusedByLock, &readsRefusedByLock, nullptr);
    publishInCurrentOrder(database, inCurrentOrder.get());
    sqlite3_busy_handler(database, waitForLock, nullptr);
    sqlite3_exec(database, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    // Pages are decrypted on every read from the file; a page cache that holds
    // the library keeps browse queries from paying that again and again. The
    // cache fills only as pages are read.
    const int64_t cacheBytes = pageCacheBytesFor(juce::File(juce::String(path)).getSize(),
                                                 juce::SystemStats::getMemorySizeInMegabytes() * kMebibyte);
    const std::string cacheSize = "PRAGMA cache_size = -" + std::to_string(cacheBytes / 1024);
    sqlite3_exec(database, cacheSize.c_str(), nullptr, nullptr, nullptr);
    // Before the statements are prepared: the artist list reads it.
    SegmentCounts::ensure(database);
}

sqlite3* DBalSqlite3::reopen(const juce::MemoryBlock& withKey) {
    const std::lock_guard<std::recursive_timed_mutex> replacing(connectionLock);
    releaseStatements();
    const bool readable = openWithKey(withKey);
    renewStatements();
    return readable ? database : nullptr;
}

sqlite3* DBalSqlite3::openEncrypted() {
    return reopen(key);
}

sqlite3* DBalSqlite3::openUnencrypted() {
    return reopen(noKey());
}

void DBalSqlite3::reopenBestEffort() {
    if (!openWithKey(key))
        openWithKey(noKey());
}

bool DBalSqlite3::ensureEncrypted() {
    const std::lock_guard<std::recursive_timed_mutex> replacing(connectionLock);
    if (openEncrypted() != nullptr)
        return true;
    releaseStatements();
    const bool rewritten = rewriteThroughCopy(noKey(), key);
    reopenBestEffort();
    renewStatements();
    return rewritten && opened;
}

bool DBalSqlite3::ensureDecrypted() {
    const std::lock_guard<std::recursive_timed_mutex> replacing(connectionLock);
    if (openUnencrypted() != nullptr)
        return true;
    releaseStatements();
    const bool rewritten = rewriteThroughCopy(key, noKey());
    reopenBestEffort();
    renewStatements();
    return rewritten && opened;
}

// Copies the readable file with the backup API into a sibling, re-keys the
// copy on its own connection (no statement of ours lives there) and swaps it
// in. The original stays untouched until the copy is complete.
bool DBalSqlite3::rewriteThroughCopy(const juce::MemoryBlock& fromKey, const juce::MemoryBlock& toKey) {
    if (!openWithKey(fromKey))
        return false;

    const juce::File original(juce::String::fromUTF8(path.c_str()));
    const juce::File copy(original.getFullPathName() + kRewriteSuffix);
    copy.deleteFile();

    bool done = copyThroughBackup(copy, fromKey, toKey);
    closeConnection();
    if (done)
        done = replaceFileAtomically(copy, original);
    if (!done)
        copy.deleteFile();
    return done;
}

// The open connection's pages go into target with the backup API (the target
// keyed like the source), then the target gets toKey.
bool DBalSqlite3::copyThroughBackup(const juce::File& target, const juce::MemoryBlock& fromKey,
                                    const juce::MemoryBlock& toKey) {
    bool done = false;
    if (sqlite3* copy = openFile(target.getFullPathName().toStdString())) {
        if (applyKey(copy, fromKey) == SQLITE_OK) {
            if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", database, "main")) {
                const int stepResult = sqlite3_backup_step(backup, -1);
                done = sqlite3_backup_finish(backup) == SQLITE_OK && stepResult == SQLITE_DONE;
            }
        }
        done = done && (fromKey == toKey || applyRekey(copy, toKey) == SQLITE_OK);
        done = sqlite3_close(copy) == SQLITE_OK && done;
    }
    return done;
}

bool DBalSqlite3::backupTo(const juce::File& target) {
    const std::lock_guard<std::recursive_timed_mutex> replacing(connectionLock);
    const juce::File original(juce::String::fromUTF8(path.c_str()));
    if (target == original || database == nullptr || !ensureEncrypted())
        return false;
    target.deleteFile();
    const bool done = copyThroughBackup(target, key, key);
    if (!done)
        target.deleteFile();
    return done;
}

// A rewrite that stopped before its swap left the copy beside the intact
// original: the copy goes. The swap of earlier versions deleted the original
// before renaming the finished copy; a process that died between the two left
// only the copy, which then holds everything and is put back in place.
void DBalSqlite3::finishInterruptedRewrite() {
    const juce::File original(juce::String::fromUTF8(path.c_str()));
    const juce::File copy(original.getFullPathName() + kRewriteSuffix);
    if (!copy.existsAsFile())
        return;
    if (original.exists())
        copy.deleteFile();
    else
        replaceFileAtomically(copy, original);
}

bool DBalSqlite3::exec(const char* sql) {
    if (sql == nullptr || *sql == '\0')
        return true;
    const int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    noteResult(database, result);
    return result == SQLITE_OK;
}

int DBalSqlite3::execTransactionStatement(const char* sql) {
    if (!LibraryWriteWait::isUnderWay())
        return busyRetry.exec(database, sql);
    return LibraryWriteWait::waitOutLocks(
        [this, sql] { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); });
}

int DBalSqlite3::beginTransaction() {
    return execTransactionStatement("BEGIN TRANSACTION;");
}

int DBalSqlite3::beginExclusiveTransaction() {
    return execTransactionStatement("BEGIN EXCLUSIVE TRANSACTION;");
}

int DBalSqlite3::commitTransaction() {
    const int result = execTransactionStatement("COMMIT TRANSACTION;");
    noteResult(database, result);
    if (result != SQLITE_OK && sqlite3_get_autocommit(database) == 0)
        rollbackTransaction();
    return result;
}

int DBalSqlite3::rollbackTransaction() {
    return busyRetry.exec(database, "ROLLBACK TRANSACTION;");
}

}  // namespace appdatabase
