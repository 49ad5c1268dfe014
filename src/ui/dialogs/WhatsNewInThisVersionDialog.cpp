#include "ui/dialogs/WhatsNewInThisVersionDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"

namespace ui {

WhatsNewInThisVersionDialog::WhatsNewInThisVersionDialog(DialogServicesIf& servicesToUse)
    : ButtonDialog("What's new in this version", {}, getImageResource("desktopnewversiondialogicon_png"),
                   {"Thanks, got it"}),
      services(servicesToUse) {
    notesEditor.setReadOnly(true);
    notesEditor.setCaretVisible(false);
    notesEditor.setMultiLine(true, true);
    notesEditor.setColour(juce::TextEditor::backgroundColourId, juce::Colours::white);
    notesEditor.setFont(makeSansFont16());
    addAndMakeVisible(notesEditor);

    dontShowAgainButton.setButtonText("Don't show this again");
    dontShowAgainButton.setClickingTogglesState(true);
    dontShowAgainButton.setToggleState(false, juce::dontSendNotification);
    dontShowAgainButton.onClick = [this] { services.setShowWhatsNewPopup(!dontShowAgainButton.getToggleState()); };
    addAndMakeVisible(dontShowAgainButton);

    bindButtons({[this] { close(); }});
    setHeaderProportion(0.42f);
    setDialogSize(510, 480);
    resized();
}

void WhatsNewInThisVersionDialog::setNotesText(const juce::String& text) {
    notesEditor.clear();
    notesEditor.setText(text, true);
}

void WhatsNewInThisVersionDialog::resized() {
    const int w = getWidth();
    const int h = getHeight();
    const float hp = getHeaderProportion();
    const int bodyHeight = static_cast<int>((1.0f - hp) * static_cast<float>(h));
    notesEditor.setBounds(20, static_cast<int>(static_cast<float>(h) * hp) + 20, w - 40,
                          static_cast<int>(bodyHeight * 0.45));
    dontShowAgainButton.setBounds(notesEditor.getX(), static_cast<int>(h * 0.75), 358, 40);
    ButtonDialog::resized();
}

}  // namespace ui
