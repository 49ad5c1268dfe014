/*
 * Shows one centred message, which stays hidden until refreshMessage first asks the host for its
 * text; later calls ask again, as nothing is cached here.
 */
#include "ui/librarian/EmptyContentView.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace librarian {

EmptyContentView::EmptyContentView(DetailHostIf& detailHost) : host(detailHost) {
    messageLabel.setFont(ui::makeSansFont16());
    messageLabel.setJustificationType(juce::Justification::centred);
    messageLabel.setEditable(false);
    messageLabel.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    addChildComponent(messageLabel);
}

void EmptyContentView::refreshMessage() {
    messageLabel.setText(host.getNoticeText(), juce::dontSendNotification);
    messageLabel.setVisible(true);
}

void EmptyContentView::resized() {
    // Integer thirds: at a height of 300 the label spans y 100 to 200.
    messageLabel.setBounds(0, getHeight() / 3, getWidth(), getHeight() / 3);
}

}  // namespace librarian
