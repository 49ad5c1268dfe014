#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/InputDialog.h"

namespace ui {

// The name of a new user SonoCraft made from the one open in the editor.
class TemplateSaveDialog : public InputDialog {
public:
    explicit TemplateSaveDialog(DialogServicesIf& services);

    void cancel();
    void submit();

    // The last name that passed the check.
    juce::String name;

private:
    DialogServicesIf& services;
};

}  // namespace ui
