#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// The summary text of a content process that succeeded.
class ProcessResultDialog : public ButtonDialog {
public:
    ProcessResultDialog();

    void setResultText(const juce::String& text);
    juce::TextEditor& getResultEditor() { return resultEditor; }

    void resized() override;

private:
    juce::TextEditor resultEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProcessResultDialog)
};

}  // namespace ui
