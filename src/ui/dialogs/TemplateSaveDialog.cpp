/*
 * Takes a name for a new SonoCraft, checks it against the connected product's model, and then asks
 * for the save and the store by command. A refused name leaves the dialog open with a warning.
 */
#include "ui/dialogs/TemplateSaveDialog.h"

#include "appdatabase/LibraryWriteWait.h"
#include "ui/pages/CommandIds.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

TemplateSaveDialog::TemplateSaveDialog(DialogServicesIf& servicesToUse)
    : InputDialog("Save SonoCraft", "Enter a cool new name for your SonoCraft.", getImageResource("saveicon_png"),
                  {"Cancel", "Done"}, {}),
      services(servicesToUse) {
    bindButtons({[this] { cancel(); }, [this] { submit(); }});
    setDefaultButton(1);
}

void TemplateSaveDialog::cancel() {
    // The dialog is closed before the callback runs, so the callback may open another one.
    closeAndClear();
    if (onCancelled)
        onCancelled();
}

void TemplateSaveDialog::submit() {
    // The name's check and the write it lets through wait once for the library.
    const appdatabase::LibraryWriteWait wait;
    const int modelId = services.getConnectedProductId();
    const auto check = nameValidation(
        getTextEditor().getText(), [&](const juce::String& n) { return services.isSonocraftNameUnique(n, modelId); });
    if (!check.isAccepted()) {
        showWarning(check.message);
        return;
    }
    // Set before the commands are invoked, so that their handlers can read the accepted name from
    // this dialog.
    name = check.name;
    closeAndClear();
    invokeApplicationCommand(commands::storeUserSonoCraft);
    invokeApplicationCommand(commands::userPressedStoreToPedal);
}

}  // namespace ui
