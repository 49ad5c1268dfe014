#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// A button dialog with a one-line text field (rename, copy, save and export).
class InputDialog : public ButtonDialog, public juce::TextEditor::Listener {
public:
    InputDialog(const juce::String& title, const juce::String& message, const juce::Image& icon,
                const juce::StringArray& buttonLabels, const juce::String& initialText);
    ~InputDialog() override;

    // The text field of a card of that size and header proportion.
    static juce::Rectangle<int> computeFieldBounds(int width, int height, float headerProportion);
    // The single-line field shared by every typed name: its look, and Escape
    // and Return left to the dialog.
    static void styleTextField(juce::TextEditor& field);

    void setInputText(const juce::String& text) { inputText = text; }
    // close, then an empty field.
    void closeAndClear();

    juce::TextEditor& getTextEditor() { return textEditor; }
    juce::Component* getInitialFocus() override { return &textEditor; }

    void textEditorTextChanged(juce::TextEditor& editor) override;
    void resized() override;

private:
    juce::TextEditor textEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InputDialog)
};

}  // namespace ui
