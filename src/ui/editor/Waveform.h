#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace ui::editor {

// Speed (Hz), symmetry (0..1), depth (0..1), phase (0..1), smoothing (Hz).
struct LfoSettings {
    float speed = 0.0f, symmetry = 0.5f, depth = 0.0f, phase = 0.0f, smoothing = 0.1f;
};

// The two LFOs of a tremolo and their mix over one period of the slower one.
// A sample of 0 lies on the top edge, 1 on the bottom edge.
class Waveform : public juce::Component {
public:
    static constexpr int kMaxCycles = 17;

    // One period of a shape 0 to 7 in n values (model::TremoloLfoValues::Shape); empty for other shapes.
    static juce::Array<float> shapeTable(int shape, int n, juce::Random& random);
    // Two periods of n samples of an LFO over a span of spanMs, smoothed;
    // empty when the settings or the span give nothing to draw.
    static juce::Array<float> generate(int shape, const LfoSettings& lfo, int n, int spanMs, juce::Random& random);
    // The span shown: one period of the LFO the mix selects, else of the slower one; 0 when not finite.
    int displaySpan() const;

    void paint(juce::Graphics& g) override;

    LfoSettings lfo1, lfo2;
    int lfo1Shape = 0, lfo2Shape = 0;
    float lfoMix = 0.1f;
    bool showLfo1 = true, showLfo2 = true;
    int displaySpanMs = 0;

private:
    void drawLfo(juce::Graphics& g, const juce::Array<float>& samples, const LfoSettings& lfo, juce::Colour colour);

    juce::Random random;
};

}  // namespace ui::editor
