// Keyed open with plain fallback, encrypt/decrypt through a copy, plain
// execution and transactions with the bounded busy retry.
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "appdatabase/DBalSqlite3.h"
#include "contentdb/ContentDbFiles.h"

#include "JucePrinters.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <utility>

namespace {

using appdatabase::BusyRetry;
using appdatabase::DBal;
using appdatabase::DBalSqlite3;
using contentdb::ContentDbFiles;

// Not 64 hex digits, so it keys the cipher as a passphrase; the key table further down maps it to
// itself.
const juce::String kKey = "test-key-0123456789abcdef";
// An unencrypted SQLite file begins with this text, while an encrypted one hides it, so the first
// bytes on disk tell the two states apart without opening the file.
const juce::String kPlainHeader = "SQLite format 3";

// The first column of the first row a statement reads as a number; -1 when none.
int readNumber(sqlite3* db, const char* sql) {
    // Stays -1 when the statement fails or gives no row, which keeps an unreadable table apart
    // from an empty one, whose count is 0.
    int number = -1;
    sqlite3_exec(
        db, sql,
        [](void* out, int, char** row, char**) {
            *static_cast<int*>(out) = std::atoi(row[0]);
            return 0;
        },
        &number, nullptr);
    return number;
}

// Doubles as a check that the connection can read: 0 means an empty artist table, -1 that the
// query failed, as it does under a wrong key.
int countArtists(sqlite3* db) {
    return readNumber(db, "SELECT COUNT(*) FROM artist");
}

TEST(DBalSqlite3, PageCacheHoldsTheLibraryWithinBounds) {
    constexpr int64_t MiB = 1024 * 1024;
    constexpr int64_t GiB = 1024 * MiB;
    struct Case {
        int64_t database;
        int64_t memory;
        int64_t cache;
    };
    // The cache is the file size plus a quarter, held between 64 and 200 MiB, and then capped at
    // an eighth of the memory. For 67 MiB that is 67 + 16.75 = 83.75 MiB. With 256 MiB of memory
    // the cap of 32 MiB wins over the floor, so the cap has to be applied last.
    const Case cases[] = {
        {0, 16 * GiB, 64 * MiB},                      // a new, empty library still gets room to grow
        {700 * 1024, 16 * GiB, 64 * MiB},             //
        {67 * MiB, 16 * GiB, 83 * MiB + 768 * 1024},  // the whole file and a quarter
        {160 * MiB, 16 * GiB, 200 * MiB},             //
        {698 * MiB, 16 * GiB, 200 * MiB},             // the ceiling
        {698 * MiB, 1 * GiB, 128 * MiB},              // an eighth of a small machine
        {67 * MiB, 256 * MiB, 32 * MiB},              // below the usual floor on a tiny one
        {-1, -1, 0},                                  // unknown sizes
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cache, DBalSqlite3::pageCacheBytesFor(c.database, c.memory)) << c.database << " " << c.memory;
}

TEST(DBalSqlite3, ConnectionTakesThePageCacheForItsFile) {
    contentdb::ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    DBalSqlite3 db(files.path(), {});
    ASSERT_TRUE(db.isOpened());
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db.getDatabase(), "PRAGMA cache_size", -1, &statement, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(statement));
    // The int64_t factor makes the product 64-bit; in 32-bit arithmetic a memory of 2 GiB or more
    // would overflow.
    const int64_t memory = juce::SystemStats::getMemorySizeInMegabytes() * int64_t{1024 * 1024};
    // SQLite reads a negative cache_size as an amount in KiB and a positive one as a number of
    // pages. A cache of 64 MiB therefore reads back as -65536.
    EXPECT_EQ(-DBalSqlite3::pageCacheBytesFor(files.getFile().getSize(), memory) / 1024,
              sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
}

// The open reads the schema inside one read of its own: it must end that read
// and set what only takes outside a transaction, or another program's write
// would wait on this idle connection.
TEST(DBalSqlite3, OpenEndsItsReadAndKeepsItsSettings) {
    contentdb::ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    DBalSqlite3 db(files.path(), {});
    ASSERT_TRUE(db.isOpened());
    // Autocommit is nonzero only while no transaction is open, so this shows that the read begun
    // by the open has ended.
    EXPECT_NE(0, sqlite3_get_autocommit(db.getDatabase()));
    // SQLite ignores a change of foreign_keys inside a transaction, so reading back 1 shows it was
    // set outside one. A temp_store of 2 keeps temporary tables in memory.
    const std::pair<const char*, int> settings[] = {{"PRAGMA foreign_keys", 1}, {"PRAGMA temp_store", 2}};
    for (const auto& [pragma, value] : settings)
        EXPECT_EQ(value, readNumber(db.getDatabase(), pragma)) << pragma;
    // This connection sets no busy timeout, so a lock still held by the first one would fail the
    // insert at once with SQLITE_BUSY instead of delaying it.
    sqlite3* other = nullptr;
    sqlite3_open_v2(files.path().toRawUTF8(), &other, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(SQLITE_OK,
              sqlite3_exec(other, "INSERT INTO artist (creatorId) VALUES ('other')", nullptr, nullptr, nullptr));
    sqlite3_close(other);
    EXPECT_EQ(1, countArtists(db.getDatabase()));
}

// A key given for a plain file does not encrypt it: the open falls back to reading it as it is,
// and the header is still plain after a write. Only ensureEncrypted, tested further down, rewrites
// it.
TEST(DBalSqlite3, PlainFileOpensThroughTheFallback) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_TRUE(db.isOpened());
    EXPECT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('a')"));
    EXPECT_EQ(1, countArtists(db.getDatabase()));
    EXPECT_TRUE(files.header().startsWith(kPlainHeader));
}

TEST(DBalSqlite3, EncryptedFileOpensWithItsKeyAndIsNotPlainOnDisk) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema(kKey));
    EXPECT_FALSE(files.header().startsWith(kPlainHeader));
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_TRUE(db.isOpened());
    // A count of 0 rather than -1 is the proof that the table was really decrypted and read.
    EXPECT_EQ(0, countArtists(db.getDatabase()));
}

