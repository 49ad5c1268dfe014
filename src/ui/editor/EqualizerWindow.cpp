/*
 * Lays out an equaliser below a header band and owns the optional header component, which may be
 * null.
 */
#include "ui/editor/EqualizerWindow.h"

namespace ui::editor {

EqualizerWindow::EqualizerWindow(std::unique_ptr<juce::Component> headerComponent, int headerHeightToUse)
    : header(std::move(headerComponent)), headerHeight(headerHeightToUse) {
    addAndMakeVisible(content);
    if (header != nullptr)
        addAndMakeVisible(*header);
}

void EqualizerWindow::paint(juce::Graphics& g) {
    g.fillAll(juce::Colours::white.withAlpha(0.1f));
    g.setColour(juce::Colours::black.withAlpha(0.1f));
    g.fillRect(0, 0, getWidth(), headerHeight);
}

void EqualizerWindow::resized() {
    // With the default header height of 30, a window 200 pixels high leaves 170 for the equaliser.
    content.setBounds(0, headerHeight, getWidth(), getHeight() - headerHeight);
    if (header != nullptr)
        header->setBounds(15, 0, 100, headerHeight);
}

}  // namespace ui::editor
