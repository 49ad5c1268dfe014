#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"
#include "ui/pages/CheckBoxButton.h"

namespace ui {

// The release notes, shown after an update until "Don't show this again".
class WhatsNewInThisVersionDialog : public ButtonDialog {
public:
    explicit WhatsNewInThisVersionDialog(DialogServicesIf& services);

    void setNotesText(const juce::String& text);

    juce::TextEditor& getNotesEditor() { return notesEditor; }
    CheckBoxButton& getDontShowAgainButton() { return dontShowAgainButton; }

    void resized() override;

private:
    DialogServicesIf& services;
    juce::TextEditor notesEditor;
    CheckBoxButton dontShowAgainButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WhatsNewInThisVersionDialog)
};

}  // namespace ui
