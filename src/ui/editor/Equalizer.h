#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

namespace ui::editor {

// One second-order section with normalised coefficients (a0 = 1).
struct FilterSection {
    double sampleRate = 48000.0;
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    std::array<double, 3> numerator{1.0, 0.0, 0.0};
    std::array<double, 3> denominator{1.0, 0.0, 0.0};

    void setCoefficients(double nb0, double nb1, double nb2, double na1, double na2);
    // Divides by a0.
    void setUnnormalised(double nb0, double nb1, double nb2, double na0, double na1, double na2);
    void makeHighPass(double frequency, double q);
    void makeLowPass(double frequency, double q);
    // The usual audio shelves and peak; gain is a linear factor.
    void makeLowShelf(double frequency, double q, double gain);
    void makeHighShelf(double frequency, double q, double gain);
    void makePeak(double frequency, double q, double gain);
    // |H| at the frequency, in double precision.
    double magnitudeAt(double frequency) const;
};

// Draws the magnitude response of a low-pass, a high-pass and one band over
// a logarithmic frequency axis with a decibel grid.
class Equalizer : public juce::Component {
public:
    enum BandType { flat = 0, highPass, lowPass, lowShelf, highShelf, peak };

    void paint(juce::Graphics& g) override;

    // Recomputes the three sections from the settings below.
    void updateSections();
    // Product of the sections' magnitudes (the band twice when it is a
    // second-order high- or low-pass taken twice).
    double responseAt(double frequency) const;
    // The frequencies of the vertical grid lines between the axis ends.
    static std::vector<double> gridFrequencies(double minimum, double maximum);
    // Q of a shelf from its slope number 0 to 3 and its gain in dB.
    static double shelfQ(int slope, double gainDb);

    juce::String title;
    std::array<FilterSection, 3> sections;
    float lowPassFrequency = 20000.0f;
    float highPassFrequency = 20.0f;
    float lowPassQ = 0.7071f;
    float highPassQ = 0.7071f;
    float bandFrequency = 1000.0f;
    float bandGain = 0.0f;  // dB
    float peakWidth = 9.1f;
    int shelfSlope = 3;
    int bandOrder = 1;
    int bandType = flat;
    juce::String effectName;
    float minFrequency = 20.0f;
    float maxFrequency = 20000.0f;
    float gainRangeDb = 24.0f;

private:
    juce::Path responsePath;
    juce::Path gridPath;
};

}  // namespace ui::editor
