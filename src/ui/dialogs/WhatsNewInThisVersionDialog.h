#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"

namespace ui {

// The release notes, shown once after an install or an update.
class WhatsNewInThisVersionDialog : public ButtonDialog {
public:
    explicit WhatsNewInThisVersionDialog(DialogServicesIf& services);

    void setNotesText(const juce::String& text);
    // The notes are on the screen: they are not due again.
    void markShown();

    juce::TextEditor& getNotesEditor() { return notesEditor; }

    void resized() override;

private:
    static constexpr int kNotesMargin = 20;

    DialogServicesIf& services;
    juce::TextEditor notesEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WhatsNewInThisVersionDialog)
};

}  // namespace ui
