#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/ProgressBarDialog.h"

namespace ui {

// Progress of downloading and applying the public content. "OK" stays
// disabled until a run has finished.
class UpdateDBContentDialog : public ProgressBarDialog {
public:
    static constexpr const char* kTitle = "Downloading SonoCrafts";

    explicit UpdateDBContentDialog(DialogServicesIf& services);

    void reset();
    void startDownload();
    void processFinished(bool success) override;

private:
    DialogServicesIf& services;
};

}  // namespace ui
