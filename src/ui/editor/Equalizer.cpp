/*
 * Computes and draws the combined gain of three second-order filters against frequency. paint()
 * first has updateSections() turn the public settings into coefficients: section 0 is the
 * low-pass, 1 the high-pass and 2 the band. responseAt() then multiplies their magnitudes, about
 * once per pixel column. After a settings change it still answers for the old coefficients until
 * updateSections() runs, and writing a setting triggers no repaint by itself.
 */
#include "ui/editor/Equalizer.h"

#include <cmath>
#include <complex>

namespace ui::editor {

namespace {

constexpr double kMinimumQ = 0.01;

// Corners at or above half the sample rate have no digital response; keep
// the formulas finite.
double clampedFrequency(double frequency, double sampleRate) {
    // The lower limit keeps the tangent and sine away from zero; at 48000 Hz the range is 2 to
    // 23520 Hz.
    return juce::jlimit(2.0, sampleRate * 0.49, frequency);
}

double clampedQ(double q) {
    // NaN and both infinities become the minimum too.
    return std::isfinite(q) ? juce::jmax(kMinimumQ, q) : kMinimumQ;
}

// The value in single precision. Through memory: GCC 12 at -O2 vectorises
// the five conversions and stores the unrounded doubles into the response's
// lists, so a flat band no longer divides out exactly.
float inSinglePrecision(double value) {
    volatile float rounded = static_cast<float>(value);
    return rounded;
}

}  // namespace

void FilterSection::setCoefficients(double nb0, double nb1, double nb2, double na1, double na2) {
    b0 = inSinglePrecision(nb0);
    b1 = inSinglePrecision(nb1);
    b2 = inSinglePrecision(nb2);
    a1 = inSinglePrecision(na1);
    a2 = inSinglePrecision(na2);
    // magnitudeAt() reads these lists, so they take the rounded values: equal numerator and
    // denominator inputs stay exactly equal.
    numerator = {b0, b1, b2};
    denominator = {1.0, a1, a2};
}

void FilterSection::setUnnormalised(double nb0, double nb1, double nb2, double na0, double na1, double na2) {
    setCoefficients(nb0 / na0, nb1 / na0, nb2 / na0, na1 / na0, na2 / na0);
}

void FilterSection::makeHighPass(double frequency, double q) {
    q = clampedQ(q);
    // Bilinear transform with the corner prewarped by the tangent, so the gain at the corner
    // equals q: 0.7071 means about -3 dB there.
    const double k = std::tan(juce::MathConstants<double>::pi * clampedFrequency(frequency, sampleRate) / sampleRate);
    const double norm = 1.0 / (1.0 + k / q + k * k);
    setCoefficients(norm, -2.0 * norm, norm, 2.0 * (k * k - 1.0) * norm, (1.0 - k / q + k * k) * norm);
}

void FilterSection::makeLowPass(double frequency, double q) {
    q = clampedQ(q);
    const double c =
        1.0 / std::tan(juce::MathConstants<double>::pi * clampedFrequency(frequency, sampleRate) / sampleRate);
    const double norm = 1.0 / (1.0 + c / q + c * c);
    setCoefficients(norm, 2.0 * norm, norm, 2.0 * (1.0 - c * c) * norm, (1.0 - c / q + c * c) * norm);
}

void FilterSection::makeLowShelf(double frequency, double q, double gain) {
    // The formulas square a again, hence the root: a gain of 4 gives a = 2 and a response of 4 at
    // 0 Hz. At gain 1, m is 0 and the numerator equals the denominator, so the section changes
    // nothing.
    const double a = std::sqrt(juce::jmax(0.0, gain));
    const double w = 2.0 * juce::MathConstants<double>::pi * clampedFrequency(frequency, sampleRate) / sampleRate;
    const double cosW = std::cos(w);
    const double beta = std::sin(w) * std::sqrt(a) / clampedQ(q);
    const double m = (a - 1.0) * cosW;
    setUnnormalised(a * ((a + 1.0) - m + beta), a * 2.0 * ((a - 1.0) - (a + 1.0) * cosW), a * ((a + 1.0) - m - beta),
                    (a + 1.0) + m + beta, -2.0 * ((a - 1.0) + (a + 1.0) * cosW), (a + 1.0) + m - beta);
}

void FilterSection::makeHighShelf(double frequency, double q, double gain) {
    const double a = std::sqrt(juce::jmax(0.0, gain));
    const double w = 2.0 * juce::MathConstants<double>::pi * clampedFrequency(frequency, sampleRate) / sampleRate;
    const double cosW = std::cos(w);
    const double beta = std::sin(w) * std::sqrt(a) / clampedQ(q);
    const double m = (a - 1.0) * cosW;
    // Mirror image of the low shelf: the signs of the cosine terms and the middle coefficients are
    // turned round, which moves the gain to the high end.
    setUnnormalised(a * ((a + 1.0) + m + beta), a * -2.0 * ((a - 1.0) + (a + 1.0) * cosW), a * ((a + 1.0) + m - beta),
                    (a + 1.0) - m + beta, 2.0 * ((a - 1.0) - (a + 1.0) * cosW), (a + 1.0) - m - beta);
}

void FilterSection::makePeak(double frequency, double q, double gain) {
    // The floor keeps alpha / a finite when the gain is 0.
    const double a = juce::jmax(1e-6, std::sqrt(juce::jmax(0.0, gain)));
    const double w = 2.0 * juce::MathConstants<double>::pi * clampedFrequency(frequency, sampleRate) / sampleRate;
    const double alpha = 0.5 * std::sin(w) / clampedQ(q);
    const double c2 = -2.0 * std::cos(w);
    setUnnormalised(1.0 + alpha * a, c2, 1.0 - alpha * a, 1.0 + alpha / a, c2, 1.0 - alpha / a);
}

double FilterSection::magnitudeAt(double frequency) const {
    // Evaluates the transfer function on the unit circle; coefficient k belongs to z to the power
    // -k, hence the divisions below.
    const auto z = std::exp(std::complex<double>(0.0, 2.0 * juce::MathConstants<double>::pi * frequency / sampleRate));
    std::complex<double> n;
    std::complex<double> d;
    for (int k = 0; k < 3; ++k) {
        const auto zk = std::pow(z, k);
        n += numerator[size_t(k)] / zk;
        d += denominator[size_t(k)] / zk;
    }
    const auto h = n / d;
    return std::hypot(h.real(), h.imag());
}

double Equalizer::shelfQ(int slope, double gainDb) {
    static constexpr double slopes[] = {0.25, 0.5, 0.75, 1.0};
    if (slope < 0 || slope > 3)
        return kMinimumQ;  // no slope: the flattest shelf the filter takes
    const double s = slopes[slope];
    // Slope 3 makes s = 1, which cancels the gain term, so Q is about 0.7071 at any gain. Slope 0
    // at 0 dB gives 1 / sqrt(2 * 3 + 2), about 0.354.
    const double a = std::pow(10.0, gainDb / 40.0);
    return clampedQ(1.0 / std::sqrt((a + 1.0 / a) * (1.0 / s - 1.0) + 2.0));
}

void Equalizer::updateSections() {
    sections[0].makeLowPass(lowPassFrequency, lowPassQ);
    sections[1].makeHighPass(highPassFrequency, highPassQ);
    auto& band = sections[2];
    // The band's gain is in dB throughout; the shelves and the peak take a factor.
    const double factor = std::pow(10.0, bandGain / 20.0);
    switch (bandType) {
        case flat:
            band.makeLowShelf(20.0, 1.0, 1.0);
            break;
        case highPass:
            band.makeHighPass(bandFrequency, highPassQ);
            break;
        case lowPass:
            band.makeLowPass(bandFrequency, lowPassQ);
            break;
        case lowShelf:
            band.makeLowShelf(bandFrequency, shelfQ(shelfSlope, bandGain), factor);
            break;
        case highShelf:
            band.makeHighShelf(bandFrequency, shelfQ(shelfSlope, bandGain), factor);
            break;
        case peak:
            // A wider peak means a lower Q: the default width 9.1 gives 1.0, and 10.1 or more ends
            // at the minimum Q.
            band.makePeak(bandFrequency, 10.1 - peakWidth, factor);
            break;
        // An unknown type leaves the band's previous coefficients in place.
        default:
            break;
    }
}

double Equalizer::responseAt(double frequency) const {
    double r =
        sections[0].magnitudeAt(frequency) * sections[1].magnitudeAt(frequency) * sections[2].magnitudeAt(frequency);
    // Squaring the band's magnitude stands for two identical sections in series; other types
    // ignore bandOrder.
    if ((bandType == highPass || bandType == lowPass) && bandOrder == 2)
        r *= sections[2].magnitudeAt(frequency);
    return r;
}

std::vector<double> Equalizer::gridFrequencies(double minimum, double maximum) {
    std::vector<double> frequencies;
    if (!(minimum > 0.0) || !(maximum > minimum) || !std::isfinite(maximum))
        return frequencies;
    const double step = std::pow(10.0, std::floor(std::log10(minimum)));
    // Steps by one unit of the current decade: 20 to 20000 gives 30, 40 up to 100, then 200 up to
    // 1000, then 2000 up to 10000, without the ends. The 1e-9 guards against a logarithm just
    // below a whole number, and the rounding lets paint() compare with 100.0 exactly.
    for (double f = (std::floor(minimum / step) + 1.0) * step; f < maximum;
         f += std::pow(10.0, std::floor(std::log10(f) + 1e-9)))
        frequencies.push_back(std::round(f * 1e6) / 1e6);
    return frequencies;
}

void Equalizer::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(juce::Colours::white.withAlpha(static_cast<juce::uint8>(128)));
    // Dark like the gain labels: a light grey would vanish into the light panel.
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    title = "for " + effectName;
    g.drawText(title, 0, 0, w, 30, juce::Justification::centred, true);
    if (w <= 5 || h <= 5 || !(minFrequency > 0.0f) || !(maxFrequency > minFrequency) || !(gainRangeDb > 0.0f))
        return;

