#include "StorageTestFixture.h"
#include "appdatabase/storage/LegacyPresetImport.h"
#include "appdatabase/storage/StoredPresetUpgrade.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "cloud/content/ContentCache.h"
#include "cloud/library/ShippedLibraryResources.h"
#include "conversion/OlderParameterOrder.h"
#include "conversion/SonocraftValidator.h"
#include "storage/FolderFaultSkip.h"
#include "storage/LibraryHolder.h"
#include "storage/OlderPresetsFile.h"

#include <juce_events/juce_events.h>

#include <unistd.h>

#include <functional>
#include <map>
#include <optional>

namespace ce = catalogue::effects;
using appdatabase::StoredPresetUpgrade;
using conversiontest::kLatencyMode;
using conversiontest::kTradedSection;
using conversiontest::kVoiceOneFine;

namespace {

constexpr int kParsecPedal = 42;
constexpr int kMix = 2;  // in the section whose two parameters traded places
const std::string kParsec = "Parsec Pitch Shifter";

// Every preset of the library file, id and data, in id order: what a copy
// of it must hold.
juce::String everyPreset(const juce::File& file, const juce::String& key) {
    return storage::TestContentDatabase::query(
        file, key,
        "SELECT group_concat(id || ':' || hex(data), ',') FROM (SELECT id, data FROM sonocraft ORDER BY id)");
}

const ce::EffectParameterDefinition& parsecParameter(int index) {
    return ce::findEffectType(kParsec)->sections[kTradedSection].parameters[index];
}

}  // namespace

// A library over the content the executable carries, its shipped presets
// validated as the developer tools validate them.
class StoredPresetUpgradeTest : public ::testing::Test {
protected:
    appdatabase::SonocraftStorage& start() {
        appdatabase::SonocraftStorage::Services services;
        services.resources = &carried;
        services.contentUpdater = &cache;
        services.userAccount = &account;
        services.databaseKey = key;
        storage = std::make_unique<appdatabase::SonocraftStorage>(profile.getDataFolder(), services);
        cache.setDatabase(&storage->getDBal());
        EXPECT_TRUE(cache.reloadAll());
        return *storage;
    }

    void stop() {
        cache.setDatabase(nullptr);
        storage.reset();
    }

    juce::File databaseFile() const { return profile.getDataFolder().getChildFile("databaseV1.sqlite3"); }
    juce::File copyOfLibrary() const {
        return juce::File(databaseFile().getFullPathName() + StoredPresetUpgrade::kCopySuffix);
    }

    // The preset with its artist, as the validator wants it; the user's own
    // presets are of the local user.
    appdatabase::BE_Sonocraft::Ptr readBack(const juce::String& id) {
        auto preset = storage->getSonocraftById(id);
        if (preset != nullptr && preset->artist == nullptr) {
            appdatabase::BE_Artist::Ptr local = new appdatabase::BE_Artist();
            local->creatorId = preset->creatorId;
            local->name = "Local User";
            preset->setArtist(local);
        }
        return preset;
    }

    juce::String storeUserPreset(const juce::String& name, const conversiontest::PresetValues& values) {
        juce::String id;
        EXPECT_TRUE(storage
                        ->createUserSonocraft(name, id, conversiontest::makeBlob(values), kParsecPedal,
                                              ce::getProductCmsEffectIdsById(kParsecPedal).front(), kParsec, {})
                        .isStored());
        return id;
    }

    // A library that a build before the raising of the mark left: its
    // shipped pitch shifter presets in the order before the trade, and two
    // presets of the user's made from shipped ones, one stored in this
    // build's order (as the builds between the trade and the mark stored
    // them), one in the older order; with what each holds in this build's order.
    struct OlderLibrary {
        juce::String keptId, movedId;
        juce::MemoryBlock kept, moved;
        // The shipped presets the older order changed, and every shipped
        // pitch shifter preset's data as the executable carries it.
        juce::StringArray changed;
        std::map<juce::String, juce::MemoryBlock> shipped;
    };

