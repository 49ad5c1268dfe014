#include "StorageTestFixture.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/LibraryWriteWait.h"
#include "storage/FolderFaultSkip.h"
#include "storage/LibraryHolder.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

using appdatabase::StoreOutcome;
using Refusal = appdatabase::StoreOutcome::Refusal;
using storage::FolderFault;
using storage::LibraryHolder;
using storage::LibraryHolderForAWhile;
using storage::TestContentDatabase;

// The library's writes when the disk, the folder or another program refuses
// them for real: each answers why, in words for the user, and the library is
// as it was, also after the next start.
class StorageRefusalTest : public StorageTestFixture {
protected:
    // The presets before any fault: the factory "f1" and the user's
    // favourite "Mine".
    void startWithAUserPreset() {
        cache.addArtist("a1", "Artist One");
        cache.addProduct(TestContentDatabase::kProductA, "Marlin V4");
        ASSERT_TRUE(start().createUserSonocraft("Mine", mine, juce::MemoryBlock("\1\2\3\4", 4),
                                                TestContentDatabase::kPedalA, TestContentDatabase::kEffectA,
                                                "Marlin V4 Delay", "desc"));
        ASSERT_TRUE(storageObject->setFavorite(mine, true));
    }

    // Every write a user can make from the window, with what it should leave.
    struct Write {
        const char* name;
        std::function<StoreOutcome(appdatabase::SonocraftStorage&, const juce::String& mine)> write;
    };
    static std::vector<Write> writes() {
        return {
            {"favourite", [](auto& s, auto&) { return s.setFavorite("f1", true); }},
            {"unfavourite", [](auto& s, auto& mine) { return s.setFavorite(mine, false); }},
            {"rename", [](auto& s, auto& mine) { return s.renameSonocraft(mine, "Renamed"); }},
            {"copy",
             [](auto& s, auto& mine) {
                 juce::String copy;
                 return s.copyUserSonocraft(mine, "Copied", copy);
             }},
            {"save over",
             [](auto& s, auto& mine) {
                 return s.updateSonocraft(mine, "Mine", {"\5", 1}, "saved");
             }},
            {"save new",
             [](auto& s, auto&) {
                 juce::String id;
                 return s.createUserSonocraft("New", id, {"\5", 1}, TestContentDatabase::kPedalA,
                                              TestContentDatabase::kEffectA, "Marlin V4 Delay", {});
             }},
            {"description", [](auto& s, auto& mine) { return s.updateSonocraftDescription(mine, "changed"); }},
            {"delete", [](auto& s, auto& mine) { return s.deleteSonocraft(mine); }},
        };
    }

    // What the library holds of the presets the writes touch.
    juce::String libraryState() const {
        return query(
            "SELECT group_concat(name || ':' || isFavorite || ':' || description || ':' || hex(data), ',') "
            "FROM (SELECT * FROM sonocraft WHERE id IN ('f1') OR isUser = 1 ORDER BY name)");
    }

    juce::String mine;
};

