/*
 * Runs the real SonocraftValidator together with a storage object from the storage fixture. One
 * test writes an old settings file with a preset of the wrong length, imports it, and expects both
 * an issue and a stored preset; the other validates everything stored and compares the count in
 * the report.
 */
#include "../appdatabase/storage/StorageTestFixture.h"
#include "appdatabase/storage/LegacyPresetImport.h"
#include "conversion/SonocraftValidator.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

using appdatabase::ValidationIssue;

// The older application's user presets are validated by the real validator
// and imported whatever it says.
class LegacyImportValidationTest : public StorageTestFixture {
protected:
    void SetUp() override {
        start();
        // Presets of product 0x73 are expected to hold 8 bytes.
        sizes.sizes[0x73] = 8;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    storage::FakeLegacyPresetSizes sizes;
};

TEST_F(LegacyImportValidationTest, InvalidPresetIsReportedAndStillImported) {
    {
        // The inner scope closes the file before the import reads it.
        juce::PropertiesFile::Options options;
        // A negative delay turns automatic saving off, so only the explicit save() below writes
        // the file.
        options.millisecondsBeforeSaving = -1;
        juce::PropertiesFile file(folder().getChildFile("SonoCraft.UserSonoCrafts"), options);
        file.setValue("version", "1");
        // Twelve zero bytes where 8 are expected, which causes the wrong length reported below.
        juce::MemoryBlock data(12, true);
        file.setValue("user_73_0123456789abcdef0123456789abcdef",
                      "Old Delay~|~" + juce::Base64::toBase64(data.getData(), data.getSize()));
        ASSERT_TRUE(file.save());
    }

    conversion::SonocraftValidator validator;
    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());

    // The preset is stored under the id from the end of its key.
    EXPECT_NE(storageObject->getSonocraftById("0123456789abcdef0123456789abcdef"), nullptr);
    const auto rows = validator.getIssues();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].message, ValidationIssue::kWrongDataLength);
    EXPECT_EQ(rows[0].sonocraftId, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(rows[0].artistName, "local");
    EXPECT_TRUE(validator.getLastIssueText().startsWith("\nSonocraft validation failed!\nWrong data length\n"));
}

TEST_F(LegacyImportValidationTest, EntireDatabaseReportCountsEveryStoredPreset) {
    conversion::SonocraftValidator validator({nullptr, storageObject.get(), nullptr});
    appdatabase::SonocraftList all;
    ASSERT_TRUE(storageObject->getAllSonocrafts(all));
    // Guards against an empty store, for which the report would prove nothing.
    ASSERT_GT(all.size(), 0);

    validator.validateEntireDatabase();
    EXPECT_TRUE(
        validator.getReportText().contains("Total number of sonocrafts tested:     " + juce::String(all.size())));
    EXPECT_TRUE(validator.getIssues().isEmpty());
}
