#include "ui/dialogs/UpdateDBContentDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

UpdateDBContentDialog::UpdateDBContentDialog(DialogServicesIf& servicesToUse)
    : ProgressBarDialog(kTitle, {}, getImageResource("saveicon_png"), {"OK"}), services(servicesToUse) {
    bindButtons({[this] {
        reset();
        close();
    }});
    getButton(0).setEnabled(false);
}

void UpdateDBContentDialog::reset() {
    setTitle(kTitle);
    ProgressBarDialog::reset();
}

void UpdateDBContentDialog::startDownload() {
    reset();
    startTimer(kAnimationPeriodMs);
    services.startPublicContentDownload();
}

void UpdateDBContentDialog::processFinished(bool success) {
    ProgressBarDialog::processFinished(success);
    setTitle(success ? "Download of SonoCrafts completed successfully" : "Download of SonoCrafts failed");
    getButton(0).setEnabled(true);
    setMessage({});
    repaint();
}

}  // namespace ui