    void makeOlderLibrary(OlderLibrary& older) {
        start();
        appdatabase::SonocraftList listed;
        ASSERT_TRUE(storage->getAllSonocrafts(listed));
        juce::StringArray shippedParsec;
        for (const auto* preset : listed)
            if (preset->modelId == kParsecPedal && preset->sonocraftEffectName == juce::String(kParsec)) {
                shippedParsec.add(preset->id);
                older.shipped[preset->id] = readBack(preset->id)->data;
            }
        ASSERT_GE(shippedParsec.size(), 2);

        // The fine tuning where each order keeps it, at values of its range that
        // the latency switch's range does not take.
        conversiontest::PresetValues current, moved;
        ASSERT_TRUE(conversiontest::readValues(*readBack(shippedParsec[0]), current));
        current.sections[kTradedSection][kLatencyMode] = parsecParameter(kLatencyMode).max;
        current.sections[kTradedSection][kVoiceOneFine] = parsecParameter(kVoiceOneFine).max / 2;
        ASSERT_TRUE(conversiontest::readValues(*readBack(shippedParsec[1]), moved));
        moved.sections[kTradedSection][kLatencyMode] = parsecParameter(kLatencyMode).min;
        moved.sections[kTradedSection][kVoiceOneFine] = parsecParameter(kVoiceOneFine).min / 2;
        older.keptId = storeUserPreset("Stored in this order", current);
        older.movedId =
            storeUserPreset("Stored in the older order", conversiontest::withTradedPlaces(moved, kParsecPedal));
        older.kept = conversiontest::makeBlob(current);
        older.moved = conversiontest::makeBlob(moved);
        stop();

        older.changed = conversiontest::makeLibraryOfOlderOrder(databaseFile(), key);
        ASSERT_GT(older.changed.size(), 0);
    }

    // Every shipped preset and both of the user's read as this build's order has them.
    void expectReadInThisOrder(const OlderLibrary& older) {
        const auto kept = readBack(older.keptId);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->data, older.kept);
        const auto moved = readBack(older.movedId);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->data, older.moved);
        for (const auto& [id, data] : older.shipped) {
            const auto shipped = readBack(id);
            ASSERT_NE(shipped, nullptr) << id;
            EXPECT_EQ(shipped->data, data) << id;
        }
    }

    juce::ScopedJuceInitialiser_GUI juce;
    storage::TemporaryProfile profile;
    juce::String key = appdatabase::ContentDatabaseKey::deriveDefault();
    cloud::ShippedLibraryResources carried;
    cloud::ContentCache cache;
    storage::FakeUserAccount account;
    std::unique_ptr<appdatabase::SonocraftStorage> storage;
};

// The older library opened: the user's preset stored in this build's order
// is kept, the one in the older order moved, the shipped ones written again
// from the carried content, and every preset validates.
TEST_F(StoredPresetUpgradeTest, AnOlderLibraryOpensWithEveryPresetInThisBuildsOrder) {
    OlderLibrary older;
    ASSERT_NO_FATAL_FAILURE(makeOlderLibrary(older));
    const auto before = everyPreset(databaseFile(), key);

    start();
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), key, "SELECT version FROM databaseInfo"), "2");
    expectReadInThisOrder(older);
    conversion::SonocraftValidator validator;
    for (const auto& id : {older.keptId, older.movedId}) {
        const auto preset = readBack(id);
        ASSERT_NE(preset, nullptr);
        EXPECT_TRUE(validator.validateSonocraft(*preset, true)) << validator.getLastIssueText();
    }

    appdatabase::SonocraftList listed;
    ASSERT_TRUE(storage->getAllSonocrafts(listed));
    int shipped = 0;
    for (const auto* row : listed) {
        if (row->isUser)
            continue;
        ++shipped;
        const auto preset = readBack(row->id);
        ASSERT_NE(preset, nullptr) << row->id;
        EXPECT_TRUE(validator.validateSonocraft(*preset, true)) << validator.getLastIssueText();
    }
    EXPECT_GT(shipped, older.changed.size());

    // The copy holds the library as the older build left it, and the start
    // says so once.
    ASSERT_TRUE(copyOfLibrary().existsAsFile());
    EXPECT_EQ(everyPreset(copyOfLibrary(), key), before);
    const auto report = storage->getUpgradeReport();
    EXPECT_TRUE(report.contains(copyOfLibrary().getFullPathName().quoted())) << report;
    EXPECT_TRUE(report.contains("1 of your own presets was brought")) << report;
    EXPECT_TRUE(report.contains(juce::String(older.changed.size()) + " factory or artist presets were restored"))
        << report;

    stop();
    const auto after = everyPreset(databaseFile(), key);
    start();
    EXPECT_TRUE(storage->getUpgradeReport().isEmpty()) << storage->getUpgradeReport();
    EXPECT_EQ(everyPreset(databaseFile(), key), after);
}

