/*
 * Checks the conversion of bits into audio samples: one of two sine tones per bit, followed by
 * 20000 samples of silence. Both tones are fixed fractions of the sample rate, so their
 * frequencies change with it. The rendered samples are compared with a reference that carries a
 * single phase through all bits, since a restart at a bit boundary would be an audible and
 * measurable jump.
 */
#include "device/beaming/SonoCraftPcmStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace device {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// A one has a period of 7 samples and a zero has 1.5 times that frequency: 44100 / 7 = 6300 and
// 9450. The samples per bit are rounded down, as 44100 / 2400 = 18.375 gives 18.
struct RateCase {
    double sampleRate;
    size_t samplesPerBit;
    double oneHz;
    double zeroHz;
};

TEST(SonoCraftPcmStreamTest, SamplesPerBitAndToneFrequencies) {
    const RateCase cases[] = {
        {48000.0, 20, 6857.14, 10285.71},
        {44100.0, 18, 6300.0, 9450.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SonoCraftPcmStream::getSamplesPerBit(2400, c.sampleRate), c.samplesPerBit);
        EXPECT_NEAR(SonoCraftPcmStream::getOneFrequency(c.sampleRate), c.oneHz, 0.01);
        EXPECT_NEAR(SonoCraftPcmStream::getZeroFrequency(c.sampleRate), c.zeroHz, 0.01);
    }
}

// Samples of a phase-continuous FSK signal, accumulated sample by sample: a
// phase jump or a wrong tone at a bit boundary shows up as a mismatch.
std::vector<float> referenceSignal(const std::vector<uint8_t>& bits, double rate, size_t samplesPerBit) {
    std::vector<float> out;
    double phase = 0.0;
    for (const uint8_t bit : bits) {
        // A bit doesn't hold whole cycles: a one at 18 samples per bit covers 18 / 7, about 2.57.
        // The next bit therefore has to start in mid-cycle.
        const double frequency = bit != 0 ? rate / 7.0 : 1.5 * rate / 7.0;
        for (size_t i = 0; i < samplesPerBit; ++i) {
            // The sample is taken before the phase advances, so the signal starts at sin(0) = 0.
            out.push_back(static_cast<float>(0.5 * std::sin(phase)));
            phase = std::fmod(phase + kTwoPi * frequency / rate, kTwoPi);
        }
    }
    return out;
}

TEST(SonoCraftPcmStreamTest, PhaseContinuousTonesThenSilence) {
    const std::vector<uint8_t> bits{0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0};
    for (const double rate : {48000.0, 44100.0}) {
        SonoCraftPcmStream stream(2400, rate, bits.size());
        ASSERT_TRUE(stream.render(bits.data(), bits.size()));
        const size_t perBit = SonoCraftPcmStream::getSamplesPerBit(2400, rate);
        ASSERT_EQ(stream.getLength(), bits.size() * perBit + 20000);

        const auto reference = referenceSignal(bits, rate, perBit);
        for (size_t n = 0; n < reference.size(); ++n)
            ASSERT_NEAR(stream.getData()[n], reference[n], 1e-5) << "rate " << rate << ", sample " << n;
        for (size_t n = reference.size(); n < stream.getLength(); ++n)
            ASSERT_EQ(stream.getData()[n], 0.0f) << n;
    }
}

TEST(SonoCraftPcmStreamTest, NoSampleAboveHalfScale) {
    std::vector<uint8_t> bits;
    for (int i = 0; i < 2000; ++i)
        bits.push_back(static_cast<uint8_t>((i * 7 / 3) % 2));
    SonoCraftPcmStream stream(2400, 44100.0, bits.size());
    ASSERT_TRUE(stream.render(bits.data(), bits.size()));
    float peak = 0.0f;
    for (size_t n = 0; n < stream.getLength(); ++n)
        peak = std::max(peak, std::abs(stream.getData()[n]));
    EXPECT_LE(peak, 0.5f);
    // The lower bound keeps a silent or much too quiet signal from passing the check above.
    EXPECT_GT(peak, 0.45f);
}

TEST(SonoCraftPcmStreamTest, MoreBitsThanSizedStopAtTheBufferEnd) {
    const std::vector<uint8_t> bits(1100, 1);  // 1100 x 20 samples > 100 x 20 + 20000
    SonoCraftPcmStream stream(2400, 48000.0, 100);
    EXPECT_FALSE(stream.render(bits.data(), bits.size()));
    EXPECT_EQ(stream.getLength(), 100u * 20u + 20000u);
}

}  // namespace
}  // namespace device
