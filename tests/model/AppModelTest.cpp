/*
 * Checks how the model starts, what it reports as analytics dimensions, how the content database
 * is keyed and how a connected product is tracked. Tests that restart the application let the
 * first model go out of scope before the next start(), so that the second one works from what the
 * first left in the profile. The database tests also let the model go before they open its file
 * directly. One test reads the dimensions on a second thread while the selection changes on the
 * first.
 */
#include "model/AppModelFixture.h"

#include "appdatabase/ContentDatabaseKey.h"

#include <atomic>
#include <map>
#include <thread>

using settings::AppSettings;

namespace {

// Turns the value into a std::string, so that it compares with a literal and prints readably on
// failure.
std::string dimension(const juce::StringPairArray& dimensions, const char* key) {
    return dimensions[key].toStdString();
}

}  // namespace

TEST_F(AppModelFixture, FirstStartWritesVersionAndSecondStartDoesNot) {
    {
        const auto model = start();
        EXPECT_TRUE(model->isFirstStartAfterUpdate());
        EXPECT_EQ(model->getSettings().getString(AppSettings::kMajor), "4");
        EXPECT_EQ(model->getSettings().getString(AppSettings::kMinor), "6");
        EXPECT_EQ(model->getSettings().getString(AppSettings::kRevision), "18");
        EXPECT_EQ(model->getSettings().getString(AppSettings::kBuild), "3");
        EXPECT_EQ(model->getApplicationVersion(), "4.6.18");
        EXPECT_EQ(model->getBuildIdentifier(), "0003 - 1854fc48");
    }
    const auto model = start();
    EXPECT_FALSE(model->isFirstStartAfterUpdate());
}

TEST_F(AppModelFixture, NewerStoredVersionIsKept) {
    start()->getSettings().setString(AppSettings::kMajor, "5");
    const auto model = start();
    EXPECT_FALSE(model->isFirstStartAfterUpdate());
    EXPECT_EQ(model->getSettings().getString(AppSettings::kMajor), "5");
    EXPECT_EQ(model->getSettings().getString(AppSettings::kMinor), "6");
}

TEST_F(AppModelFixture, DimensionsWhileDisconnectedAndNothingSelected) {
    const auto model = start();
    juce::StringPairArray dimensions;
    // A value left from an earlier call must be replaced, even where there is nothing to report.
    dimensions.set("cd3", "stale");
    model->getAnalyticsDimensions(dimensions);
    for (const char* key : {"cd1", "cd2", "cd3", "cd4", "cd5", "cd6", "cd7"})
        EXPECT_EQ(dimension(dimensions, key), "N/A") << key;
    EXPECT_EQ(dimensions["cd8"], juce::SystemStats::getOperatingSystemName());
    EXPECT_EQ(dimension(dimensions, "cd9"), "Windows (Desktop)");
    EXPECT_EQ(dimension(dimensions, "cd10"), "4.6.18");
    EXPECT_EQ(dimension(dimensions, "cd11"), "0003 - 1854fc48");
    // Eleven entries, cd1 to cd11, are present in every state; a missing value is sent as N/A and
    // not left out.
    EXPECT_EQ(dimensions.size(), 11);
}

TEST_F(AppModelFixture, DimensionsWhileConnectedWithSelection) {
    const auto model = start();
    model->setConnectedProduct(true, 115);
    model->getStorage().setCurrentSonocraft("f1");
    ASSERT_TRUE(model->getStorage().hasCurrentSonocraft());

    juce::StringPairArray dimensions;
    model->getAnalyticsDimensions(dimensions);
    EXPECT_EQ(dimension(dimensions, "cd1"), "115");
    EXPECT_EQ(dimensions["cd2"], productStates->getCurrentModelName());
    EXPECT_TRUE(productStates->getCurrentModelName().isNotEmpty());
    // With a product connected, cd3 is empty and no longer N/A, so the two texts tell a missing
    // value from a missing connection.
    EXPECT_EQ(dimension(dimensions, "cd3"), "");
    EXPECT_EQ(dimension(dimensions, "cd4"), "f1");
    EXPECT_EQ(dimensions["cd5"], model->getStorage().getCurrentSonocraft()->name);
    EXPECT_EQ(dimension(dimensions, "cd6"), "Artist One");
    EXPECT_EQ(dimension(dimensions, "cd7"), "Product A");
}

TEST_F(AppModelFixture, DimensionsNeverCarryUserPresetName) {
    const auto model = start();
    juce::String id;
    ASSERT_TRUE(model->getStorage().createUserSonocraft("My secret tone", id, juce::MemoryBlock(8), 115,
                                                        storage::TestContentDatabase::kEffectA, "Delay", {}));
    model->getStorage().setCurrentSonocraft(id);
    juce::StringPairArray dimensions;
    model->getAnalyticsDimensions(dimensions);
    // A preset made by the user is reported by its id only. Its name is private text and must not
    // leave the application, so cd5 gives N/A although a preset is selected.
    EXPECT_EQ(dimensions["cd4"], id);
    EXPECT_EQ(dimension(dimensions, "cd5"), "N/A");
    EXPECT_EQ(dimension(dimensions, "cd6"), "N/A");
}

