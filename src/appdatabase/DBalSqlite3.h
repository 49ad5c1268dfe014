#pragma once

#include "appdatabase/BusyRetry.h"
#include "appdatabase/PresetsInCurrentOrder.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_mutex;

namespace appdatabase {

// The one connection to the content database file: keyed open with a fallback
// for plain files, encrypt/decrypt, plain execution and transactions. The
// request layer (DBalQueries) derives from it so one object holds the
// connection and every statement.
class DBalSqlite3 {
public:
    static constexpr const char* kDatabaseBaseName = "database";
    static constexpr const char* kDatabaseVersionSuffix = "V1";
    static constexpr const char* kDatabaseExtension = "sqlite3";
    static constexpr const char* kSegmentPrefix = "dbsegmenta";
    static constexpr const char* kBackupName = "backup";

    // key: the page-encryption key text (see ContentDatabaseKey::cipherKey).
    DBalSqlite3(const juce::String& path, const juce::String& key, BusyRetry busyRetry = {});
    virtual ~DBalSqlite3();

    DBalSqlite3(const DBalSqlite3&) = delete;
    DBalSqlite3& operator=(const DBalSqlite3&) = delete;

    // Bytes of page cache for a database file of databaseBytes on a machine
    // with machineMemoryBytes: the whole file and a quarter for growth, at
    // least 64 MiB (a library downloaded after opening), at most an eighth of
    // the memory and never more than 200 MiB.
    static int64_t pageCacheBytesFor(int64_t databaseBytes, int64_t machineMemoryBytes);

    sqlite3* getDatabase() const { return database; }
    bool isOpened() const { return opened; }
    // The last open failed only because another connection held the file
    // locked for longer than an open waits (LibraryWriteWait).
    bool wasHeldByLock() const { return heldByLock; }
    // Opens the file again as the constructor does (the key, an older
    // version's key, no key), e.g. once another program let go of it; every
    // prepared statement is renewed. Whether it opened.
    bool openAgain(const juce::String& keyText);
    // Closes the file: every request fails from then on, as on a file that
    // did not open.
    void close();

    // The connection taken from every other thread, for an end of the
    // process that cannot wait for them to stop: a call on it under way on
    // another thread ends first, every later one waits while the hold lives,
    // and a transaction left open is rolled back, so the file holds what was
    // last committed, with no journal beside it. On a closed connection it
    // holds nothing but keeps it from being opened again. Let go on the
    // thread that took it.
    class EndHold {
    public:
        EndHold() = default;
        EndHold(EndHold&& other) noexcept;
        EndHold& operator=(EndHold&& other) noexcept;
        ~EndHold();
        EndHold(const EndHold&) = delete;
        EndHold& operator=(const EndHold&) = delete;

        // Taken, as opposed to given up on.
        explicit operator bool() const { return replacing.owns_lock(); }

    private:
        friend class DBalSqlite3;
        EndHold(std::unique_lock<std::recursive_timed_mutex> replacing, sqlite3_mutex* calls);
        void letGo();

        std::unique_lock<std::recursive_timed_mutex> replacing;
        sqlite3_mutex* calls = nullptr;
    };
    // Empty when the connection could not be taken by `until`: a call of
    // another thread did not end, or a transaction left open could not be
    // rolled back. Any thread.
    EndHold holdForTheEnd(std::chrono::steady_clock::time_point until);
    // True once a request on this connection found the file damaged
    // (SQLITE_CORRUPT or SQLITE_NOTADB); stays true until the object goes.
    bool isDamaged() const { return damaged.load(); }
    // Called once, on the thread of the request, when a request on this
    // connection first finds the file damaged; damage met before it is set
    // calls nothing. Any thread.
    void whenFirstDamaged(std::function<void()> listener);
    // Every request passes its result codes here; damage is noted for the
    // object that owns the connection. Any thread.
    static void noteResult(sqlite3* db, int result);
    // A read of rows cut short because another connection held the file
    // locked; counted for the object that owns the connection. Any thread.
    static void noteReadRefusedByLock(sqlite3* db);
    // How many reads of rows were cut short so since the object was made.
    juce::uint32 getReadsRefusedByLock() const { return readsRefusedByLock.load(); }
    // Whether another connection holds the file locked against reads right
    // now; answers at once, without waiting for the lock.
    bool isLockedAgainstReads() const;
    // Milliseconds since a connection of this process last waited for
    // another's lock on its file (a writer held back by a reader, mostly);
    // a long read of the same file in the background gives way while this is
    // short. Any thread.
    static juce::uint32 millisecondsSinceLockWait();
    // Marks a long read of this process, on a connection of its own, that
    // gives way to a waiting writer: while one is under way a connection
    // waits for a lock long enough for that read to end. Any thread.
    class YieldingRead {
    public:
        YieldingRead();
        ~YieldingRead();
        YieldingRead(const YieldingRead&) = delete;
        YieldingRead& operator=(const YieldingRead&) = delete;
    };
    const BusyRetry& getBusyRetry() const { return busyRetry; }