// The folder faults that keep a library from being written, by name.
std::string folderFaultName(const ::testing::TestParamInfo<storage::FolderFault::Kind>& info) {
    return info.param == storage::FolderFault::Kind::readOnly ? "ReadOnlyFolder" : "ReadOnlyBesideItsFiles";
}

const auto kUnwritableFolders =
    ::testing::Values(storage::FolderFault::Kind::readOnly, storage::FolderFault::Kind::readOnlyBesideItsFiles);

// The older library in a folder that cannot be written (a read-only mount of
// it): not a byte of it changes and no copy is made, yet every preset reads
// in this build's order, as the upgrade would have stored it, so the editor
// and the pedal get the right values; the start tells only that changes are
// not kept. The first start that can write the folder upgrades the library.
class StoredPresetUpgradeUnwritableTest : public StoredPresetUpgradeTest,
                                          public ::testing::WithParamInterface<storage::FolderFault::Kind> {};

TEST_P(StoredPresetUpgradeUnwritableTest, AnOlderLibraryThatCannotBeWrittenReadsInThisBuildsOrder) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    OlderLibrary older;
    ASSERT_NO_FATAL_FAILURE(makeOlderLibrary(older));
    juce::MemoryBlock bytes;
    ASSERT_TRUE(databaseFile().loadFileAsData(bytes));
    {
        storage::FolderFault fault(profile.getDataFolder(), GetParam());
        ASSERT_TRUE(fault.isActive()) << fault.getError();
        start();
        expectReadInThisOrder(older);
        // The whole list, as the validator and the export read it, too.
        appdatabase::SonocraftList listed;
        ASSERT_TRUE(storage->getAllSonocrafts(listed));
        for (const auto* preset : listed) {
            if (const auto shipped = older.shipped.find(preset->id); shipped != older.shipped.end()) {
                EXPECT_EQ(preset->data, shipped->second) << preset->id;
            } else if (preset->id == older.movedId) {
                EXPECT_EQ(preset->data, older.moved);
            }
        }
        EXPECT_TRUE(storage->getUpgradeReport().isEmpty()) << storage->getUpgradeReport();
        EXPECT_FALSE(storage->getUnwritableReport().isEmpty());
        stop();
    }
    juce::MemoryBlock after;
    ASSERT_TRUE(databaseFile().loadFileAsData(after));
    EXPECT_TRUE(after == bytes);
    EXPECT_FALSE(copyOfLibrary().exists());
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), key, "SELECT version FROM databaseInfo"), "1");

    start();
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), key, "SELECT version FROM databaseInfo"), "2");
    EXPECT_TRUE(copyOfLibrary().existsAsFile());
    expectReadInThisOrder(older);
}

INSTANTIATE_TEST_SUITE_P(Faults, StoredPresetUpgradeUnwritableTest, kUnwritableFolders, folderFaultName);

// The folder can be written again while the library is open (its mount put
// right): a preset stored again then reads as stored, not as the stand-in
// made from the bytes it held before, the user's own as the editor saves it
// and a shipped one as a content update writes it; the presets not stored
// again still read in this build's order.
TEST_F(StoredPresetUpgradeTest, PresetsStoredAgainOnceTheFolderCanBeWrittenReadAsStored) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    OlderLibrary older;
    ASSERT_NO_FATAL_FAILURE(makeOlderLibrary(older));
    {
        storage::FolderFault fault(profile.getDataFolder(), storage::FolderFault::Kind::readOnlyBesideItsFiles);
        ASSERT_TRUE(fault.isActive()) << fault.getError();
        start();
        ASSERT_EQ(readBack(older.movedId)->data, older.moved);
        ASSERT_FALSE(storage->getUnwritableReport().isEmpty());
    }
    ASSERT_TRUE(storage->getUnwritableReport().isEmpty());

    conversiontest::PresetValues values;
    ASSERT_TRUE(conversiontest::readValues(*readBack(older.movedId), values));
    values.sections[kTradedSection][kVoiceOneFine] = parsecParameter(kVoiceOneFine).max;
    const auto edited = conversiontest::makeBlob(values);
    ASSERT_NE(edited, older.moved);
    const auto shown = readBack(older.movedId);
    ASSERT_TRUE(storage->updateSonocraft(older.movedId, shown->name, edited, shown->description).isStored());

    // A content update of a shipped preset the older order changed.
    auto expected = older.shipped;
    const auto& updatedId = older.changed[0];
    const auto update = readBack(updatedId);
    ASSERT_NE(update, nullptr);
    update->data = older.shipped.at(updatedId);
    static_cast<char*>(update->data.getData())[update->data.getSize() - 1] ^= 1;
    expected[updatedId] = update->data;
    ASSERT_TRUE(storage->getDBal().createOrUpdateSonocraft.execute(update));

    EXPECT_EQ(readBack(older.movedId)->data, edited);
    appdatabase::SonocraftList listed;
    ASSERT_TRUE(storage->getAllSonocrafts(listed));
    for (const auto* preset : listed)
        if (preset->id == older.movedId) {
            EXPECT_EQ(preset->data, edited);
        }
    for (const auto& [id, data] : expected) {
        const auto shipped = readBack(id);
        ASSERT_NE(shipped, nullptr) << id;
        EXPECT_EQ(shipped->data, data) << id;
    }
    stop();
}