// The faults a test can make for real.
struct Fault {
    const char* name;
    Refusal refusal;
    // The folder's fault behind a refusal of the folder.
    FolderFault::Kind folderKind = FolderFault::Kind::readOnly;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class StorageFaultTest : public StorageRefusalTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(StorageFaultTest, EveryWriteAnswersWhyTheLibraryRefusedItAndLeavesItAsItWas) {
    const Refusal refusal = GetParam().refusal;
    if (refusal != Refusal::inUse) {
        SKIP_WITHOUT_FOLDER_FAULTS();
    }
    std::optional<FolderFault> folderFault;
    if (refusal == Refusal::diskFull) {
        folderFault.emplace(folder(), FolderFault::Kind::smallDisk);
        ASSERT_TRUE(folderFault->isActive()) << folderFault->getError();
    }
    startWithAUserPreset();
    ASSERT_TRUE(mine.isNotEmpty());
    stop();
    const juce::String before = libraryState();
    ASSERT_TRUE(before.contains("Mine")) << before;

    if (refusal == Refusal::folderReadOnly) {
        folderFault.emplace(folder(), GetParam().folderKind);
        ASSERT_TRUE(folderFault->isActive()) << folderFault->getError();
    }
    auto& storage = start();
    std::optional<LibraryHolder> holder;
    if (refusal == Refusal::inUse) {
        holder.emplace(databaseFile(), key);
        ASSERT_TRUE(holder->isHeld());
    } else if (refusal == Refusal::diskFull) {
        ASSERT_TRUE(folderFault->fillUp());
    }
    for (const auto& each : writes()) {
        SCOPED_TRACE(each.name);
        const StoreOutcome outcome = each.write(storage, mine);
        EXPECT_EQ(outcome.getRefusal(), refusal);
        EXPECT_EQ(outcome.describe(), StoreOutcome::refused(refusal).describe());
    }
    EXPECT_FALSE(storage.getDBal().isDamaged());
    holder.reset();
    stop();
    if (refusal == Refusal::diskFull)
        EXPECT_TRUE(folderFault->makeRoom());
    else
        folderFault.reset();
    EXPECT_EQ(libraryState(), before);

    // Free again, after a start: the library is sound and the same writes are kept.
    auto& restarted = start();
    EXPECT_TRUE(restarted.getDamageReport().isEmpty()) << restarted.getDamageReport();
    for (const auto& each : writes())
        EXPECT_TRUE(each.write(restarted, mine).isStored()) << each.name;
    stop();
}

INSTANTIATE_TEST_SUITE_P(Faults, StorageFaultTest,
                         ::testing::Values(Fault{"DiskFull", Refusal::diskFull},
                                           Fault{"ReadOnlyFolder", Refusal::folderReadOnly},
                                           // No journal can be made beside it: SQLite cannot open one.
                                           Fault{"WritableLibraryInAReadOnlyFolder", Refusal::folderReadOnly,
                                                 FolderFault::Kind::readOnlyBesideItsFiles},
                                           Fault{"HeldByAnotherProgram", Refusal::inUse}),
                         [](const auto& info) { return std::string(info.param.name); });

// A first start on a full disk cannot make the library: the start says so
// with the folder and the system's reason, no write is taken as kept, and
// the next start with room makes it and says nothing.
TEST_F(StorageRefusalTest, AFirstStartOnAFullDiskSaysTheLibraryCouldNotBeMade) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    FolderFault disk(folder(), FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    ASSERT_TRUE(disk.fillUp());

    auto& storage = start();
    EXPECT_FALSE(databaseFile().exists());
    const auto report = storage.getUnwritableReport();
    EXPECT_TRUE(report.contains(folder().getFullPathName().quoted())) << report;
    EXPECT_TRUE(report.contains(std::strerror(ENOSPC))) << report;
    juce::String id;
    EXPECT_FALSE(storage
                     .createUserSonocraft("New", id, {"\5", 1}, TestContentDatabase::kPedalA,
                                          TestContentDatabase::kEffectA, "Marlin V4 Delay", {})
                     .isStored());
    stop();

    ASSERT_TRUE(disk.makeRoom());
    auto& restarted = start();
    EXPECT_TRUE(databaseFile().existsAsFile());
    EXPECT_TRUE(restarted.getUnwritableReport().isEmpty()) << restarted.getUnwritableReport();
    EXPECT_TRUE(restarted.getDamageReport().isEmpty()) << restarted.getDamageReport();
    stop();
}

// The library's indices, which each start makes when they are missing: on a
// full disk they cannot be, the lists read without them, and the start says
// why and how much room the disk has; a folder that cannot be written is
// told as such instead. A start with room makes them and says nothing.
TEST_F(StorageRefusalTest, IndicesTheDiskRefusesAreToldAndMadeByAStartWithRoom) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto indices = [this] {
        return query("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IDX%'");
    };
    const struct {
        const char* name;
        FolderFault::Kind kind;
        bool told;
    } cases[] = {{"full disk", FolderFault::Kind::smallDisk, true},
                 {"read-only folder", FolderFault::Kind::readOnly, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        stop();
        ASSERT_EQ(indices(), "0");
        {
            FolderFault fault(folder(), c.kind);
            ASSERT_TRUE(fault.isActive()) << fault.getError();
            if (c.kind == FolderFault::Kind::smallDisk) {
                start();
                stop();
                ASSERT_TRUE(fault.fillUp());
            }
            auto& refused = start();
            refused.bringIndicesUpToDate();
            const auto report = refused.getIndexReport();
            EXPECT_EQ(report.isNotEmpty(), c.told) << report;
            if (c.told) {
                EXPECT_TRUE(report.contains(std::strerror(ENOSPC))) << report;
                EXPECT_TRUE(
                    report.contains(juce::File::descriptionOfSizeInBytes(folder().getBytesFreeOnVolume()) + " free"))
                    << report;
            }
            appdatabase::SonocraftList all;
            EXPECT_TRUE(refused.getAllSonocrafts(all));
            EXPECT_GT(all.size(), 0);
            stop();
            EXPECT_EQ(indices(), "0");
            ASSERT_TRUE(c.kind == FolderFault::Kind::smallDisk ? fault.makeRoom() : fault.makeWritable());
            auto& roomy = start();
            roomy.bringIndicesUpToDate();
            EXPECT_TRUE(roomy.getIndexReport().isEmpty()) << roomy.getIndexReport();
            stop();
            EXPECT_GE(indices().getIntValue(), 11);
        }
        ASSERT_TRUE(folder().deleteRecursively() && folder().createDirectory());
    }
}

// A program that holds the library for a moment: longer than SQLite's own
// wait, shorter than a user's read or write waits.
constexpr int kMomentMs = 300;

// A lock another program holds for a moment is waited out by writes and
// reads alike: the write goes through once it is released, the list reads
// whole, and the user hears of no refusal.
TEST_F(StorageRefusalTest, AShortLockIsWaitedOut) {
    startWithAUserPreset();
    auto& storage = *storageObject;
    {
        LibraryHolderForAWhile holder(databaseFile(), key, kMomentMs);
        ASSERT_TRUE(holder.isHeld());
        const StoreOutcome outcome = storage.renameSonocraft(mine, "Waited for");
        ASSERT_TRUE(holder.finish());
        EXPECT_TRUE(outcome.isStored()) << outcome.describe();
    }
    const juce::uint32 refusedBefore = storage.getReadsRefusedByLock();
    appdatabase::SonocraftList unheld, listed;
    ASSERT_TRUE(storage.getSelectedSonocrafts(unheld));
    ASSERT_GT(unheld.size(), 1);
    {
        LibraryHolderForAWhile holder(databaseFile(), key, kMomentMs);
        ASSERT_TRUE(holder.isHeld());
        EXPECT_TRUE(storage.getSelectedSonocrafts(listed));
        ASSERT_TRUE(holder.finish());
    }
    EXPECT_EQ(listed.size(), unheld.size());
    EXPECT_EQ(storage.getReadsRefusedByLock(), refusedBefore);
    LibraryHolderForAWhile holder(databaseFile(), key, kMomentMs);
    const auto waitedFor = storage.getSonocraftById(mine);
    EXPECT_TRUE(holder.finish());
    ASSERT_NE(waitedFor, nullptr) << "a preset read under a short lock is refused";
    EXPECT_EQ(waitedFor->name, "Waited for");
}

// All one write the user asks for does waits once for another program's
// hold: the rename's name check, its read and its write give up together
// when a hold outlasts that wait, though the later ones, each waiting on its
// own, would have outwaited it; a hold of a moment is waited out as before.
TEST_F(StorageRefusalTest, AllAWriteDoesWaitsOnceForTheLibrary) {
    startWithAUserPreset();
    auto& storage = *storageObject;
    const auto rename = [&](const juce::String& name) {
        const appdatabase::LibraryWriteWait wait;
        if (!storage.isSonocraftNameUnique(name, TestContentDatabase::kPedalA))
            return StoreOutcome::refused(Refusal::failed);
        appdatabase::BE_Sonocraft::Ptr record;
        if (const auto read = storage.readForWrite(mine, record); !read.isStored())
            return read;
        return storage.renameSonocraft(mine, name);
    };
    const juce::String before = libraryState();
    {
        // Let go halfway through what a second wait would be.
        LibraryHolderForAWhile holder(databaseFile(), key, appdatabase::LibraryWriteWait::kLockWaitMs * 3 / 2);
        ASSERT_TRUE(holder.isHeld());
        const StoreOutcome outcome = rename("Renamed");
        ASSERT_TRUE(holder.finish());
        EXPECT_EQ(outcome.getRefusal(), Refusal::inUse);
    }
    EXPECT_EQ(libraryState(), before);
    LibraryHolderForAWhile holder(databaseFile(), key, kMomentMs);
    EXPECT_TRUE(rename("Waited for").isStored());
    EXPECT_TRUE(holder.finish());
}

// Another program holds the library as it is opened at a start, and lets go
// after a while: a hold of a moment is waited out as a write waits, and the
// library opens with its presets; a hold longer than that one wait for the
// whole start leaves it held, for the message that asks to try again, though
// each step of the start waiting on its own would have outwaited it; once
// the program has let go, the library opened again reads.
TEST_F(StorageRefusalTest, AStartWaitsOutAHoldAsLongAsAWriteWould) {
    startWithAUserPreset();
    stop();
    for (const auto& hold : storage::holdsAroundTheLibraryWait(2)) {
        SCOPED_TRACE(hold.name);
        {
            LibraryHolderForAWhile otherProgram(databaseFile(), key, hold.holdMs);
            ASSERT_TRUE(otherProgram.isHeld());
            start();
            EXPECT_TRUE(otherProgram.finish());
        }
        auto& storage = *storageObject;
        EXPECT_EQ(storage.isHeldByAnotherProgram(), hold.outlastsTheWait);
        storage.openAgainWhenHeld();
        EXPECT_FALSE(storage.isHeldByAnotherProgram());
        const auto preset = storage.getSonocraftById(mine);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->name, "Mine");
        EXPECT_TRUE(storage.getDamageReport().isEmpty()) << storage.getDamageReport();
        stop();
    }
}

