#include "StorageTestFixture.h"

#include "appdatabase/storage/LegacyEntries.h"
#include "appdatabase/storage/LegacyPresetImport.h"
#include "catalogue/products/ProductModelTable.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

using appdatabase::LegacyEntries;
using storage::TestContentDatabase;

namespace {

constexpr const char* kId32 = "0123456789abcdef0123456789abcdef";

juce::String base64(const juce::MemoryBlock& data) {
    return juce::Base64::toBase64(data.getData(), data.getSize());
}

juce::MemoryBlock words(int count) {
    juce::MemoryBlock data(static_cast<size_t>(count) * 4, true);
    for (size_t i = 0; i < data.getSize(); ++i)
        data[i] = static_cast<char>(i + 1);
    return data;
}

juce::StringPairArray entries(std::initializer_list<std::pair<const char*, juce::String>> pairs) {
    juce::StringPairArray result(false);
    for (const auto& pair : pairs)
        result.set(pair.first, pair.second);
    return result;
}

// A pedal product whose model runs several effect types (fits the two hex digits of a key).
int multiEffectPedal() {
    for (const auto& row : catalogue::products::productModelTable())
        if (row.effectTypeNames.size() > 1 && row.productId < 256)
            return row.productId;
    return -1;
}

}  // namespace

TEST(LegacyEntries, TextHelpers) {
    EXPECT_EQ(LegacyEntries::getLegacyProductId("user_73_abc"), 0x73);
    EXPECT_EQ(LegacyEntries::getLegacyProductId("user_0A_abc"), 10);
    EXPECT_EQ(LegacyEntries::getLegacyProductId("no separator"), 0);
    EXPECT_EQ(LegacyEntries::getLegacyProductId("user_"), 0);

    EXPECT_EQ(LegacyEntries::getLegacyName("a~|~b~|~AQID"), "a~|~b");
    EXPECT_EQ(LegacyEntries::getLegacyDataText("a~|~b~|~AQID"), "AQID");
    EXPECT_EQ(LegacyEntries::getLegacyName("no separator"), "");
    EXPECT_EQ(LegacyEntries::getLegacyDataText("no separator"), "");
    EXPECT_EQ(LegacyEntries::removeLegacySeparators("a~|~b~|~c"), "abc");

    EXPECT_EQ(LegacyEntries::makeLegacyValue("Name", juce::MemoryBlock("\1\2\3", 3)), "Name~|~AQID");
    const juce::String unnamed = LegacyEntries::makeLegacyValue({}, juce::MemoryBlock("\1\2\3", 3));
    EXPECT_TRUE(unnamed.startsWith("My SonoCraft "));
    EXPECT_TRUE(unnamed.endsWith("~|~AQID"));
}

TEST(LegacyEntries, ReadsOneRecordPerEntryAfterTheVersion) {
    const auto records = LegacyEntries::readLegacyUserSonocrafts(entries({
        {"version", "1"},
        {"user_73_abcdef", "First~|~AQID"},
    }));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, "abcdef");
    EXPECT_EQ(records[0].productId, 0x73);
    EXPECT_EQ(records[0].name, "First");
    EXPECT_EQ(records[0].dataText, "AQID");
    EXPECT_EQ(records[0].data, juce::MemoryBlock("\1\2\3", 3));
    EXPECT_EQ(records[0].created, 0);
    EXPECT_TRUE(records[0].effectIdText.isEmpty());
}

class LegacyNormaliseTest : public ::testing::Test {
protected:
    LegacyNormaliseTest() { sizes.sizes[0x73] = 8; }

    juce::String normalisedValue(const juce::String& value) {
        const auto result = LegacyEntries::normaliseLegacyEntries(
            entries({{"version", "1"}, {"user_73_0123456789abcdef0123456789abcdef", value}}), sizes);
        return result.getAllValues()[1];
    }

    storage::FakeLegacyPresetSizes sizes;
};

