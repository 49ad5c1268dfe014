/*
 * Shows release notes in a read-only, scrolling text field between the header and the button. The
 * caller supplies the text and reports the display through markShown, which clears the flag in the
 * services.
 */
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
    // A TextEditor font applies to text added later, so it is set before the notes arrive.
    notesEditor.setFont(makeSansFont16());
    addAndMakeVisible(notesEditor);

    bindButtons({[this] { close(); }});
    setHeaderProportion(0.42f);
    setDialogSize(510, 480);
    resized();
}

void WhatsNewInThisVersionDialog::setNotesText(const juce::String& text) {
    notesEditor.clear();
    notesEditor.setText(text, true);
}

void WhatsNewInThisVersionDialog::markShown() {
    services.setShowWhatsNewPopup(false);
}

void WhatsNewInThisVersionDialog::resized() {
    // The notes take the body down to the button, a margin apart.
    const int top = static_cast<int>(static_cast<float>(getHeight()) * getHeaderProportion()) + kNotesMargin;
    // With a height of 480 and a proportion of 0.42 the header is 201 pixels, so the notes start
    // at 221 and end 20 above the footer.
    notesEditor.setBounds(kNotesMargin, top, getWidth() - 2 * kNotesMargin, getFooterTop() - kNotesMargin - top);
    ButtonDialog::resized();
}

}  // namespace ui
