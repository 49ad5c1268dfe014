/*
 * Tests how presets saved by an older application are brought into the library. The text-level
 * tests drive LegacyEntries directly: keys and values are taken apart, normalised to current ids
 * and separators, then turned into records or refused with a reason. The import tests write a real
 * legacy file next to a test database, run LegacyPresetImport on it, then check the stored rows,
 * the validator calls, the report and whether the file was deleted, kept or set aside. A fake size
 * table decides which data counts as raw and so gets a header.
 */
#include "StorageTestFixture.h"

#include "appdatabase/LibraryWriteWait.h"
#include "appdatabase/storage/LegacyEntries.h"
#include "appdatabase/storage/LegacyPresetImport.h"
#include "catalogue/products/ProductModelTable.h"
#include "storage/LibraryHolder.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

using appdatabase::LegacyEntries;
using storage::TestContentDatabase;

namespace {

// Already 32 characters long, so normalising leaves it alone and tests can look up the stored
// preset by this same id.
constexpr const char* kId32 = "0123456789abcdef0123456789abcdef";

juce::String base64(const juce::MemoryBlock& data) {
    return juce::Base64::toBase64(data.getData(), data.getSize());
}

// Bytes count up from 1, so words(2) is 01 to 08. None is zero for the small counts used here,
// which keeps the payload distinct from the zero filling of a header. With 0x73 given a raw size
// of 8 below, words(2) counts as raw data and words(3), 12 bytes, does not.
juce::MemoryBlock words(int count) {
    juce::MemoryBlock data(static_cast<size_t>(count) * 4, true);
    for (size_t i = 0; i < data.getSize(); ++i)
        data[i] = static_cast<char>(i + 1);
    return data;
}

// Keeps the order of the pairs, which matters because the tests find results by index.
appdatabase::LegacyEntryList entries(std::initializer_list<std::pair<const char*, juce::String>> pairs) {
    appdatabase::LegacyEntryList result;
    for (const auto& pair : pairs)
        result.push_back({pair.first, pair.second});
    return result;
}

// A pedal product whose model runs several effect types (fits the two hex digits of a key).
int multiEffectPedal() {
    for (const auto& row : catalogue::products::productModelTable())
        if (row.effectTypeNames.size() > 1 && row.productId < 256)
            return row.productId;
    // No product id is negative here, so the caller can assert on >= 0 before it builds a key from
    // the result.
    return -1;
}

}  // namespace

TEST(LegacyEntries, TextHelpers) {
    // The two characters after "user_" are read as hexadecimal, so "73" is 0x73 (115) and "0A" is
    // 10. Zero stands for a key that yields no product.
    EXPECT_EQ(LegacyEntries::getLegacyProductId("user_73_abc"), 0x73);
    EXPECT_EQ(LegacyEntries::getLegacyProductId("user_0A_abc"), 10);
    EXPECT_EQ(LegacyEntries::getLegacyProductId("no separator"), 0);
    EXPECT_EQ(LegacyEntries::getLegacyProductId("user_"), 0);

    // The last separator divides name from data, so a name may itself contain "~|~". Without a
    // separator both parts come back empty rather than the whole text being taken for one of them.
    EXPECT_EQ(LegacyEntries::getLegacyName("a~|~b~|~AQID"), "a~|~b");
    EXPECT_EQ(LegacyEntries::getLegacyDataText("a~|~b~|~AQID"), "AQID");
    EXPECT_EQ(LegacyEntries::getLegacyName("no separator"), "");
    EXPECT_EQ(LegacyEntries::getLegacyDataText("no separator"), "");
    EXPECT_EQ(LegacyEntries::removeLegacySeparators("a~|~b~|~c"), "abc");

    // "AQID" is the Base64 text of the bytes 1, 2, 3. An empty name is replaced by a generated
    // one, of which only the fixed start is checked.
    EXPECT_EQ(LegacyEntries::makeLegacyValue("Name", juce::MemoryBlock("\1\2\3", 3)), "Name~|~AQID");
    const juce::String unnamed = LegacyEntries::makeLegacyValue({}, juce::MemoryBlock("\1\2\3", 3));
    EXPECT_TRUE(unnamed.startsWith("My SonoCraft "));
    EXPECT_TRUE(unnamed.endsWith("~|~AQID"));
}

