/*
 * Enlarges an SQLite preset library by copying its shipped presets until it holds the wanted
 * number, and counts the presets in a keyed file. Growing measures the library, drops the indices,
 * triggers and count tables of the preset table, and inserts new artists and copies, all in one
 * transaction. Only after the commit are the counts and indices built again. The SQL helpers
 * report failure through their result: false, -1 or a list that ends early.
 */
#include "contentdb/LibraryGrowth.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "appdatabase/SegmentCounts.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace contentdb {

namespace {

bool run(sqlite3* database, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "library growth: %s\n  in %s\n", error != nullptr ? error : "?", sql.substr(0, 160).c_str());
    // The message is allocated by sqlite3_exec and belongs to the caller. sqlite3_free accepts
    // null, so a failure without a message needs no extra check.
    sqlite3_free(error);
    return false;
}

long long single(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    // -1 stands for a failed statement as well as for no row. heldPresets hands it on as its own
    // failure answer, and grow refuses a shipped count below one.
    long long value = -1;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    // Reached on every path; after a failed prepare the statement is null, which sqlite3_finalize
    // accepts.
    sqlite3_finalize(statement);
    return value;
}

// The whole list is read and the statement finalized before returning, so nothing is still reading
// sqlite_master when grow drops the objects named in it.
std::vector<std::string> texts(sqlite3* database, const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return values;
}

// The preset columns a copy takes over from its original as they are.
constexpr const char* kCopiedColumns =
    "effectId, productId, modelId, sonocraftEffectName, description, youtubeId, videoHeadline, videoDescription, "
    "soundcloudId, soundcloudType, segment, data, isFeatured, readPermission, created, updated";

}  // namespace

