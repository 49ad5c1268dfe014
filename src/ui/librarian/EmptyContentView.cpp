#include "ui/librarian/EmptyContentView.h"

#include "ui/lookandfeel/Fonts.h"

namespace librarian {

EmptyContentView::EmptyContentView(DetailHostIf& detailHost) : host(detailHost) {
    messageLabel.setFont(ui::makeSansFont16());
    messageLabel.setJustificationType(juce::Justification::centred);
    messageLabel.setEditable(false);
    messageLabel.setColour(juce::Label::textColourId, juce::Colour(0xffe2e2e2));
    addChildComponent(messageLabel);
}

void EmptyContentView::refreshMessage() {
    messageLabel.setText(host.getNoticeText(), juce::dontSendNotification);
    messageLabel.setVisible(true);
}

void EmptyContentView::resized() {
    messageLabel.setBounds(0, getHeight() / 3, getWidth(), getHeight() / 3);
}

}  // namespace librarian
