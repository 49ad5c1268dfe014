/*
 * Offers two ways to save an edited SonoCraft and passes the choice on as commands, closing itself
 * first. It writes nothing itself.
 */
#include "ui/dialogs/UserSonocraftSaveDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

UserSonocraftSaveDialog::UserSonocraftSaveDialog()
    : ButtonDialog("Save SonoCraft", "You can either overwrite your existing SonoCraft or save it as a new SonoCraft.",
                   getImageResource("saveicon_png"), {"Cancel", "Overwrite", "Save as new"}) {
    bindButtons({[this] { cancel(); }, [this] { overwrite(); }, [this] { saveAsNew(); }});
    setDefaultButton(1);
}

void UserSonocraftSaveDialog::prepare() {
    resetMessage();
    resetIcon();
}

void UserSonocraftSaveDialog::cancel() {
    close();
}

void UserSonocraftSaveDialog::overwrite() {
    close();
    // The save is requested before the store to the pedal, the order TemplateSaveDialog keeps too.
    invokeApplicationCommand(commands::saveEditorChangesToExistingSonoCraft);
    invokeApplicationCommand(commands::userPressedStoreToPedal);
}

void UserSonocraftSaveDialog::saveAsNew() {
    close();
    // The new name is asked for by the template save dialog, which then requests the save.
    invokeApplicationCommand(commands::showTemplateSaveDialog);
}

}  // namespace ui