// The per-preset rule, for a library of each mark. The section's values
// and a knob aimed at either traded parameter, stored as a build left them.
struct StoredValues {
    const char* name;
    int latencyPlace;   // value at the latency switch's place in this order
    int finePlace;      // value at the fine tuning's place
    int knobParameter;  // -1: no knob on the section
    StoredPresetUpgrade::Decision atMarkOne;
};

constexpr int kKnobPoints[] = {-20, -10, 0, 10, 20};

const StoredValues kStoredValues[] = {
    {"FineTuningInThisOrder", 1, 25, -1, StoredPresetUpgrade::Decision::keep},
    {"FineTuningInTheOlderOrder", 25, 1, -1, StoredPresetUpgrade::Decision::move},
    {"EitherOrder", 1, 0, -1, StoredPresetUpgrade::Decision::move},
    {"NeitherOrder", 25, 30, -1, StoredPresetUpgrade::Decision::leaveUnfitting},
    {"KnobOnTheFineTuningInThisOrder", 0, 1, kVoiceOneFine, StoredPresetUpgrade::Decision::keep},
    {"KnobOnTheFineTuningInTheOlderOrder", 1, 0, kLatencyMode, StoredPresetUpgrade::Decision::move},
};

class StoredPresetDecisionTest : public StorageTestFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { start(); }
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_P(StoredPresetDecisionTest, EachUserPresetFollowsWhatItsValuesFit) {
    const int mark = GetParam();
    struct Stored {
        const StoredValues* values;
        juce::String id;
        juce::MemoryBlock asStored;
        juce::MemoryBlock moved;
    };
    std::vector<Stored> stored;
    for (const auto& c : kStoredValues) {
        auto values = conversiontest::minimalValues(kParsecPedal, kParsec);
        values.sections[kTradedSection][kLatencyMode] = c.latencyPlace;
        values.sections[kTradedSection][kVoiceOneFine] = c.finePlace;
        if (c.knobParameter >= 0) {
            auto& knob = values.modifiers.at(0);
            knob[0] = kTradedSection;
            knob[1] = c.knobParameter;
            std::copy(std::begin(kKnobPoints), std::end(kKnobPoints), knob.begin() + 2);
        }
        juce::String id;
        ASSERT_TRUE(storageObject
                        ->createUserSonocraft(c.name, id, conversiontest::makeBlob(values), kParsecPedal,
                                              ce::getProductCmsEffectIdsById(kParsecPedal).front(), kParsec, {})
                        .isStored());
        stored.push_back({&c, id, conversiontest::makeBlob(values),
                          conversiontest::makeBlob(conversiontest::withTradedPlaces(values, kParsecPedal))});
    }
    stop();
    ASSERT_TRUE(storage::TestContentDatabase::exec(
        databaseFile(), key, ("UPDATE databaseInfo SET version=" + juce::String(mark)).toRawUTF8()));
    start();

    int moved = 0;
    for (const auto& preset : stored) {
        SCOPED_TRACE(preset.values->name);
        const auto decision = mark < StoredPresetUpgrade::kCurrentVersion ? preset.values->atMarkOne
                                                                          : StoredPresetUpgrade::Decision::keep;
        const auto read = storageObject->getSonocraftById(preset.id);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->data, decision == StoredPresetUpgrade::Decision::move ? preset.moved : preset.asStored);
        moved += decision == StoredPresetUpgrade::Decision::move ? 1 : 0;
    }
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
    const juce::File copy(databaseFile().getFullPathName() + StoredPresetUpgrade::kCopySuffix);
    EXPECT_EQ(copy.existsAsFile(), moved > 0);
    EXPECT_EQ(storageObject->getUpgradeReport().contains(juce::String(moved) + " of your own presets were brought"),
              moved > 0)
        << storageObject->getUpgradeReport();
}

