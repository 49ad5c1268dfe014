/*
 * Adds a text field to the body of a button dialog and keeps the dialog's input text equal to what
 * the field holds. The constructor sets both from the initial text; after that each edit comes
 * back through textEditorTextChanged. The field's look and position come from two static
 * functions, which a dialog that is not an InputDialog can use for a field of its own.
 */
#include "ui/dialogs/InputDialog.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

InputDialog::InputDialog(const juce::String& title, const juce::String& message, const juce::Image& icon,
                         const juce::StringArray& buttonLabels, const juce::String& initialText)
    : ButtonDialog(title, message, icon, buttonLabels) {
    // Set directly, because the listener is attached only after the field has been filled.
    setInputText(initialText);
    styleTextField(textEditor);
    textEditor.setText(initialText, true);
    textEditor.addListener(this);
    addAndMakeVisible(textEditor);
    setHeaderProportion(0.6f);
    setDialogSize(510, 340);
    resized();
}

InputDialog::~InputDialog() {
    textEditor.removeListener(this);
}

void InputDialog::styleTextField(juce::TextEditor& field) {
    field.setColour(juce::TextEditor::textColourId, palette::darkest);
    field.setColour(juce::TextEditor::backgroundColourId, juce::Colours::white);
    field.setColour(juce::TextEditor::outlineColourId, palette::lightGrey);
    field.setColour(juce::TextEditor::focusedOutlineColourId, palette::lightGrey);
    field.setColour(juce::TextEditor::highlightColourId, palette::dark);
    field.setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    field.setFont(makeSansFont28());
    field.setReadOnly(false);
    field.setCaretVisible(true);
    field.setMultiLine(false, false);
    // Escape and Return go on to the overlay: the dialog's cancelling and default buttons.
    field.setEscapeAndReturnKeysConsumed(false);
}

juce::Rectangle<int> InputDialog::computeFieldBounds(int width, int height, float headerProportion) {
    // With a height of 340 and a proportion of 0.6 the header takes 204, and the field starts one
    // spacing below that.
    const int headerHeight = static_cast<int>(static_cast<float>(height) * headerProportion);
    const int bodyHeight = static_cast<int>(static_cast<float>(height) * (1.0f - headerProportion));
    return {sideMargin, headerHeight + spacing, width - 2 * sideMargin, (bodyHeight - 3 * spacing) / 2};
}

void InputDialog::closeAndClear() {
    close();
    // Passing true notifies the listener, so the input text empties too; a silent change would
    // leave the old name in it.
    textEditor.setText("", true);
}

void InputDialog::textEditorTextChanged(juce::TextEditor& editor) {
    setInputText(editor.getText());
}

void InputDialog::resized() {
    textEditor.setBounds(computeFieldBounds(getWidth(), getHeight(), getHeaderProportion()));
    ButtonDialog::resized();
}

}  // namespace ui
