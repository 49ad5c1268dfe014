/*
 * Shows a status text in a single label on a plain background. Each new text replaces the whole of
 * the last one.
 */
#include "developer/ZaziredAriveHardwareStatusComponent.h"

#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveHardwareStatusComponent::ZaziredAriveHardwareStatusComponent() {
    // In a monospaced font, columns padded with spaces line up from one line to the next.
    style::setUpReadoutLabel(*this, statusLabel,
                             juce::Font(juce::Font::getDefaultMonospacedFontName(), 18.0f, juce::Font::plain));
}

ZaziredAriveHardwareStatusComponent::~ZaziredAriveHardwareStatusComponent() = default;

void ZaziredAriveHardwareStatusComponent::setStatusText(const juce::String& text) {
    statusLabel.setText(text, juce::dontSendNotification);
    repaint();
}

void ZaziredAriveHardwareStatusComponent::paint(juce::Graphics& g) {
    g.fillAll(style::kViewBackground);
}

void ZaziredAriveHardwareStatusComponent::resized() {
    // The label follows the view's size.
    statusLabel.setBounds(style::readoutBounds(getLocalBounds()));
}

}  // namespace developer
