#include "developer/SonocraftXmlExport.h"
#include "developer/XmlChecksum.h"
#include "model/AppModelFixture.h"

#include <juce_events/juce_events.h>

namespace {

// The export over a model with the test library, one of its presets selected.
class SonocraftXmlExportTest : public AppModelFixture {
protected:
    void SetUp() override {
        appModel = start();
        appdatabase::SonocraftList all;
        ASSERT_TRUE(appModel->getStorage().getAllSonocrafts(all));
        ASSERT_FALSE(all.isEmpty());
        selected = appModel->getStorage().getSonocraftById(all[0]->id);
        ASSERT_NE(selected, nullptr);
        appModel->getStorage().setCurrentSonocraft(selected->id);
        folder.createDirectory();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<model::AppModel> appModel;
    appdatabase::BE_Sonocraft::Ptr selected;
    juce::File folder = profile.getDataFolder().getChildFile("exports");
};

}  // namespace

// What a download would make of the written file is the selected preset
// under its new title, and the file carries the checksum of its content.
TEST_F(SonocraftXmlExportTest, TheFileIsTheRecordADownloadReadsAndMatchesItsChecksum) {
    developer::SonocraftXmlExport exporter(*appModel);
    const auto outcome = exporter.exportSelected("Some Artist", "Fixed Title", selected->id, folder);
    ASSERT_TRUE(outcome.written) << outcome.text;
    EXPECT_EQ(outcome.file.getParentDirectory(), folder);
    EXPECT_EQ(outcome.file.getFileName(), "Some Artist - Fixed Title.xml");
    EXPECT_TRUE(developer::XmlChecksum::fileMatches(outcome.file));

    const auto text = outcome.file.loadFileAsString();
    const auto record = juce::parseXML(text.upToFirstOccurrenceOf(developer::XmlChecksum::kMarker, false, false));
    ASSERT_NE(record, nullptr);
    const appdatabase::BE_Sonocraft read(*record, selected->modelId);
    EXPECT_EQ(read.id, selected->id);
    EXPECT_EQ(read.name, "Fixed Title");
    EXPECT_EQ(read.productId, selected->productId);
    EXPECT_EQ(read.effectId, selected->effectId);
    EXPECT_EQ(read.sonocraftEffectName, selected->sonocraftEffectName);
    EXPECT_EQ(read.data, selected->data);
    // An artist the library does not know yet is named; a new id stays the placeholder it was given.
    EXPECT_EQ(record->getChildByName("a:ArtistId")->getAllSubText(), "Some Artist");
}

TEST_F(SonocraftXmlExportTest, AKnownArtistIsWrittenByIdAndAnEarlierFileIsReplaced) {
    ASSERT_NE(selected->artist, nullptr);
    developer::SonocraftXmlExport exporter(*appModel);
    const auto file = folder.getChildFile(developer::SonocraftXmlExport::fileNameFor(selected->artist->name, "T"));
    ASSERT_TRUE(file.replaceWithText("older export"));
    const auto outcome = exporter.exportSelected(selected->artist->name, "T", "NEW_ID", folder);
    ASSERT_TRUE(outcome.written) << outcome.text;
    EXPECT_EQ(outcome.file, file);
    const auto record =
        juce::parseXML(file.loadFileAsString().upToFirstOccurrenceOf(developer::XmlChecksum::kMarker, false, false));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getChildByName("a:ArtistId")->getAllSubText(), selected->creatorId);
    EXPECT_EQ(record->getChildByName("a:Id")->getAllSubText(), "NEW_ID");
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 1);  // no temporary file left
}

TEST_F(SonocraftXmlExportTest, NothingIsWrittenWithoutASelectionOrAFolderAndTheReasonIsGiven) {
    developer::SonocraftXmlExport exporter(*appModel);
    const auto missing = exporter.exportSelected("A", "T", selected->id, folder.getChildFile("missing"));
    EXPECT_FALSE(missing.written);
    EXPECT_TRUE(missing.text.contains("does not exist")) << missing.text;

    appModel->getStorage().setCurrentSonocraft({});
    const auto none = exporter.exportSelected("A", "T", selected->id, folder);
    EXPECT_FALSE(none.written);
    EXPECT_TRUE(none.text.contains("No SonoCraft")) << none.text;
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 0);
}
