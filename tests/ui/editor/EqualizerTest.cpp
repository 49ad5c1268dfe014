/*
 * Checks the equalizer's filter maths against closed formulas and known gains, then its grid and
 * its drawing. The tests set the public fields of an Equalizer, call updateSections to turn them
 * into filter coefficients, and only then read a section or the whole response. Sections 0 and 1
 * hold the low- and high-pass, section 2 the band, and the response is the product of their
 * magnitudes.
 */
#include "ui/editor/EqualizerWindow.h"

#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui::editor {
namespace {

// Turns an amplitude ratio into decibels: 1 gives 0 dB, 1 / sqrt(2) about -3.01 dB.
double db(double r) {
    return 20.0 * std::log10(r);
}

// The bilinear Butterworth response: 1 / sqrt(1 + (tan(pi f / fs) / tan(pi fc / fs))^(+-4)).
double butterworthDb(double f, double corner, double rate, bool lowPass) {
    // The tangents account for the frequency warping of the bilinear transform. At f equal to the
    // corner the ratio is 1, so both filter kinds give 1 / sqrt(2).
    const double ratio = std::tan(juce::MathConstants<double>::pi * f / rate) /
                         std::tan(juce::MathConstants<double>::pi * corner / rate);
    // Above the corner the ratio exceeds 1: its fourth power grows and the low-pass falls, while
    // the power of -4 shrinks and the high-pass lets the signal through.
    return db(1.0 / std::sqrt(1.0 + std::pow(ratio, lowPass ? 4.0 : -4.0)));
}

TEST(EqualizerTest, SectionsMatchTheTextbookResponse) {
    FilterSection section;
    // A Q of 1 / sqrt(2) is what makes a second-order section a Butterworth filter, so the formula
    // above applies.
    for (const bool lowPass : {true, false}) {
        if (lowPass)
            section.makeLowPass(1000.0, 1.0 / std::sqrt(2.0));
        else
            section.makeHighPass(1000.0, 1.0 / std::sqrt(2.0));
        // magnitudeAt takes no sample rate; the expected values use 48000 Hz, so the section must
        // be designed for that rate to match.
        for (const double f : {50.0, 500.0, 1000.0, 2000.0, 12000.0})
            EXPECT_NEAR(db(section.magnitudeAt(f)), butterworthDb(f, 1000.0, 48000.0, lowPass), 0.01)
                << (lowPass ? "low-pass at " : "high-pass at ") << f;
    }
    section.makeLowPass(1000.0, 1.0 / std::sqrt(2.0));
    EXPECT_NEAR(db(section.magnitudeAt(1000.0)), -3.0103, 0.01);
}

TEST(EqualizerTest, BandTypes) {
    Equalizer eq;
    eq.lowPassFrequency = 20000.0f;
    eq.highPassFrequency = 20.0f;
    struct Case {
        int type;
        double frequency;
        double expectedDb;  // of the band alone
    };
    eq.bandGain = 6.0f;
    eq.bandFrequency = 1000.0f;
    eq.peakWidth = 8.1f;  // Q 2
    // The peak must fade to 0 dB far from its centre, and each shelf is probed once on its raised
    // side and once on its untouched side.
    const Case cases[] = {
        {Equalizer::flat, 1000.0, 0.0},    {Equalizer::peak, 1000.0, 6.0},      {Equalizer::peak, 20.0, 0.0},
        {Equalizer::lowShelf, 20.0, 6.0},  {Equalizer::lowShelf, 18000.0, 0.0}, {Equalizer::highShelf, 18000.0, 6.0},
        {Equalizer::highShelf, 30.0, 0.0},
    };
    for (const auto& c : cases) {
        eq.bandType = c.type;
        eq.updateSections();
        EXPECT_NEAR(db(eq.sections[2].magnitudeAt(c.frequency)), c.expectedDb, 0.1)
            << "type " << c.type << " at " << c.frequency;
    }
    // Flat: the response is the low- and high-pass alone, exactly, as the
    // band's numerator and denominator hold the same single-precision values.
    eq.bandType = Equalizer::flat;
    // Equal numerator and denominator cancel to a factor of exactly 1. A value that survives the
    // round trip through float unchanged was already in single precision.
    eq.updateSections();
    for (const auto& section : eq.sections)
        for (const double value : section.numerator)
            EXPECT_EQ(value, static_cast<double>(static_cast<float>(value)));
    for (const double f : {30.0, 1000.0, 15000.0})
        EXPECT_NEAR(eq.responseAt(f), eq.sections[0].magnitudeAt(f) * eq.sections[1].magnitudeAt(f), 1e-9);
    // A second-order band counts twice.
    eq.bandType = Equalizer::lowPass;
    // With order 2 the band's magnitude is squared, so a band at -6 dB would take off 12 dB.
    eq.bandOrder = 2;
    eq.updateSections();
    const double once = eq.sections[2].magnitudeAt(4000.0);
    EXPECT_NEAR(eq.responseAt(4000.0),
                eq.sections[0].magnitudeAt(4000.0) * eq.sections[1].magnitudeAt(4000.0) * once * once, 1e-9);
}

TEST(EqualizerTest, OutOfRangeSettingsStayFinite) {
    Equalizer eq;
    eq.lowPassFrequency = 96000.0f;  // above half the sample rate
    // A Q of zero would be a division by zero in the usual section formulas, yet the response must
    // stay finite.
    eq.highPassQ = 0.0f;
    eq.bandType = Equalizer::peak;
    eq.peakWidth = 20.0f;  // Q below zero
    eq.updateSections();
    for (const double f : {20.0, 1000.0, 20000.0})
        EXPECT_TRUE(std::isfinite(eq.responseAt(f))) << f;
    EXPECT_TRUE(std::isfinite(Equalizer::shelfQ(7, 6.0)));
}

TEST(EqualizerTest, GridLinesEveryDecadeStep) {
    // Both ends of the range are left out: the lines run from 30 to 90, 100 to 900 and 1000 to
    // 9000, then 10000, without 20 or 20000.
    const auto lines = Equalizer::gridFrequencies(20.0, 20000.0);
    std::vector<double> expected;
    for (double decade : {10.0, 100.0, 1000.0})
        for (int k = (decade == 10.0 ? 3 : 1); k <= 9; ++k)
            expected.push_back(k * decade);
    expected.push_back(10000.0);
    EXPECT_EQ(lines, expected);
    // A logarithmic axis cannot start at zero, and a reversed range holds no lines; both give an
    // empty list.
    EXPECT_TRUE(Equalizer::gridFrequencies(0.0, 100.0).empty());
    EXPECT_TRUE(Equalizer::gridFrequencies(100.0, 50.0).empty());
}

TEST(EqualizerTest, Screenshot) {
    juce::ScopedJuceInitialiser_GUI juce;
    auto header = std::make_unique<juce::Label>("header", "EQ");
    EqualizerWindow window(std::move(header));
    auto& eq = window.getEqualizer();
    eq.effectName = "Studio Delay";
    eq.highPassFrequency = 80.0f;
    eq.lowPassFrequency = 9000.0f;
    eq.bandType = Equalizer::peak;
    eq.bandFrequency = 1200.0f;
    eq.bandGain = 9.0f;
    eq.peakWidth = 8.6f;
    window.setSize(635, 330);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(window, juce::Colour(0xff16323f)), "editor-equalizer.png"));

    // The title "for Studio Delay" stands out from the light panel.
    const auto image = uitest::render(eq, juce::Colour(0xff16323f));
    // Starts at full brightness and keeps the darkest pixel of a strip 100 wide and 20 high around
    // the middle, where dark title text must show.
    float darkest = 1.0f;
    for (int y = 5; y < 25; ++y)
        for (int x = eq.getWidth() / 2 - 50; x < eq.getWidth() / 2 + 50; ++x)
            darkest = juce::jmin(darkest, image.getPixelAt(x, y).getBrightness());
    EXPECT_LT(darkest, 0.4f);
}

}  // namespace
}  // namespace ui::editor
