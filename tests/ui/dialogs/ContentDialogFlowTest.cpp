/*
 * Tests how ContentDialogFlow turns reports about content downloads (progress, finished, went
 * offline) into what is on screen. The fixture gives one flow the queue and five dialogs; a show
 * command puts a dialog on the overlay, or in the queue while another dialog is up. The tests show
 * dialogs by command, feed reports to the flow, and then read the dialogs, the queue and the
 * overlay. What a report does depends on whether its dialog is shown, queued or neither.
 */
#include "DialogTestSupport.h"
#include "ui/dialogs/ContentDialogFlow.h"
#include "ui/dialogs/UserSonocraftDeleteDialog.h"

#include <vector>

namespace {

namespace commands = ui::commands;
using Flow = ui::ContentDialogFlow;
using Process = ui::ContentDialogFlow::Process;

class ContentDialogFlowTest : public DialogTest {
protected:
    ContentDialogFlowTest() {
        // Showing this dialog also starts its download, so services.publicDownloads tells whether
        // the show really happened.
        router.routeShow(commands::showDownloadSonocraftsDialog, update, [this] { update.startDownload(); });
        router.routeShow(commands::showProcessResultDialog, result);
        router.routeShow(commands::showUserSonocraftDeleteDialog, other);
    }

    ui::UpdateDBContentDialog update{services};
    ui::CleanDBContentDialog clean{services};
    ui::DownloadBetaContentDialog beta{services};
    ui::ProcessResultDialog result;
    ui::AppIsOfflineDialog offline;
    // Not handed to the flow: it plays an unrelated dialog that occupies the overlay.
    ui::UserSonocraftDeleteDialog other;
    // Declared last because it is built from the queue and the dialogs above, and so it is also
    // destroyed before them.
    Flow flow{queue, {update, clean, beta, result, offline}};
};

TEST_F(ContentDialogFlowTest, ProgressThenSuccessShowsTheResult) {
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    flow.progress(Flow::kPublicDownloadId, 0.3f, "Downloading artists.xml");
    EXPECT_EQ(update.getStatusText(), "Downloading artists.xml");
    // The f suffix is needed: 0.3f widened to double is about 0.30000001, which differs from 0.3
    // at this precision.
    EXPECT_DOUBLE_EQ(update.getProgress(), 0.3f);

    // Reports for dialogs that are not on the overlay change nothing.
    flow.progress(Flow::kCleanAndDownloadId, 0.7f, "Cleaning");
    flow.progress(Flow::kBetaDownloadId, 0.7f, "Beta");
    EXPECT_DOUBLE_EQ(clean.getProgress(), 0.0);
    EXPECT_EQ(beta.getStatusText(), beta.getMessageText());

    flow.finished(Process::publicDownload, true, "42 new SonoCrafts");
    // Success stops the timer and puts the bar back to 0 before the result takes the overlay, so
    // the dialog is ready for its next show.
    EXPECT_FALSE(update.isTimerRunning());
    EXPECT_DOUBLE_EQ(update.getProgress(), 0.0);
    EXPECT_TRUE(queue.isShown(result));
    EXPECT_EQ(result.getResultEditor().getText(), "42 new SonoCrafts");
}

TEST_F(ContentDialogFlowTest, FailureKeepsTheShownDialogWithItsFailureTitle) {
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    flow.finished(Process::publicDownload, false, "ignored");
    EXPECT_TRUE(queue.isShown(update));
    EXPECT_EQ(update.getTitleText(), "Download of SonoCrafts failed");
    // The report's text is not shown on failure; the title alone carries the news, with the bar
    // full and the button enabled to close.
    EXPECT_EQ(update.getMessageText(), "");
    EXPECT_DOUBLE_EQ(update.getProgress(), 1.0);
    EXPECT_TRUE(update.getButton(0).isEnabled());

    // "OK" resets and hides it.
    update.getButton(0).onClick();
    EXPECT_EQ(update.getTitleText(), "Downloading SonoCrafts");
    EXPECT_FALSE(overlay.isVisible());

    // A failure of a dialog that is not shown changes nothing.
    flow.finished(Process::cleanAndDownload, false, "ignored");
    EXPECT_EQ(clean.getTitleText(), "Clean database");
}

// A progress bar redraws itself many times a second while it is visible:
// the bars of dialogs off screen, never shown or shown and closed, are hidden.
TEST_F(ContentDialogFlowTest, OnlyTheShownDialogsProgressBarIsVisible) {
    // In the order update, clean, beta.
    const auto barsVisible = [this] {
        return std::vector<bool>{update.getProgressBar().isVisible(), clean.getProgressBar().isVisible(),
                                 beta.getProgressBar().isVisible()};
    };
    EXPECT_EQ(barsVisible(), (std::vector<bool>{false, false, false}));

    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    EXPECT_EQ(barsVisible(), (std::vector<bool>{true, false, false}));

    flow.finished(Process::publicDownload, false, "ignored");
    update.getButton(0).onClick();
    ASSERT_FALSE(overlay.isVisible());
    EXPECT_EQ(barsVisible(), (std::vector<bool>{false, false, false}));

    // Shown again, its bar is back.
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    EXPECT_EQ(barsVisible(), (std::vector<bool>{true, false, false}));
}

TEST_F(ContentDialogFlowTest, SuccessOfAQueuedDialogDropsItsShowAndShowsOnlyTheResult) {
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    // The delete dialog holds the overlay, so this show waits in the queue and no download starts
    // yet.
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    EXPECT_EQ(queue.getQueue(), juce::Array<int>{commands::showDownloadSonocraftsDialog});

    flow.finished(Process::publicDownload, true, "done");
    // The waiting show is replaced by the result's, which appears once the delete dialog closes.
    EXPECT_EQ(queue.getQueue(), juce::Array<int>{commands::showProcessResultDialog});
    other.close();
    EXPECT_TRUE(queue.isShown(result));
    // Had the dropped show still run, its route would have started a download and made this 1.
    EXPECT_EQ(services.publicDownloads, 0);
}

TEST_F(ContentDialogFlowTest, OfflineReplacesTheDownloadWithoutQueueing) {
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    EXPECT_TRUE(update.isTimerRunning());
    flow.wentOffline();
    EXPECT_FALSE(update.isTimerRunning());
    EXPECT_TRUE(queue.isShown(offline));
    EXPECT_TRUE(queue.getQueue().isEmpty());

    offline.close();
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    ui::invokeApplicationCommand(commands::showDownloadSonocraftsDialog);
    // This time the delete dialog is on the overlay and the download is waiting: the offline
    // dialog takes the overlay and the waiting show is dropped.
    flow.wentOffline();
    EXPECT_TRUE(queue.isShown(offline));
    EXPECT_TRUE(queue.getQueue().isEmpty());
    offline.close();
    // Nothing follows the offline dialog: neither the delete dialog it replaced nor the download
    // comes back.
    EXPECT_FALSE(overlay.isVisible());
}

}  // namespace
