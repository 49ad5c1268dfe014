#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/InputDialog.h"

#include <functional>

namespace ui {

// The name of a new user SonoCraft made from the one open in the editor.
class TemplateSaveDialog : public InputDialog {
public:
    explicit TemplateSaveDialog(DialogServicesIf& services);

    void cancel();
    void submit();

    // The last name that passed the check.
    juce::String name;
    // Told when the dialog is left without a name.
    std::function<void()> onCancelled;

private:
    DialogServicesIf& services;
};

}  // namespace ui