// A raw sqlite connection keyed with exactly these bytes: whether it reads the file.
bool readsWith(const juce::File& file, const juce::MemoryBlock& cipherKey) {
    sqlite3* db = nullptr;
    sqlite3_open(file.getFullPathName().toRawUTF8(), &db);
    sqlite3_key_v2(db, nullptr, cipherKey.getData(), static_cast<int>(cipherKey.getSize()));
    // Expects a file with exactly one artist. SQLite reports a wrong key only at the first read,
    // so the query decides and not the result of the keying call; a failed query gives -1 and so
    // false.
    const bool reads = countArtists(db) == 1;
    sqlite3_close(db);
    return reads;
}

TEST(DBalSqlite3, WholeHexKeysKeyTheCipherDirectlyAndOtherTextsArePassphrases) {
    using appdatabase::ContentDatabaseKey;
    const juce::String hex64 = ContentDatabaseKey::deriveDefault();
    ASSERT_EQ(64, hex64.length());
    // Exactly 64 hex digits get the "raw:" prefix, with their case kept. One digit fewer, or a "g"
    // in the last place, makes the text a passphrase that goes through unchanged.
    const struct {
        juce::String text;
        juce::String cipherKey;
    } cases[] = {
        {hex64, "raw:" + hex64},
        {hex64.toUpperCase(), "raw:" + hex64.toUpperCase()},
        {hex64.dropLastCharacters(1), hex64.dropLastCharacters(1)},
        {hex64.dropLastCharacters(1) + "g", hex64.dropLastCharacters(1) + "g"},
        {kKey, kKey},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentDatabaseKey::cipherKey(c.text).toString(), c.cipherKey) << c.text;
}

// Files of earlier versions were keyed through the passphrase derivation: the
// first open re-keys them, so every later open skips the derivation.
TEST(DBalSqlite3, FileKeyedThroughThePassphraseIsRekeyedForTheDirectKey) {
    using appdatabase::ContentDatabaseKey;
    const juce::String key = ContentDatabaseKey::deriveDefault();
    ContentDbFiles files;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(files.path().toRawUTF8(), &db));
        const juce::MemoryBlock passphrase = ContentDatabaseKey::passphraseKey(key);
        // The key has to be set before the first statement touches the file, or the tables below
        // would be written unencrypted.
        ASSERT_EQ(SQLITE_OK, sqlite3_key_v2(db, nullptr, passphrase.getData(), static_cast<int>(passphrase.getSize())));
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(db,
                                          "CREATE TABLE databaseInfo (version INTEGER); INSERT INTO databaseInfo "
                                          "VALUES (1); CREATE TABLE artist (creatorId TEXT); INSERT INTO artist "
                                          "VALUES ('a');",
                                          nullptr, nullptr, nullptr));
        sqlite3_close(db);
    }
    // Makes sure the file starts out under the passphrase key; otherwise the checks after the open
    // would prove nothing about re-keying.
    ASSERT_TRUE(readsWith(files.getFile(), ContentDatabaseKey::passphraseKey(key)));
    {
        // The scope closes this connection before the file is examined through raw ones.
        DBalSqlite3 db(files.path(), key);
        ASSERT_TRUE(db.isOpened());
        EXPECT_EQ(1, countArtists(db.getDatabase()));
    }
    EXPECT_FALSE(files.header().startsWith(kPlainHeader));
    EXPECT_TRUE(readsWith(files.getFile(), ContentDatabaseKey::cipherKey(key)));
    // The old key must stop working: together with the line above, this shows that the file itself
    // was rewritten and not merely opened through a second attempt.
    EXPECT_FALSE(readsWith(files.getFile(), ContentDatabaseKey::passphraseKey(key)));
    DBalSqlite3 again(files.path(), key);
    EXPECT_TRUE(again.isOpened());
}

