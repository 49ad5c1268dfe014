#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"

namespace ui {

// Tells that the connected product needs a firmware update and opens its
// firmware page.
class ProductNeedsUpdateDialog : public ButtonDialog {
public:
    explicit ProductNeedsUpdateDialog(DialogServicesIf& services);

    void updateMessage();
    void openUpdatePage();

    const juce::URL& getFirmwareUpdateUrl() const { return firmwareUpdateUrl; }

private:
    DialogServicesIf& services;
    juce::URL firmwareUpdateUrl;
};

}  // namespace ui