INSTANTIATE_TEST_SUITE_P(Marks, StoredPresetDecisionTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Mark" + std::to_string(info.param); });

// A library of the older mark with one preset to move, as the start meets it.
class StoredPresetUpgradeFailureTest : public StorageTestFixture {
protected:
    void SetUp() override {
        start();
        auto values = conversiontest::minimalValues(kParsecPedal, kParsec);
        values.sections[kTradedSection][kLatencyMode] = 25;  // the fine tuning, where older builds kept it
        values.sections[kTradedSection][kVoiceOneFine] = 1;
        ASSERT_TRUE(storageObject
                        ->createUserSonocraft("Older", id, conversiontest::makeBlob(values), kParsecPedal,
                                              ce::getProductCmsEffectIdsById(kParsecPedal).front(), kParsec, {})
                        .isStored());
        asStored = storedHex(id);
        const auto moved = conversiontest::makeBlob(conversiontest::withTradedPlaces(values, kParsecPedal));
        movedHex = juce::String::toHexString(moved.getData(), static_cast<int>(moved.getSize()), 0).toUpperCase();
        stop();
        ASSERT_TRUE(storage::TestContentDatabase::exec(databaseFile(), key, "UPDATE databaseInfo SET version=1"));
        ASSERT_TRUE(databaseFile().loadFileAsData(bytes));
    }

    juce::File copy() const { return juce::File(databaseFile().getFullPathName() + StoredPresetUpgrade::kCopySuffix); }

    // The library as the failed start left it, byte for byte, with nothing said.
    void expectUntouched() {
        juce::MemoryBlock now;
        EXPECT_TRUE(databaseFile().loadFileAsData(now));
        EXPECT_TRUE(now == bytes);
        EXPECT_FALSE(copy().exists());
        EXPECT_TRUE(storageObject->getUpgradeReport().isEmpty()) << storageObject->getUpgradeReport();
    }

    // Another program in the middle of a read holds off the upgrade's write
    // as the application starts, and lets go once it has started.
    void startWhileAnotherProgramReads() {
        appdatabase::DBalSqlite3 otherProgram(databaseFile().getFullPathName(), key);
        ASSERT_TRUE(otherProgram.isOpened());
        ASSERT_TRUE(otherProgram.exec("BEGIN; SELECT count(*) FROM sonocraft;"));
        start();
    }

    void expectUpgraded() {
        EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
        EXPECT_EQ(storedHex(id), movedHex);
        EXPECT_TRUE(copy().existsAsFile());
        EXPECT_TRUE(storageObject->getUpgradeReport().contains(copy().getFullPathName()))
            << storageObject->getUpgradeReport();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    juce::String id;
    juce::String asStored;
    juce::String movedHex;
    juce::MemoryBlock bytes;
};

// Another program holds the library as the application starts: nothing of it
// changes and nothing claims an upgrade; once it lets go, the library opened
// again is brought up to date first.
TEST_F(StoredPresetUpgradeFailureTest, ALibraryHeldByAnotherProgramIsUpgradedOnceOpenedAgain) {
    storage::LibraryHolder otherProgram(databaseFile(), key);
    ASSERT_TRUE(otherProgram.isHeld());
    start();
    EXPECT_TRUE(storageObject->isHeldByAnotherProgram());
    expectUntouched();

    otherProgram.release();
    storageObject->openAgainWhenHeld();
    EXPECT_FALSE(storageObject->isHeldByAnotherProgram());
    expectUpgraded();
}

// Another program in the middle of a read holds off the upgrade's write
// until after the copy was kept: the library stays as it was, the copy goes
// and nothing is said; the next start upgrades.
TEST_F(StoredPresetUpgradeFailureTest, AWriteAnotherProgramsReadHoldsOffLeavesNoCopy) {
    ASSERT_NO_FATAL_FAILURE(startWhileAnotherProgramReads());
    EXPECT_FALSE(storageObject->isHeldByAnotherProgram());
    expectUntouched();
    stop();
    start();
    expectUpgraded();
}

// What holds the upgrade's write off at the start, from a library that can
// be written, and has passed once the run has started: another program's
// read, a full disk, a read-only folder whose mount is put right.
enum class PassingFault { anotherProgramsRead, fullDisk, readOnlyFolder };

std::string passingFaultName(const ::testing::TestParamInfo<PassingFault>& info) {
    switch (info.param) {
        case PassingFault::anotherProgramsRead:
            return "AnotherProgramsRead";
        case PassingFault::fullDisk:
            return "FullDisk";
        case PassingFault::readOnlyFolder:
            return "ReadOnlyFolderMadeWritable";
    }
    return {};
}

// Starts the library under the fault. The disk or mount the fault needs
// stays in `mount`, harmless once the fault has passed, until the test lets
// it go: the next start finds the library where this one left it.
void startUnderPassingFault(PassingFault fault, const juce::File& library, const juce::String& key,
                            std::optional<storage::FolderFault>& mount, const std::function<void()>& start) {
    const auto folder = library.getParentDirectory();
    switch (fault) {
        case PassingFault::anotherProgramsRead: {
            appdatabase::DBalSqlite3 otherProgram(library.getFullPathName(), key);
            ASSERT_TRUE(otherProgram.exec("BEGIN; SELECT count(*) FROM sonocraft;"));
            start();
            break;
        }
        case PassingFault::fullDisk: {
            // The library on a disk of its own, which the start finds full.
            juce::MemoryBlock bytes;
            ASSERT_TRUE(library.loadFileAsData(bytes));
            mount.emplace(folder, storage::FolderFault::Kind::smallDisk);
            ASSERT_TRUE(mount->isActive()) << mount->getError();
            ASSERT_TRUE(library.replaceWithData(bytes.getData(), bytes.getSize()));
            ASSERT_TRUE(mount->fillUp());
            start();
            ASSERT_TRUE(mount->makeRoom());
            break;
        }
        case PassingFault::readOnlyFolder:
            mount.emplace(folder, storage::FolderFault::Kind::readOnlyBesideItsFiles);
            ASSERT_TRUE(mount->isActive()) << mount->getError();
            start();
            ASSERT_TRUE(mount->makeWritable());
            break;
    }
}

class StoredPresetUpgradeHeldOffTest : public StoredPresetUpgradeFailureTest,
                                       public ::testing::WithParamInterface<PassingFault> {};

// The upgrade held off, with a preset whose values fit either order, so the
// mark alone says to move it: the run reads it in this build's order, as the
// upgrade would store it; a save of it as the editor shows it is stored in
// the order of the library's mark, as a build of that order reads it, and
// the next start moves it once, into this build's order.
TEST_P(StoredPresetUpgradeHeldOffTest, APresetSavedMeanwhileIsMovedOnceAtTheNextStart) {
    if (GetParam() != PassingFault::anotherProgramsRead) {
        SKIP_WITHOUT_FOLDER_FAULTS();
    }
    auto values = conversiontest::minimalValues(kParsecPedal, kParsec);
    values.sections[kTradedSection][kLatencyMode] = 0;
    values.sections[kTradedSection][kVoiceOneFine] = 1;
    const auto stored = conversiontest::makeBlob(values);
    const auto moved = conversiontest::makeBlob(conversiontest::withTradedPlaces(values, kParsecPedal));
    const auto hex = juce::String::toHexString(stored.getData(), static_cast<int>(stored.getSize()), 0);
    ASSERT_TRUE(storage::TestContentDatabase::exec(
        databaseFile(), key, ("UPDATE sonocraft SET data=x'" + hex + "' WHERE id='" + id + "'").toRawUTF8()));

    std::optional<storage::FolderFault> disk;
    ASSERT_NO_FATAL_FAILURE(startUnderPassingFault(GetParam(), databaseFile(), key, disk, [this] { start(); }));
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "1");
    EXPECT_FALSE(copy().exists());
    const auto shown = storageObject->getSonocraftById(id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->data, moved);
    ASSERT_TRUE(storageObject->updateSonocraft(id, "Saved", shown->data, shown->description).isStored());
    EXPECT_EQ(storedHex(id), hex.toUpperCase());
    stop();
    if (disk) {
        juce::MemoryBlock saved;
        ASSERT_TRUE(databaseFile().loadFileAsData(saved));
        disk.reset();
        ASSERT_TRUE(databaseFile().replaceWithData(saved.getData(), saved.getSize()));
    }

    start();
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
    const auto read = storageObject->getSonocraftById(id);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, "Saved");
    EXPECT_EQ(read->data, moved);
}