TEST(DBalSqlite3, WrongKeyDoesNotOpen) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema(kKey));
    DBalSqlite3 db(files.path(), "another key");
    EXPECT_FALSE(db.isOpened());
    EXPECT_NE(nullptr, db.getDatabase());  // the connection stays, unusable
}

// No schema is created here. Opening makes the file, yet isOpened stays false, so the existence of
// the file says nothing about a usable database.
TEST(DBalSqlite3, MissingFileIsCreatedButNotOpened) {
    ContentDbFiles files;
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_FALSE(db.isOpened());
    EXPECT_TRUE(files.getFile().existsAsFile());
}

// The database has no schema and does not count as opened, yet null and empty statements still
// answer true, while a statement that SQLite refuses answers false.
TEST(DBalSqlite3, EmptyExecAnswersTrue) {
    ContentDbFiles files;
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_TRUE(db.exec(nullptr));
    EXPECT_TRUE(db.exec(""));
    EXPECT_FALSE(db.exec("SELECT * FROM noSuchTable"));
}

TEST(DBalSqlite3, EnsureEncryptedRewritesAPlainFile) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    DBalSqlite3 db(files.path(), kKey);
    ASSERT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('a')"));

    EXPECT_TRUE(db.ensureEncrypted());
    EXPECT_FALSE(files.header().startsWith(kPlainHeader));
    EXPECT_TRUE(db.isOpened());
    EXPECT_EQ(1, countArtists(db.getDatabase()));
    // Once the file is encrypted, the plain way of opening it must fail and the keyed one succeed.
    // The count afterwards shows that the object still has a working connection after both
    // attempts.
    EXPECT_EQ(nullptr, db.openUnencrypted());
    EXPECT_NE(nullptr, db.openEncrypted());
    EXPECT_EQ(1, countArtists(db.getDatabase()));
    EXPECT_FALSE(files.getFile().getSiblingFile(files.getFile().getFileName() + "-rewrite").exists());
}

// The state a process left when it died inside the swap of the older rewrite
// (original deleted, finished copy not yet renamed), and the state one leaves
// that dies before the swap (both there).
TEST(DBalSqlite3, NextOpenFinishesAnInterruptedRewrite) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    // The name has to match the one the rewrite gives its copy, the file name plus "-rewrite", or
    // the next open would not find it.
    const juce::File copy = files.getFile().getSiblingFile(files.getFile().getFileName() + "-rewrite");
    {
        DBalSqlite3 db(files.path(), kKey);
        ASSERT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('a')"));
    }
    // Only the copy is left now, as after a process that died between the delete and the rename.
    // The open must move it back, with its one artist, instead of creating an empty database.
    ASSERT_TRUE(files.getFile().moveFileTo(copy));
    {
        DBalSqlite3 db(files.path(), kKey);
        ASSERT_TRUE(db.isOpened());
        EXPECT_EQ(1, countArtists(db.getDatabase()));
    }
    EXPECT_FALSE(copy.exists());

    // Now both files exist and the copy is unusable. The original has to win and the copy has to
    // go, since taking the copy would lose the artist.
    ASSERT_TRUE(copy.replaceWithText("half a copy"));
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_EQ(1, countArtists(db.getDatabase()));
    EXPECT_FALSE(copy.exists());
}

TEST(DBalSqlite3, EnsureEncryptedLeavesAnEncryptedFileAlone) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema(kKey));
    juce::MemoryBlock before;
    ASSERT_TRUE(files.getFile().loadFileAsData(before));
    {
        // The connection is closed before the file is read again, so the comparison sees the final
        // bytes. Equal bytes show that no rewrite took place, as a new encryption would change
        // them.
        DBalSqlite3 db(files.path(), kKey);
        EXPECT_TRUE(db.ensureEncrypted());
    }
    juce::MemoryBlock after;
    ASSERT_TRUE(files.getFile().loadFileAsData(after));
    EXPECT_EQ(before, after);
}

TEST(DBalSqlite3, EnsureDecryptedOnPlainFileAnswersAtOnce) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_TRUE(db.ensureDecrypted());
    EXPECT_TRUE(files.header().startsWith(kPlainHeader));
}

