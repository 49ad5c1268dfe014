#include "StorageTestFixture.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/DatabaseRecovery.h"
#include "contentdb/LibraryGrowth.h"
#include "storage/FolderFaultSkip.h"
#include "storage/LibraryHolder.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

using appdatabase::SonocraftList;
using storage::TestContentDatabase;

namespace {

juce::MemoryBlock threeWords() {
    return juce::MemoryBlock("abcdefghijkl", 12);
}

}  // namespace

// A damaged library is found at the start (or by the request that meets it),
// kept aside, replaced by a fresh one, and the user's own presets come over.
class DatabaseRecoveryTest : public StorageTestFixture {
protected:
    // Two user presets, then the storage is closed.
    void startWithUserPresets() {
        auto& storage = start();
        for (const char* name : {"Mine 1", "Mine 2"}) {
            juce::String id;
            ASSERT_TRUE(storage.createUserSonocraft(name, id, threeWords(), TestContentDatabase::kPedalA,
                                                    TestContentDatabase::kEffectA, "Marlin V4 Delay", {}));
        }
        stop();
    }

    void damageTable(const char* table) { ASSERT_TRUE(TestContentDatabase::damageTable(databaseFile(), key, table)); }

    static void damagePage(const juce::File& file, juce::int64 page, juce::int64 pageSize) {
        ASSERT_TRUE(TestContentDatabase::damagePage(file, page, pageSize));
    }