TEST_F(LegacyNormaliseTest, KeysGetA32CharacterId) {
    const auto result =
        LegacyEntries::normaliseLegacyEntries(entries({{"version", "1"},
                                                       {"user_73_0123456789abcdef0123456789abcdef", "a~|~AQID"},
                                                       {"user_73_0123456789", "b~|~AQID"},
                                                       {"bare", "c~|~AQID"}}),
                                              sizes);
    const auto& keys = result.getAllKeys();
    ASSERT_EQ(keys.size(), 4);
    EXPECT_EQ(keys[0], "version");
    EXPECT_EQ(keys[1], "user_73_0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(keys[2].startsWith("user_73_"));
    EXPECT_EQ(keys[2].fromLastOccurrenceOf("_", false, false).length(), 32);
    EXPECT_TRUE(keys[3].startsWith("_"));
    EXPECT_EQ(keys[3].length(), 33);
    EXPECT_EQ(result["VERSION"], "1");  // keys ignore case
}

TEST_F(LegacyNormaliseTest, OldSeparatorIsReplacedWhenDataHasNoRawSize) {
    EXPECT_EQ(normalisedValue("Name:QUJD"), "Name~|~QUJD");
    EXPECT_EQ(normalisedValue("a:b:QUJD"), "a:b~|~QUJD");
    // A value in the current form keeps a ":" that belongs to its name.
    EXPECT_EQ(normalisedValue("Time: 4/4~|~QUJD"), "Time: 4/4~|~QUJD");
}

TEST_F(LegacyNormaliseTest, RawDataGetsTheHeaderWithItsName) {
    const juce::String value = normalisedValue("Lead:" + base64(words(2)));
    EXPECT_EQ(LegacyEntries::getLegacyName(value), "Lead");
    juce::MemoryBlock expected("xxxxLead", 8);
    expected.append(juce::MemoryBlock(16, true).getData(), 16);
    expected.append(words(2).getData(), 8);
    EXPECT_EQ(LegacyEntries::getLegacyDataText(value), base64(expected));
}

TEST_F(LegacyNormaliseTest, RawDataWithoutNameGetsTheDefaultName) {
    const juce::String value = normalisedValue(":" + base64(words(2)));
    EXPECT_TRUE(LegacyEntries::getLegacyName(value).startsWith("My SonoCraft "));
    juce::MemoryBlock expected("xxxx", 4);
    expected.append(juce::MemoryBlock(20, true).getData(), 20);
    expected.append(words(2).getData(), 8);
    EXPECT_EQ(LegacyEntries::getLegacyDataText(value), base64(expected));
}

TEST_F(LegacyNormaliseTest, HeaderNameIsCutAtACharacterBoundary) {
    // Ten two-byte characters: nine fit with the terminating zero.
    const juce::String name = juce::String::repeatedString(juce::String::fromUTF8("\xc3\xa9"), 10);
    const juce::String value = normalisedValue(name + "~|~" + base64(words(2)));
    const juce::MemoryBlock data = juce::MemoryBlock([&] {
        juce::MemoryOutputStream out;
        juce::Base64::convertFromBase64(out, LegacyEntries::getLegacyDataText(value));
        return out.getMemoryBlock();
    }());
    ASSERT_EQ(data.getSize(), 32u);
    const auto* bytes = static_cast<const char*>(data.getData());
    EXPECT_EQ(juce::String::fromUTF8(bytes + 4), juce::String::repeatedString(juce::String::fromUTF8("\xc3\xa9"), 9));
    for (int i = 22; i < 24; ++i)
        EXPECT_EQ(bytes[i], 0);
    EXPECT_EQ(LegacyEntries::getLegacyName(value), name);  // the value keeps the whole name
}

class LegacyImportTest : public StorageTestFixture {
protected:
    void SetUp() override {
        start();
        sizes.sizes[0x73] = 8;
    }

    juce::File legacyFile() const { return folder().getChildFile("SonoCraft.UserSonoCrafts"); }

    // The older application wrote XML or binary; both must read.
    void writeLegacyFile(std::initializer_list<std::pair<juce::String, juce::String>> pairs,
                         juce::PropertiesFile::StorageFormat format = juce::PropertiesFile::storeAsXML) {
        juce::PropertiesFile::Options options;
        options.storageFormat = format;
        options.millisecondsBeforeSaving = -1;
        juce::PropertiesFile file(legacyFile(), options);
        file.setValue("version", "1");
        for (const auto& pair : pairs)
            file.setValue(pair.first, pair.second);
        ASSERT_TRUE(file.save());
    }

    bool runImport() {
        appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
        return import.importLegacyUserSonocrafts();
    }

    juce::String userPresetIds() { return query("SELECT group_concat(id) FROM sonocraft WHERE isUser=1"); }

    juce::ScopedJuceInitialiser_GUI juce;
    storage::FakeLegacyPresetSizes sizes;
    storage::FakeValidator validator;
};

TEST_F(LegacyImportTest, NoOlderFileOnlyMaintainsIndices) {
    EXPECT_TRUE(runImport());
    EXPECT_TRUE(userPresetIds().isEmpty());
    EXPECT_TRUE(validator.calls.empty());
}

TEST_F(LegacyImportTest, VersionOnlyFileStoresNothingAndIsDeleted) {
    writeLegacyFile({});
    EXPECT_TRUE(runImport());
    EXPECT_FALSE(legacyFile().exists());
    EXPECT_TRUE(userPresetIds().isEmpty());
}

TEST_F(LegacyImportTest, ShortIdIsRenewedAndThePresetImported) {
    writeLegacyFile({{"user_73_0123456789", "Old Delay:" + base64(words(3))}},
                    juce::PropertiesFile::storeAsCompressedBinary);
    EXPECT_TRUE(runImport());
    EXPECT_FALSE(legacyFile().exists());

    const juce::String id = userPresetIds();
    ASSERT_EQ(id.length(), 32);
    const auto stored = storageObject->getSonocraftById(id);
    EXPECT_EQ(stored->name, "Old Delay");
    EXPECT_EQ(stored->modelId, 0x73);
    EXPECT_EQ(stored->productId, TestContentDatabase::kProductA);
    EXPECT_EQ(stored->effectId, TestContentDatabase::kEffectA);
    EXPECT_EQ(stored->sonocraftEffectName, "Marlin V4 Delay");
    EXPECT_EQ(stored->creatorId, "local");
    EXPECT_EQ(stored->data, words(3));

    ASSERT_EQ(validator.calls.size(), 1u);
    EXPECT_TRUE(validator.calls[0].report);
    EXPECT_EQ(validator.calls[0].artistName, "Local User");
    EXPECT_EQ(validator.calls[0].modelId, 0x73);
}

TEST_F(LegacyImportTest, RawPresetIsStoredWithItsHeader) {
    writeLegacyFile({{juce::String("user_73_") + kId32, "Raw:" + base64(words(2))}});
    EXPECT_TRUE(runImport());
    const auto stored = storageObject->getSonocraftById(kId32);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->data.getSize(), 32u);
    EXPECT_EQ(juce::String::fromUTF8(static_cast<const char*>(stored->data.getData()), 7), "xxxxRaw");
}

