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
    bindButtons({[this] { cancel(); }, [this] { submit(); }});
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
    const juce::String text = getTextEditor().getText();
    if (text.isEmpty()) {
        showWarning(kEmptyName);
    } else if (containsControlCharacter(text)) {
        showWarning(nameMessages::kControlCharacters);
    } else if (services.isBoardNameUnique(text)) {
        if (!isNameLengthValid(text)) {
            showWarning(nameMessages::tooManyCharacters());
            return;
        }
        newBoardName = text;
        getApplicationCommandManager().invokeDirectly(commands::freezeEditor, true);
        invokeApplicationCommand(commands::renameBoard);
        cancel();
    } else if (text == currentName) {
        cancel();
    } else {
        showWarning(kNameTaken);
    }
}

}  // namespace ui
