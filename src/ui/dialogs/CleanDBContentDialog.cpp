/*
 * Asks for confirmation, starts the clean-up and download through the services and reports how the
 * run ended. The animation timer starts together with the run and also serves as the sign that one
 * is under way, which the Cancel action relies on.
 */
#include "ui/dialogs/CleanDBContentDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

CleanDBContentDialog::CleanDBContentDialog(DialogServicesIf& servicesToUse)
    : ProgressBarDialog("Clean database",
                        "Replace all factory-sonocrafts with updated content. User-sonocrafts are kept; those "
                        "built upon old invalid templates are listed at the end.",
                        getImageResource("saveicon_png"), {"Cancel", "Clean Database"}),
      services(servicesToUse) {
    bindButtons({[this] {
                     // Before a start the timer is idle, so Cancel then merely closes and resets
                     // the dialog without touching any downloads.
                     if (isTimerRunning())
                         services.cancelContentDownloads();  // a run under way stops too
                     close();
                     resetMessage();
                     reset();
                 },
                 [this] { startCleanAndDownload(); }});
    // Return keeps the content: replacing it takes a click.
    setDefaultButton(0);
}

void CleanDBContentDialog::startCleanAndDownload() {
    setProgress(0.0f, "Removing old sonocrafts and downloading updated content...");
    startTimer(kAnimationPeriodMs);
    services.startCleanDatabaseAndDownload();
}

void CleanDBContentDialog::processFinished(bool success) {
    ProgressBarDialog::processFinished(success);
    // Set after the base call, so this title is the one that stays, whatever the base does.
    setTitle(success ? "Clean and update of SonoCrafts completed successfully"
                     : "Clean and update of SonoCrafts failed");
    setMessage({});
    repaint();
}

}  // namespace ui
