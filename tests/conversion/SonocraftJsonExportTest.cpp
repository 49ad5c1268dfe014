/*
 * Exports converted presets as JSON and checks the written file, down to its exact text where the
 * layout matters. The exporter gets its presets, folder and file replacement through Services, so
 * the tests feed it a list in memory and a temporary folder and can make a read or a replace fail.
 * An export keeps the presets of the origin effect and, if a key is given, of one artist, converts
 * and validates them and replaces the target file. Its result tells writing from converting: a
 * file can be written although conversions failed.
 */
#include "ConversionTestProducts.h"
#include "conversion/RandomPresets.h"
#include "conversion/SonocraftJsonExport.h"
#include "catalogue/effects/EffectTypeTable.h"

#include <gtest/gtest.h>

using conversion::SonocraftJsonExport;

namespace {

constexpr int kBoard = 52;
const char* const kOrigin = "Marlin 2 Delay";
const char* const kDestination = "Lantern Marlin 2 Delay";

class JsonExportTest : public ::testing::Test {
protected:
    // Seeds from the list size, so the first preset gets seed 1 and the second seed 2, the same in
    // each run. The returned pointer refers to the preset held in the list, which lets a test
    // spoil it after adding.
    appdatabase::BE_Sonocraft::Ptr add(const juce::String& id, const juce::String& name, const juce::String& artist) {
        std::mt19937 random(static_cast<unsigned>(presets.size() + 1));
        auto preset = conversiontest::makePreset(kMarlin2, kOrigin,
                                                 conversiontest::randomValidValues(kMarlin2, kOrigin, random), id);
        preset->name = name;
        preset->creatorId = artist;
        preset->artist->creatorId = artist;
        presets.add(preset);
        return preset;
    }

    // The lambda holds this fixture, so the services must not outlive the test. replaceFile keeps
    // its default, which does replace the file.
    SonocraftJsonExport::Services services() {
        SonocraftJsonExport::Services s;
        s.readAllSonocrafts = [this](appdatabase::SonocraftList& list) {
            list = presets;
            return true;
        };
        s.contentFolder = folder.getFile();
        return s;
    }

    SonocraftJsonExport::ExportResult exportAll(const juce::String& artistKey = {}) {
        return SonocraftJsonExport(services())
            .exportConvertedSonocraftsJson(kMarlin2, kOrigin, kBoard, kDestination, artistKey);
    }

    juce::File target() const { return SonocraftJsonExport::getExportFile(folder.getFile()); }

    // Used for its unique path alone: the export treats that path as a folder and creates it.
    juce::TemporaryFile folder;
    appdatabase::SonocraftList presets;
};

// The exact text of an export without records, eleven lines with the space after the opening
// brace. Records take the place of a list's blank line.
const char* const kEmptyExport =
    "{ \n"
    "    \"customSonocrafts\":\n"
    "    [\n"
    "\n"
    "    ],\n"
    "\n"
    "    \"appSonocrafts\":\n"
    "    [\n"
    "\n"
    "    ]\n"
    "}";

}  // namespace

TEST_F(JsonExportTest, NoMatchingPresetWritesTheEmptyLists) {
    EXPECT_TRUE(target().getFullPathName().endsWith("Zazired Arive/Palisade json/palisadeV5Sonocrafts.json"));
    // Still the origin product but under another effect name, so the origin filter passes it over.
    add("x", "Other", "a1")->sonocraftEffectName = "Marlin Delay";
    const auto result = exportAll();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.file, target());
    EXPECT_FALSE(result.succeeded());  // nothing converted
    EXPECT_EQ(target().loadFileAsString(), kEmptyExport);

    EXPECT_TRUE(SonocraftJsonExport(services()).exportConvertedSonocraftsJson(0, {}, kBoard, kDestination, {}).written);
    EXPECT_EQ(target().loadFileAsString(), kEmptyExport);
}

TEST_F(JsonExportTest, RecordsAreOneLineEachAndTheFileParses) {
    add("first", "Plain", "a1");
    add("second", "Say \"hi\" \\ bye", "a2");
    ASSERT_TRUE(exportAll().succeeded());

    const auto lines = juce::StringArray::fromLines(target().loadFileAsString());
    // The eleven lines of an empty export, one blank line of which gives way to two records. They
    // sit at index 3 and 4, and the last has no comma.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[3].startsWith("        { \"sonocraftId\" : \"first\", \"effectId\" : "));
    EXPECT_TRUE(lines[3].endsWith(" },"));
    EXPECT_TRUE(lines[4].endsWith(" }"));
    EXPECT_EQ(lines[5], "    ],");
    EXPECT_EQ(lines[11], "}");

    const auto parsed = juce::JSON::parse(target().loadFileAsString());
    const auto* records = parsed["customSonocrafts"].getArray();
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 2);
    EXPECT_EQ((*records)[1]["sonocraftName"].toString(), "Say \"hi\" \\ bye");
    EXPECT_EQ((*records)[1]["artistId"].toString(), "a2");
    EXPECT_EQ((*records)[0]["showInList"].toString(), "1");
    EXPECT_EQ((*records)[0]["builtIn"].toString(), "0");
    // Two characters a byte: 24 + 4 * 196 = 808 bytes make 1616 characters.
    EXPECT_EQ((*records)[0]["sonocraftData"].toString().length(), 2 * (24 + 4 * (91 + 105)));
    EXPECT_EQ(parsed["appSonocrafts"].getArray()->size(), 0);
}

