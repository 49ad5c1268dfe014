#include "appdatabase/SegmentCounts.h"

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace appdatabase {

namespace {

// Replaces every "$NAME" of the text.
std::string substituted(std::string text, const std::string& name, const std::string& value) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

// The table $T of counts by the preset columns $KEYS, its filling and its
// three triggers. A NULL segment never equals a filter's segment, and neither does
// '' (an empty filter segment turns the restriction off): both are kept as ''.
// The flags count as the browse filter tests them, equal to true. Only the
// presets $COUNTED(row) holds for are counted: the lists join each preset to
// its artist, so a preset without a creator is in none of them.
constexpr const char* kCountsTemplate = R"SQL(
CREATE TABLE $T (
$KEYDEFS
    segment          TEXT NOT NULL COLLATE NOCASE,
    presets          INTEGER NOT NULL DEFAULT 0,
    favorites        INTEGER NOT NULL DEFAULT 0,
    featured         INTEGER NOT NULL DEFAULT 0,
    favoriteFeatured INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY ($KEYS, segment)
) WITHOUT ROWID;
INSERT INTO $T ($KEYS, segment, presets, favorites, featured, favoriteFeatured)
    SELECT $KEYS, coalesce(segment, '') COLLATE NOCASE, count(*), total(isFavorite=1), total(isFeatured=1),
           total(isFavorite=1 AND isFeatured=1)
    FROM sonocraft WHERE $COUNTED(sonocraft) GROUP BY $KEYS, coalesce(segment, '') COLLATE NOCASE;
CREATE TRIGGER $TInsert AFTER INSERT ON sonocraft WHEN $COUNTED(new)
BEGIN
    INSERT INTO $T ($KEYS, segment, presets, favorites, featured, favoriteFeatured)
        VALUES ($NEWKEYS, coalesce(new.segment, ''), 1, new.isFavorite=1, new.isFeatured=1,
                new.isFavorite=1 AND new.isFeatured=1)
        ON CONFLICT ($KEYS, segment) DO UPDATE SET presets=presets+1, favorites=favorites+excluded.favorites,
            featured=featured+excluded.featured, favoriteFeatured=favoriteFeatured+excluded.favoriteFeatured;
END;
CREATE TRIGGER $TDelete AFTER DELETE ON sonocraft WHEN $COUNTED(old)
BEGIN
    UPDATE $T SET presets=presets-1, favorites=favorites-(old.isFavorite=1),
        featured=featured-(old.isFeatured=1), favoriteFeatured=favoriteFeatured-(old.isFavorite=1 AND old.isFeatured=1)
        WHERE $OLDMATCH AND segment=coalesce(old.segment, '');
    DELETE FROM $T WHERE $OLDMATCH AND segment=coalesce(old.segment, '') AND presets<=0;
END;
CREATE TRIGGER $TUpdate AFTER UPDATE OF $WATCHED ON sonocraft WHEN $CHANGED
BEGIN
    UPDATE $T SET presets=presets-1, favorites=favorites-(old.isFavorite=1),
        featured=featured-(old.isFeatured=1), favoriteFeatured=favoriteFeatured-(old.isFavorite=1 AND old.isFeatured=1)
        WHERE $COUNTED(old) AND $OLDMATCH AND segment=coalesce(old.segment, '');
    DELETE FROM $T WHERE $COUNTED(old) AND $OLDMATCH AND segment=coalesce(old.segment, '') AND presets<=0;
    INSERT INTO $T ($KEYS, segment, presets, favorites, featured, favoriteFeatured)
        SELECT $NEWKEYS, coalesce(new.segment, ''), 1, new.isFavorite=1, new.isFeatured=1,
               new.isFavorite=1 AND new.isFeatured=1
        WHERE $COUNTED(new)
        ON CONFLICT ($KEYS, segment) DO UPDATE SET presets=presets+1, favorites=favorites+excluded.favorites,
            featured=featured+excluded.featured, favoriteFeatured=favoriteFeatured+excluded.favoriteFeatured;
END;
)SQL";

// One table of counts: its name, its key columns with their types, and the
// preset columns that must not be NULL for a preset to count.
struct CountsTable {
    const char* name;
    std::vector<std::pair<std::string, std::string>> keyColumns;
    std::vector<std::string> countedWhenSet;
};

// The items joined by the separator, each made by the function.
template <typename Items, typename Make>
std::string joined(const Items& items, const std::string& separator, Make make) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + make(item);
    return text;
}

