#include "ui/dialogs/UserSonocraftCopyDialog.h"

#include "appdatabase/LibraryWriteWait.h"
#include "ui/pages/CommandIds.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

UserSonocraftCopyDialog::UserSonocraftCopyDialog(DialogServicesIf& servicesToUse)
    : UserSonocraftNameDialog(servicesToUse, "Copy SonoCraft", "copyicon_png") {
    bindButtons({[this] { cancel(); }, [this] { submit(); }});
}

void UserSonocraftCopyDialog::prepare(const juce::String& name, int newModelId, const juce::String& sonocraftId) {
    // A name the check takes: one the library does not hold for that model yet.
    modelId = newModelId;
    UserSonocraftNameDialog::prepare(proposeCopyName(name, [this](const juce::String& n) { return isFree(n); }),
                                     newModelId, sonocraftId);
}

void UserSonocraftCopyDialog::submit() {
    // The name's check and the write it lets through wait once for the library.
    const appdatabase::LibraryWriteWait wait;
    const auto result = check(getTextEditor().getText());
    if (!result.isAccepted()) {
        showWarning(result.message);
        return;
    }
    newName = result.name;
    invokeApplicationCommand(commands::copyUserSonoCraft);
    cancel();
}

}  // namespace ui
