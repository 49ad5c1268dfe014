/*
 * Keeps a per-creator, per-segment tally of the sonocraft table inside SQLite itself. ensure()
 * runs one script that creates the tally, fills it with a grouped count and adds three triggers,
 * which then follow each insert, delete and relevant update without further C++ calls. The update
 * trigger takes the old row out, drops a tally row that has reached zero, then adds the new row.
 * With presets 3 and favorites 1, marking a plain preset as favourite gives 2 and 1, then 3 and 2.
 * Segments differing only in ASCII case share a row, because the key column is NOCASE.
 */
#include "appdatabase/ArtistSegmentCounts.h"

#include <sqlite3.h>

#include <string>

namespace appdatabase {

namespace {

// A NULL segment never equals a filter's segment, and neither does '' (an
// empty filter segment turns the restriction off): both are kept as ''. The
// flags count as the browse filter tests them, equal to true.
constexpr const char* kCreate = R"SQL(
CREATE TABLE artistSegmentCounts (
    creatorId        TEXT NOT NULL,
    segment          TEXT NOT NULL COLLATE NOCASE,
    presets          INTEGER NOT NULL DEFAULT 0,
    favorites        INTEGER NOT NULL DEFAULT 0,
    featured         INTEGER NOT NULL DEFAULT 0,
    favoriteFeatured INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (creatorId, segment)
) WITHOUT ROWID;
INSERT INTO artistSegmentCounts (creatorId, segment, presets, favorites, featured, favoriteFeatured)
    SELECT creatorId, coalesce(segment, '') COLLATE NOCASE, count(*), total(isFavorite=1), total(isFeatured=1),
           total(isFavorite=1 AND isFeatured=1)
    FROM sonocraft WHERE creatorId IS NOT NULL GROUP BY creatorId, coalesce(segment, '') COLLATE NOCASE;
CREATE TRIGGER IF NOT EXISTS artistSegmentCountsInsert AFTER INSERT ON sonocraft WHEN new.creatorId IS NOT NULL
BEGIN
    INSERT INTO artistSegmentCounts (creatorId, segment, presets, favorites, featured, favoriteFeatured)
        VALUES (new.creatorId, coalesce(new.segment, ''), 1, new.isFavorite=1, new.isFeatured=1,
                new.isFavorite=1 AND new.isFeatured=1)
        ON CONFLICT (creatorId, segment) DO UPDATE SET presets=presets+1, favorites=favorites+excluded.favorites,
            featured=featured+excluded.featured, favoriteFeatured=favoriteFeatured+excluded.favoriteFeatured;
END;
CREATE TRIGGER IF NOT EXISTS artistSegmentCountsDelete AFTER DELETE ON sonocraft WHEN old.creatorId IS NOT NULL
BEGIN
    UPDATE artistSegmentCounts SET presets=presets-1, favorites=favorites-(old.isFavorite=1),
        featured=featured-(old.isFeatured=1), favoriteFeatured=favoriteFeatured-(old.isFavorite=1 AND old.isFeatured=1)
        WHERE creatorId=old.creatorId AND segment=coalesce(old.segment, '');
    DELETE FROM artistSegmentCounts
        WHERE creatorId=old.creatorId AND segment=coalesce(old.segment, '') AND presets<=0;
END;
CREATE TRIGGER IF NOT EXISTS artistSegmentCountsUpdate
    AFTER UPDATE OF creatorId, segment, isFavorite, isFeatured ON sonocraft
    WHEN old.creatorId IS NOT new.creatorId OR old.segment IS NOT new.segment OR old.isFavorite IS NOT new.isFavorite
        OR old.isFeatured IS NOT new.isFeatured
BEGIN
    UPDATE artistSegmentCounts SET presets=presets-1, favorites=favorites-(old.isFavorite=1),
        featured=featured-(old.isFeatured=1), favoriteFeatured=favoriteFeatured-(old.isFavorite=1 AND old.isFeatured=1)
        WHERE old.creatorId IS NOT NULL AND creatorId=old.creatorId AND segment=coalesce(old.segment, '');
    DELETE FROM artistSegmentCounts
        WHERE old.creatorId IS NOT NULL AND creatorId=old.creatorId AND segment=coalesce(old.segment, '')
            AND presets<=0;
    INSERT INTO artistSegmentCounts (creatorId, segment, presets, favorites, featured, favoriteFeatured)
        SELECT new.creatorId, coalesce(new.segment, ''), 1, new.isFavorite=1, new.isFeatured=1,
               new.isFavorite=1 AND new.isFeatured=1
        WHERE new.creatorId IS NOT NULL
        ON CONFLICT (creatorId, segment) DO UPDATE SET presets=presets+1, favorites=favorites+excluded.favorites,
            featured=featured+excluded.featured, favoriteFeatured=favoriteFeatured+excluded.favoriteFeatured;
END;
)SQL";

// Looks only for the table, not for the triggers. That is enough because ensure() creates them
// together or not at all. A failed prepare also reads as "not there".
bool hasTable(sqlite3* database) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1", -1, &statement,
                           nullptr) != SQLITE_OK)
        return false;
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, which suits a
    // constant that lives as long as the program. The script spells the table name out itself, so
    // a rename has to change both, or this lookup never matches.
    sqlite3_bind_text(statement, 1, ArtistSegmentCounts::kTable, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    // Finalizing before the return ends the read; a statement left on its row would hold its read
    // transaction open.
    sqlite3_finalize(statement);
    return found;
}

}  // namespace

// Can be called at every open: once the table exists, it returns before writing anything. The
// result comes from looking the table up again, so it is also true when another connection created
// it.
bool ArtistSegmentCounts::ensure(sqlite3* database) {
    if (database == nullptr)
        return false;
    if (hasTable(database))
        return true;
    // A savepoint, so that the schema's own transaction can hold it. Of two
    // connections opening an older file at once, one creates and fills the
    // table; the other's attempt fails and finds it.
    if (sqlite3_exec(database, "SAVEPOINT artistSegmentCounts;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // sqlite3_exec stops at the first failing statement. CREATE TABLE has no IF NOT EXISTS, so an
    // existing table ends the script before the fill could run a second time. The rollback removes
    // whatever an incomplete run had created.
    if (sqlite3_exec(database, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(database, "ROLLBACK TO artistSegmentCounts;", nullptr, nullptr, nullptr);
    // Needed after a rollback too, since ROLLBACK TO leaves the savepoint open. Releasing it
    // commits when it is the outermost transaction; inside another one, the changes wait for that
    // commit.
    sqlite3_exec(database, "RELEASE artistSegmentCounts;", nullptr, nullptr, nullptr);
    return hasTable(database);
}

}  // namespace appdatabase