INSTANTIATE_TEST_SUITE_P(Faults, StoredPresetUpgradeHeldOffTest,
                         ::testing::Values(PassingFault::anotherProgramsRead, PassingFault::fullDisk),
                         passingFaultName);

// A damaged library of the older mark: the user's presets brought over into
// a fresh library come into this build's order too.
TEST_F(StoredPresetUpgradeFailureTest, TheUsersPresetsOfADamagedOlderLibraryComeOverInThisOrder) {
    ASSERT_EQ(truncate(databaseFile().getFullPathName().toRawUTF8(), databaseFile().getSize() - 1), 0);
    start();
    EXPECT_TRUE(storageObject->getDamageReport().contains("1 of your own presets")) << storageObject->getDamageReport();
    expectUpgraded();
}

// A folder the copy cannot be made in: nothing changes, nothing is said, and
// the next start that can write there upgrades.
class StoredPresetUpgradeFolderFaultTest : public StoredPresetUpgradeFailureTest,
                                           public ::testing::WithParamInterface<storage::FolderFault::Kind> {};

TEST_P(StoredPresetUpgradeFolderFaultTest, LeavesTheLibraryAsItWasUntilTheFolderCanBeWritten) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    {
        storage::FolderFault fault(folder(), GetParam());
        ASSERT_TRUE(fault.isActive()) << fault.getError();
        start();
        expectUntouched();
        stop();
    }
    start();
    expectUpgraded();
}