// A start whose own work took as long as the whole wait, as a slow
// recovery does, still waits out a hold of a moment at the open: only the
// waits for locks count.
TEST_F(StorageRefusalTest, AStartWhoseOwnWorkTookLongStillWaitsOutAHold) {
    startWithAUserPreset();
    stop();
    const appdatabase::LibraryWriteWait startsWait;
    juce::Thread::sleep(static_cast<int>(appdatabase::LibraryWriteWait::kLockWaitMs) + 100);  // the start's own work
    EXPECT_EQ(appdatabase::LibraryWriteWait::remainingMs(), appdatabase::LibraryWriteWait::kLockWaitMs);
    const auto moment = storage::holdsAroundTheLibraryWait(2).front();
    ASSERT_FALSE(moment.outlastsTheWait);
    LibraryHolderForAWhile otherProgram(databaseFile(), key, moment.holdMs);
    ASSERT_TRUE(otherProgram.isHeld());
    auto& storage = start();
    EXPECT_TRUE(otherProgram.finish());
    EXPECT_FALSE(storage.isHeldByAnotherProgram());
    const auto preset = storage.getSonocraftById(mine);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->name, "Mine");
}

// A commit of the start that meets another program's read (an upgrade's
// write) waits for a lock: it gives up within the start's one wait and
// leaves nothing of it to the open, which takes a hold that comes next as
// held at once.
TEST_F(StorageRefusalTest, ACommitThatMeetsAnotherProgramsReadSpendsTheStartsWait) {
    startWithAUserPreset();
    stop();
    const appdatabase::LibraryWriteWait startsWait;
    {
        appdatabase::DBalSqlite3 reader(databaseFile().getFullPathName(), key);
        ASSERT_TRUE(reader.exec("BEGIN; SELECT count(*) FROM sonocraft;"));
        appdatabase::DBalSqlite3 writer(databaseFile().getFullPathName(), key);
        ASSERT_EQ(writer.beginTransaction(), SQLITE_OK);
        ASSERT_TRUE(writer.exec("UPDATE sonocraft SET name=name"));
        EXPECT_EQ(writer.commitTransaction() & 0xff, SQLITE_BUSY);
    }
    EXPECT_EQ(appdatabase::LibraryWriteWait::remainingMs(), 0u);
    LibraryHolder otherProgram(databaseFile(), key);
    ASSERT_TRUE(otherProgram.isHeld());
    EXPECT_TRUE(start().isHeldByAnotherProgram());
}

// A list first read while another program holds the library for longer is
// told as cut short; once the program lets go, the same list reads whole.
TEST_F(StorageRefusalTest, AListReadUnderALongLockReadsWholeOnceFree) {
    startWithAUserPreset();
    stop();
    auto& storage = start();
    appdatabase::SonocraftList listed;
    {
        LibraryHolder holder(databaseFile(), key);
        ASSERT_TRUE(holder.isHeld());
        EXPECT_TRUE(storage.isLockedAgainstReads());
        EXPECT_FALSE(storage.getSelectedSonocrafts(listed));
        EXPECT_EQ(storage.getReadsRefusedByLock(), 1u);
    }
    EXPECT_FALSE(storage.isLockedAgainstReads());
    EXPECT_TRUE(storage.getSelectedSonocrafts(listed));
    EXPECT_GT(listed.size(), 1);
}
