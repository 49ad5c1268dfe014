/*
 * Shows the outcome of an XML export and lets the user copy it; copying leaves the dialog open,
 * while OK closes it.
 */
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveResultDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

ZaziredAriveXmlSonocraftSaveResultDialog::ZaziredAriveXmlSonocraftSaveResultDialog()
    : ButtonDialog("Export XML SonoCraft Result", "Export XML SonoCraft Result Goes Here.",
                   getImageResource("saveicon_png"), {"Copy message to Clipboard", "OK"}) {
    bindButtons({[this] { copyResultToClipboard(); }, [this] { ok(); }});
    // Index 1 is "OK", which serves as both the cancel and the default button.
    setCancelButton(1);
    setDefaultButton(1);
}

void ZaziredAriveXmlSonocraftSaveResultDialog::setResultText(const juce::String& text) {
    // Kept separately because copying reads this text.
    resultText = text;
    setMessage(text);
}

void ZaziredAriveXmlSonocraftSaveResultDialog::copyResultToClipboard() {
    juce::SystemClipboard::copyTextToClipboard(resultText);
}

void ZaziredAriveXmlSonocraftSaveResultDialog::ok() {
    close();
}

}  // namespace ui