TEST(LegacyEntries, ReadsOneRecordPerEntryAfterTheVersion) {
    // Two entries go in and one record comes out: the version entry yields no record. The id is
    // the text after the product digits, and is taken as it stands even when it is not 32
    // characters long, since reading does not normalise.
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
    // Makes 8 bytes the raw size of product 0x73. The tests steer normalising by data length
    // alone: 8 bytes get a header, other lengths pass through unchanged.
    LegacyNormaliseTest() { sizes.sizes[0x73] = 8; }

    juce::String normalisedValue(const juce::String& value) {
        const auto result = LegacyEntries::normaliseLegacyEntries(
            entries({{"version", "1"}, {"user_73_0123456789abcdef0123456789abcdef", value}}), sizes);
        // The version entry sits at index 0, so the value under test is at index 1. This relies on
        // normalising keeping the order and number of entries.
        return result[1].value;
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
    // Nothing is dropped or reordered, so each result can be matched to its input. Of the two
    // product keys, the first keeps its full-length id and the second, with 10 characters, gets a
    // new one of 32.
    ASSERT_EQ(result.size(), 4u);
    EXPECT_EQ(result[0].key, "version");
    EXPECT_EQ(result[1].key, "user_73_0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(result[2].key.startsWith("user_73_"));
    EXPECT_EQ(result[2].key.fromLastOccurrenceOf("_", false, false).length(), 32);
    // A key that names no product is not made up into one.
    EXPECT_EQ(result[3].key, "bare");
}

// A key without a product, or whose id has no "_" before it, keeps its product
// digits: they are never read from a new random id.
TEST_F(LegacyNormaliseTest, NewIdsKeepTheProductOfTheKey) {
    // In the second key the text after the last "_" is "73x", the 32 digits and "XYZ", 38
    // characters in all, so it is no valid id. Replacing that whole tail would lose the "73",
    // which is why the product is checked as well as the new id length.
    const auto result = LegacyEntries::normaliseLegacyEntries(
        entries({{"user_73", "a~|~AQID"}, {"user_73x0123456789abcdef0123456789abcdefXYZ", "b~|~AQID"}}), sizes);
    for (const auto& entry : result) {
        EXPECT_EQ(LegacyEntries::getLegacyProductId(entry.key), 0x73) << entry.key;
        EXPECT_EQ(LegacyEntries::readLegacyUserSonocraft(entry.key, entry.value).id.length(), 32) << entry.key;
    }
}

TEST(LegacyEntries, EntriesWithAProblemAreNamedAndNotRead) {
    // One character over the limit; the table also holds a name of exactly 255 that must still
    // pass, so both sides of the bound are covered. The oversized data is 300000 characters of
    // text, which would decode to only 225000 bytes, so the 256 KB bound applies to the text and
    // not to the decoded data.
    const juce::String longName = juce::String::repeatedString("n", 256);
    const struct {
        const char* key;
        juce::String value;
        const char* problem;  // empty: importable
    } cases[] = {
        {"user_73_0123456789abcdef0123456789abcdef", "ok~|~AQID", ""},
        {"user_73_0123456789abcdef0123456789abcdef", juce::String::repeatedString("n", 255) + "~|~AQID", ""},
        {"0123456789abcdef0123456789abcdef", "no product~|~AQID", "names no pedal product"},
        {"user_7", "cut product~|~AQID", "names no pedal product"},
        {"user_zz_0123456789abcdef0123456789abcdef", "not hex~|~AQID", "names no pedal product"},
        {"user_73_0123456789abcdef0123456789abcdef", longName + "~|~AQID", "name is longer than 255"},
        {"user_73_0123456789abcdef0123456789abcdef", "big~|~" + juce::String::repeatedString("A", 300000),
         "longer than 256 KB"},
    };
    for (const auto& c : cases) {
        const juce::String problem = LegacyEntries::findEntryProblem({c.key, c.value});
        if (juce::String(c.problem).isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << c.key << ": " << problem;
        else
            EXPECT_TRUE(problem.contains(c.problem)) << c.key << ": " << problem;
        // Checks that the two functions agree: an entry is read exactly when findEntryProblem
        // gives no problem. The single entry has no version before it, so the count is 1 or 0.
        EXPECT_EQ(LegacyEntries::readLegacyUserSonocrafts(entries({{c.key, c.value}})).size(),
                  problem.isEmpty() ? 1u : 0u);
    }
}

TEST_F(LegacyNormaliseTest, OldSeparatorIsReplacedWhenDataHasNoRawSize) {
    // "QUJD" decodes to 3 bytes, not the raw size of 8, so only the separator changes and the data
    // text stays. The last ":" is the one replaced, which keeps the first one of "a:b:QUJD" in the
    // name.
    EXPECT_EQ(normalisedValue("Name:QUJD"), "Name~|~QUJD");
    EXPECT_EQ(normalisedValue("a:b:QUJD"), "a:b~|~QUJD");
    // A value in the current form keeps a ":" that belongs to its name.
    EXPECT_EQ(normalisedValue("Time: 4/4~|~QUJD"), "Time: 4/4~|~QUJD");
}

TEST_F(LegacyNormaliseTest, RawDataGetsTheHeaderWithItsName) {
    const juce::String value = normalisedValue("Lead:" + base64(words(2)));
    EXPECT_EQ(LegacyEntries::getLegacyName(value), "Lead");
    // The header is 24 bytes: 4 fixed bytes, then a 20-byte name field filled up with zeros.
    // "Lead" takes 4 of those 20, leaving 16 zeros, and the 8 raw bytes follow, 32 in all.
    juce::MemoryBlock expected("xxxxLead", 8);
    expected.append(juce::MemoryBlock(16, true).getData(), 16);
    expected.append(words(2).getData(), 8);
    EXPECT_EQ(LegacyEntries::getLegacyDataText(value), base64(expected));
}

TEST_F(LegacyNormaliseTest, RawDataWithoutNameGetsTheDefaultName) {
    const juce::String value = normalisedValue(":" + base64(words(2)));
    EXPECT_TRUE(LegacyEntries::getLegacyName(value).startsWith("My SonoCraft "));
    // The generated name goes into the value only. The name field in the header stays blank, so
    // all 20 of its bytes are zero.
    juce::MemoryBlock expected("xxxx", 4);
    expected.append(juce::MemoryBlock(20, true).getData(), 20);
    expected.append(words(2).getData(), 8);
    EXPECT_EQ(LegacyEntries::getLegacyDataText(value), base64(expected));
}

TEST_F(LegacyNormaliseTest, HeaderNameIsCutAtACharacterBoundary) {
    // Ten two-byte characters: nine fit with the terminating zero.
    const juce::String name = juce::String::repeatedString(juce::String::fromUTF8("\xc3\xa9"), 10);
    // The name takes 20 bytes in UTF-8 and would fill the field with no room for its terminating
    // zero. Of the 19 usable bytes, nine characters use 18; cutting at 19 would split the tenth
    // and leave malformed text.
    const juce::String value = normalisedValue(name + "~|~" + base64(words(2)));
    const juce::MemoryBlock data = juce::MemoryBlock([&] {
        juce::MemoryOutputStream out;
        juce::Base64::convertFromBase64(out, LegacyEntries::getLegacyDataText(value));
        return out.getMemoryBlock();
    }());
    ASSERT_EQ(data.getSize(), 32u);
    const auto* bytes = static_cast<const char*>(data.getData());
    EXPECT_EQ(juce::String::fromUTF8(bytes + 4), juce::String::repeatedString(juce::String::fromUTF8("\xc3\xa9"), 9));
    // The name field covers bytes 4 to 23. Nine characters end at byte 21, so 22 and 23 must be
    // zero and the preset data starts at 24.
    for (int i = 22; i < 24; ++i)
        EXPECT_EQ(bytes[i], 0);
    EXPECT_EQ(LegacyEntries::getLegacyName(value), name);  // the value keeps the whole name
}

class LegacyImportTest : public StorageTestFixture {
protected:
    void SetUp() override {
        start();
        // Same raw size as in the normalising tests, so words(3) is stored as it stands while
        // words(2) gains 24 bytes of header.
        sizes.sizes[0x73] = 8;
    }

    juce::File legacyFile() const { return folder().getChildFile("SonoCraft.UserSonoCrafts"); }
    juce::File asideFile() const { return folder().getChildFile("SonoCraft.UserSonoCrafts.not-imported"); }

    // The plain binary form, byte for byte, so that tests can put in what no
    // writer of ours would.
    void writeRawBinary(const std::vector<std::pair<std::string, std::string>>& pairs) {
        // Layout: the four characters "PROP", the entry count as a 32-bit integer, then each key
        // and value as zero-terminated bytes. The count must match the pairs written after it.
        juce::MemoryOutputStream out;
        out.writeInt(juce::ByteOrder::makeInt('P', 'R', 'O', 'P'));
        out.writeInt(static_cast<int>(pairs.size()));
        for (const auto& pair : pairs) {
            // The extra byte is the terminating zero of c_str(), which is all that separates one
            // string from the next.
            out.write(pair.first.c_str(), pair.first.size() + 1);
            out.write(pair.second.c_str(), pair.second.size() + 1);
        }
        ASSERT_TRUE(legacyFile().replaceWithData(out.getData(), out.getDataSize()));
    }

    // The older application wrote XML or binary; both must read.
    void writeLegacyFile(std::initializer_list<std::pair<juce::String, juce::String>> pairs,
                         juce::PropertiesFile::StorageFormat format = juce::PropertiesFile::storeAsXML) {
        juce::PropertiesFile::Options options;
        options.storageFormat = format;
        // A negative delay turns off automatic saving, so the file reaches the disk only through
        // the save() below.
        options.millisecondsBeforeSaving = -1;
        juce::PropertiesFile file(legacyFile(), options);
        // Set before the pairs so that it becomes the first key; tests that read a kept file back
        // rely on that position.
        file.setValue("version", "1");
        for (const auto& pair : pairs)
            file.setValue(pair.first, pair.second);
        ASSERT_TRUE(file.save());
    }

    bool runImport() {
        // Each call makes a new import object, and its report goes with it. Tests that check the
        // report or call the import twice build their own object instead.
        appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
        return import.importLegacyUserSonocrafts();
    }

    // With one user preset this is just its id, with several the ids are joined by commas, and
    // with none the text is empty. Comparing it with a single id therefore also proves that no
    // other preset was stored.
    juce::String userPresetIds() { return query("SELECT group_concat(id) FROM sonocraft WHERE isUser=1"); }

    // Needed because PropertiesFile is built on JUCE's timer and change messages, which depend on
    // the message manager. As the first member it outlives the two fakes below it.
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
    // One entry goes through three conversions at once: the compressed form of the file, a
    // 10-character id and the old ":" separator. Its 12 bytes are not the raw size, so they are
    // expected back without a header.
    writeLegacyFile({{"user_73_0123456789", "Old Delay:" + base64(words(3))}},
                    juce::PropertiesFile::storeAsCompressedBinary);
    EXPECT_TRUE(runImport());
    EXPECT_FALSE(legacyFile().exists());

    const juce::String id = userPresetIds();
    // A length of 32 shows both that the short id was replaced and that exactly one preset came
    // in.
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
    // 24 bytes of header and 8 raw bytes. The data holds no name besides the one in the header, so
    // the first 7 bytes show that the import normalises before it stores.
    EXPECT_EQ(stored->data.getSize(), 32u);
    EXPECT_EQ(juce::String::fromUTF8(static_cast<const char*>(stored->data.getData()), 7), "xxxxRaw");
}

TEST_F(LegacyImportTest, FileWithEntriesThatCannotBeImportedIsSetAsideAndReportedOnce) {
    const int multi = multiEffectPedal();
    ASSERT_GE(multi, 0);
    // Padded to two digits because the product is read from exactly that place in the key; a
    // product id of 5 must become "05".
    const juce::String multiKey = "user_" + juce::String::toHexString(multi).paddedLeft('0', 2) + "_" + kId32;
    writeLegacyFile({{juce::String("user_73_") + kId32, "Good~|~" + base64(words(3))},
                     {multiKey, "Board~|~" + base64(words(3))},
                     {"user_73_fedcba9876543210fedcba9876543210", "Broken~|~not base64!"},
                     {"user_99_00000000000000000000000000000000", "Unknown pedal~|~" + base64(words(3))}});

    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    EXPECT_EQ(userPresetIds(), kId32);  // undecodable data is not stored empty
    EXPECT_FALSE(legacyFile().exists());
    EXPECT_TRUE(asideFile().existsAsFile());
    // One preset is good and three are refused, each for its own reason: the multi-effect product,
    // the undecodable data and the product 0x99. One refusal is enough to set the whole file
    // aside, yet the good preset is still stored.
    const juce::String report = import.getReport().joinIntoString("\n");
    EXPECT_TRUE(report.contains("3 of the 4 presets")) << report;
    for (const char* name : {"\"Board\"", "\"Broken\": its preset data is damaged", "\"Unknown pedal\": no pedal"})
        EXPECT_TRUE(report.contains(name)) << report;
    EXPECT_TRUE(report.contains(asideFile().getFullPathName())) << report;

    // The next start neither tries the file again nor reports it again.
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    EXPECT_TRUE(import.getReport().isEmpty());
    EXPECT_EQ(userPresetIds(), kId32);
    EXPECT_TRUE(asideFile().existsAsFile());
}

TEST_F(LegacyImportTest, UnreadableFileIsSetAsideUntouched) {
    static const char bytes[] = "\x01\x02garbage that no properties format reads\xff";
    // Leaves out the terminating zero of the literal, so the comparison at the end covers just the
    // bytes meant for the file.
    const juce::MemoryBlock garbage(bytes, sizeof(bytes) - 1);
    ASSERT_TRUE(legacyFile().replaceWithData(garbage.getData(), garbage.getSize()));
    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    EXPECT_TRUE(import.getReport()[0].startsWith("The presets of the older version could not be read"));
    juce::MemoryBlock after;
    ASSERT_TRUE(asideFile().loadFileAsData(after));
    EXPECT_EQ(after, garbage);
}

TEST_F(LegacyImportTest, ASingleRefusedPresetIsNamedAsOne) {
    writeLegacyFile({{"user_99_short", "Unknown:" + base64(words(3))}});
    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    ASSERT_FALSE(import.getReport().isEmpty());
    EXPECT_TRUE(import.getReport()[0].startsWith("The preset of the older version could not be imported."))
        << import.getReport()[0];
}

TEST_F(LegacyImportTest, NormalisedEntriesAreWrittenBackToAKeptFile) {
    // The second entry is refused on purpose: if all were imported, the file would be deleted and
    // there would be nothing to read back.
    writeLegacyFile({{"user_73_short", "Kept:" + base64(words(3))}, {"user_99_short", "Unknown:" + base64(words(3))}});
    EXPECT_TRUE(runImport());
    ASSERT_TRUE(asideFile().existsAsFile());

    juce::PropertiesFile reread(asideFile(), {});
    const auto& keys = reread.getAllProperties().getAllKeys();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0], "version");
    EXPECT_EQ(keys[1].fromLastOccurrenceOf("_", false, false).length(), 32);
    EXPECT_EQ(reread.getValue(keys[1]), "Kept~|~" + base64(words(3)));
    // The new id is random, so this match shows it was made once and used for both the library row
    // and the kept file. Normalising again for the second use would give two different ids for one
    // preset.
    EXPECT_EQ(keys[1].fromLastOccurrenceOf("_", false, false), userPresetIds());
}

// Another program reads the library (a shared hold: no write gets through).
// An import that may wait for it later takes nothing, reads nothing and
// writes nothing, and says it was held off; one that may not reports every
// preset as not stored with the reason and keeps the file for the next
// start, leaving the library as it was; once the reader lets go the preset
// comes in.
TEST_F(LegacyImportTest, AReadersHoldLeavesTheLibraryAndTheFileForLater) {
    writeLegacyFile({{juce::String("user_73_") + kId32, "Held~|~" + base64(words(3))}});
    juce::MemoryBlock before;
    ASSERT_TRUE(legacyFile().loadFileAsData(before));
    {
        // Lives until the end of this block, so the import after the block is the first that can
        // write.
        storage::LibraryHolder otherProgram(databaseFile(), key, storage::LibraryHolder::Kind::shared);
        ASSERT_TRUE(otherProgram.isHeld());
        const appdatabase::LibraryWriteWait once(0);
        appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
        EXPECT_FALSE(import.importLegacyUserSonocrafts(true));
        EXPECT_TRUE(import.wasHeldOff());
        EXPECT_TRUE(import.getReport().isEmpty());
        juce::MemoryBlock after;
        ASSERT_TRUE(legacyFile().loadFileAsData(after));
        EXPECT_EQ(after, before);
        EXPECT_TRUE(validator.calls.empty());

        // The same object is used for both calls, which also shows that wasHeldOff() describes the
        // latest run and does not stay set.
        EXPECT_TRUE(import.importLegacyUserSonocrafts(false));
        EXPECT_FALSE(import.wasHeldOff());
        const juce::String report = import.getReport().joinIntoString("\n");
        EXPECT_TRUE(report.startsWith("1 preset of the older version could not be stored")) << report;
        EXPECT_TRUE(
            report.contains(appdatabase::StoreOutcome::refused(appdatabase::StoreOutcome::Refusal::inUse).describe()))
            << report;
        EXPECT_TRUE(legacyFile().existsAsFile());
    }
    EXPECT_TRUE(userPresetIds().isEmpty());
    // SQLite names its rollback journal after the database with "-journal" added. One left behind
    // would mean that the refused write had begun to change the library.
    EXPECT_FALSE(databaseFile().getSiblingFile(databaseFile().getFileName() + "-journal").exists());
    EXPECT_TRUE(runImport());
    EXPECT_EQ(userPresetIds(), kId32);
    EXPECT_FALSE(legacyFile().exists());
}

// Malformed UTF-8 in either form is repaired before any string work: the
// preset keeps its place and its name shows where the bytes were bad.
TEST_F(LegacyImportTest, MalformedUtf8IsRepairedInBinaryAndXmlFiles) {
    const std::string data = base64(words(3)).toStdString();
    // "\xc3" needs a continuation byte but "(" follows, so it becomes one replacement character
    // and the "(" survives. "\xe2\x82" is a three-byte character cut short, and each of its two
    // bytes is replaced. The key of the last entry is wholly malformed, so it names no product and
    // is the one preset refused.
    writeRawBinary({{"version", "1"},
                    {std::string("user_73_") + kId32, "Bad\xc3\x28name\xe2\x82~|~" + data},
                    {"\xff\xfe", "x~|~" + data}});
    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    const auto stored = storageObject->getSonocraftById(kId32);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, juce::String::fromUTF8("Bad\xef\xbf\xbd(name\xef\xbf\xbd\xef\xbf\xbd"));
    EXPECT_TRUE(import.getReport().joinIntoString("\n").contains("1 of the 2 presets"));

    // Expat refuses malformed UTF-8 in XML outright; the file is kept.
    const std::string xml = "<?xml version=\"1.0\"?><PROPERTIES><VALUE name=\"user_73_" + std::string(kId32) +
                            "\" val=\"a\xc3\x28~|~" + data + "\"/></PROPERTIES>";
    ASSERT_TRUE(legacyFile().replaceWithData(xml.data(), xml.size()));
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    EXPECT_TRUE(import.getReport()[0].contains("could not be read")) << import.getReport()[0];
}

