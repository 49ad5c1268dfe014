/*
 * Checks AppDialogServices over an app model with a test library, then the rename and copy dialogs
 * writing to such a library. The first tests replace the calibration sender and the XML writer
 * with lambdas that record what reaches them, and move the model from no product to a connected
 * one and a loaded preset. The last test routes the dialogs' commands to the model's writes while
 * another holder keeps the database locked, then reads the library back to see what was stored.
 */
#include "DialogTestSupport.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/LibraryWriteWait.h"
#include "model/AppModelFixture.h"
#include "storage/LibraryHolder.h"
#include "ui/dialogs/AppDialogServices.h"
#include "ui/dialogs/UserSonocraftCopyDialog.h"
#include "ui/dialogs/UserSonocraftRenameDialog.h"

#include <optional>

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
    // Both locals are captured by reference, so flipping sendWorks later changes the answer of a
    // service object that already exists.
    options.sendCalibration = [&](bool toeDown) {
        sent.push_back(toeDown);
        return sendWorks;
    };
    AppDialogServices services(*model, options);
    EXPECT_FALSE(services.sendExpressionPedalCalibration(false));
    // The sender would have answered true, so the refusal comes from the missing pedal, before the
    // sender is called.
    EXPECT_TRUE(sent.empty());

    model->setConnectedProduct(true, storage::TestContentDatabase::kPedalA);
    EXPECT_TRUE(services.sendExpressionPedalCalibration(true));
    sendWorks = false;
    EXPECT_FALSE(services.sendExpressionPedalCalibration(false));
    // The failed send is recorded too: the sender was reached and its false passed on. The call
    // made before the pedal was connected is absent.
    EXPECT_EQ(sent, (std::vector<bool>{true, false}));

    // The pedal is still connected here, so this refusal can only come from the empty options.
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
    // Fails on purpose and writes nothing. Its message carries the folder and title it was given,
    // so the test can tell that the arguments went in and that the text came back unchanged at its
    // end.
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

// The preset the editor edits is the one its slot was loaded with: the
// library's selection alone edits none, and once one is edited another
// selected changes nothing.
TEST_F(AppDialogServicesTest, TheEditedPresetAndItsNamesComeFromTheSlot) {
    const auto model = start();
    AppDialogServices services(*model, {});
    model->getStorage().setCurrentSonocraft("f1");
    EXPECT_FALSE(services.hasEditedSonocraft());
    EXPECT_EQ(services.getEditedSonocraftId(), "");
    EXPECT_EQ(services.getEditedSonocraftArtistName(), "");
    EXPECT_FALSE(services.isEditedSonocraftFactory());

    model->setConnectedProduct(true, storage::TestContentDatabase::kPedalA);
    ASSERT_TRUE(model->loadSonocraftForEditing("f1"));
    model->getStorage().setCurrentSonocraft("f2");
    ASSERT_TRUE(services.hasEditedSonocraft());
    EXPECT_EQ(services.getEditedSonocraftId(), "f1");
    EXPECT_EQ(services.getEditedSonocraftName(), model->getSonocraftName("f1"));
    EXPECT_EQ(services.getEditedSonocraftArtistName(), "Artist One");
    EXPECT_TRUE(services.isEditedSonocraftFactory());
    EXPECT_FALSE(services.isEditedSonocraftUser());
    EXPECT_TRUE(services.isSonocraftNameUnique("A name nobody used", 0));
    // Without a product there are no boards, so every board name counts as taken.
    EXPECT_FALSE(services.isBoardNameUnique("Anything"));
}

