#pragma once

#include "ui/editor/Equalizer.h"

namespace ui::editor {

// The content area of the equaliser window; the equaliser fills it.
class equalizerWindowContentComponent : public juce::Component {
public:
    equalizerWindowContentComponent() { addAndMakeVisible(equalizer); }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::white.withAlpha(0.1f)); }
    void resized() override {
        equalizer.setBounds(getLocalBounds());
        repaint();
    }

    Equalizer equalizer;
};

// A frame around the equaliser with a header band for a caption.
class EqualizerWindow : public juce::Component {
public:
    explicit EqualizerWindow(std::unique_ptr<juce::Component> headerComponent, int headerHeightToUse = 30);

    void paint(juce::Graphics& g) override;
    void resized() override;

    Equalizer& getEqualizer() { return content.equalizer; }

private:
    equalizerWindowContentComponent content;
    std::unique_ptr<juce::Component> header;
    int headerHeight;
};

}  // namespace ui::editor
