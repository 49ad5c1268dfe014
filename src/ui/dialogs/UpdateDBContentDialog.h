#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/ProgressBarDialog.h"

namespace ui {

// Progress of downloading and applying the public content. Its one button
// cancels the run while it goes and reads "OK" once it has ended.
class UpdateDBContentDialog : public ProgressBarDialog {
public:
    static constexpr const char* kTitle = "Downloading SonoCrafts";
    static constexpr const char* kCancelLabel = "Cancel";
    static constexpr const char* kOkLabel = "OK";

    explicit UpdateDBContentDialog(DialogServicesIf& services);

    void reset();
    void startDownload();
    void processFinished(bool success) override;

private:
    DialogServicesIf& services;
};

}  // namespace ui
