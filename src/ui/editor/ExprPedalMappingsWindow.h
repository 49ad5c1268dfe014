#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace ui::editor {

// One expression-pedal mapping: values 0 to 1023.
struct ExprPedalMapping {
    uint16_t startPosition = 0;
    uint16_t endPosition = 0;
    uint16_t startValue = 0;
    uint16_t endValue = 0;
};

// The four mappings as ramps across the pedal's travel, with a marker at the
// pedal position.
class mappingWindow : public juce::Component {
public:
    struct Ramp {
        juce::Point<float> start;
        juce::Point<float> end;
    };
    // Where a mapping's ramp begins and ends in a w x h graph; values above
    // 1023 are taken as 1023.
    static Ramp rampOf(const ExprPedalMapping& mapping, int w, int h);
    // 0 to 1 across the width.
    float markerPosition() const;
    // Where the ramps are drawn: inset so the points at the ends of the range show whole.
    juce::Rectangle<float> plotArea() const;

    void paint(juce::Graphics& g) override;

    std::array<ExprPedalMapping, 4> mappings{};
    int position = 0;
    const int pointDiameter = 15;
    const int pointCentreDiameter = 9;
};

// The footswitch caption, the graph and the legend.
class ExprPedalMappingsWindowContentComp : public juce::Component {
public:
    ExprPedalMappingsWindowContentComp();

    void resized() override;
    void paint(juce::Graphics& g) override;

    juce::Label footswitchLabel;
    std::array<juce::Label, 4> captions;
    mappingWindow graph;

private:
    const int margin = 15;
    int graphWidth = 0;
    int graphHeight = 0;
};

// How the expression pedal drives four parameters under the selected footswitch.
class ExprPedalMappingsWindow : public juce::Component {
public:
    ExprPedalMappingsWindow();

    // One footswitch block of 16 values (four mappings of four); the
    // footswitch index 0 to 2 names it, any other leaves the caption.
    void setMappings(const uint16_t* block, int footswitchIndex);
    // Shown with the next mappings.
    void setPedalPosition(int16_t position) { pedalPosition = position; }

    void resized() override { content.setBounds(0, headerHeight, getWidth(), getHeight() - headerHeight); }

    ExprPedalMappingsWindowContentComp& getContent() { return content; }

private:
    ExprPedalMappingsWindowContentComp content;
    const int headerHeight = 25;
    int16_t pedalPosition = 0;
};

}  // namespace ui::editor
