/*
 * Takes one rename from the filled-in text field to the command that carries it out. prepare()
 * sets the board's name and key before the dialog is shown; submit() checks the typed text and
 * either stores the name and issues renameBoard, or keeps the dialog open with a warning. A
 * successful rename also closes through cancel(), which deselects the list buttons as well.
 */
#include "ui/dialogs/BoardRenameDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

BoardRenameDialog::BoardRenameDialog(DialogServicesIf& servicesToUse)
    : InputDialog("Rename Board", "Enter a new name for your board", getImageResource("renameicon_png"),
                  {"Cancel", "Done"}, {}),
      services(servicesToUse) {
    // The actions follow the order of the captions, Cancel then Done, and index 1 below is Done.
    bindButtons({[this] { cancel(); }, [this] { submit(); }});
    setDefaultButton(1);
}

void BoardRenameDialog::prepare(const juce::String& boardName, const juce::String& key) {
    currentName = boardName;
    boardKey = key;
    getTextEditor().setText(boardName, true);
    resetMessage();
    resetIcon();
}

void BoardRenameDialog::cancel() {
    close();
    invokeApplicationCommand(commands::deselectListButtonsForAllRows);
}

void BoardRenameDialog::submit() {
    const auto check = nameValidation(getTextEditor().getText(),
                                      [this](const juce::String& name) { return services.isBoardNameUnique(name); });
    switch (check.result) {
        case NameCheck::Result::accepted:
            // Stored before renameBoard goes out, so that the new name is in place when the
            // command is handled.
            newBoardName = check.name;
            getApplicationCommandManager().invokeDirectly(commands::freezeEditor, true);
            invokeApplicationCommand(commands::renameBoard);
            cancel();
            break;
        case NameCheck::Result::empty:
            showWarning(kEmptyName);
            break;
        case NameCheck::Result::notUnique:
            // Keeping the board's own name closes the dialog unchanged.
            if (check.name == currentName)
                cancel();
            else
                showWarning(kNameTaken);
            break;
        case NameCheck::Result::controlCharacters:
        case NameCheck::Result::tooLong:
            showWarning(check.message);
            break;
    }
}

}  // namespace ui
