// The encrypted SQLite build: a keyed database is unreadable without its key.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The file is removed before the test as well as after it: a database left by a run that was
// killed would still hold table t, and CREATE TABLE would fail on it.
struct TempFile {
    std::string path = ::testing::TempDir() + "sonocraft_cipher_smoke.sqlite3";
    TempFile() { std::remove(path.c_str()); }
    ~TempFile() { std::remove(path.c_str()); }
};

// The key goes in straight after opening, before any statement needs the pages. A wrong key is
// accepted here just like the right one and shows only when a first statement reads the file. The
// caller closes the handle.
sqlite3* openWithKey(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    EXPECT_EQ(SQLITE_OK, sqlite3_key_v2(db, nullptr, key.data(), static_cast<int>(key.size())));
    return db;
}

}  // namespace

TEST(SqliteCipher, KeyedDatabaseNeedsItsKey) {
    TempFile file;
    {
        sqlite3* db = openWithKey(file.path, "secret");
        ASSERT_EQ(SQLITE_OK,
                  sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (42);", nullptr, nullptr, nullptr));
        sqlite3_close(db);
    }

    std::ifstream raw(file.path, std::ios::binary);
    std::string header(16, '\0');
    raw.read(header.data(), 16);
    // The explicit length of 16 keeps the closing null in the expected text: 15 characters and the
    // null are what an unencrypted database starts with.
    EXPECT_NE(std::string("SQLite format 3\0", 16), header);

    {
        sqlite3* db = openWithKey(file.path, "wrong");
        EXPECT_EQ(SQLITE_NOTADB, sqlite3_exec(db, "SELECT x FROM t", nullptr, nullptr, nullptr));
        sqlite3_close(db);
    }
    {
        sqlite3* db = openWithKey(file.path, "secret");
        int value = 0;
        auto readFirst = [](void* out, int, char** row, char**) {
            *static_cast<int*>(out) = std::stoi(row[0]);
            return 0;
        };
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, "SELECT x FROM t", readFirst, &value, nullptr));
        EXPECT_EQ(42, value);
        sqlite3_close(db);
    }
}

TEST(SqliteCipher, ForeignKeysAreOnByDefault) {
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(":memory:", &db));
    int enabled = -1;
    auto readFirst = [](void* out, int, char** row, char**) {
        *static_cast<int*>(out) = std::stoi(row[0]);
        return 0;
    };
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, "PRAGMA foreign_keys", readFirst, &enabled, nullptr));
    EXPECT_EQ(1, enabled);
    sqlite3_close(db);
}