long long LibraryGrowth::heldPresets(const juce::File& databaseFile, const juce::String& key) {
    if (!databaseFile.existsAsFile())
        return -1;
    const auto cipherKey = appdatabase::ContentDatabaseKey::cipherKey(key);
    sqlite3* database = nullptr;
    // Stays -1 unless opening, keying and counting all succeed. Setting a key does not test it: a
    // wrong one only shows when the count reads the first page.
    long long held = -1;
    if (sqlite3_open_v2(databaseFile.getFullPathName().toRawUTF8(), &database, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_key_v2(database, nullptr, cipherKey.getData(), static_cast<int>(cipherKey.getSize())) == SQLITE_OK)
        held = single(database, "SELECT count(*) FROM sonocraft");
    // Also needed after a failed open, since SQLite usually hands out a handle even then.
    sqlite3_close(database);
    return held;
}

bool LibraryGrowth::grow(const juce::File& databaseFile, const juce::String& key) const {
    appdatabase::DBal db(databaseFile.getFullPathName(), key);
    sqlite3* database = db.getDatabase();
    if (!db.isOpened()) {
        std::fprintf(stderr, "library growth: %s does not open\n", databaseFile.getFullPathName().toRawUTF8());
        return false;
    }
    const long long held = single(database, "SELECT count(*) FROM sonocraft");
    const long long shipped = single(database, "SELECT count(*) FROM sonocraft WHERE isUser=0");
    const long long added = presets - held;
    // A library already at or above the target counts as success and gets no copies, so growing
    // the same file twice to one size adds nothing the second time.
    if (added <= 0)
        return true;
    // Both numbers are divisors in the insert below: the shipped count picks the original, the
    // artist count picks the creator.
    if (shipped <= 0 || artists < 1) {
        std::fprintf(stderr, "library growth: no presets to copy\n");
        return false;
    }

    // The copies are appended without indices or counts, which are then
    // built once from the whole table: far quicker than keeping them current
    // row by row, and the same result.
    if (!run(database, "PRAGMA cache_size = -262144") || !run(database, "BEGIN"))
        return false;
    // Indices without SQL text are the ones SQLite makes itself for UNIQUE and PRIMARY KEY
    // constraints. They cannot be dropped, so the query leaves them out.
    for (const auto& index : texts(database,
                                   "SELECT name FROM sqlite_master WHERE type='index' AND "
                                   "tbl_name='sonocraft' AND sql IS NOT NULL"))
        if (!run(database, "DROP INDEX \"" + index + "\""))
            return false;
    for (const auto& trigger :
         texts(database, "SELECT name FROM sqlite_master WHERE type='trigger' AND tbl_name='sonocraft'"))
        if (!run(database, "DROP TRIGGER \"" + trigger + "\""))
            return false;
    for (const char* table : {appdatabase::SegmentCounts::kArtistTable, appdatabase::SegmentCounts::kProductTable,
                              appdatabase::SegmentCounts::kCreatorProductTable})
        if (!run(database, std::string("DROP TABLE IF EXISTS ") + table))
            return false;

    const std::string artistCount = std::to_string(artists);
    const std::string shippedCount = std::to_string(shipped);
    // The copies are numbered on from the held count: with 300 held and a target of 100000, i runs
    // from 301 to 100000 and adds 99700 rows.
    const std::string first = std::to_string(held + 1);
    const std::string last = std::to_string(presets);
    const std::string userEvery = std::to_string(kUserPresetEvery);
    const std::string favoriteEvery = std::to_string(kFavoriteEvery);
    // The originals are numbered from 0 in a temporary table first, so the insert does not read
    // rows it is adding. With 300 shipped presets and 1500 artists, i = 1001 copies original 101
    // as 'grown-1001' for artist 761, because 1001 * 2654435761 leaves 761 modulo 1500; i = 1050
    // is divisible by 50 and becomes a preset of 'local' with a 32-digit hexadecimal id. Artists
    // left by an earlier growth are kept by OR IGNORE. The && chain reaches COMMIT only when every
    // statement before it succeeded.
    const bool grown =
        run(database,
            std::string("CREATE TEMP TABLE original AS SELECT row_number() OVER (ORDER BY rowid) - 1 AS k, ") +
                kCopiedColumns + ", name FROM sonocraft WHERE isUser=0") &&
        run(database,
            "INSERT OR IGNORE INTO artist (creatorId, name, description, canBeEdited) "
            "WITH RECURSIVE a(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM a WHERE i + 1 < " +
                artistCount + ") SELECT '" + kArtistIdPrefix +
                "' || i, 'Artist ' || printf('%05d', i), 'An artist of the grown library.', 1 FROM a") &&
        run(database, std::string("INSERT INTO sonocraft (id, creatorId, name, isUser, isFavorite, ") + kCopiedColumns +
                          ") WITH RECURSIVE n(i) AS (SELECT " + first + " UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          last + ") SELECT CASE WHEN i % " + userEvery +
                          " = 0 THEN printf('%032x', i) ELSE 'grown-' || i END, "
                          "CASE WHEN i % " +
                          userEvery + " = 0 THEN 'local' ELSE '" + kArtistIdPrefix + "' || ((i * 2654435761) % " +
                          artistCount +
                          ") END, "
                          "o.name || ' ' || i, i % " +
                          userEvery + " = 0, i % " + favoriteEvery + " = 0, " + kCopiedColumns +
                          " FROM n JOIN original AS o ON o.k = i % " + shippedCount) &&
        run(database, "DROP TABLE original") && run(database, "COMMIT");
    if (!grown) {
        // Schema changes are transactional in SQLite, so this brings back the dropped indices,
        // triggers and tables together with the old rows.
        run(database, "ROLLBACK");
        return false;
    }
    // This runs after the commit, so false from here means that the copies are already in the
    // file.
    if (!appdatabase::SegmentCounts::ensure(database) || !db.createTableIndices.execute()) {
        std::fprintf(stderr, "library growth: counts or indices not rebuilt\n");
        return false;
    }
    return true;
}

}  // namespace contentdb
