/*
 * Exercises the download, clean, beta, what's-new and result dialogs one by one: titles, messages,
 * button labels, bounds and the calls they make on the services. processFinished is called
 * straight on a dialog, with no ContentDialogFlow between, so the tests see the dialog's own part
 * in a run: start, progress, outcome, and reset through its button. Counters in services tell
 * which downloads were started or cancelled.
 */
#include "model/AppVersion.h"
#include "DialogTestSupport.h"
#include "ui/dialogs/CleanDBContentDialog.h"
#include "ui/dialogs/DownloadBetaContentDialog.h"
#include "ui/dialogs/ProcessResultDialog.h"
#include "ui/dialogs/UpdateDBContentDialog.h"
#include "ui/dialogs/WhatsNewInThisVersionDialog.h"

namespace {

namespace commands = ui::commands;
using R = juce::Rectangle<int>;

class ContentDialogsTest : public DialogTest {};

TEST_F(ContentDialogsTest, PublicDownloadRunsFailsAndResets) {
    ui::UpdateDBContentDialog dialog(services);
    // The show command also starts the download, as the count of 1 below confirms.
    router.routeShow(commands::showDownloadSonocraftsDialog, dialog, [&] { dialog.startDownload(); });

    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    EXPECT_EQ(services.publicDownloads, 1);
    EXPECT_TRUE(dialog.isTimerRunning());
    EXPECT_EQ(dialog.getButton(0).getButtonText(), "Cancel");
    dialog.setProgress(0.5f, "Importing sonocrafts");
    // The tick is called by hand, so the message can be read at once instead of after a real timer
    // interval.
    dialog.timerCallback();
    EXPECT_EQ(dialog.getMessageText(), "Importing sonocrafts\nPlease wait..");

    dialog.processFinished(false);
    EXPECT_EQ(dialog.getTitleText(), "Download of SonoCrafts failed");
    EXPECT_EQ(dialog.getMessageText(), "");
    EXPECT_DOUBLE_EQ(dialog.getProgress(), 1.0);
    EXPECT_FALSE(dialog.isTimerRunning());
    // One button has two roles: "Cancel" while a download runs, "OK" once it has failed. Its label
    // and its effect must change together.
    EXPECT_EQ(dialog.getButton(0).getButtonText(), "OK");
    EXPECT_TRUE(queue.isShown(dialog));

    dialog.getButton(0).onClick();
    EXPECT_EQ(services.cancelledDownloads, 0);  // nothing was running
    EXPECT_EQ(dialog.getTitleText(), ui::UpdateDBContentDialog::kTitle);
    EXPECT_DOUBLE_EQ(dialog.getProgress(), 0.0);
    EXPECT_FALSE(overlay.isVisible());

    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    // The second show starts a new run, so the label has to be "Cancel" again after the "OK" of
    // the failed one.
    EXPECT_EQ(dialog.getButton(0).getButtonText(), "Cancel");
    dialog.processFinished(true);
    EXPECT_EQ(dialog.getTitleText(), "Download of SonoCrafts completed successfully");
}

// A download that hangs can be left: "Cancel" stops it and closes the dialog.
TEST_F(ContentDialogsTest, CancellingARunningDownloadStopsIt) {
    ui::UpdateDBContentDialog dialog(services);
    router.routeShow(commands::showDownloadSonocraftsDialog, dialog, [&] { dialog.startDownload(); });
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    ASSERT_TRUE(dialog.isTimerRunning());
    dialog.getButton(0).onClick();
    // Pressed during a run, the button reaches the services; pressed after a failure, as in the
    // test before, it only resets and closes.
    EXPECT_EQ(services.cancelledDownloads, 1);
    EXPECT_FALSE(dialog.isTimerRunning());
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(ContentDialogsTest, CleanStartsOnlyOnItsButtonAndCancelResets) {
    ui::CleanDBContentDialog dialog(services);
    // Shown directly, with no route that starts anything: replacing the library's content has to
    // wait for the second button.
    queue.showAtOnce(dialog);
    EXPECT_EQ(services.cleanDownloads, 0);
    dialog.getButton(1).onClick();
    EXPECT_EQ(services.cleanDownloads, 1);
    EXPECT_EQ(dialog.getStatusText(), "Removing old sonocrafts and downloading updated content...");
    EXPECT_TRUE(dialog.isTimerRunning());

    dialog.getButton(0).onClick();
    EXPECT_EQ(services.cancelledDownloads, 1);
    EXPECT_FALSE(dialog.isTimerRunning());
    // Cancelling brings back the opening question, so the next show asks again before anything is
    // replaced.
    EXPECT_TRUE(dialog.getMessageText().startsWith("Replace all factory-sonocrafts"));
    EXPECT_FALSE(overlay.isVisible());

    dialog.processFinished(false);
    EXPECT_EQ(dialog.getTitleText(), "Clean and update of SonoCrafts failed");
    // The outcome titles don't depend on the dialog being shown, and a later outcome replaces an
    // earlier one.
    dialog.processFinished(true);
    EXPECT_EQ(dialog.getTitleText(), "Clean and update of SonoCrafts completed successfully");
}

TEST_F(ContentDialogsTest, BetaDialogListsActivatedProducts) {
    ui::DownloadBetaContentDialog dialog(services);
    // The rows stack downwards: the label starts at 208 and is 18 high, so the box starts at 226.
    // The box ends at 263, the bar follows 13 lower at 276 and ends at 294, and the buttons follow
    // 13 lower at 307. A width of 470 leaves 20 on both sides of 510.
    const auto layout = ui::DownloadBetaContentDialog::computeLayout(510, 370, 0.53f);
    EXPECT_EQ(layout.productsBox, R(20, 226, 470, 37));
    EXPECT_EQ(layout.productsLabel, R(20, 208, 470, 18));
    EXPECT_EQ(dialog.getProgressBar().getBounds(), R(20, 276, 470, 18));
    EXPECT_EQ(dialog.getButton(0).getY(), 307);

    dialog.refreshActivatedProducts();
    // With no activated products there is nothing to list, so the box is disabled and its
    // placeholder text gives the reason.
    EXPECT_FALSE(dialog.getProductsBox().isEnabled());
    EXPECT_EQ(dialog.getProductsBox().getTextWhenNothingSelected(), "You have no activated products");

    services.betaProducts = {"Palisade", "Chorus Box"};
    dialog.refreshActivatedProducts();
    EXPECT_TRUE(dialog.getProductsBox().isEnabled());
    EXPECT_EQ(dialog.getProductsBox().getNumItems(), 2);
    // Item indexes start at 0, so this is the second product.
    EXPECT_EQ(dialog.getProductsBox().getItemText(1), "Chorus Box");
    EXPECT_EQ(dialog.getProductsBox().getTextWhenNothingSelected(), "Click to see activated products");
    dialog.onProductActivated();
    EXPECT_EQ(dialog.getProductsBox().getTextWhenNothingSelected(), "A new product have been activated");

    dialog.getButton(1).onClick();
    EXPECT_EQ(services.betaDownloads, 1);
    EXPECT_EQ(dialog.getTitleText(), "Please wait. Downloading beta sonocrafts...");
    dialog.processFinished(false);
    EXPECT_EQ(dialog.getTitleText(), "Download of SonoCrafts failed");
    EXPECT_EQ(dialog.getButton(0).getButtonText(), "Close");
    dialog.getButton(0).onClick();
    // Closing after the failure undoes both changes, the "Close" label and the failure title,
    // ready for another try.
    EXPECT_EQ(dialog.getButton(0).getButtonText(), "Cancel");
    EXPECT_EQ(dialog.getTitleText(), "Download Beta Sonocrafts");
}

TEST_F(ContentDialogsTest, WhatsNewAndResult) {
    ui::WhatsNewInThisVersionDialog whatsNew(services);
    // The notes reach down to the button, a margin above it.
    EXPECT_EQ(whatsNew.getNotesEditor().getBounds(), R(20, 221, 470, 176));
    whatsNew.setNotesText(model::AppVersion().makeReleaseNotes());
    EXPECT_TRUE(whatsNew.getNotesEditor().getText().startsWith("Welcome to version 4.6.18"));
    // Due until they show, then not again.
    EXPECT_TRUE(services.showWhatsNew.empty());
    whatsNew.markShown();
    // A single false: building the dialog and setting its notes stored nothing, and markShown did.
    EXPECT_EQ(services.showWhatsNew, (std::vector<bool>{false}));

    ui::ProcessResultDialog result;
    EXPECT_EQ(result.getResultEditor().getBounds(), R(20, 200, 470, 110));
    result.setResultText("12 new SonoCrafts");
    EXPECT_EQ(result.getResultEditor().getText(), "12 new SonoCrafts");
}

}  // namespace
