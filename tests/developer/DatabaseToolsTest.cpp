/*
 * Turns the database file of a running AppModel from encrypted to plain and back through the
 * developer view, and checks the result from outside the model. The fixture reads the first bytes
 * of the file and the tests open it separately with a given key, so the state on disk is seen
 * independently of what the view reports. The model is also asked for a name after decrypting and
 * after encrypting, as it has to go on working with the same file.
 */
#include "model/AppModelFixture.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "developer/AppModelDeveloperServices.h"
#include "developer/ZaziredAriveDatabaseToolsView.h"
#include "storage/TestContentDatabase.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kVersionQuery = "SELECT version FROM databaseInfo";

class DatabaseToolsTest : public AppModelFixture {
protected:
    void SetUp() override {
        model = start();
        services = std::make_unique<developer::AppModelDeveloperServices>(*model);
    }

    // A plain SQLite file begins with the 15 characters "SQLite format 3" and a zero byte, which
    // is left out here. jmin keeps a shorter file from being read past its end.
    juce::String header() const {
        juce::MemoryBlock bytes;
        databaseFile().loadFileAsData(bytes);
        return juce::String::fromUTF8(static_cast<const char*>(bytes.getData()),
                                      static_cast<int>(juce::jmin<size_t>(15, bytes.getSize())));
    }

    static juce::String key() { return appdatabase::ContentDatabaseKey::deriveDefault(); }

    juce::ScopedJuceInitialiser_GUI juce;
    // services is built on *model, so it is declared after it and destroyed first.
    std::unique_ptr<model::AppModel> model;
    std::unique_ptr<developer::AppModelDeveloperServices> services;
};

}  // namespace

TEST_F(DatabaseToolsTest, DecryptAndEncryptTurnTheFileAndKeepItReadable) {
    developer::ZaziredAriveDatabaseToolsView view(*services);
    ASSERT_NE(header(), "SQLite format 3");
    const juce::String version = storage::TestContentDatabase::query(databaseFile(), key(), kVersionQuery);
    // A failed read also gives an empty text, so an empty reference would let the later
    // comparisons pass without reading anything.
    ASSERT_TRUE(version.isNotEmpty());

    view.decryptDatabase();
    EXPECT_EQ(view.getResultText(), developer::ZaziredAriveDatabaseToolsView::kDecryptedText);
    EXPECT_EQ(header(), "SQLite format 3");
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), "", kVersionQuery), version);
    EXPECT_EQ(model->getSonocraftName("f1").isNotEmpty(), true);

    // Decrypting a plain file changes nothing.
    juce::MemoryBlock before;
    ASSERT_TRUE(databaseFile().loadFileAsData(before));
    view.decryptDatabase();
    juce::MemoryBlock after;
    ASSERT_TRUE(databaseFile().loadFileAsData(after));
    EXPECT_EQ(before, after);

    view.encryptDatabase();
    EXPECT_EQ(view.getResultText(), developer::ZaziredAriveDatabaseToolsView::kEncryptedText);
    EXPECT_NE(header(), "SQLite format 3");
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), key(), kVersionQuery), version);
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), "wrong key", kVersionQuery), "");
    EXPECT_EQ(storage::TestContentDatabase::query(databaseFile(), "", kVersionQuery), "");
    EXPECT_TRUE(model->getSonocraftName("f1").isNotEmpty());
}

TEST_F(DatabaseToolsTest, DecryptButtonAsksFirst) {
    developer::ZaziredAriveDatabaseToolsView view(*services);
    std::function<void()> pending;
    view.confirmAction = [&](const juce::String&, const juce::String&, std::function<void()> onConfirmed,
                             std::function<void()>) { pending = std::move(onConfirmed); };
    // The button is found by its position among the view's children, so this index has to follow
    // their order.
    auto* decrypt = dynamic_cast<juce::Button*>(view.getChildComponent(1));
    ASSERT_NE(decrypt, nullptr);
    // triggerClick posts the click as a message; it arrives while the loop below runs.
    decrypt->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_TRUE(pending != nullptr);
    EXPECT_NE(header(), "SQLite format 3");  // nothing happens before the answer
    pending();
    EXPECT_EQ(header(), "SQLite format 3");
}
