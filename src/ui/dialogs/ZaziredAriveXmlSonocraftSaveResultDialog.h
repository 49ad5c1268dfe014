#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// The closing notice of an XML export: what was written, or why not.
class ZaziredAriveXmlSonocraftSaveResultDialog : public ButtonDialog {
public:
    ZaziredAriveXmlSonocraftSaveResultDialog();

    // The export's own words become the message and the clipboard text.
    void setResultText(const juce::String& text);
    const juce::String& getResultText() const { return resultText; }

    void copyResultToClipboard();
    void ok();

private:
    juce::String resultText;
};

}  // namespace ui