// Files that once hung the start, overflowed the stack or took minutes are
// refused or read at once, each with its reason.
TEST_F(LegacyImportTest, HostileFilesAreRefusedWithAReason) {
    juce::MemoryOutputStream bomb;
    // Marks the file as the compressed form; the entry count and the entries follow inside the
    // compressed stream.
    bomb.writeInt(juce::ByteOrder::makeInt('C', 'P', 'R', 'P'));
    {
        // The inner block matters: the compressor writes its remaining output when destroyed, so
        // the data is complete before the cases copy it. 70 blocks of 1 MiB expand past the 64 MB
        // limit although the file itself stays far below 16 MB.
        juce::GZIPCompressorOutputStream zipped(bomb, 9);
        zipped.writeInt(1);
        const juce::MemoryBlock zeros(1 << 20, true);
        for (int i = 0; i < 70; ++i)
            zipped.write(zeros.getData(), zeros.getSize());
    }
    const std::string deep = juce::String::repeatedString("<a>", 200000).toStdString();
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"processing instruction loop",
         "<PROPERTIES><?"
         "?>-",
         "not a preset file"},
        {"deep nesting", "<PROPERTIES>" + deep, "not a preset file"},
        {"compressed bomb", std::string(static_cast<const char*>(bomb.getData()), bomb.getDataSize()),
         "expands to more than 64 MB"},
        {"cut compressed data", std::string(static_cast<const char*>(bomb.getData()), 40), "damaged"},
        {"negative entry count", std::string("PROP\x00\x00\x00\x80user_7_a\0Kept\0", 22), "entry count is damaged"},
        {"over the file size", std::string(16 * 1024 * 1024 + 1, ' '), "larger than 16 MB"},
    };
    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    for (const auto& c : cases) {
        // Removes the file set aside by the previous case, so the size check at the end can only
        // be met by this case's own file.
        asideFile().deleteFile();
        ASSERT_TRUE(legacyFile().replaceWithData(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(import.importLegacyUserSonocrafts());
        ASSERT_EQ(import.getReport().size(), 1) << c.what;
        EXPECT_TRUE(import.getReport()[0].contains(c.reason)) << c.what << ": " << import.getReport()[0];
        EXPECT_EQ(asideFile().getSize(), static_cast<juce::int64>(c.bytes.size())) << c.what;
    }
}

// The version entry is told by its key: a file that lacks it, or holds it
// last, imports its first preset and gains nothing at the next start.
TEST_F(LegacyImportTest, FirstPresetBeforeTheVersionIsImported) {
    const std::string data = base64(words(3)).toStdString();
    // The second entry has an unknown product so that the file is kept and can be read back. The
    // missing version is then added at the end, which leaves the two presets at their places.
    const std::string xml = "<PROPERTIES><VALUE name=\"user_73_" + std::string(kId32) + "\" val=\"First~|~" + data +
                            "\"/><VALUE name=\"user_99_short\" val=\"Unknown~|~" + data + "\"/></PROPERTIES>";
    ASSERT_TRUE(legacyFile().replaceWithData(xml.data(), xml.size()));
    EXPECT_TRUE(runImport());
    EXPECT_EQ(userPresetIds(), kId32);

    juce::PropertiesFile reread(asideFile(), {});
    const auto& keys = reread.getAllProperties().getAllKeys();
    ASSERT_EQ(keys.size(), 3) << keys.joinIntoString(" ");
    EXPECT_EQ(keys[2], "version");
}

TEST_F(LegacyImportTest, KeyWithoutProductIsRefusedAndReported) {
    // The key is a valid id with no "user_" and product digits before it. A good id alone is not
    // enough, since nothing tells which pedal the data belongs to.
    writeLegacyFile({{kId32, "Orphan~|~" + base64(words(3))}});
    appdatabase::LegacyPresetImport import(*storageObject, sizes, &validator);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    EXPECT_TRUE(userPresetIds().isEmpty());
    EXPECT_TRUE(import.getReport().joinIntoString("\n").contains("\"Orphan\": its key names no pedal product"));
}

TEST_F(LegacyImportTest, ManyEntriesImportAndThoseOverTheBoundAreCounted) {
    const std::string data = base64(words(3)).toStdString();
    std::vector<std::pair<std::string, std::string>> pairs{{"version", "1"}};
    // The ids are the loop counter in hexadecimal, padded to 32 digits, so they are distinct and
    // need no renewal.
    for (int i = 0; i < 20000; ++i)
        pairs.push_back({"user_73_" + juce::String::toHexString(i).paddedLeft('0', 32).toStdString(), "p~|~" + data});
    writeRawBinary(pairs);
    // Also covers an import without a validator, which must still store every preset.
    appdatabase::LegacyPresetImport import(*storageObject, sizes, nullptr);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    EXPECT_TRUE(import.getReport().isEmpty()) << import.getReport().joinIntoString("\n");
    EXPECT_EQ(query("SELECT COUNT(*) FROM sonocraft WHERE isUser=1"), "20000");
    EXPECT_FALSE(legacyFile().exists());

    // Past the entry bound nothing more is read; what was read is imported.
    pairs.resize(1);
    // With the version kept from before, the file holds kMaxEntries + 6 entries, yet 5 are
    // reported as unread, so the version does not count towards the bound. The "bare" keys name no
    // product, so those that are read are refused, and the report names some of them and gives the
    // rest as a number.
    for (int i = 0; i < appdatabase::LegacyUserSonocraftsFile::kMaxEntries + 5; ++i)
        pairs.push_back({"bare" + std::to_string(i), "p~|~" + data});
    writeRawBinary(pairs);
    EXPECT_TRUE(import.importLegacyUserSonocrafts());
    const juce::String report = import.getReport().joinIntoString("\n");
    EXPECT_TRUE(report.contains("the 5 after them were not read")) << report;
    EXPECT_TRUE(report.contains("and 49990 more")) << report;
}
