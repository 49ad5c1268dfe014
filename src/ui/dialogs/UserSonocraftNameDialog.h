#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/InputDialog.h"
#include "ui/dialogs/NameValidation.h"

namespace ui {

// A new name for a user SonoCraft chosen in the result list: the common part
// of the copy and rename dialogs.
class UserSonocraftNameDialog : public InputDialog {
public:
    UserSonocraftNameDialog(DialogServicesIf& services, const juce::String& title, const char* iconName);

    // Takes the SonoCraft to act on and the text the field starts with.
    void prepare(const juce::String& fieldText, int newModelId, const juce::String& sonocraftId);
    // close, then the result list's row menus close.
    void cancel();

    int modelId = -1;
    juce::String sonocraftKey;
    // The last name that passed the check.
    juce::String newName;

protected:
    // The name check with this dialog's model id.
    NameCheck check(const juce::String& text);
    // No SonoCraft of the user's has that name for this dialog's model id.
    bool isFree(const juce::String& name) { return services.isSonocraftNameUnique(name, modelId); }

    DialogServicesIf& services;
};

}  // namespace ui
