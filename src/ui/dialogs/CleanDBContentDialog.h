#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/ProgressBarDialog.h"

namespace ui {

// Asks before replacing every factory SonoCraft, then shows the progress of
// the clean-up and reload.
class CleanDBContentDialog : public ProgressBarDialog {
public:
    explicit CleanDBContentDialog(DialogServicesIf& services);

    void startCleanAndDownload();
    void processFinished(bool success) override;

private:
    DialogServicesIf& services;
};

}  // namespace ui
