#include "developer/SonocraftXmlExport.h"
#include "developer/XmlChecksum.h"
#include "model/AppModelFixture.h"
#include "model/PresetImage.h"

#include <juce_events/juce_events.h>

namespace {

// The export over a model with the test library: its preset "f1" open in
// the editor with a value changed, while the library has "f2" selected.
class SonocraftXmlExportTest : public AppModelFixture {
protected:
    void SetUp() override {
        appModel = start();
        appModel->setConnectedProduct(true, storage::TestContentDatabase::kPedalA);
        ASSERT_TRUE(appModel->loadSonocraftForEditing("f1"));
        auto& states = appModel->getProductStates();
        const int minimum = states.getParameterMinimum(0, 0);
        ASSERT_TRUE(states.setParameterValue(0, 0,
                                             states.getCurrentSlotPresetModel()->getParameterValue(0, 0) == minimum
                                                 ? states.getParameterMaximum(0, 0)
                                                 : minimum));
        appModel->getStorage().setCurrentSonocraft("f2");
        edited = appModel->getStorage().getSonocraftById("f1");
        ASSERT_NE(edited, nullptr);
        folder.createDirectory();
    }

    // The edited values, as the preset's data under that title.
    juce::MemoryBlock editedData(const juce::String& title) const {
        return model::makeSonocraftDataBlock(*appModel->getProductStates().getCurrentSlotPresetModel(),
                                             appModel->getDeviceVersionWord(), title);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<model::AppModel> appModel;
    appdatabase::BE_Sonocraft::Ptr edited;
    juce::File folder = profile.getDataFolder().getChildFile("exports");
};

}  // namespace

// What a download would make of the written file is the edited preset, its
// values as edited, under its new title, and the file carries the checksum of
// its content.
TEST_F(SonocraftXmlExportTest, TheFileIsTheRecordADownloadReadsAndMatchesItsChecksum) {
    developer::SonocraftXmlExport exporter(*appModel);
    const auto outcome = exporter.exportEdited("Some Artist", "Fixed Title", edited->id, folder);
    ASSERT_TRUE(outcome.written) << outcome.text;
    EXPECT_EQ(outcome.file.getParentDirectory(), folder);
    EXPECT_EQ(outcome.file.getFileName(), "Some Artist - Fixed Title.xml");
    EXPECT_TRUE(developer::XmlChecksum::fileMatches(outcome.file));

    const auto text = outcome.file.loadFileAsString();
    const auto record = juce::parseXML(text.upToFirstOccurrenceOf(developer::XmlChecksum::kMarker, false, false));
    ASSERT_NE(record, nullptr);
    const appdatabase::BE_Sonocraft read(*record, edited->modelId);
    EXPECT_EQ(read.id, "f1");
    EXPECT_EQ(read.name, "Fixed Title");
    EXPECT_EQ(read.productId, edited->productId);
    EXPECT_EQ(read.effectId, edited->effectId);
    EXPECT_EQ(read.sonocraftEffectName, edited->sonocraftEffectName);
    EXPECT_EQ(read.data, editedData("Fixed Title"));
    EXPECT_NE(read.data, edited->data);
    // An artist the library does not know yet is named; a new id stays the placeholder it was given.
    EXPECT_EQ(record->getChildByName("a:ArtistId")->getAllSubText(), "Some Artist");
}

TEST_F(SonocraftXmlExportTest, AKnownArtistIsWrittenByIdAndAnEarlierFileIsReplaced) {
    ASSERT_NE(edited->artist, nullptr);
    developer::SonocraftXmlExport exporter(*appModel);
    const auto file = folder.getChildFile(developer::SonocraftXmlExport::fileNameFor(edited->artist->name, "T"));
    ASSERT_TRUE(file.replaceWithText("older export"));
    const auto outcome = exporter.exportEdited(edited->artist->name, "T", "NEW_ID", folder);
    ASSERT_TRUE(outcome.written) << outcome.text;
    EXPECT_EQ(outcome.file, file);
    const auto record =
        juce::parseXML(file.loadFileAsString().upToFirstOccurrenceOf(developer::XmlChecksum::kMarker, false, false));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getChildByName("a:ArtistId")->getAllSubText(), edited->creatorId);
    EXPECT_EQ(record->getChildByName("a:Id")->getAllSubText(), "NEW_ID");
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 1);  // no temporary file left
}

TEST_F(SonocraftXmlExportTest, NothingIsWrittenWithoutAnEditedPresetOrAFolderAndTheReasonIsGiven) {
    developer::SonocraftXmlExport exporter(*appModel);
    const auto missing = exporter.exportEdited("A", "T", edited->id, folder.getChildFile("missing"));
    EXPECT_FALSE(missing.written);
    EXPECT_TRUE(missing.text.contains("does not exist")) << missing.text;

    // Connected anew: the slot holds nothing, the library still selects "f2".
    appModel->setConnectedProduct(false, 0);
    appModel->setConnectedProduct(true, storage::TestContentDatabase::kPedalA);
    const auto none = exporter.exportEdited("A", "T", edited->id, folder);
    EXPECT_FALSE(none.written);
    EXPECT_TRUE(none.text.contains("No SonoCraft")) << none.text;
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 0);
}