TEST_F(LegacyImportTest, FileIsKeptWhileAnEntryCouldNotBeStored) {
    const int multi = multiEffectPedal();
    ASSERT_GE(multi, 0);
    const juce::String multiKey = "user_" + juce::String::toHexString(multi).paddedLeft('0', 2) + "_" + kId32;
    writeLegacyFile({{juce::String("user_73_") + kId32, "Good~|~" + base64(words(3))},
                     {multiKey, "Board~|~" + base64(words(3))},
                     {"user_73_fedcba9876543210fedcba9876543210", "Broken~|~not base64!"},
                     {"user_99_00000000000000000000000000000000", "Unknown pedal~|~" + base64(words(3))}});

    EXPECT_TRUE(runImport());
    EXPECT_TRUE(legacyFile().existsAsFile());
    EXPECT_EQ(userPresetIds(), kId32);  // undecodable data is not stored empty

    // The next start stores nothing twice and keeps the file for the entries still out.
    EXPECT_TRUE(runImport());
    EXPECT_EQ(userPresetIds(), kId32);
    EXPECT_TRUE(legacyFile().existsAsFile());
}

TEST_F(LegacyImportTest, UnreadableFileIsLeftUntouched) {
    static const char bytes[] = "\x01\x02garbage that no properties format reads\xff";
    const juce::MemoryBlock garbage(bytes, sizeof(bytes) - 1);
    ASSERT_TRUE(legacyFile().replaceWithData(garbage.getData(), garbage.getSize()));
    EXPECT_TRUE(runImport());
    juce::MemoryBlock after;
    ASSERT_TRUE(legacyFile().loadFileAsData(after));
    EXPECT_EQ(after, garbage);
}

TEST_F(LegacyImportTest, NormalisedEntriesAreWrittenBackToAKeptFile) {
    writeLegacyFile({{"user_73_short", "Kept:" + base64(words(3))}, {"user_99_short", "Unknown:" + base64(words(3))}});
    EXPECT_TRUE(runImport());
    ASSERT_TRUE(legacyFile().existsAsFile());

    juce::PropertiesFile reread(legacyFile(), {});
    const auto& keys = reread.getAllProperties().getAllKeys();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0], "version");
    EXPECT_EQ(keys[1].fromLastOccurrenceOf("_", false, false).length(), 32);
    EXPECT_EQ(reread.getValue(keys[1]), "Kept~|~" + base64(words(3)));
    EXPECT_EQ(keys[1].fromLastOccurrenceOf("_", false, false), userPresetIds());
}