    updateSections();
    const int mid = h / 2;
    const int e = (h - 5) / 12;
    // Puts the top of the gain range on the first grid line: with h = 245 and 24 dB, mid is 122
    // and e is 20, so +24 dB lands at 122 - 99.5 = 22.5.
    const double perDb = (mid - e - 2.5) / gainRangeDb;
    auto yOf = [&](double r) {
        // Zero has no logarithm, so a response of 0 is drawn as -240 dB.
        const double y = mid - 20.0 * std::log10(juce::jmax(r, 1e-12)) * perDb;
        return static_cast<float>(juce::jlimit(-1.0e4, 1.0e4, y));
    };
    const double ratio = static_cast<double>(maxFrequency) / minFrequency;
    responsePath.clear();
    responsePath.startNewSubPath(0.0f, yOf(responseAt(minFrequency)));
    // minFrequency belongs at x = 2.5 and maxFrequency at w - 2.5; the vertical grid lines use the
    // inverse of this formula.
    for (double x = 3.5; x < w; x += 1.0)
        responsePath.lineTo(static_cast<float>(x),
                            yOf(responseAt(minFrequency * std::pow(ratio, (x - 2.5) / (w - 5)))));
    g.setColour(juce::Colours::blue);
    g.strokePath(responsePath, juce::PathStrokeType(3.0f));
    // Closed after stroking, so the fill reaches the bottom edge while the outline follows the
    // curve alone.
    responsePath.lineTo(static_cast<float>(w), static_cast<float>(h));
    responsePath.lineTo(0.0f, static_cast<float>(h));
    responsePath.closeSubPath();
    g.setOpacity(0.1f);
    g.fillPath(responsePath);

