#include "appdatabase/storage/DatabaseRecovery.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/DatabaseInstaller.h"

#include <sqlite3.h>

#include <string>

namespace appdatabase {

namespace {

constexpr const char* kQuickCheck = "PRAGMA quick_check(1)";
constexpr const char* kVersionMark = "SELECT version FROM databaseInfo";

// One integer answer; -1 when the statement fails.
juce::int64 pragmaValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    juce::int64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// The columns of the fresh library's preset table, so that rows carry over by name.
std::string presetColumns(sqlite3* db) {
    std::string columns;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('sonocraft')", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (name == nullptr)
                continue;
            columns += (columns.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
    }
    sqlite3_finalize(statement);
    return columns;
}

// Copies rows in one order until the damage stops the reading; the number inserted.
int copyRows(sqlite3* from, sqlite3* to, const std::string& columns, int columnCount, const char* order) {
    const std::string select = "SELECT " + columns + " FROM sonocraft WHERE isUser=1 ORDER BY rowid " + order;
    std::string insert = "INSERT OR IGNORE INTO sonocraft (" + columns + ") VALUES (?";
    for (int i = 1; i < columnCount; ++i)
        insert += ", ?";
    insert += ")";

    sqlite3_stmt* reader = nullptr;
    sqlite3_stmt* writer = nullptr;
    int copied = 0;
    if (sqlite3_prepare_v2(from, select.c_str(), -1, &reader, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(to, insert.c_str(), -1, &writer, nullptr) == SQLITE_OK) {
        while (sqlite3_step(reader) == SQLITE_ROW) {
            for (int i = 0; i < columnCount; ++i)
                sqlite3_bind_value(writer, i + 1, sqlite3_column_value(reader, i));
            if (sqlite3_step(writer) == SQLITE_DONE)
                copied += sqlite3_changes(to);
            sqlite3_reset(writer);
        }
    }
    sqlite3_finalize(reader);
    sqlite3_finalize(writer);
    return copied;
}

}  // namespace

namespace {

constexpr juce::int64 kSmallestPageSize = 512;

}  // namespace

DatabaseRecovery::PageCheck DatabaseRecovery::checkEveryPage(sqlite3* database) {
    sqlite3_stmt* statement = nullptr;
    PageCheck result = PageCheck::damaged;
    if (sqlite3_prepare_v2(database, kQuickCheck, -1, &statement, nullptr) == SQLITE_OK) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text != nullptr && std::string(text) == "ok" ? PageCheck::sound : PageCheck::damaged;
        } else if (step == SQLITE_INTERRUPT || step == SQLITE_BUSY || step == SQLITE_LOCKED) {
            // Ended early, or another connection holds the file: nothing was found.
            result = PageCheck::interrupted;
        }
    }
    sqlite3_finalize(statement);
    return result;
}

juce::String DatabaseRecovery::findDamage(const juce::File& file, const juce::String& key, bool everyPage,
                                          bool* unread) {
    if (unread != nullptr)
        *unread = false;
    const juce::int64 size = file.getSize();
    const DBalSqlite3 probe(file.getFullPathName(), key);
    // Another program writing to the file is no damage: nothing was read.
    if (!probe.isOpened() && probe.wasHeldByLock()) {
        if (unread != nullptr)
            *unread = true;
        return {};
    }
    // Every page size is a multiple of the smallest, 512 bytes: a file of a
    // page or more that is not was cut short, also where the lost bytes held
    // the schema.
    if (!probe.isOpened())
        return size >= kSmallestPageSize && size % kSmallestPageSize != 0 ? "it is cut short"
                                                                          : "it does not open as a library";
    sqlite3* db = probe.getDatabase();
    const juce::int64 pageSize = pragmaValue(db, "PRAGMA page_size");
    const juce::int64 pageCount = pragmaValue(db, "PRAGMA page_count");
    // Bytes past the last page are harmless; a last page cut short is not.
    if (pageSize <= 0 || pageCount < 0 || pageSize * pageCount > size)
        return "it is cut short";
    if (!everyPage)
        return {};
    const PageCheck pages = checkEveryPage(db);
    if (pages == PageCheck::damaged)
        return kDamagedPages;
    if (unread != nullptr)
        *unread = pages == PageCheck::interrupted;
    return {};
}

int DatabaseRecovery::salvageUserPresets(const juce::File& damaged, const juce::File& target, const juce::String& key) {
    DBalSqlite3 source(damaged.getFullPathName(), key);
    DBalSqlite3 destination(target.getFullPathName(), key);
    if (!source.isOpened() || !destination.isOpened())
        return 0;
    const std::string columns = presetColumns(destination.getDatabase());
    const int columnCount = juce::StringArray::fromTokens(juce::String(columns), ",", "\"").size();
    if (columns.empty() || destination.beginTransaction() != SQLITE_OK)
        return 0;
    // From both ends, so that presets on either side of a damaged page come over.
    int copied = copyRows(source.getDatabase(), destination.getDatabase(), columns, columnCount, "ASC");
    copied += copyRows(source.getDatabase(), destination.getDatabase(), columns, columnCount, "DESC");
    // Presets of a library of an older version mark keep that mark, so that
    // the upgrade after the recovery brings them into the current order.
    const juce::int64 version = pragmaValue(source.getDatabase(), kVersionMark);
    if (copied > 0 && version >= 0 && version < pragmaValue(destination.getDatabase(), kVersionMark))
        destination.exec(("UPDATE databaseInfo SET version=" + juce::String(version)).toRawUTF8());
    return destination.commitTransaction() == SQLITE_OK ? copied : 0;
}

DatabaseRecovery::Outcome DatabaseRecovery::recover(const juce::File& databaseFile, const juce::String& damage,
                                                    const ResourceProviderIf* resources, const juce::String& key) {
    const juce::String damaged = "The library file is damaged (" + damage + ").";
    juce::File aside;
    if (!setFileAside(databaseFile, kDamagedSuffix, aside))
        return {damaged + " It could not be set aside, so it is still in use."};

    const juce::String kept = " It was kept as " + aside.getFullPathName().quoted() + ".";
    if (resources == nullptr)
        return {damaged + kept + " A fresh library could not be installed."};
    if (const auto installed = DatabaseInstaller::installDatabaseFile(databaseFile, *resources, key);
        installed.failed()) {
        const juce::String notMade = " A fresh library could not be installed (" + installed.getErrorMessage() + ")";
        // Back in its place, so that a later start with room brings the user's presets over.
        if (replaceFileAtomically(aside, databaseFile))
            return {damaged + notMade + ", so it is still in use until a later start can."};
        return {damaged + kept + notMade + "."};
    }

    const int copied = salvageUserPresets(aside, databaseFile, key);
    return {damaged + kept + " A fresh library was installed" +
                (copied > 0
                     ? " and " + juce::String(copied) + " of your own presets were brought over from the damaged file."
                     : "; none of your own presets could be read from the damaged file."),
            true};
}

}  // namespace appdatabase
