/*
 * Shows a block of result text in a read-only, transparent editor between the header and the OK
 * button. The constructor fixes the title, icon and size, so setResultText is the one thing to
 * call before a showing. It replaces the earlier text, and the OK button just closes the dialog.
 */
#include "ui/dialogs/ProcessResultDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

namespace {

// Fully transparent: the result text lies straight on the card.
const juce::Colour kClear{0x00ff0000};

}  // namespace

ProcessResultDialog::ProcessResultDialog()
    : ButtonDialog("Download of SonoCrafts completed successfully", {}, getImageResource("saveicon_png"), {"OK"}) {
    resultEditor.setReadOnly(true);
    resultEditor.setCaretVisible(false);
    resultEditor.setMultiLine(true, true);
    resultEditor.setFont(makeSansFont16());
    resultEditor.setColour(juce::TextEditor::backgroundColourId, kClear);
    resultEditor.setColour(juce::TextEditor::outlineColourId, kClear);
    resultEditor.setColour(juce::TextEditor::textColourId, palette::darkest);
    addAndMakeVisible(resultEditor);
    bindButtons({[this] { close(); }});
    setHeaderProportion(0.45f);
    setDialogSize(510, 400);
    resized();
}

void ProcessResultDialog::setResultText(const juce::String& text) {
    resultEditor.setText(text, true);
    repaint();
}

void ProcessResultDialog::resized() {
    const int w = getWidth();
    const int h = getHeight();
    const float hp = getHeaderProportion();
    const int bodyHeight = static_cast<int>((1.0f - hp) * static_cast<float>(h));
    // At 510 by 400 with a proportion of 0.45 the header is 180 high, so the text starts at 200
    // and is 470 wide and 110 high. The other half of the body stays free for the button.
    resultEditor.setBounds(20, static_cast<int>(static_cast<float>(h) * hp) + 20, w - 40,
                           static_cast<int>(bodyHeight * 0.5));
    ButtonDialog::resized();
}

}  // namespace ui