    g.setColour(juce::Colours::black.withAlpha(0.5f));
    g.setFont(12.0f);
    const auto range = juce::String(gainRangeDb, 1) + "dB";
    const juce::Rectangle<int> topLabel(6, static_cast<int>(e - 9.5), 45, 12);
    const juce::Rectangle<int> bottomLabel(6, static_cast<int>((h - 5) * 11 / 12 + 3.5), 45, 12);
    g.drawText(range, topLabel, juce::Justification::left, false);
    g.drawText("-" + range, bottomLabel, juce::Justification::left, false);
    g.drawText("0.0dB", 6, mid, 45, 12, juce::Justification::left, false);

    gridPath.clear();
    for (int k = 1; k <= 11; ++k) {
        const float y = static_cast<float>((k * (h - 5)) / 12) + 2.5f;
        gridPath.startNewSubPath(2.5f, y);
        gridPath.lineTo(static_cast<float>(w) - 2.5f, y);
    }
    for (const double f : gridFrequencies(minFrequency, maxFrequency)) {
        const auto x = static_cast<float>(std::log(f / minFrequency) / std::log(ratio) * (w - 5) + 2.5);
        gridPath.startNewSubPath(x, 2.5f);
        gridPath.lineTo(x, static_cast<float>(h) - 2.5f);
        const juce::String label = f == 100.0 ? " 100 Hz" : f == 1000.0 ? " 1 kHz" : f == 10000.0 ? " 10 kHz" : "";
        if (label.isNotEmpty())
            g.drawText(label, static_cast<int>(x), h - 14, 40, 12, juce::Justification::left, false);
    }
    // Cuts the range labels out of the grid; the saved state restores the clip region on return.
    juce::Graphics::ScopedSaveState state(g);
    g.excludeClipRegion(topLabel);
    g.excludeClipRegion(bottomLabel);
    g.strokePath(gridPath, juce::PathStrokeType(0.1f));
}

}  // namespace ui::editor
