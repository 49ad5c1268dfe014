#include "appdatabase/storage/DatabaseRecovery.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/LibraryWriteWait.h"
#include "appdatabase/StoreOutcome.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/LibraryWritability.h"
#include "appdatabase/storage/LibraryMarks.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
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

// Copies rows in one order until the damage stops the reading or a write
// fails (its result in writeFailure); what the reading ended on, SQLITE_DONE
// once every row was read.
int copyRows(sqlite3* from, sqlite3* to, const std::string& columns, int columnCount, const char* order, int& copied,
             int& writeFailure) {
    const std::string select = "SELECT " + columns + " FROM sonocraft WHERE isUser=1 ORDER BY rowid " + order;
    std::string insert = "INSERT OR IGNORE INTO sonocraft (" + columns + ") VALUES (?";
    for (int i = 1; i < columnCount; ++i)
        insert += ", ?";
    insert += ")";

    sqlite3_stmt* reader = nullptr;
    sqlite3_stmt* writer = nullptr;
    int read = sqlite3_prepare_v2(from, select.c_str(), -1, &reader, nullptr);
    writeFailure = sqlite3_prepare_v2(to, insert.c_str(), -1, &writer, nullptr);
    while (read == SQLITE_OK || read == SQLITE_ROW) {
        if (writeFailure != SQLITE_OK)
            break;
        read = sqlite3_step(reader);
        if (read != SQLITE_ROW)
            break;
        for (int i = 0; i < columnCount; ++i)
            sqlite3_bind_value(writer, i + 1, sqlite3_column_value(reader, i));
        const int written = sqlite3_step(writer);
        sqlite3_reset(writer);
        if (written != SQLITE_DONE)
            writeFailure = written;
        else
            copied += sqlite3_changes(to);
    }
    sqlite3_finalize(reader);
    sqlite3_finalize(writer);
    return read;
}

void removeRepairFiles(const juce::File& repaired) {
    for (const char* suffix : {"", "-journal", DatabaseInstaller::kPartialSuffix})
        repaired.getSiblingFile(repaired.getFileName() + suffix).deleteFile();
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

DatabaseRecovery::Salvage DatabaseRecovery::salvageUserPresets(const juce::File& damaged, const juce::File& target,
                                                               const juce::String& key) {
    Salvage salvage;
    const DBalSqlite3 source(damaged.getFullPathName(), key);
    DBalSqlite3 destination(target.getFullPathName(), key);
    sqlite3* to = destination.getDatabase();
    const std::string columns = destination.isOpened() ? presetColumns(to) : std::string();
    if (columns.empty()) {
        salvage.failure = "the fresh library does not read";
        return salvage;
    }
    if (!source.isOpened()) {
        if (source.wasHeldByLock())
            salvage.failure = StoreOutcome::refused(StoreOutcome::Refusal::inUse).describe();
        return salvage;
    }
    if (const int began = destination.beginTransaction(); began != SQLITE_OK) {
        salvage.failure = describeWriteFailure(began, sqlite3_system_errno(to));
        return salvage;
    }
    const int columnCount = juce::StringArray::fromTokens(juce::String(columns), ",", "\"").size();
    int copied = 0;
    int writeFailure = SQLITE_OK;
    // From both ends, so that presets on either side of a damaged page come over.
    const int read = copyRows(source.getDatabase(), to, columns, columnCount, "ASC", copied, writeFailure);
    if (read != SQLITE_DONE && writeFailure == SQLITE_OK)
        copyRows(source.getDatabase(), to, columns, columnCount, "DESC", copied, writeFailure);
    salvage.readThrough = read == SQLITE_DONE;
    // Presets of a library of an older version mark keep that mark, so that
    // the upgrade after the recovery brings them into the current order.
    const juce::int64 version = pragmaValue(source.getDatabase(), kVersionMark);
    if (writeFailure == SQLITE_OK && copied > 0 && version >= 0 && version < pragmaValue(to, kVersionMark) &&
        !destination.exec(("UPDATE databaseInfo SET version=" + juce::String(version)).toRawUTF8()))
        writeFailure = sqlite3_errcode(to);
    const int kept = writeFailure == SQLITE_OK ? destination.commitTransaction() : writeFailure;
    if (writeFailure != SQLITE_OK)
        destination.rollbackTransaction();
    if (kept != SQLITE_OK)
        salvage.failure = describeWriteFailure(kept, sqlite3_system_errno(to));
    else if (LibraryWriteWait::isLockResult(read))
        salvage.failure = StoreOutcome::fromResult(read).describe();
    else
        salvage.copied = copied;
    return salvage;
}

void DatabaseRecovery::removeWhatAnUnfinishedRepairLeft(const juce::File& databaseFile, const LibraryMarks& marks) {
    removeRepairFiles(databaseFile.getSiblingFile(databaseFile.getFileName() + kRepairSuffix));
    marks.removeUnfinishedNote();
    const auto asides = databaseFile.getParentDirectory().findChildFiles(
        juce::File::findFiles, false, databaseFile.getFileName() + "*" + kDamagedSuffix);
    for (const auto& aside : asides) {
        if (!areOneFile(aside, databaseFile))
            continue;
        // The note first: a crash in between leaves a name the next start removes.
        marks.withdrawRepairsNaming(aside);
        aside.deleteFile();
    }
}

DatabaseRecovery::Outcome DatabaseRecovery::recover(const juce::File& databaseFile, const juce::String& damage,
                                                    const ResourceProviderIf* resources, const juce::String& key,
                                                    const LibraryMarks& marks) {
    const juce::String damaged = "The library file is damaged (" + damage + ").";
    const juce::File repaired = databaseFile.getSiblingFile(databaseFile.getFileName() + kRepairSuffix);
    const auto notRepaired = [&](const juce::String& why) {
        removeRepairFiles(repaired);
        return Outcome{damaged +
                           " It stays in use, with your own presets in it, until a later start can repair it: " + why +
                           "; the disk that holds it has " + describeFreeRoom(databaseFile.getParentDirectory()) + ".",
                       false};
    };
    if (resources == nullptr)
        return notRepaired("no fresh library is at hand");
    if (const auto installed = DatabaseInstaller::installDatabaseFile(repaired, *resources, key); installed.failed())
        return notRepaired("a fresh library could not be installed (" + installed.getErrorMessage() + ")");
    const Salvage salvage = salvageUserPresets(databaseFile, repaired, key);
    if (salvage.failure.isNotEmpty())
        return notRepaired("your own presets could not be copied into a fresh library (" + salvage.failure + ")");

    const juce::String copied =
        salvage.copied > 0
            ? " and " + juce::String(salvage.copied) + " of your own presets were brought over from the damaged file."
        : salvage.readThrough ? "; the damaged file held none of your own presets."
                              : "; none of your own presets could be read from the damaged file.";
    const juce::File aside = nameAside(databaseFile, kDamagedSuffix);
    const juce::String report =
        damaged + " It was kept as " + aside.getFullPathName().quoted() + ". A fresh library was installed" + copied;
    // Noted to be told while the damaged file holds both names: after a crash
    // before the fresh library takes its place, the next start finds the
    // second name and removes it with the note.
    if (!replaceKeepingAside(repaired, databaseFile, aside, [&] { marks.addRepairToTell(report); })) {
        const juce::String failure = std::strerror(errno);
        marks.withdrawRepairsNaming(aside);
        return notRepaired("it could not be set aside (" + failure + ")");
    }
    return {report, true};
}

}  // namespace appdatabase