INSTANTIATE_TEST_SUITE_P(Faults, StoredPresetUpgradeFolderFaultTest, kUnwritableFolders, folderFaultName);

// A library of the older mark with three of the user's presets stored in the
// older order, their values fitting either order so that the mark alone says
// to move them. In a run whose upgrade was held off the user writes presets
// every way the program writes a preset's data, in this build's order with
// values that fit either order too: each reads as written, there and after
// the next start's upgrade, where the editor and the pedal read it.
class HeldOffUpgradeWritesTest : public StorageTestFixture, public ::testing::WithParamInterface<PassingFault> {
protected:
    // In this build's order: the latency switch on Low, the fine tuning at
    // 0; traded, they fit too. The mix tells presets apart.
    static conversiontest::PresetValues eitherOrder(int mix) {
        auto values = conversiontest::minimalValues(kParsecPedal, kParsec);
        values.sections[kTradedSection][kLatencyMode] = 1;
        values.sections[kTradedSection][kVoiceOneFine] = 0;
        values.sections[kTradedSection][kMix] = mix;
        return values;
    }

    void SetUp() override {
        if (GetParam() != PassingFault::anotherProgramsRead) {
            SKIP_WITHOUT_FOLDER_FAULTS();
        }
        start();
        int mix = 10;
        for (const char* name : {"Stored again", "Renamed", "Copied"}) {
            const auto values = eitherOrder(mix += 10);
            juce::String id;
            ASSERT_TRUE(store(name, id, conversiontest::withTradedPlaces(values, kParsecPedal)).isStored());
            older[name] = {id, conversiontest::makeBlob(values)};
        }
        stop();
        ASSERT_TRUE(storage::TestContentDatabase::exec(databaseFile(), key, "UPDATE databaseInfo SET version=1"));
    }

    void TearDown() override {
        stop();
        fault.reset();
    }

    appdatabase::StoreOutcome store(const juce::String& name, juce::String& id,
                                    const conversiontest::PresetValues& values) {
        return storageObject->createUserSonocraft(name, id, conversiontest::makeBlob(values), kParsecPedal,
                                                  ce::getProductCmsEffectIdsById(kParsecPedal).front(), kParsec, {});
    }

    void startHeldOff() {
        ASSERT_NO_FATAL_FAILURE(startUnderPassingFault(GetParam(), databaseFile(), key, fault, [this] { start(); }));
        ASSERT_EQ(query("SELECT version FROM databaseInfo"), "1");
        ASSERT_TRUE(storageObject->getUnwritableReport().isEmpty());
    }

    // A preset as the editor opens it and the pedal is sent it: the selection.
    appdatabase::BE_Sonocraft::Ptr select(const juce::String& id) {
        storageObject->setCurrentSonocraft(id);
        return storageObject->getCurrentSonocraft();
    }

    juce::MemoryBlock selectedData(const juce::String& id) {
        const auto selected = select(id);
        return selected != nullptr ? selected->data : juce::MemoryBlock();
    }

