/*
 * Runs the dialog through one download: startDownload resets it, starts the timer and calls the
 * services, and processFinished puts the outcome in the title.
 */
#include "ui/dialogs/UpdateDBContentDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

UpdateDBContentDialog::UpdateDBContentDialog(DialogServicesIf& servicesToUse)
    : ProgressBarDialog(kTitle, {}, getImageResource("saveicon_png"), {kCancelLabel}), services(servicesToUse) {
    // "Cancel" while the download runs stops it; "OK" once it has ended.
    bindButtons({[this] {
        // The timer stands for a running download, so it is asked before reset.
        if (isTimerRunning())
            services.cancelContentDownloads();
        reset();
        close();
    }});
}

void UpdateDBContentDialog::reset() {
    setTitle(kTitle);
    ProgressBarDialog::reset();
}

void UpdateDBContentDialog::startDownload() {
    reset();
    getButton(0).setButtonText(kCancelLabel);
    startTimer(kAnimationPeriodMs);
    services.startPublicContentDownload();
}

// The base class goes first, so the title and the emptied message set here have the last word.
void UpdateDBContentDialog::processFinished(bool success) {
    ProgressBarDialog::processFinished(success);
    setTitle(success ? "Download of SonoCrafts completed successfully" : "Download of SonoCrafts failed");
    getButton(0).setButtonText(kOkLabel);
    setMessage({});
    repaint();
}

}  // namespace ui