// The rename and copy dialogs over the real library, their commands running
// the model's writes as the window does.
class NameDialogsOverTheLibraryTest : public AppModelFixture {
protected:
    // The members are already built when this body runs, and the destructor takes the default away
    // before lookAndFeel is destroyed, so JUCE is not left pointing at a dead object.
    NameDialogsOverTheLibraryTest() { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    ~NameDialogsOverTheLibraryTest() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // Order matters: members are built from the top and destroyed from the bottom. JUCE therefore
    // outlives the GUI objects below it, the overlay exists before the queue that is given it, and
    // the queue before the router.
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    ui::PopupWindowWithDisabledBackground overlay;
    ui::DialogQueue queue{overlay, [](juce::CommandID id) { ui::invokeApplicationCommand(id); }};
    CommandRouter router{queue};
};

// A name's check reads the library the rename or copy it lets through
// changes: both wait once for another program's hold, so a hold that
// outlasts that wait refuses the write, as it refuses any other, and the
// library keeps what it had. A hold of a moment is waited out.
TEST_F(NameDialogsOverTheLibraryTest, TheNamesCheckAndItsWriteWaitOnceForAHeldLibrary) {
    using storage::TestContentDatabase;
    const auto model = start();
    juce::String mine;
    // The one user preset both dialogs start from; mine holds the key handed to prepare below.
    ASSERT_TRUE(model->getStorage().createUserSonocraft("Mine", mine, juce::MemoryBlock(32, true),
                                                        TestContentDatabase::kPedalA, TestContentDatabase::kEffectA,
                                                        "Marlin V4 Delay", {}));
    AppDialogServices services(*model, {});
    ui::UserSonocraftRenameDialog rename(services);
    ui::UserSonocraftCopyDialog copy(services);
    // Empty means that no command ran, which a refused write must not be confused with; hence the
    // reset in each round.
    std::optional<appdatabase::StoreOutcome> written;
    // Key and new name are read when the command runs, not when it is routed, so they are the ones
    // the dialog holds after its submit.
    router.route(ui::commands::renameUserSonoCraft,
                 [&] { written = model->renameSonocraft(rename.sonocraftKey, rename.newName); });
    router.route(ui::commands::copyUserSonoCraft, [&] {
        juce::String id;
        written = model->copyUserSonocraft(copy.sonocraftKey, copy.newName, id);
    });
    // Sorted, so the library's own order doesn't matter. An unchanged library gives "Mine", a
    // stored rename "Elsewhere", a stored copy "Elsewhere,Mine".
    const auto userPresets = [&] {
        appdatabase::SonocraftList all;
        EXPECT_TRUE(model->getStorage().getAllSonocrafts(all));
        juce::StringArray names;
        for (const auto& each : all)
            if (each->isUser)
                names.add(each->name);
        names.sort(false);
        return names.joinIntoString(",");
    };
    const struct {
        ui::UserSonocraftNameDialog& dialog;
        std::function<void()> done;
    } dialogs[] = {{rename, [&] { rename.submit(); }}, {copy, [&] { copy.submit(); }}};
    for (const auto& each : dialogs) {
        SCOPED_TRACE(each.dialog.getTitleText());
        each.dialog.prepare("Mine", TestContentDatabase::kPedalA, mine);
        each.dialog.getTextEditor().setText("Elsewhere");
        written.reset();
        {
            // Let go halfway through what a second wait would be.
            storage::LibraryHolderForAWhile otherProgram(databaseFile(),
                                                         appdatabase::ContentDatabaseKey::deriveDefault(),
                                                         appdatabase::LibraryWriteWait::kLockWaitMs * 3 / 2);
            // Without the hold in place the write would simply succeed and the round would say
            // nothing about waiting.
            ASSERT_TRUE(otherProgram.isHeld());
            // Runs while the hold lasts. If the wait were 2000 ms, the hold would be 3000 ms: a
            // single wait gives up at 2000, whereas a second one started then would get the
            // library at 3000 and store the name, failing the checks below.
            each.done();
            EXPECT_TRUE(otherProgram.finish());
        }
        // A value here means the dialog still sent its command: the refusal comes from the write,
        // not from the name check.
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->getRefusal(), appdatabase::StoreOutcome::Refusal::inUse);
        EXPECT_EQ(userPresets(), "Mine");
    }

    rename.prepare("Mine", TestContentDatabase::kPedalA, mine);
    rename.getTextEditor().setText("Elsewhere");
    storage::LibraryHolderForAWhile forAMoment(databaseFile(), appdatabase::ContentDatabaseKey::deriveDefault(), 300);
    // written still holds the copy's refusal from the loop, so a stored outcome can only come from
    // this submit.
    rename.submit();
    EXPECT_TRUE(forAMoment.finish());
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->isStored()) << written->describe();
    EXPECT_EQ(userPresets(), "Elsewhere");
}

}  // namespace