    // The preset's bytes in the file, as a build of the library's order reads them.
    juce::MemoryBlock storedData(const juce::String& id) const {
        juce::MemoryBlock bytes;
        bytes.loadFromHexString(storedHex(id));
        return bytes;
    }

    // The older application's presets, imported as a start imports them.
    void importOlderPresets(const std::map<juce::String, juce::String>& entries) {
        ASSERT_TRUE(storage::writeOlderPresets(folder(), entries));
        storage::FakeLegacyPresetSizes sizes;
        appdatabase::LegacyPresetImport import(*storageObject, sizes, nullptr);
        ASSERT_TRUE(import.importLegacyUserSonocrafts());
        ASSERT_TRUE(import.getReport().isEmpty()) << import.getReport().joinIntoString("\n");
    }

    struct Stored {
        juce::String id;
        juce::MemoryBlock inThisOrder;
    };
    std::map<juce::String, Stored> older;
    std::optional<storage::FolderFault> fault;
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_P(HeldOffUpgradeWritesTest, EveryWriteReadsAsWrittenAfterTheNextStartsUpgrade) {
    ASSERT_NO_FATAL_FAILURE(startHeldOff());
    for (const auto& [name, preset] : older)
        EXPECT_EQ(selectedData(preset.id), preset.inThisOrder) << name;

    struct Written {
        const char* how;
        juce::String id;
        juce::String name;
        juce::MemoryBlock data;
    };
    std::vector<Written> written;

    // The editor's preset, one value changed, stored over it.
    const auto shown = select(older["Stored again"].id);
    ASSERT_NE(shown, nullptr);
    conversiontest::PresetValues edited;
    ASSERT_TRUE(conversiontest::readValues(*shown, edited));
    edited.sections[kTradedSection][kMix] = 70;
    const auto editedData = conversiontest::makeBlob(edited);
    EXPECT_TRUE(storageObject->updateSonocraft(shown->id, shown->name, editedData, shown->description).isStored());
    written.push_back({"stored again", shown->id, shown->name, editedData});

    const auto& renamed = older["Renamed"];
    EXPECT_TRUE(storageObject->renameSonocraft(renamed.id, "Renamed since").isStored());
    written.push_back({"renamed", renamed.id, "Renamed since",
                       catalogue::effects::withPresetName(renamed.inThisOrder, "Renamed since")});

    const auto& copied = older["Copied"];
    juce::String copyId;
    EXPECT_TRUE(storageObject->copyUserSonocraft(copied.id, "Copy", copyId).isStored());
    written.push_back({"copied", copyId, "Copy", catalogue::effects::withPresetName(copied.inThisOrder, "Copy")});
    written.push_back({"the copy's source", copied.id, "Copied", copied.inThisOrder});

    // As the editor saves an edit made on the pedal.
    juce::String newId;
    EXPECT_TRUE(store("Saved as new", newId, eitherOrder(80)).isStored());
    written.push_back({"saved as new", newId, "Saved as new", conversiontest::makeBlob(eitherOrder(80))});

    const juce::String importedId = "00112233445566778899aabbccddeeff";
    const auto importedData = conversiontest::makeBlob(eitherOrder(90));
    ASSERT_NO_FATAL_FAILURE(
        importOlderPresets({{"user_2A_" + importedId,
                             "Imported~|~" + juce::Base64::toBase64(importedData.getData(), importedData.getSize())}}));
    written.push_back({"imported", importedId, "Imported", importedData});

    for (const auto& each : written) {
        const auto read = select(each.id);
        ASSERT_NE(read, nullptr) << each.how;
        EXPECT_EQ(read->data, each.data) << each.how << ", in the run that wrote it";
        EXPECT_EQ(storedData(each.id), conversiontest::inOtherOrder(*read)) << each.how << ", in the file";
    }

    stop();
    start();
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
    EXPECT_TRUE(storageObject->getUpgradeReport().contains("were brought")) << storageObject->getUpgradeReport();
    for (const auto& each : written) {
        const auto read = select(each.id);
        ASSERT_NE(read, nullptr) << each.how;
        EXPECT_EQ(read->name, each.name) << each.how;
        EXPECT_EQ(read->data, each.data) << each.how << ", after the next start";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, HeldOffUpgradeWritesTest,
                         ::testing::Values(PassingFault::anotherProgramsRead, PassingFault::fullDisk,
                                           PassingFault::readOnlyFolder),
                         passingFaultName);