    // The presets every request reads in this build's order in place of
    // their stored data (null: as stored), on this connection and on those
    // it is opened again as. Set before other threads use the connection.
    void readInCurrentOrder(std::shared_ptr<const PresetsInCurrentOrder> presets);
    // What the connection's owner gave for it; null when none. Any thread.
    static const PresetsInCurrentOrder* presetsInCurrentOrder(sqlite3* db);

    // Reopen the file with the key (or with no key); the handle when it reads, else null.
    sqlite3* openEncrypted();
    sqlite3* openUnencrypted();

    // Make the file encrypted (or plain). The file is rewritten through a copy
    // and swapped in; the connection and every prepared statement are renewed.
    bool ensureEncrypted();
    bool ensureDecrypted();
    // An encrypted copy of the database at target through the backup API: the
    // live file is only read (and encrypted first when it is plain). False
    // for the database's own path.
    bool backupTo(const juce::File& target);

    // True at once for null or empty text; otherwise whether the one-shot execute answered OK.
    bool exec(const char* sql);

    // BEGIN / COMMIT with the bounded busy retry, or inside a wait for the
    // library (LibraryWriteWait) with what it has left, as every other
    // statement of that work (a rollback waits for no other program). A
    // commit that fails rolls the transaction back, so no transaction stays
    // open after a failure.
    int beginTransaction();
    // Takes the library for this connection alone at once, where another
    // program's hold is met before anything is written, a reader's too.
    int beginExclusiveTransaction();
    int commitTransaction();
    int rollbackTransaction();

protected:
    // The request layer finalises its statements before the connection closes
    // and prepares them on the new connection at their next use.
    virtual void releaseStatements() {}
    virtual void renewStatements() {}

private:
    bool openWithKeys(const juce::String& keyText);
    bool openWithKey(const juce::MemoryBlock& withKey);
    bool openWithPassphraseKey(const juce::String& keyText);
    void closeConnection();
    void configureConnection();
    bool copyThroughBackup(const juce::File& target, const juce::MemoryBlock& fromKey, const juce::MemoryBlock& toKey);
    bool rewriteThroughCopy(const juce::MemoryBlock& fromKey, const juce::MemoryBlock& toKey);
    void finishInterruptedRewrite();
    sqlite3* reopen(const juce::MemoryBlock& withKey);
    void reopenBestEffort();
    int execTransactionStatement(const char* sql);
    void damageMet();

    // Taken by every call that closes the connection or opens it again, and
    // by an end's hold: `database` changes only under it.
    std::recursive_timed_mutex connectionLock;
    sqlite3* database = nullptr;
    bool opened = false;
    bool heldByLock = false;
    std::string path;
    juce::MemoryBlock key;
    BusyRetry busyRetry;
    std::atomic<bool> damaged{false};
    std::mutex listenerLock;
    std::function<void()> damageListener;  // guarded by listenerLock
    std::atomic<juce::uint32> readsRefusedByLock{0};
    std::shared_ptr<const PresetsInCurrentOrder> inCurrentOrder;
};

}  // namespace appdatabase
