#include "model/AppModelFixture.h"
#include "ui/dialogs/AppDialogServices.h"

namespace {

using ui::AppDialogServices;

class AppDialogServicesTest : public AppModelFixture {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(AppDialogServicesTest, CalibrationIsRefusedWithoutAConnectedPedal) {
    const auto model = start();
    std::vector<bool> sent;
    bool sendWorks = true;
    AppDialogServices::Options options;
    options.sendCalibration = [&](bool toeDown) {
        sent.push_back(toeDown);
        return sendWorks;
    };
    AppDialogServices services(*model, options);
    EXPECT_FALSE(services.sendExpressionPedalCalibration(false));
    EXPECT_TRUE(sent.empty());

    model->setConnectedProduct(true, storage::TestContentDatabase::kPedalA);
    EXPECT_TRUE(services.sendExpressionPedalCalibration(true));
    sendWorks = false;
    EXPECT_FALSE(services.sendExpressionPedalCalibration(false));
    EXPECT_EQ(sent, (std::vector<bool>{true, false}));

    AppDialogServices withoutSender(*model, {});
    EXPECT_FALSE(withoutSender.sendExpressionPedalCalibration(false));
}

TEST_F(AppDialogServicesTest, ExportReportsTheWritersOutcome) {
    const auto model = start();
    AppDialogServices withoutWriter(*model, {});
    const auto refused = withoutWriter.exportSonocraftXml("Ada", "Night Drive", "F00D");
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.text, AppDialogServices::kNoWriter);

    juce::File folderSeen;
    AppDialogServices::Options options;
    options.writeXml = [&](const juce::String&, const juce::String& title, const juce::String&,
                           const juce::File& folder) {
        folderSeen = folder;
        return ui::ExportOutcome{false, "Could not write " + folder.getChildFile(title + ".xml").getFullPathName()};
    };
    AppDialogServices services(*model, options);
    const auto folder = profile.getDataFolder().getChildFile("exports");
    services.setXmlExportFolder(folder);
    EXPECT_EQ(services.getXmlExportFolder(), folder);
    const auto outcome = services.exportSonocraftXml("Ada", "Night Drive", "F00D");
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(folderSeen, folder);
    EXPECT_TRUE(outcome.text.endsWith("Night Drive.xml"));
}

TEST_F(AppDialogServicesTest, SelectionAndNamesComeFromTheStorage) {
    const auto model = start();
    AppDialogServices services(*model, {});
    EXPECT_FALSE(services.hasSelectedSonocraft());
    EXPECT_EQ(services.getSelectedSonocraftArtistName(), "");
    model->getStorage().setCurrentSonocraft("f1");
    ASSERT_TRUE(services.hasSelectedSonocraft());
    EXPECT_EQ(services.getSelectedSonocraftId(), "f1");
    EXPECT_TRUE(services.isCurrentFactorySonocraft());
    EXPECT_FALSE(services.isCurrentUserSonocraft());
    EXPECT_EQ(services.getSelectedSonocraftName(), model->getSelectedSonocraftName());
    EXPECT_TRUE(services.isSonocraftNameUnique("A name nobody used", 0));
    // Without a product there are no boards, so every board name counts as taken.
    EXPECT_FALSE(services.isBoardNameUnique("Anything"));
}

}  // namespace