// The content threads ask for the dimensions while the message thread changes
// the selection: each answer names one whole selection (never a half-replaced
// record) and nothing read is freed under the reader.
TEST_F(AppModelFixture, DimensionsReadOnAContentThreadWhileTheSelectionChanges) {
    const auto model = start();
    auto& storage = model->getStorage();
    std::map<juce::String, juce::String> names;
    // The expected id and name pairs are collected before the reader starts. From then on the map
    // is only searched, so it needs no lock.
    for (const juce::String id : {"f1", "f2"}) {
        storage.setCurrentSonocraft(id);
        ASSERT_NE(storage.getCurrentSonocraft(), nullptr);
        names[id] = storage.getCurrentSonocraft()->name;
    }
    // While nothing is selected, id and name both read N/A, which is a valid pair too.
    names["N/A"] = "N/A";

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    juce::StringArray mixed;  // the reader's alone until it is joined
    std::thread reader([&] {
        while (!done) {
            juce::StringPairArray dimensions;
            model->getAnalyticsDimensions(dimensions);
            const auto found = names.find(dimensions["cd4"]);
            // An unknown id, or a name that belongs to another id, means the answer was put
            // together from two selections.
            if (found == names.end() || found->second != dimensions["cd5"])
                mixed.add(dimensions["cd4"] + " / " + dimensions["cd5"]);
            ++reads;
        }
    });
    // The empty third id clears the selection, so the reader also meets the step from a record to
    // none and back.
    const juce::String selections[] = {"f1", "f2", {}};
    // Makes at least 600 changes and goes on until the reader has finished 200 reads. The limit of
    // 100000 ends the loop if the reader gets no time; the read count below then fails instead of
    // the test hanging.
    for (int i = 0; i < 600 || (reads < 200 && i < 100000); ++i)
        storage.setCurrentSonocraft(selections[i % 3]);
    // Must be set before join(), because the reader loops until it sees it.
    done = true;
    reader.join();
    EXPECT_GE(reads.load(), 200);
    EXPECT_TRUE(mixed.isEmpty()) << mixed.joinIntoString(", ");
}

TEST_F(AppModelFixture, ContentDatabaseIsKeyedWithTheSettingsKey) {
    // The model is a temporary, destroyed before the file is read.
    start();
    juce::MemoryBlock head;
    {
        juce::FileInputStream input(databaseFile());
        ASSERT_TRUE(input.openedOk());
        // A plain SQLite file begins with this text and a terminating zero, 16 bytes in all. An
        // encrypted one shows something else there.
        input.readIntoMemoryBlock(head, 16);
    }
    EXPECT_NE(head.toString(), "SQLite format 3");
    const juce::String key = appdatabase::ContentDatabaseKey::deriveDefault();
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), key, "SELECT count(*) FROM sonocraft"), "2");
    // Without the key, or with a wrong one, the query gives an empty text, so the 2 above can only
    // come from the derived key.
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), {}, "SELECT count(*) FROM sonocraft"), "");
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), "other", "SELECT count(*) FROM sonocraft"), "");
}

TEST_F(AppModelFixture, ChangedSettingsKeyIsUsedAndEmptyKeyFallsBackToDerivedOne) {
    {
        settings::AppSettings settings(profile.getDataFolder(), clock);
        settings.setString(AppSettings::kContentDatabaseKey, "site-key");
    }
    start();
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), "site-key", "SELECT count(*) FROM sonocraft"), "2");

    // The existing file is keyed with site-key. It has to go, so that the next start creates a
    // database with the key then in force.
    ASSERT_TRUE(databaseFile().deleteFile());
    {
        settings::AppSettings settings(profile.getDataFolder(), clock);
        settings.setString(AppSettings::kContentDatabaseKey, "");
    }
    start();
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT count(*) FROM sonocraft"),
              "2");
}

TEST_F(AppModelFixture, ConnectOnceAndDisconnect) {
    const auto model = start();
    EXPECT_FALSE(model->isConnected());
    model->setConnectedProduct(true, 115);
    // Reporting the same connection twice must change nothing.
    model->setConnectedProduct(true, 115);
    EXPECT_TRUE(model->isConnected());
    EXPECT_EQ(model->getConnectedProductId(), 115);
    EXPECT_EQ(productStates->getCurrentProductState()->productId, 115u);
    EXPECT_EQ(model->productUsesLegacyPresetData(115), productStates->productSendsSonocraftTexts(115));
    EXPECT_FALSE(model->productUsesLegacyPresetData(999));

    model->setConnectedProduct(false, 0);
    EXPECT_FALSE(model->isConnected());
    // Disconnected, the connected id becomes 0xFFFF, while the current product state stays on 115.
    // Code that needs a live device must therefore ask isConnected() and not rely on the current
    // state.
    EXPECT_EQ(model->getConnectedProductId(), 0xFFFF);
    EXPECT_EQ(productStates->getCurrentProductState()->productId, 115u);
    EXPECT_FALSE(model->connectedProductUsesCommandProtocol());
}

TEST_F(AppModelFixture, ProductIdMapping) {
    // Ids without a counterpart map to -1 in both directions, and the queries below accept such
    // ids and answer false.
    EXPECT_EQ(model::AppModel::toProductId(-12345), -1);
    EXPECT_EQ(model::AppModel::toContentProductId(-12345), -1);
    EXPECT_EQ(model::AppModel::toContentProductId(storage::TestContentDatabase::kPedalA),
              storage::TestContentDatabase::kProductA);
    EXPECT_EQ(model::AppModel::toProductId(storage::TestContentDatabase::kProductA),
              storage::TestContentDatabase::kPedalA);

    const auto model = start();
    EXPECT_TRUE(model->isProductInContent(storage::TestContentDatabase::kPedalA));
    EXPECT_FALSE(model->isProductInContent(storage::TestContentDatabase::kPedalB));
    EXPECT_FALSE(model->isProductInContent(-1));
    EXPECT_FALSE(model->productNeedsConnection(-12345));
}