TEST(DBalSqlite3, EnsureDecryptedRewritesAnEncryptedFile) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema(kKey));
    DBalSqlite3 db(files.path(), kKey);
    ASSERT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('a')"));
    EXPECT_TRUE(db.ensureDecrypted());
    EXPECT_TRUE(files.header().startsWith(kPlainHeader));
    EXPECT_EQ(1, countArtists(db.getDatabase()));
    DBalSqlite3 reopened(files.path(), "");
    EXPECT_TRUE(reopened.isOpened());
}

TEST(DBalSqlite3, EnsureEncryptedFailsOnAFileThatIsNoDatabase) {
    ContentDbFiles files;
    // 400 times 15 characters make 6000 bytes, so SQLite cannot take the file for an empty, new
    // database. Opening and both conversions must then report failure.
    ASSERT_TRUE(files.getFile().replaceWithText(juce::String::repeatedString("not a database ", 400)));
    DBalSqlite3 db(files.path(), kKey);
    EXPECT_FALSE(db.isOpened());
    EXPECT_FALSE(db.ensureEncrypted());
    EXPECT_FALSE(db.ensureDecrypted());
}

TEST(DBalSqlite3, RequestsKeepWorkingAfterTheFileIsReKeyed) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    DBal db(files.path(), kKey);
    // Prepares one request before the file is re-keyed. Prepared statements belong to the
    // connection they were made on, so both conversions must leave the requests ready for
    // whichever connection is in use afterwards.
    ASSERT_TRUE(db.updateArtistImage.ensurePrepared());
    ASSERT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('a')"));

    ASSERT_TRUE(db.ensureEncrypted());
    EXPECT_TRUE(db.getUnpreparedRequests().isEmpty());
    EXPECT_TRUE(db.updateArtistImage.execute("a", "a.png"));
    juce::StringArray artists;
    EXPECT_TRUE(db.getArtistsWhoOnlyCreatedSonocraftsForProductsWithID.execute(artists, 1));

    ASSERT_TRUE(db.ensureDecrypted());
    EXPECT_TRUE(db.getUnpreparedRequests().isEmpty());
    EXPECT_TRUE(db.updateArtistImage.execute("a", "b.png"));
}

// Another connection reads inside a transaction, so our commit finds the file
// busy; the retry's pause is where the test lets the reader finish, so no
// test waits on a clock.
struct Reader {
    sqlite3* connection = nullptr;
    explicit Reader(const juce::String& path) {
        sqlite3_open_v2(path.toRawUTF8(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        // BEGIN alone takes no lock; the SELECT takes the shared one, which lets another
        // connection write but keeps it from committing.
        sqlite3_exec(connection, "BEGIN; SELECT COUNT(*) FROM artist;", nullptr, nullptr, nullptr);
    }
    void finish() { sqlite3_exec(connection, "COMMIT;", nullptr, nullptr, nullptr); }
    // Closing rolls back a transaction that is still open, so a test that ends early leaves no
    // lock behind.
    ~Reader() { sqlite3_close(connection); }
};

TEST(DBalSqlite3, CommitRetriesWhileTheFileIsBusyAndSucceedsOnceReleased) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    Reader reader(files.path());
    int pauses = 0;
    // The third pause ends the reader's transaction. Three commits fail, each followed by a pause,
    // and the fourth succeeds, well within the limit of ten.
    DBalSqlite3 db(files.path(), kKey, BusyRetry(10, [&] {
                       if (++pauses == 3)
                           reader.finish();
                   }));
    ASSERT_EQ(SQLITE_OK, db.beginTransaction());
    ASSERT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('mine')"));
    EXPECT_EQ(SQLITE_OK, db.commitTransaction());
    EXPECT_EQ(3, pauses);
    EXPECT_EQ(1, countArtists(db.getDatabase()));
}

TEST(DBalSqlite3, BusyRetryGivesUpAfterItsLimitAndRollsBack) {
    ContentDbFiles files;
    ASSERT_TRUE(files.createSchema({}));
    int pauses = 0;
    DBalSqlite3 db(files.path(), kKey, BusyRetry(4, [&] { ++pauses; }));
    ASSERT_EQ(SQLITE_OK, db.beginTransaction());
    ASSERT_TRUE(db.exec("INSERT INTO artist (creatorId) VALUES ('mine')"));
    // The reader starts after the insert, because a pending write still admits readers until it
    // commits. It stays open through the commit, so no attempt can succeed.
    Reader reader(files.path());

    EXPECT_EQ(SQLITE_BUSY, db.commitTransaction());
    EXPECT_EQ(3, pauses);                                    // four attempts, a pause between each
    EXPECT_NE(0, sqlite3_get_autocommit(db.getDatabase()));  // no transaction left open
    reader.finish();
    // The insert is gone, so giving up undid the whole transaction instead of leaving it pending
    // for a later commit.
    EXPECT_EQ(0, countArtists(db.getDatabase()));
}

}  // namespace