std::string countsSql(const CountsTable& table) {
    const auto counted = [&table](const std::string& row) {
        return "(" +
               joined(table.countedWhenSet, " AND ",
                      [&row](const std::string& column) { return row + "." + column + " IS NOT NULL"; }) +
               ")";
    };
    using Key = std::pair<std::string, std::string>;
    std::vector<std::string> watched = table.countedWhenSet;
    for (const char* column : {"segment", "isFavorite", "isFeatured"})
        watched.emplace_back(column);
    std::string sql = kCountsTemplate;
    for (const char* row : {"sonocraft", "new", "old"})
        sql = substituted(sql, "$COUNTED(" + std::string(row) + ")", counted(row));
    sql = substituted(sql, "$KEYDEFS", joined(table.keyColumns, "\n", [](const Key& key) {
                          return "    " + key.first + " " + key.second + " NOT NULL,";
                      }));
    sql = substituted(sql, "$KEYS", joined(table.keyColumns, ", ", [](const Key& key) { return key.first; }));
    sql =
        substituted(sql, "$NEWKEYS", joined(table.keyColumns, ", ", [](const Key& key) { return "new." + key.first; }));
    sql =
        substituted(sql, "$OLDMATCH",
                    joined(table.keyColumns, " AND ", [](const Key& key) { return key.first + "=old." + key.first; }));
    sql = substituted(sql, "$WATCHED", joined(watched, ", ", [](const std::string& column) { return column; }));
    sql = substituted(sql, "$CHANGED", "(" + joined(watched, " OR ", [](const std::string& column) {
                                           return "old." + column + " IS NOT new." + column;
                                       }) + ")");
    return substituted(sql, "$T", table.name);
}

bool hasSchemaObject(sqlite3* database, const char* type, const char* name) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type=?1 AND name=?2", -1, &statement,
                           nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(statement, 1, type, -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, name, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// One table with its triggers, made and filled when missing.
bool hasTable(sqlite3* database, const char* table) {
    return hasSchemaObject(database, "table", table);
}

bool ensureTable(sqlite3* database, const CountsTable& table) {
    if (hasTable(database, table.name))
        return true;
    // A savepoint, so that the schema's own transaction can hold it. Of two
    // connections opening an older file at once, one creates and fills the
    // table; the other's attempt fails and finds it.
    if (sqlite3_exec(database, "SAVEPOINT segmentCounts;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_exec(database, countsSql(table).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(database, "ROLLBACK TO segmentCounts;", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "RELEASE segmentCounts;", nullptr, nullptr, nullptr);
    return hasTable(database, table.name);
}

// Whether the three tables and the index are all there, looked up in the
// schema the connection has already read, as every open of a current
// library asks: a query of the schema table would read each of its rows.
bool hasAll(sqlite3* database) {
    for (const char* table :
         {SegmentCounts::kArtistTable, SegmentCounts::kProductTable, SegmentCounts::kCreatorProductTable})
        if (sqlite3_table_column_metadata(database, "main", table, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr) != SQLITE_OK)
            return false;
    // An index of ours by name: no outside text reaches the pragma.
    const std::string indexColumns =
        std::string("PRAGMA main.index_info(") + SegmentCounts::kCreatorProductByProductIndex + ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, indexColumns.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const bool indexed = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return indexed;
}

}  // namespace

bool SegmentCounts::ensure(sqlite3* database) {
    if (database == nullptr)
        return false;
    if (hasAll(database))
        return true;
    const bool artists = ensureTable(database, {kArtistTable, {{"creatorId", "TEXT"}}, {"creatorId"}});
    const bool products =
        ensureTable(database, {kProductTable, {{"productId", "INTEGER"}}, {"productId", "creatorId"}});
    const bool creatorProducts = ensureTable(
        database,
        {kCreatorProductTable, {{"creatorId", "TEXT"}, {"productId", "INTEGER"}}, {"creatorId", "productId"}});
    // The creators of one product, for the artists who have presets of that product alone.
    if (creatorProducts && !hasSchemaObject(database, "index", kCreatorProductByProductIndex))
        sqlite3_exec(database,
                     (std::string("CREATE INDEX IF NOT EXISTS ") + kCreatorProductByProductIndex + " ON " +
                      kCreatorProductTable + " (productId, creatorId)")
                         .c_str(),
                     nullptr, nullptr, nullptr);
    return artists && products && creatorProducts;
}

}  // namespace appdatabase
