/*
 * Draws two LFO curves, their weighted mix and a time scale. A paint first settles the time span
 * in displaySpanMs, which the later steps read, then turns each LFO's settings into a shape table,
 * walks it at the LFO's speed and symmetry and smooths the samples. Two spans are computed but
 * only the second is drawn, because the smoothing starts from 0 and uses the first to settle.
 * Settings that can't be drawn give an empty array, which drawLfo shows as a message.
 */
#include "ui/editor/Waveform.h"

#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/RoundedCorners.h"

#include <cmath>

namespace ui::editor {

namespace {

// WaveformWindow gives its buttons the same three palette colours; change them together or the
// buttons no longer match the curves.
const juce::Colour kLfo1 = palette::blue;
const juce::Colour kLfo2 = palette::gold;
const juce::Colour kResult = palette::red;

// An index outside the array reads as 0, so an empty curve adds nothing to the mix.
float sampleAt(const juce::Array<float>& samples, int k) {
    return juce::isPositiveAndBelow(k, samples.size()) ? samples.getUnchecked(k) : 0.0f;
}

// NaN passes tests such as speed <= 0, so generate checks every setting here before it computes an
// index from them.
bool finite(const LfoSettings& s) {
    return std::isfinite(s.speed) && std::isfinite(s.symmetry) && std::isfinite(s.depth) && std::isfinite(s.phase) &&
           std::isfinite(s.smoothing);
}

}  // namespace

juce::Array<float> Waveform::shapeTable(int shape, int n, juce::Random& random) {
    juce::Array<float> table;
    if (shape < 0 || shape > 7 || n <= 0)
        return table;
    // Integer quarters: for n = 10, q is 2 and the four steps of shape 4 cover indices 0 to 7.
    const int q = n / 4;
    const int h = n / 2;
    std::array<float, 4> steps{};
    for (auto& step : steps)
        step = static_cast<float>(random.nextInt(100)) / 100.0f;
    float last = 0.0f;
    for (int i = 0; i < n; ++i) {
        // The offset of a quarter period makes this a cosine: it starts at 1, reaches -1 near the
        // middle and returns.
        const float s =
            std::sin(2.0f * juce::MathConstants<float>::pi * static_cast<float>(i + q) / static_cast<float>(n));
        const float sign = std::copysign(1.0f, s);
        const float u = static_cast<float>(i) / static_cast<float>(n);
        float v = 0.0f;
        switch (shape) {
            case 0:
                v = 0.5f + 0.5f * s;
                break;
            case 1:
                // Squaring loses the sign, so it is put back to keep the second half-wave below
                // the centre.
                v = 0.5f + 0.5f * sign * s * s;
                break;
            case 2:
                v = 0.5f + 0.5f * sign * s * s * s * s;
                break;
            case 3:
                v = u < 0.5f ? 1.0f - 2.0f * u : 2.0f * u - 1.0f;
                break;
            case 4:
                // Indices left over by the integer division keep the last step: 8 and 9 for n =
                // 10. Below n = 4 there are no steps and the table stays 0.
                if (q > 0 && i < 4 * q)
                    last = steps[size_t(i / q)];
                v = last;
                break;
            case 5:
                v = i < h ? 0.0f : 1.0f;
                break;
            case 6:  // rising level, falling sample
                v = 1.0f - u;
                break;
            default:
                v = u;
                break;
        }
        table.add(v);
    }
    return table;
}

juce::Array<float> Waveform::generate(int shape, const LfoSettings& lfo, int n, int spanMs, juce::Random& random) {
    juce::Array<float> samples;
    if (n <= 0 || spanMs < 1 || !finite(lfo) || lfo.speed <= 0.0f)
        return samples;
    const auto table = shapeTable(shape, n, random);
    if (table.isEmpty())
        return samples;
    // A symmetry of 0 or 1 would divide by zero.
    const double symmetry = juce::jlimit(0.005, 0.99, static_cast<double>(lfo.symmetry));
    const double rate = n / (spanMs / 1000.0);
    // Half the table distance per sample, to be divided by each half's share. With n = 400, 1000
    // ms and 1 Hz it is 0.5. A symmetry of 0.25 then advances 0.667 in the first half (300
    // samples) and 2 in the second (100 samples), so the period remains 400 samples.
    const double step = (1.0 / rate) * lfo.speed * n * 0.5;
    double o = n * static_cast<double>(juce::jlimit(0.0f, 1.0f, lfo.phase));
    for (int k = 0; k < 2 * n; ++k) {
        o += o < n / 2 ? step / (1.0 - symmetry) : step / symmetry;
        if (o >= n)
            o = static_cast<double>(static_cast<int64_t>(o) % n);
        float v = 0.0f;
        // Near either end of the symmetry range the square wave becomes a constant, without the
        // depth applied.
        if (shape == 5 && symmetry <= 0.05)
            v = 0.0f;
        else if (shape == 5 && symmetry >= 0.95)
            v = 1.0f;
        else
            v = (lfo.depth + 0.001f) * sampleAt(table, static_cast<int>(o));
        samples.add(v);
    }
    // One-pole low-pass: a is the share of the previous output that is kept. At 400 samples per
    // second a smoothing of 100 Hz gives about 0.21, so a new sample counts for 0.79.
    const auto a = static_cast<float>(std::exp(-2.0 * juce::MathConstants<double>::pi * lfo.smoothing / rate));
    float y = 0.0f;
    for (auto& sample : samples)
        sample = y = (1.0f - a) * sample + a * y;
    return samples;
}

int Waveform::displaySpan() const {
    // At the ends of the mix one LFO alone sets the span; in between, the slower one does, so that
    // a full period of it fits.
    const float rate = lfoMix < 0.01f ? lfo1.speed : lfoMix > 0.99f ? lfo2.speed : juce::jmin(lfo1.speed, lfo2.speed);
    if (!std::isfinite(rate) || rate <= 0.0f)
        return 0;
    // Whole milliseconds, so 0.5 Hz gives 2000. The range is checked before the cast, which is
    // undefined for a value an int can't hold.
    const double span = 1000.0 / rate;
    return span >= 1.0 && span < 1.0e9 ? static_cast<int>(span) : 0;
}

void Waveform::drawLfo(juce::Graphics& g, const juce::Array<float>& samples, const LfoSettings& lfo,
                       juce::Colour colour) {
    const int w = getWidth();
    const auto h = static_cast<float>(getHeight());
    const double cycles = (displaySpanMs / 1000.0) * lfo.speed;
    g.setColour(colour);
    // Written as a negation so that a NaN cycle count also ends here. With LFOs of 0.5 and 10 Hz
    // and a middle mix, the span is 2 s and the faster one would need 20 cycles, over the limit.
    if (samples.isEmpty() || !(cycles < kMaxCycles)) {
        // The depth sets the height of the text box, so the messages of two LFOs with different
        // depths are centred at different heights.
        const float depth = std::isfinite(lfo.depth) ? juce::jlimit(0.1f, 1.0f, lfo.depth) : 1.0f;
        g.drawText("Can't show waveform", juce::Rectangle<float>(0.0f, 0.0f, static_cast<float>(w), h * depth),
                   juce::Justification::centred, true);
        return;
    }
    juce::Path path;
    path.startNewSubPath(0.0f, h * sampleAt(samples, w));
    for (int i = 1; i < w; ++i)
        path.lineTo(static_cast<float>(i), h * sampleAt(samples, w + i));
    g.strokePath(path, juce::PathStrokeType(3.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void Waveform::paint(juce::Graphics& g) {
    const int w = getWidth();
    const auto fw = static_cast<float>(w);
    const auto h = static_cast<float>(getHeight());
    g.fillAll(palette::darkest);
    if (w <= 0)
        return;
    displaySpanMs = displaySpan();
    // Both curves are computed even when hidden, because the result needs them. Shape 4 draws new
    // random steps at each paint.
    const auto samples1 = generate(lfo1Shape, lfo1, w, displaySpanMs, random);
    const auto samples2 = generate(lfo2Shape, lfo2, w, displaySpanMs, random);
    if (showLfo1)
        drawLfo(g, samples1, lfo1, kLfo1);
    if (showLfo2)
        drawLfo(g, samples2, lfo2, kLfo2);
    if (displaySpanMs > 0) {
        auto result = [&](int k) { return (1.0f - lfoMix) * sampleAt(samples1, k) + lfoMix * sampleAt(samples2, k); };
        juce::Path path;
        path.startNewSubPath(0.0f, h * result(w));
        for (int i = 0; i < w; ++i)
            path.lineTo(static_cast<float>(i), h * result(w + i));
        g.setColour(kResult);
        // The line is stroked before the path is closed along the bottom edge; otherwise the sides
        // and bottom would be outlined too.
        g.strokePath(path, juce::PathStrokeType(3.0f));
        path.lineTo(fw, h);
        path.lineTo(0.0f, h);
        path.closeSubPath();
        g.setOpacity(0.2f);
        g.fillPath(path);
    }
    // Light enough to read over the dark panel and over the result's fill.
    g.setColour(ui::palette::grey);
    g.setFont(12.0f);
    const int bottom = getHeight() - 16;
    g.drawText("0 s", 5, bottom, 60, 12, juce::Justification::left, true);
    // Each box ends at a quarter of the width. A span of 2000 ms is labelled 0.500, 1.000, 1.500
    // and 2.000 s.
    for (int j = 1; j <= 4; ++j)
        g.drawText(juce::String(displaySpanMs / 1000.0 * j * 0.25, 3) + " s", j * (w / 4) - 60, bottom, 60, 12,
                   juce::Justification::left, true);
    g.setColour(palette::greyBlue);
    g.drawRoundedRectangle(getLocalBounds().toFloat(), 5.0f, 5.0f);
    ui::fillOutsideRoundedCorners(g, getLocalBounds().toFloat(), 5.0f, ui::palette::dark);
}

}  // namespace ui::editor
