/*
 * Declares a rename prompt that leaves its result in public fields and announces it with a
 * command.
 */
#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/InputDialog.h"

namespace ui {

// Renames a board of the connected pedalboard, with the name check.
class BoardRenameDialog : public InputDialog {
public:
    static constexpr const char* kEmptyName =
        "You cannot give a board an empty name.\nUse your imagination and enter a brilliant new name.";
    static constexpr const char* kNameTaken =
        "A board with that name already exists.\nPlease enter a unique name for your board.";

    explicit BoardRenameDialog(DialogServicesIf& services);

    // Call before each showing; it also clears a warning left from an earlier try.
    void prepare(const juce::String& boardName, const juce::String& key);
    void cancel();
    void submit();

    juce::String currentName;
    // Kept for users of the dialog; the dialog itself only stores it.
    juce::String boardKey;
    // Changes only when submit() accepts a name.
    juce::String newBoardName;

private:
    DialogServicesIf& services;
};

}  // namespace ui
