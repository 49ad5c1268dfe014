/*
 * Holds what the copy and rename dialogs share: the target's model id and key, the prepared field
 * and the name check. The derived constructors bind the buttons, since each has its own submit.
 */
#include "ui/dialogs/UserSonocraftNameDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

UserSonocraftNameDialog::UserSonocraftNameDialog(DialogServicesIf& servicesToUse, const juce::String& title,
                                                 const char* iconName)
    : InputDialog(title, "Enter a new name for your SonoCraft", getImageResource(iconName), {"Cancel", "Done"}, {}),
      services(servicesToUse) {
    setDefaultButton(1);
}

void UserSonocraftNameDialog::prepare(const juce::String& fieldText, int newModelId, const juce::String& sonocraftId) {
    // isFree reads this id, so prepare has to run before a name is checked; until then it is -1.
    modelId = newModelId;
    sonocraftKey = sonocraftId;
    getTextEditor().setText(fieldText, true);
    resetMessage();
    resetIcon();
}

void UserSonocraftNameDialog::cancel() {
    close();
    invokeApplicationCommand(commands::deselectListButtonsForAllRows);
}

NameCheck UserSonocraftNameDialog::check(const juce::String& text) {
    return nameValidation(text, [this](const juce::String& n) { return isFree(n); });
}

}  // namespace ui
