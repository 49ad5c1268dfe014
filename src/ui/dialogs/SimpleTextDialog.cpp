/*
 * Paints a title and a short message on a card that has no buttons of its own.
 */
#include "ui/dialogs/SimpleTextDialog.h"

#include "ui/lookandfeel/Fonts.h"

namespace ui {

SimpleTextDialog::SimpleTextDialog() {
    setHeaderProportion(0.5f);
    setDialogSize(510, 200);
}

void SimpleTextDialog::setTexts(const juce::String& newTitle, const juce::String& newMessage) {
    title = newTitle;
    message = newMessage;
    repaint();
}

void SimpleTextDialog::paint(juce::Graphics& g) {
    DialogBase::paint(g);
    paintHeaderTitle(g, title);
    const int w = getWidth();
    g.setColour(juce::Colours::black);
    g.setFont(makeSansFont16());
    // At a width of 510 the text starts at 51 and is 408 wide. The top of 115 is fixed and does
    // not follow the header proportion.
    g.drawFittedText(message, static_cast<int>(w * 0.1), 115, static_cast<int>(w * 0.8),
                     static_cast<int>(getHeaderHeight()), juce::Justification::centredTop, 4);
}

}  // namespace ui
