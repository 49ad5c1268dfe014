/*
 * Puts a confirmation in front of a deletion and turns the answer into a command for the result
 * list.
 */
#include "ui/dialogs/UserSonocraftDeleteDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

UserSonocraftDeleteDialog::UserSonocraftDeleteDialog()
    : ButtonDialog("Delete SonoCraft?", "Are you sure you want to delete this SonoCraft?",
                   getImageResource("deleteicon_png"), {"Cancel", "Delete"}) {
    bindButtons({[this] { cancel(); }, [this] { confirmDelete(); }});
    // Return keeps the SonoCraft: deleting takes a click.
    setDefaultButton(0);
}

void UserSonocraftDeleteDialog::cancel() {
    close();
    invokeApplicationCommand(commands::deselectListButtonsForAllRows);
}

void UserSonocraftDeleteDialog::confirmDelete() {
    close();
    // Nothing is deleted here: the command only names the animation of the row, and the dialog
    // passes no id along.
    invokeApplicationCommand(commands::deletionOfUserSonocraftRowShouldAnimate);
}

}  // namespace ui