TEST_F(JsonExportTest, ArtistKeyAndInvalidConversionsFilter) {
    // Its looper, the last section, switched on: the destination has none.
    const uint8_t looperOn[] = {0, 0, 0, 1};
    // Byte offset of the last section value, behind the 24-byte header: with 92 values it is 24 +
    // 4 * 91 = 388. Values are stored high byte first, so {0, 0, 0, 1} is 1.
    const int looper = 24 + 4 * (catalogue::effects::findEffectType(kOrigin)->totalParameterCount() - 1);
    add("mine", "Mine", "a1")->data.copyFrom(looperOn, looper, 4);
    add("theirs", "Theirs", "a2");
    add("broken", "Broken", "a1")->data.setSize(8);
    // Without an artist object the key does not match, although the preset's creatorId is "a1".
    add("orphan", "No artist", "a1")->setArtist(nullptr);
    // A feedback beyond every delay's limit: carried as it is, the validator refuses it.
    const uint8_t tooMuchFeedback[] = {0, 0, 0x01, 0xF4};
    // 0x01F4 is 500. The offset skips the header and the 14 values of section 0 to reach parameter
    // 4 of section 1: 24 + 4 * 18 = 96.
    add("beyond", "Beyond", "a1")->data.copyFrom(tooMuchFeedback, 24 + 4 * (14 + 4), 4);
    const auto result = exportAll("a1");
    ASSERT_TRUE(result.written);
    EXPECT_FALSE(result.succeeded());
    // "mine", "broken" and "beyond" match the key. Unlike convert-all, the export goes on after a
    // failure, so both refused presets are told with their own reason.
    EXPECT_EQ(result.summary.presets(), 3);
    EXPECT_EQ(result.summary.converted(), 1);
    EXPECT_EQ(result.summary.adjusted(), 1);  // the dropped looper, told
    EXPECT_EQ(result.summary.leftOut(), 2);
    const auto text = result.summary.toText();
    EXPECT_TRUE(text.contains("left out \"Broken\": Wrong data length")) << text;
    EXPECT_TRUE(
        text.contains("left out \"Beyond\": A parameter is set to a value that exceeds the min/max range "
                      "(section 1, parameter 4, value 500)"))
        << text;
    const auto parsed = juce::JSON::parse(target().loadFileAsString());
    const auto* records = parsed["customSonocrafts"].getArray();
    ASSERT_EQ(records->size(), 1);
    EXPECT_EQ((*records)[0]["sonocraftId"].toString(), "mine");
}

TEST_F(JsonExportTest, ReplacesAnExistingFileAndKeepsItWhenTheReplaceFails) {
    ASSERT_TRUE(target().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE(target().replaceWithText("old"));
    add("first", "Plain", "a1");

    auto failing = services();
    failing.replaceFile = [](const juce::File&, const juce::File&) { return false; };
    EXPECT_FALSE(SonocraftJsonExport(failing)
                     .exportConvertedSonocraftsJson(kMarlin2, kOrigin, kBoard, kDestination, {})
                     .written);
    EXPECT_EQ(target().loadFileAsString(), "old");
    // Just the old file: a failed replace must leave no temporary file beside it.
    EXPECT_EQ(target().getParentDirectory().getNumberOfChildFiles(juce::File::findFiles), 1);

    // A neighbour with a numbered name may be someone's own file, so the export must not touch it,
    // nor leave a "(3)" behind.
    ASSERT_TRUE(target().getSiblingFile("palisadeV5Sonocrafts(2).json").replaceWithText("someone else's"));
    EXPECT_TRUE(exportAll().written);
    EXPECT_TRUE(target().loadFileAsString().contains("\"first\""));
    EXPECT_EQ(target().getSiblingFile("palisadeV5Sonocrafts(2).json").loadFileAsString(), "someone else's");
    EXPECT_FALSE(target().getSiblingFile("palisadeV5Sonocrafts(3).json").exists());
}

TEST_F(JsonExportTest, FailedReadWritesNothing) {
    auto s = services();
    s.readAllSonocrafts = [](appdatabase::SonocraftList&) { return false; };
    const auto result =
        SonocraftJsonExport(s).exportConvertedSonocraftsJson(kMarlin2, kOrigin, kBoard, kDestination, {});
    EXPECT_FALSE(result.presetsRead);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(target().exists());
    // No value means the presets could not be read; a read that finds none still gives a summary,
    // one that has not succeeded.
    EXPECT_FALSE(SonocraftJsonExport(s).convertAllStoredSonocrafts().has_value());
}

TEST_F(JsonExportTest, ConvertAllStoredPresets) {
    EXPECT_FALSE(SonocraftJsonExport(services()).convertAllStoredSonocrafts()->allSucceeded());
    add("first", "Plain", "a1");
    EXPECT_TRUE(SonocraftJsonExport(services()).convertAllStoredSonocrafts()->allSucceeded());
}