    // The user presets' rows and names, in the order they were stored.
    std::vector<std::pair<juce::int64, juce::String>> userRows() const {
        std::vector<std::pair<juce::int64, juce::String>> rows;
        const appdatabase::DBalSqlite3 library(databaseFile().getFullPathName(), key);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(library.getDatabase(), "SELECT rowid, name FROM sonocraft WHERE isUser=1 ORDER BY rowid",
                               -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                rows.emplace_back(sqlite3_column_int64(statement, 0),
                                  reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        sqlite3_finalize(statement);
        return rows;
    }

    // The name of the preset in that row, found through the table's tree from
    // its root, not by reading the rows in order; empty where damage stops it.
    static juce::String nameInRow(const appdatabase::DBalSqlite3& library, juce::int64 row) {
        sqlite3_stmt* statement = nullptr;
        juce::String name;
        if (sqlite3_prepare_v2(library.getDatabase(), "SELECT name FROM sonocraft WHERE rowid=?1", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_int64(statement, 1, row) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return name;
    }

    // The index of the artists, which the templates' products are read
    // through and the start's quick look does not read.
    void damagePageTheQuickLookSkips() {
        const juce::int64 page =
            query("SELECT rootpage FROM sqlite_master WHERE name='sqlite_autoindex_artist_1'").getLargeIntValue();
        damagePage(databaseFile(), page, query("PRAGMA page_size").getLargeIntValue());
    }

    // What the user is told while the templates' products are read twice.
    static juce::StringArray readTemplatesTwice(appdatabase::SonocraftStorage& storage) {
        juce::StringArray told;
        storage.whenDamageMet([&told](const juce::String& report) { told.add(report); });
        storage.setTemplatesOnly(true);
        appdatabase::ProductList products;
        for (int read = 0; read < 2; ++read)
            storage.getSelectedProducts(products);
        storage.whenDamageMet({});
        return told;
    }

    juce::File asideFile() const { return folder().getChildFile("databaseV1.sqlite3.damaged"); }
    juce::File inUseMarker() const { return folder().getChildFile("databaseV1.sqlite3.in-use"); }
    // Left by a request that met damage: the next start reads every page.
    juce::File checkMarker() const { return folder().getChildFile("databaseV1.sqlite3.check"); }

    // Starts the background check, which must be due, and waits for its
    // report (empty when it found the file sound).
    static juce::String waitForBackgroundReport(appdatabase::SonocraftStorage& storage) {
        auto finding = std::make_shared<std::promise<juce::String>>();
        std::future<juce::String> found = finding->get_future();
        if (!storage.checkInBackgroundWhenDue([finding](const juce::String& report) { finding->set_value(report); })) {
            ADD_FAILURE() << "no background check was due";
            return {};
        }
        if (found.wait_for(std::chrono::seconds(kCheckWaitSeconds)) != std::future_status::ready) {
            ADD_FAILURE() << "the background check did not finish";
            return {};
        }
        return found.get();
    }

    static constexpr int kCheckWaitSeconds = 60;
    // What the disk hands out at a time.
    static constexpr juce::int64 kDiskBlock = 4096;
    juce::String userPresetNames() {
        return query("SELECT group_concat(name) FROM (SELECT name FROM sonocraft WHERE isUser=1 ORDER BY name)");
    }
    // The user presets' names, favourite marks and data.
    juce::String userPresetsWhole() {
        return query(
            "SELECT group_concat(name || ' ' || isFavorite || ' ' || hex(data)) FROM (SELECT * FROM "
            "sonocraft WHERE isUser=1 ORDER BY name)");
    }
};

// A start reads a few pages whatever the file's size; after a run that did
// not end cleanly every page is read in the background, damage found there is
// reported at once, and the next start keeps the file aside and brings the
// user's presets over.
TEST_F(DatabaseRecoveryTest, DamagedPagesAfterAnUncleanEndAreFoundInTheBackgroundAndRepairedNextStart) {
    startWithUserPresets();
    damageTable("artist");
    juce::MemoryBlock damaged;
    ASSERT_TRUE(databaseFile().loadFileAsData(damaged));
    ASSERT_TRUE(inUseMarker().create());  // the last run ended without closing the file

    auto& storage = start();
    EXPECT_TRUE(storage.getDamageReport().isEmpty()) << storage.getDamageReport();
    const juce::String report = waitForBackgroundReport(storage);
    EXPECT_TRUE(report.contains("some of its pages are damaged")) << report;
    EXPECT_TRUE(report.contains("next start")) << report;
    EXPECT_EQ(storage.getDamageReport(), report);

    stop();
    auto& repaired = start();
    const juce::String repairReport = repaired.getDamageReport();
    EXPECT_TRUE(repairReport.contains("some of its pages are damaged")) << repairReport;
    EXPECT_TRUE(repairReport.contains(asideFile().getFullPathName())) << repairReport;
    EXPECT_TRUE(repairReport.contains("2 of your own presets")) << repairReport;
    juce::MemoryBlock kept;
    ASSERT_TRUE(asideFile().loadFileAsData(kept));
    EXPECT_EQ(kept, damaged);
    EXPECT_TRUE(repaired.getDBal().isOpened());
    EXPECT_FALSE(repaired.getDBal().isDamaged());
    EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
    EXPECT_NE(repaired.getSonocraftById("f1"), nullptr);  // the fresh library's own presets
    EXPECT_FALSE(repaired.checkInBackgroundWhenDue({}));  // a repaired file was read through

    // A start that ends before its window showed the report (a signal
    // during the start) leaves it to the next; once shown, nothing is left to say.
    stop();
    EXPECT_EQ(start().getDamageReport(), repairReport);
    storageObject->damageReportClosed();
    stop();
    EXPECT_TRUE(start().getDamageReport().isEmpty()) << storageObject->getDamageReport();
}

// Only a run that did not end cleanly calls for the check; one the end of
// the run cut short (or never started) is due again, a finished one is not.
TEST_F(DatabaseRecoveryTest, TheBackgroundCheckIsDueAfterAnUncleanEndUntilItHasRun) {
    startWithUserPresets();
    EXPECT_FALSE(start().checkInBackgroundWhenDue({}));
    stop();

    ASSERT_TRUE(inUseMarker().create());
    start();
    stop();
    auto& again = start();
    EXPECT_TRUE(waitForBackgroundReport(again).isEmpty());  // sound
    stop();
    EXPECT_FALSE(start().checkInBackgroundWhenDue({}));
}

// The library is closed once nothing uses it, before the end of the run is
// done: its mark of a run still using it goes then, so an end cut short
// afterwards leaves the next start nothing to read through; what asks for
// the library afterwards gets nothing. A check that an unclean end called for and the run did not
// finish keeps the mark for the next start.
TEST_F(DatabaseRecoveryTest, AClosedLibraryLeavesNoMarkOfUseUnlessACheckIsStillDue) {
    startWithUserPresets();
    for (const bool checkDue : {false, true}) {
        SCOPED_TRACE(checkDue ? "after an unclean end" : "after a clean end");
        if (checkDue) {
            ASSERT_TRUE(inUseMarker().create());
        }
        auto& storage = start();
        ASSERT_TRUE(inUseMarker().existsAsFile());
        ASSERT_NE(storage.getSonocraftById("f1"), nullptr);
        storage.close();
        EXPECT_EQ(inUseMarker().existsAsFile(), checkDue);
        EXPECT_FALSE(storage.getDBal().isOpened());
        EXPECT_EQ(storage.getSonocraftById("f1"), nullptr);
        stop();  // changes nothing more
        EXPECT_EQ(inUseMarker().existsAsFile(), checkDue);
        auto& next = start();
        if (checkDue)
            EXPECT_TRUE(waitForBackgroundReport(next).isEmpty());
        else
            EXPECT_FALSE(next.checkInBackgroundWhenDue({}));
        EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
        stop();
        EXPECT_FALSE(inUseMarker().existsAsFile());
    }
}

// An end that cannot wait for the library's users to stop takes the
// library from them instead, from a thread of its own: a change another
// user left open is rolled back and the mark of a run still using the
// library goes, so the file holds what was last committed, with no journal
// beside it, and the next start opens it without reading it through. After
// close() there is nothing more to do.
TEST_F(DatabaseRecoveryTest, AnEndThatCannotWaitLeavesTheLibraryAsLastCommitted) {
    startWithUserPresets();
    for (const bool closedBefore : {false, true}) {
        SCOPED_TRACE(closedBefore ? "closed before" : "a change left open");
        auto& storage = start();
        if (closedBefore) {
            storage.close();
        } else {
            std::thread([&storage] {
                ASSERT_EQ(storage.getDBal().beginTransaction(), SQLITE_OK);
                ASSERT_TRUE(storage.getDBal().exec("DELETE FROM sonocraft WHERE isUser=1"));
            }).join();
        }
        auto taken = std::async(std::launch::async, [&storage] {
            const auto hold = storage.closeAtTheEnd(std::chrono::seconds(kCheckWaitSeconds));
            return static_cast<bool>(hold);
        });
        EXPECT_TRUE(taken.get());
        EXPECT_FALSE(inUseMarker().existsAsFile());
        EXPECT_FALSE(folder().getChildFile("databaseV1.sqlite3-journal").exists());
        EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
        stop();
        EXPECT_FALSE(start().checkInBackgroundWhenDue({}));
        stop();
    }
}

// A call on the library that does not end holds the end back no longer than
// its time: the end gives up, the library and its mark as they were, and
// takes it once the call has ended.
TEST_F(DatabaseRecoveryTest, AnEndGivesUpOnACallThatDoesNotEndAndLeavesTheMark) {
    startWithUserPresets();
    auto& storage = start();
    // The call waits inside SQLite, where it holds the connection.
    struct Held {
        juce::WaitableEvent inside;
        juce::WaitableEvent letGo{true};  // stays signalled for every later question
    } held;
    sqlite3_progress_handler(
        storage.getDBal().getDatabase(), 1,
        [](void* context) {
            auto* call = static_cast<Held*>(context);
            call->inside.signal();
            call->letGo.wait(kCheckWaitSeconds * 1000);
            return 0;
        },
        &held);
    auto call = std::async(std::launch::async, [&storage] { return storage.getSonocraftById("f1") != nullptr; });
    ASSERT_TRUE(held.inside.wait(kCheckWaitSeconds * 1000));

    EXPECT_FALSE(storage.closeAtTheEnd(std::chrono::milliseconds(100)));
    EXPECT_TRUE(inUseMarker().existsAsFile());

    held.letGo.signal();
    EXPECT_TRUE(call.get());
    sqlite3_progress_handler(storage.getDBal().getDatabase(), 0, nullptr, nullptr);
    EXPECT_TRUE(storage.closeAtTheEnd(std::chrono::seconds(kCheckWaitSeconds)));
    EXPECT_FALSE(inUseMarker().existsAsFile());
    stop();
}

// The check reads the file while the application writes to it: a write
// that meets the check's read goes through.
TEST_F(DatabaseRecoveryTest, AWriteThatMeetsTheChecksReadGoesThrough) {
    start();
    stop();
    contentdb::LibraryGrowth growth;
    growth.presets = 40000;
    growth.artists = 100;
    ASSERT_TRUE(growth.grow(databaseFile(), key));
    ASSERT_TRUE(inUseMarker().create());
    // Asks, without waiting, whether a connection could take the file for
    // itself: not while another one reads it.
    appdatabase::DBalSqlite3 lookout(databaseFile().getFullPathName(), key);
    ASSERT_TRUE(lookout.isOpened());
    sqlite3_busy_handler(lookout.getDatabase(), nullptr, nullptr);
    const auto someoneReads = [&lookout] {
        if (sqlite3_exec(lookout.getDatabase(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_BUSY)
            return true;
        sqlite3_exec(lookout.getDatabase(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };

    auto& storage = start();
    auto finding = std::make_shared<std::promise<juce::String>>();
    std::future<juce::String> found = finding->get_future();
    ASSERT_TRUE(
        storage.checkInBackgroundWhenDue([finding](const juce::String& report) { finding->set_value(report); }));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kCheckWaitSeconds);
    while (!someoneReads()) {
        ASSERT_NE(found.wait_for(std::chrono::milliseconds(1)), std::future_status::ready) << "the check was too quick";
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "the check never read";
    }
    EXPECT_TRUE(storage.setFavorite("f1", true));
    EXPECT_FALSE(storage.getDBal().isDamaged());

    // Once the writes stop, the check reads the file to its end.
    ASSERT_EQ(found.wait_for(std::chrono::seconds(kCheckWaitSeconds)), std::future_status::ready);
    EXPECT_TRUE(found.get().isEmpty());
}

// A damaged page in the middle of the preset table stops a reading in row
// order there. The presets stored after that page still come over, read from
// the table's other end: only those on the damaged page are lost.
TEST_F(DatabaseRecoveryTest, PresetsStoredAfterADamagedPageOfThePresetTableAreBroughtOver) {
    // Enough presets of a realistic size for the table to spread over many pages.
    auto& storage = start();
    juce::MemoryBlock data(1000);
    for (size_t i = 0; i < data.getSize(); ++i)
        data[i] = static_cast<char>(i * 7);
    for (int i = 1; i <= 40; ++i) {
        juce::String id;
        ASSERT_TRUE(storage.createUserSonocraft("Mine " + juce::String(i).paddedLeft('0', 2), id, data,
                                                TestContentDatabase::kPedalA, TestContentDatabase::kEffectA,
                                                "Marlin V4 Delay", {}));
    }
    stop();
    const auto rows = userRows();
    ASSERT_EQ(rows.size(), 40u);
    const juce::int64 pageSize = query("PRAGMA page_size").getLargeIntValue();
    ASSERT_GT(pageSize, 0);

    // The page of the middle preset: damaged in a copy, that preset can no
    // longer be found, the first and the last still can.
    const auto middleRow = rows[rows.size() / 2].first;
    const juce::File copy = folder().getChildFile("copy.sqlite3");
    juce::int64 middlePage = 0;
    for (juce::int64 page = 2; page <= databaseFile().getSize() / pageSize && middlePage == 0; ++page) {
        ASSERT_TRUE(databaseFile().copyFileTo(copy));
        damagePage(copy, page, pageSize);
        const appdatabase::DBalSqlite3 damaged(copy.getFullPathName(), key);
        if (nameInRow(damaged, middleRow).isEmpty() && nameInRow(damaged, rows.front().first).isNotEmpty() &&
            nameInRow(damaged, rows.back().first).isNotEmpty())
            middlePage = page;
    }
    ASSERT_NE(middlePage, 0) << "no page holds the middle preset alone";
    damagePage(databaseFile(), middlePage, pageSize);

    // Everything the damage left readable, found row by row.
    juce::StringArray readable;
    {
        const appdatabase::DBalSqlite3 damaged(databaseFile().getFullPathName(), key);
        for (const auto& row : rows)
            if (const auto name = nameInRow(damaged, row.first); name.isNotEmpty())
                readable.add(name);
    }
    ASSERT_TRUE(readable.contains("Mine 40")) << readable.joinIntoString(",");
    ASSERT_LT(readable.size(), 40);

    ASSERT_TRUE(checkMarker().create());  // a request met the damage in the last run
    auto& repaired = start();
    const juce::String report = repaired.getDamageReport();
    EXPECT_TRUE(report.contains("some of its pages are damaged")) << report;
    EXPECT_TRUE(report.contains(juce::String(readable.size()) + " of your own presets")) << report;
    EXPECT_EQ(userPresetNames(), readable.joinIntoString(","));
}

// The repair's message says how many of the user's presets came over, and
// tells a damaged file that held none of them from one whose presets the
// damage keeps from being read.
TEST_F(DatabaseRecoveryTest, TheRepairSaysWhatBecameOfTheUsersPresets) {
    const struct {
        const char* name;
        bool withPresets;
        const char* damagedTable;
        const char* told;
    } cases[] = {
        {"presets read", true, "artist", "2 of your own presets were brought over"},
        {"no presets", false, "artist", "the damaged file held none of your own presets"},
        {"presets unreadable", true, "sonocraft", "none of your own presets could be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(folder().deleteRecursively() && folder().createDirectory());
        if (c.withPresets) {
            ASSERT_NO_FATAL_FAILURE(startWithUserPresets());
        } else {
            start();
            stop();
        }
        damageTable(c.damagedTable);
        ASSERT_TRUE(checkMarker().create());
        const auto report = start().getDamageReport();
        EXPECT_TRUE(report.contains(c.told)) << report;
        stop();
        EXPECT_TRUE(asideFile().existsAsFile());
    }
}

TEST_F(DatabaseRecoveryTest, FileOneByteShortIsFoundAtTheStart) {
    startWithUserPresets();
    const juce::int64 size = databaseFile().getSize();
    ASSERT_EQ(truncate(databaseFile().getFullPathName().toRawUTF8(), size - 1), 0);

    auto& storage = start();
    EXPECT_TRUE(storage.getDamageReport().contains("cut short")) << storage.getDamageReport();
    EXPECT_EQ(asideFile().getSize(), size - 1);
    EXPECT_TRUE(storage.getDBal().isOpened());
}

TEST_F(DatabaseRecoveryTest, DamageMetByARequestIsReportedAndRepairedNextStart) {
    startWithUserPresets();
    auto& storage = start();
    ASSERT_TRUE(storage.getDamageReport().isEmpty());
    damageTable("sonocraft");

    SonocraftList all;
    EXPECT_FALSE(storage.getAllSonocrafts(all));
    EXPECT_TRUE(storage.getDBal().isDamaged());
    EXPECT_TRUE(storage.getDamageReport().contains("next start")) << storage.getDamageReport();

    stop();
    EXPECT_TRUE(start().getDamageReport().contains("fresh library")) << storageObject->getDamageReport();
    EXPECT_TRUE(asideFile().existsAsFile());
}

// A page the start's quick look does not read, damaged after a clean end:
// the first read that meets it tells the user once and notes the damage at
// once, and the next start reads every page and repairs it, the user's
// presets kept.
TEST_F(DatabaseRecoveryTest, DamageAReadMeetsAfterACleanEndIsToldOnceAndRepairedNextStart) {
    startWithUserPresets();
    const auto kept = userPresetsWhole();
    ASSERT_FALSE(inUseMarker().exists());
    damagePageTheQuickLookSkips();

    auto& storage = start();
    ASSERT_TRUE(storage.getDamageReport().isEmpty()) << storage.getDamageReport();
    const auto told = readTemplatesTwice(storage);
    ASSERT_EQ(told.size(), 1) << told.joinIntoString("\n");
    EXPECT_TRUE(told[0].contains("at the next start")) << told[0];
    EXPECT_EQ(storage.getDamageReport(), told[0]);
    // Noted before the run ends: a crash now does not lose it.
    EXPECT_TRUE(checkMarker().existsAsFile());

    stop();
    const auto repair = start().getDamageReport();
    EXPECT_TRUE(repair.contains("some of its pages are damaged")) << repair;
    EXPECT_TRUE(repair.contains("2 of your own presets were brought over")) << repair;
    EXPECT_EQ(userPresetsWhole(), kept);
    EXPECT_TRUE(asideFile().existsAsFile());
    EXPECT_FALSE(storageObject->getDBal().isDamaged());
}

// Damage a read meets where the folder takes no mark of it (a full disk, a
// disk with no file left, a read-only folder): the user is told where the
// damage is noted, or why it is not and what follows, naming the real cause;
// the end of the run notes it once the folder takes it, and the next start
// reads every page and repairs the library, the user's presets kept. On the
// disk with no file left the run's own mark, made from the last run's word
// that it ended in order, keeps the note.
TEST_F(DatabaseRecoveryTest, DamageAReadMeetsWhereNoMarkCanBeMadeIsNotedAtTheEndAndRepaired) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    using Kind = storage::FolderFault::Kind;
    const struct {
        const char* name;
        Kind kind;
        // Made after the library is stored; the fault is put right before the end.
        std::function<bool(storage::FolderFault&)> fault;
        std::function<bool(storage::FolderFault&)> putRight;
        std::vector<const char*> told;
        std::vector<const char*> notTold;
    } cases[] = {
        // An empty mark takes no byte of a full disk.
        {"no byte free",
         Kind::smallDisk,
         [](storage::FolderFault& disk) { return disk.fillUp(); },
         [](storage::FolderFault& disk) { return disk.makeRoom(); },
         {"at the next start"},
         {"could not"}},
        {"no file free",
         Kind::smallDisk,
         [](storage::FolderFault& disk) { return disk.useUpFiles(); },
         [](storage::FolderFault& disk) { return disk.makeRoom(); },
         {"SonoCraft has noted the damage", "the first start that can make new files beside it keeps it aside",
          "but no room for another file"},
         {"could not", std::strerror(ENOSPC)}},
        {"read-only",
         Kind::readOnly,
         [](storage::FolderFault&) { return true; },
         [](storage::FolderFault& disk) { return disk.makeWritable(); },
         {"could not make a note of the damage beside it", "cannot be written to", "tries again as it ends"},
         {"room"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<storage::FolderFault> disk;
        if (c.kind == Kind::smallDisk)
            disk.emplace(folder(), c.kind, 8 * 1024 * 1024, 64);
        startWithUserPresets();
        const auto kept = userPresetsWhole();
        damagePageTheQuickLookSkips();
        if (c.kind != Kind::smallDisk)
            disk.emplace(folder(), c.kind);
        ASSERT_TRUE(disk->isActive()) << disk->getError();
        ASSERT_TRUE(c.fault(*disk));

        auto& storage = start();
        ASSERT_TRUE(storage.getDamageReport().isEmpty()) << storage.getDamageReport();
        const auto told = readTemplatesTwice(storage);
        ASSERT_EQ(told.size(), 1) << told.joinIntoString("\n");
        EXPECT_EQ(storage.getDamageReport(), told[0]);
        for (const auto* words : c.told)
            EXPECT_TRUE(told[0].contains(words)) << words << " in: " << told[0];
        for (const auto* words : c.notTold)
            EXPECT_FALSE(told[0].contains(words)) << words << " in: " << told[0];
        ASSERT_TRUE(c.putRight(*disk));
        stop();
        EXPECT_TRUE(checkMarker().existsAsFile());

        const auto repair = start().getDamageReport();
        EXPECT_TRUE(repair.contains("some of its pages are damaged")) << repair;
        EXPECT_TRUE(repair.contains("2 of your own presets were brought over")) << repair;
        storageObject->damageReportClosed();
        stop();
        EXPECT_EQ(userPresetsWhole(), kept);
        EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
        EXPECT_FALSE(checkMarker().exists());
        EXPECT_TRUE(start().getDamageReport().isEmpty()) << storageObject->getDamageReport();
        stop();
        disk.reset();
        for (const auto& file : folder().findChildFiles(juce::File::findFiles, false))
            file.deleteFile();
    }
}

// Damage a read meets on a disk with no file left, in a run that could make
// no mark of its own (its library kept no word of the last run's end, as an
// older build's): the user is told that it could not be noted, why, and that
// the next start reads every page to find it again. Ended with the disk still
// full, or cut short, the run leaves nothing; the next start with room finds
// the damage by reading every page and says so, and the start after repairs
// the library, the user's presets kept.
TEST_F(DatabaseRecoveryTest, DamageMetInARunThatCouldMakeNoMarkIsFoundAgainAndRepaired) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    storage::FolderFault disk(folder(), storage::FolderFault::Kind::smallDisk, 8 * 1024 * 1024, 64);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    startWithUserPresets();
    const auto kept = userPresetsWhole();
    damagePageTheQuickLookSkips();
    const auto marks = [this] { return folder().findChildFiles(juce::File::findFiles, false, "databaseV1.sqlite3.*"); };
    for (const auto& mark : marks())
        ASSERT_TRUE(mark.deleteFile()) << mark.getFullPathName();
    ASSERT_TRUE(disk.useUpFiles());

    auto& storage = start();
    const auto told = readTemplatesTwice(storage);
    ASSERT_EQ(told.size(), 1) << told.joinIntoString("\n");
    for (const char* words : {"could not make a note of the damage beside it", "but no room for another file",
                              "the next start reads every page of the library to find it again"})
        EXPECT_TRUE(told[0].contains(words)) << words << " in: " << told[0];
    EXPECT_FALSE(told[0].contains("tries again as it ends")) << told[0];
    // What a crash leaves, and what the end leaves with the disk still full.
    EXPECT_EQ(marks().size(), 0);
    stop();
    EXPECT_EQ(marks().size(), 0);

    ASSERT_TRUE(disk.makeRoom());
    auto& found = start();
    EXPECT_TRUE(found.getDamageReport().isEmpty()) << found.getDamageReport();
    const auto report = waitForBackgroundReport(found);
    EXPECT_TRUE(report.contains("some of its pages are damaged")) << report;
    EXPECT_TRUE(report.contains("at the next start")) << report;
    stop();
    const auto repair = start().getDamageReport();
    EXPECT_TRUE(repair.contains("2 of your own presets were brought over")) << repair;
    storageObject->damageReportClosed();
    stop();
    EXPECT_EQ(userPresetsWhole(), kept);
    EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(start().getDamageReport().isEmpty()) << storageObject->getDamageReport();
    EXPECT_FALSE(storageObject->checkInBackgroundWhenDue({}));
    stop();
}

// A repair cut short by a crash at any of its steps leaves what the next
// start finds and puts in order: the fresh library it was making, and the
// second name it gives the damaged library before the fresh one takes its
// place, together with the note of what the repair would have told, go, and
// the repair is made again under the first name for the damaged file. Once a
// repair has finished, its note tells of the one file kept aside. No file of
// the repair is left that no message names.
TEST_F(DatabaseRecoveryTest, ARepairCutShortAnywhereLeavesNoFileItDoesNotExplain) {
    const auto second = [this] { return folder().getChildFile("databaseV1.sqlite3_2.damaged"); };
    const auto besideTheLibrary = [this](const char* suffix) {
        return folder().getChildFile(juce::String("databaseV1.sqlite3") + suffix);
    };
    const auto noted = [&] { return besideTheLibrary(".repaired").loadFileAsString(); };
    const struct {
        const char* name;
        // Leaves, beside the damaged library, what the crash left.
        std::function<void()> cutShort;
    } steps[] = {
        {"making the fresh library",
         [&] {
             ASSERT_TRUE(besideTheLibrary(".repair").replaceWithText("half a library"));
             ASSERT_TRUE(besideTheLibrary(".repair.partial").replaceWithText("half a library"));
         }},
        {"after the second name",
         [&] {
             ASSERT_EQ(::link(databaseFile().getFullPathName().toRawUTF8(), asideFile().getFullPathName().toRawUTF8()),
                       0);
         }},
        {"after the note of the second name",
         [&] {
             ASSERT_EQ(::link(databaseFile().getFullPathName().toRawUTF8(), asideFile().getFullPathName().toRawUTF8()),
                       0);
             ASSERT_TRUE(
                 besideTheLibrary(".repaired")
                     .replaceWithText("The library file is damaged (some of its pages are damaged). It was kept "
                                      "as " +
                                      asideFile().getFullPathName().quoted() +
                                      ". A fresh library was installed and 2 of your own presets were brought "
                                      "over from the damaged file.\n"));
         }},
        {"after the fresh library took its place",
         [&] {
             start();  // the whole repair, its message not closed
             stop();
             ASSERT_TRUE(checkMarker().create());  // as before the damage mark went
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(folder().deleteRecursively() && folder().createDirectory());
        ASSERT_NO_FATAL_FAILURE(startWithUserPresets());
        damageTable("artist");
        ASSERT_TRUE(checkMarker().create());  // a request met the damage in the last run
        ASSERT_NO_FATAL_FAILURE(step.cutShort());

        const auto report = start().getDamageReport();
        stop();
        EXPECT_FALSE(second().exists());
        const auto kept = folder().findChildFiles(juce::File::findFiles, false, "*.damaged*");
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept[0], asideFile());
        EXPECT_FALSE(appdatabase::areOneFile(asideFile(), databaseFile()));
        // Told once, by the message of this start and of every start until it is closed.
        EXPECT_EQ(report.indexOf(asideFile().getFullPathName()), report.lastIndexOf(asideFile().getFullPathName()))
            << report;
        EXPECT_TRUE(report.contains(asideFile().getFullPathName().quoted() + ". A fresh library was installed and 2 "
                                                                             "of your own presets"))
            << report;
        EXPECT_EQ(juce::StringArray::fromLines(noted().trim()).size(), 1) << noted();
        for (const char* left : {"*.repair", "*.repair.*", "*.partial", "*-journal"})
            EXPECT_TRUE(folder().findChildFiles(juce::File::findFiles, false, left).isEmpty()) << left;
        EXPECT_FALSE(checkMarker().exists());
        EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
        EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
    }
}

// A damaged library met on a full disk, where no fresh one can be made,
// stays in its place and every start says why until one with room keeps it
// aside and brings the user's presets over: damage the quick look at the
// start finds (a file cut short), and damaged pages a request met in the
// last run, which only a read of every page finds again.
TEST_F(DatabaseRecoveryTest, ADamagedLibraryOnAFullDiskStaysUntilAStartWithRoomRepairsIt) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* found;
    } cases[] = {
        {"cut short",
         [this] { ASSERT_EQ(truncate(databaseFile().getFullPathName().toRawUTF8(), databaseFile().getSize() - 1), 0); },
         "cut short"},
        {"pages a request met",
         [this] {
             damageTable("artist");
             ASSERT_TRUE(checkMarker().create());
         },
         "some of its pages are damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage::FolderFault disk(folder(), storage::FolderFault::Kind::smallDisk);
        ASSERT_TRUE(disk.isActive()) << disk.getError();
        startWithUserPresets();
        ASSERT_NO_FATAL_FAILURE(c.damage());
        juce::MemoryBlock damaged;
        ASSERT_TRUE(databaseFile().loadFileAsData(damaged));
        ASSERT_TRUE(disk.fillUp());

        for (int fullStart = 1; fullStart <= 2; ++fullStart) {
            const auto report = start().getDamageReport();
            EXPECT_TRUE(report.contains(c.found)) << "start " << fullStart << ": " << report;
            EXPECT_TRUE(report.contains(std::strerror(ENOSPC))) << report;
            EXPECT_TRUE(report.contains("until a later start can")) << report;
            stop();
            juce::MemoryBlock now;
            ASSERT_TRUE(databaseFile().loadFileAsData(now));
            EXPECT_TRUE(now == damaged);
            EXPECT_FALSE(asideFile().exists());
        }

        ASSERT_TRUE(disk.makeRoom());
        const auto repair = start().getDamageReport();
        EXPECT_TRUE(repair.contains(c.found)) << repair;
        EXPECT_TRUE(repair.contains("2 of your own presets")) << repair;
        storageObject->damageReportClosed();
        stop();
        juce::MemoryBlock kept;
        ASSERT_TRUE(asideFile().loadFileAsData(kept));
        EXPECT_TRUE(kept == damaged);
        EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
        EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
        EXPECT_TRUE(start().getDamageReport().isEmpty()) << storageObject->getDamageReport();
        stop();
    }
}

// A disk with room for a fresh library but not for the user's presets in
// it: the repair does not finish and the damaged library stays in use, every
// one of the user's presets readable in it; each start says what keeps the
// repair from finishing and tries again, and the first start with room
// brings every preset over, its name, data and favourite mark.
TEST_F(DatabaseRecoveryTest, ARepairWithoutRoomForTheUsersPresetsKeepsThemInUseUntilAStartWithRoom) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    storage::FolderFault disk(folder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    auto& storage = start();
    juce::StringArray ids;
    for (int i = 1; i <= 5; ++i) {
        juce::MemoryBlock data(1500);
        for (size_t b = 0; b < data.getSize(); ++b)
            data[b] = static_cast<char>(i * 31 + static_cast<int>(b) * 7);
        juce::String id;
        ASSERT_TRUE(storage.createUserSonocraft("Mine " + juce::String(i), id, data, TestContentDatabase::kPedalA,
                                                TestContentDatabase::kEffectA, "Marlin V4 Delay", {}));
        if (i % 2 == 0) {
            ASSERT_TRUE(storage.setFavorite(id, true));
        }
        ids.add(id);
    }
    stop();
    const juce::String presets = userPresetsWhole();
    ASSERT_EQ(juce::StringArray::fromTokens(presets, ",", {}).size(), 5) << presets;
    damageTable("artist");
    ASSERT_TRUE(checkMarker().create());  // a request met the damage in the last run
    const auto fresh = static_cast<juce::int64>(TestContentDatabase::bytes(key).getSize());
    ASSERT_TRUE(disk.fillUp(fresh + kDiskBlock));

    for (int fullStart = 1; fullStart <= 2; ++fullStart) {
        SCOPED_TRACE("start " + std::to_string(fullStart) + " without room");
        auto& full = start();
        const auto report = full.getDamageReport();
        EXPECT_TRUE(report.contains("some of its pages are damaged")) << report;
        EXPECT_TRUE(report.contains("stays in use, with your own presets in it")) << report;
        EXPECT_TRUE(report.contains("your own presets could not be copied into a fresh library")) << report;
        EXPECT_TRUE(report.contains(std::strerror(ENOSPC))) << report;
        EXPECT_TRUE(report.contains("the disk that holds it has ")) << report;
        EXPECT_FALSE(report.contains("could not be read")) << report;
        for (const auto& id : ids) {
            const auto preset = full.getSonocraftById(id);
            EXPECT_NE(preset, nullptr) << id;
        }
        stop();
        EXPECT_EQ(userPresetsWhole(), presets);
        EXPECT_TRUE(checkMarker().existsAsFile());
        EXPECT_TRUE(folder().findChildFiles(juce::File::findFiles, false, "*.damaged*").isEmpty());
        EXPECT_TRUE(folder().findChildFiles(juce::File::findFiles, false, "*.repair*").isEmpty());
    }

    ASSERT_TRUE(disk.makeRoom());
    const auto repair = start().getDamageReport();
    EXPECT_TRUE(repair.contains("5 of your own presets were brought over")) << repair;
    stop();
    EXPECT_EQ(userPresetsWhole(), presets);
    EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(checkMarker().exists());
    EXPECT_TRUE(asideFile().existsAsFile());
}

// Damage the background check finds on a disk that takes no new file: the
// mark of the damage cannot be made, so the mark of the run carries it and
// stays; the message says it is noted and that the repair waits for room
// for a file. A start still without
// room finds the damage again and says what keeps it from repairing; the
// first start with room repairs it.
TEST_F(DatabaseRecoveryTest, DamageFoundOnADiskThatTakesNoNewFileIsRepairedAtAStartWithRoom) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    storage::FolderFault disk(folder(), storage::FolderFault::Kind::smallDisk, 8 * 1024 * 1024, 64);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    startWithUserPresets();
    damageTable("artist");
    ASSERT_TRUE(inUseMarker().create());  // the last run ended without closing the file
    ASSERT_TRUE(disk.useUpFiles());

    auto& storage = start();
    EXPECT_TRUE(storage.getDamageReport().isEmpty()) << storage.getDamageReport();
    const juce::String report = waitForBackgroundReport(storage);
    EXPECT_TRUE(report.contains("some of its pages are damaged")) << report;
    // Noted, and the cause named as it is: bytes to spare, no new file.
    EXPECT_TRUE(report.contains("SonoCraft has noted the damage")) << report;
    EXPECT_TRUE(report.contains("the first start that can make new files beside it")) << report;
    EXPECT_TRUE(report.contains("but no room for another file")) << report;
    EXPECT_FALSE(report.contains("could not")) << report;
    EXPECT_FALSE(report.contains("at the next start")) << report;
    stop();
    EXPECT_FALSE(checkMarker().exists());
    EXPECT_GT(inUseMarker().getSize(), 0);

    const auto waiting = start().getDamageReport();
    EXPECT_TRUE(waiting.contains("some of its pages are damaged")) << waiting;
    EXPECT_TRUE(waiting.contains("until a later start can repair it")) << waiting;
    EXPECT_TRUE(waiting.contains(std::strerror(ENOSPC))) << waiting;
    // Bytes to spare, yet no new file: the message says which room is short.
    EXPECT_TRUE(waiting.contains("no room for another file")) << waiting;
    stop();
    EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
    EXPECT_GT(inUseMarker().getSize(), 0);

    ASSERT_TRUE(disk.makeRoom());
    const auto repair = start().getDamageReport();
    EXPECT_TRUE(repair.contains("2 of your own presets were brought over")) << repair;
    storageObject->damageReportClosed();
    stop();
    EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
    EXPECT_FALSE(inUseMarker().exists());
    EXPECT_TRUE(start().getDamageReport().isEmpty()) << storageObject->getDamageReport();
}

// A start while another program holds the library locked finds no damage,
// whether it reads a few pages or, after damage met in the last run, every
// one: the library stays in place and a due read of every page waits for a
// later start.
TEST_F(DatabaseRecoveryTest, ALockedFileIsNotTakenForDamage) {
    startWithUserPresets();
    for (const bool everyPageDue : {false, true}) {
        SCOPED_TRACE(everyPageDue ? "every page due" : "a few pages");
        if (everyPageDue) {
            ASSERT_TRUE(checkMarker().create());  // a request met damage in the last run
        }
        {
            appdatabase::DBalSqlite3 other(databaseFile().getFullPathName(), key);
            ASSERT_EQ(sqlite3_exec(other.getDatabase(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            auto& storage = start();
            EXPECT_TRUE(storage.getDamageReport().isEmpty()) << storage.getDamageReport();
            EXPECT_FALSE(asideFile().exists());
            EXPECT_EQ(checkMarker().existsAsFile(), everyPageDue);
            sqlite3_exec(other.getDatabase(), "ROLLBACK", nullptr, nullptr, nullptr);
            stop();
        }
        // Free again: read through, found sound, and nothing is due any more.
        EXPECT_TRUE(start().getDamageReport().isEmpty());
        stop();
        EXPECT_FALSE(checkMarker().exists());
        EXPECT_FALSE(asideFile().exists());
        EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
    }
}

// The check of a start made outside the wait for the whole start, each
// open waiting on its own, while another program holds the library and lets
// go after a while: a hold of a moment is waited out and the file read; a
// longer one leaves it unread, also when the program lets go while a second
// way of opening it would still wait. No key is judged on a file it could not
// read, so the file is never taken for one that does not open.
TEST_F(DatabaseRecoveryTest, AHoldLetGoWhileTheCheckWaitsIsNotTakenForDamage) {
    startWithUserPresets();
    // Let go halfway through what a second wait would be.
    for (const auto& hold : storage::holdsAroundTheLibraryWait(1.5)) {
        SCOPED_TRACE(hold.name);
        storage::LibraryHolderForAWhile otherProgram(databaseFile(), key, hold.holdMs);
        ASSERT_TRUE(otherProgram.isHeld());
        bool unread = !hold.outlastsTheWait;
        EXPECT_EQ(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key, false, &unread), juce::String());
        EXPECT_EQ(unread, hold.outlastsTheWait);
        EXPECT_TRUE(otherProgram.finish());
    }
}

TEST_F(DatabaseRecoveryTest, SoundFilesShowNoDamage) {
    start();
    stop();
    EXPECT_TRUE(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key).isEmpty());
    EXPECT_TRUE(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key, true).isEmpty());
    ASSERT_TRUE(databaseFile().replaceWithText("not a database at all, not even close"));
    EXPECT_EQ(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key), "it does not open as a library");
}

// A text column of a foreign file may hold any bytes; they are repaired on reading.
TEST_F(DatabaseRecoveryTest, MalformedUtf8InATextColumnIsRepaired) {
    start();
    stop();
    ASSERT_TRUE(TestContentDatabase::exec(databaseFile(), key,
                                          "UPDATE sonocraft SET name = CAST(X'437574E282' AS TEXT) WHERE id='f1'"));
    EXPECT_EQ(start().getSonocraftById("f1")->name, juce::String::fromUTF8("Cut\xef\xbf\xbd\xef\xbf\xbd"));
}
