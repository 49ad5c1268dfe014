/*
 * Checks a new name for the prepared SonoCraft and requests the rename by command.
 */
#include "ui/dialogs/UserSonocraftRenameDialog.h"

#include "appdatabase/LibraryWriteWait.h"
#include "ui/pages/CommandIds.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

UserSonocraftRenameDialog::UserSonocraftRenameDialog(DialogServicesIf& servicesToUse)
    : UserSonocraftNameDialog(servicesToUse, "Rename SonoCraft", "renameicon_png") {
    bindButtons({[this] { cancel(); }, [this] { submit(); }});
}

void UserSonocraftRenameDialog::submit() {
    // The name's check and the write it lets through wait once for the library.
    const appdatabase::LibraryWriteWait wait;
    const auto result = check(getTextEditor().getText());
    // An unchanged name fails as not unique because the SonoCraft itself already holds it.
    // Comparing it with the stored name tells this case from a clash with another SonoCraft, and
    // no rename is requested.
    if (result.result == NameCheck::Result::notUnique && result.name == services.getSonocraftName(sonocraftKey)) {
        cancel();
        return;
    }
    if (!result.isAccepted()) {
        showWarning(result.message);
        return;
    }
    getApplicationCommandManager().invokeDirectly(commands::freezeEditor, true);
    // Set ahead of the rename command so that its handler can read it.
    newName = result.name;
    invokeApplicationCommand(commands::renameUserSonoCraft);
    cancel();
}

}  // namespace ui
