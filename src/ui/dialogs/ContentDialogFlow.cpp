/*
 * Routes reports about three content processes to the dialogs that show them. Progress arrives
 * with a text id and the end of a run with an enum value; both lead to one of the same three
 * dialogs. Visibility and queueing are left to DialogQueue, so each show goes through it together
 * with the matching command id.
 */
#include "ui/dialogs/ContentDialogFlow.h"

#include "ui/pages/CommandIds.h"

namespace ui {

ContentDialogFlow::ContentDialogFlow(DialogQueue& queueToUse, Dialogs dialogsToUse)
    : queue(queueToUse), dialogs(dialogsToUse) {}

ProgressBarDialog& ContentDialogFlow::dialogOf(Process process) const {
    switch (process) {
        case Process::publicDownload:
            return dialogs.update;
        case Process::cleanAndDownload:
            return dialogs.clean;
        case Process::betaDownload:
            // The beta case leaves the switch for the final return, which gives each path a value
            // to return.
            break;
    }
    return dialogs.beta;
}

juce::CommandID ContentDialogFlow::showCommandOf(Process process) {
    switch (process) {
        case Process::publicDownload:
            return commands::showDownloadSonocraftsDialog;
        case Process::cleanAndDownload:
            return commands::showCleanDBContentDialog;
        case Process::betaDownload:
            break;
    }
    return commands::showDownloadBetaContentDialog;
}

void ContentDialogFlow::progress(const juce::String& processId, float fraction, const juce::String& text) {
    ProgressBarDialog* dialog = nullptr;
    if (processId == kPublicDownloadId)
        dialog = &dialogs.update;
    else if (processId == kCleanAndDownloadId)
        dialog = &dialogs.clean;
    else if (processId == kBetaDownloadId)
        dialog = &dialogs.beta;
    // An unknown id leaves the pointer null, and its report is dropped.
    if (dialog != nullptr && queue.isContent(*dialog))
        dialog->setProgress(fraction, text);
}

void ContentDialogFlow::finished(Process process, bool success, const juce::String& resultText) {
    auto& dialog = dialogOf(process);
    const bool shown = queue.isShown(dialog);
    if (!success) {
        if (shown) {
            dialog.stopTimer();
            dialog.processFinished(false);
        }
        // A failure whose dialog is not shown ends here: no result dialog appears and a queued
        // show stays queued.
        return;
    }
    dialog.stopTimer();
    if (shown) {
        // The qualified call runs the base reset only, so DownloadBetaContentDialog's own clearing
        // of its list is skipped.
        dialog.ProgressBarDialog::reset();
        queue.dialogShouldGoInvisible();
    } else {
        queue.removeQueued(showCommandOf(process));
    }
    dialogs.result.setResultText(resultText);
    // Hiding the dialog may already have brought up the next queued one; the result then waits its
    // turn behind it.
    queue.show(commands::showProcessResultDialog, dialogs.result);
}

void ContentDialogFlow::wentOffline() {
    dialogs.update.stopTimer();
    dialogs.beta.stopTimer();
    if (queue.isShown(dialogs.update) || queue.isShown(dialogs.beta)) {
        queue.dialogShouldGoInvisible();
    } else {
        queue.removeQueued(commands::showDownloadSonocraftsDialog);
        queue.removeQueued(commands::showDownloadBetaContentDialog);
    }
    queue.showAtOnce(dialogs.offline);
}

}  // namespace ui
