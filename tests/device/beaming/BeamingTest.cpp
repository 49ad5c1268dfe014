/*
 * Tests the player that turns preset bytes into an audio signal, mostly by decoding the sound back
 * into bytes. A test starts the player, pulls buffers through the audio callback until it falls
 * idle, and passes the collected samples to the decoder. Other tests compare the output sample by
 * sample with a signal built directly from the byte, bit and PCM stages, or send that signal
 * through a WAV file. Random data and noise come from fixed seeds, so each run uses the same
 * input.
 */
#include "device/beaming/Beaming.h"

#include "device/beaming/SonoCraftBitStream.h"
#include "device/beaming/SonoCraftByteStream.h"
#include "support/beaming/BeamingDecoder.h"
#include "support/beaming/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace device {
namespace {

using support::beaming::BeamingDecoder;

constexpr int kBufferSize = 512;

// The same length and seed give the same bytes again, so a test can rebuild a preset for
// comparison instead of keeping it.
std::vector<uint8_t> presetOf(size_t length, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(length);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(random() & 0xFF);
    if (length > 3)
        bytes[3] = 0x1B;  // always something to escape
    return bytes;
}

// The signal the player should send, built stage by stage outside the player.
std::vector<float> expectedSignal(const std::vector<uint8_t>& preset, uint8_t systemID, uint8_t modelID, double rate) {
    // The order of the stages is fixed, because the bit stream is sized from the byte count and
    // the PCM stream from the bit count.
    const SonoCraftByteStream bytes(preset, systemID, modelID);
    SonoCraftBitStream bits(static_cast<int>(rate), bytes.getLength());
    EXPECT_TRUE(bits.render(bytes.getData(), bytes.getLength()));
    SonoCraftPcmStream pcm(SonoCraftBitStream::kBaud, rate, bits.getLength());
    EXPECT_TRUE(pcm.render(bits.getData(), bits.getLength()));
    // Copies the samples out, as the stream that holds them ends with this function.
    return {pcm.getData(), pcm.getData() + pcm.getLength()};
}

// Drives the player like an audio device with two output channels and a
// missing third one; returns channel 0 and checks channel 1 equals it.
std::vector<float> playUntilIdle(Beaming& player, size_t extraBuffers) {
    std::vector<float> played;
    std::vector<float> left(kBufferSize), right(kBufferSize);
    float* outputs[] = {left.data(), right.data(), nullptr};
    const juce::AudioIODeviceCallbackContext context;
    size_t idleBuffers = 0;
    while (idleBuffers <= extraBuffers) {
        // The state is read before the callback, so a buffer that finishes the signal still counts
        // as playing. The loop then adds extraBuffers + 1 idle buffers: one for 0, three for 2.
        if (!player.isPlaying())
            ++idleBuffers;
        // 9.0 is a filler that no valid output contains, so a sample the callback fails to write
        // stands out.
        std::fill(left.begin(), left.end(), 9.0f);
        std::fill(right.begin(), right.end(), 9.0f);
        player.audioDeviceIOCallbackWithContext(nullptr, 0, outputs, 3, kBufferSize, context);
        EXPECT_EQ(left, right);
        played.insert(played.end(), left.begin(), left.end());
    }
    return played;
}

// Adds Gaussian noise for a given signal-to-noise ratio, taking the signal as a sine of amplitude
// 0.5 with power 0.125. At 20 dB the noise power is 0.125 / 100 = 0.00125, a standard deviation of
// about 0.035.
std::vector<float> withNoise(std::vector<float> samples, double snrDb, uint32_t seed) {
    const double signalPower = 0.5 * 0.5 / 2.0;
    std::normal_distribution<double> noise(0.0, std::sqrt(signalPower / std::pow(10.0, snrDb / 10.0)));
    std::mt19937 random(seed);
    for (auto& s : samples)
        s = static_cast<float>(s + noise(random));
    return samples;
}

struct RoundTripCase {
    double sampleRate;
    size_t presetLength;
    size_t leadingSilence;  // samples before the signal, so the decoder has to find the bit grid
};

class BeamingRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(BeamingRoundTrip, DecodesToTheInputBytesCleanAndAt20dBSnr) {
    const auto& c = GetParam();
    const auto preset = presetOf(c.presetLength, static_cast<uint32_t>(c.presetLength));
    Beaming player(c.sampleRate);
    ASSERT_TRUE(startBeaming(player, preset, 0x00, 0x6C));

    auto signal = playUntilIdle(player, 0);
    // Shifts the signal by a number of samples unrelated to the buffer size, as in a recording
    // that began before the sound.
    signal.insert(signal.begin(), c.leadingSilence, 0.0f);

    const BeamingDecoder decoder(c.sampleRate);
    const auto clean = decoder.decode(signal.data(), signal.size());
    ASSERT_TRUE(clean.ok) << clean.error;
    EXPECT_EQ(clean.presetBytes, preset);
    EXPECT_EQ(clean.systemID, 0x00);
    EXPECT_EQ(clean.modelID, 0x6C);

    // The noise covers the leading silence too, so the start has to be found in noise rather than
    // after exact zeros.
    const auto noisy = withNoise(signal, 20.0, 7);
    const auto heard = decoder.decode(noisy.data(), noisy.size());
    ASSERT_TRUE(heard.ok) << heard.error;
    EXPECT_EQ(heard.presetBytes, preset);
}

INSTANTIATE_TEST_SUITE_P(Rates, BeamingRoundTrip,
                         ::testing::Values(RoundTripCase{48000.0, 58, 0}, RoundTripCase{48000.0, 59, 777},
                                           RoundTripCase{44100.0, 200, 0}, RoundTripCase{44100.0, 59, 1301},
                                           RoundTripCase{96000.0, 120, 45}));

TEST(BeamingTest, CallbackPlaysTheSamplesThenZerosOnEveryChannel) {
    const auto preset = presetOf(90, 3);
    Beaming player(48000.0);
    EXPECT_FALSE(player.isPlaying());
    ASSERT_TRUE(startBeaming(player, preset, 0x01, 0x02));
    EXPECT_TRUE(player.isPlaying());

    const auto expected = expectedSignal(preset, 0x01, 0x02, 48000.0);
    const auto played = playUntilIdle(player, 2);
    // Must stop the test on failure: std::equal reads expected.size() samples from played and
    // would run past its end if that were shorter.
    ASSERT_GT(played.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), played.begin()));
    for (size_t n = expected.size(); n < played.size(); ++n)
        ASSERT_EQ(played[n], 0.0f) << n;
    // the last two buffers came after the signal had ended
    EXPECT_FALSE(player.isPlaying());
}

TEST(BeamingTest, IdlePlayerWritesSilence) {
    Beaming player(44100.0);
    // Starts at 1.0 so that a callback which writes nothing fails the check.
    std::vector<float> out(64, 1.0f);
    float* outputs[] = {out.data()};
    player.audioDeviceIOCallbackWithContext(nullptr, 0, outputs, 1, 64, {});
    EXPECT_EQ(out, std::vector<float>(64, 0.0f));
}

TEST(BeamingTest, RefusesEmptyDataOversizedDataAndASecondStartWhilePlaying) {
    Beaming player(48000.0);
    EXPECT_FALSE(startBeaming(player, {}, 0x00, 0x6C));
    EXPECT_FALSE(player.isPlaying());

    // The limit concerns the length, as the content is a plain repeated byte. A refusal must also
    // leave the player idle, or the valid start below would fail.
    EXPECT_FALSE(startBeaming(player, std::vector<uint8_t>(16315, 0x11), 0x00, 0x6C));
    EXPECT_FALSE(player.isPlaying());

    ASSERT_TRUE(startBeaming(player, presetOf(20, 1), 0x00, 0x6C));
    // The two presets differ in their seed, so decoding the output tells which of them was really
    // played.
    EXPECT_FALSE(startBeaming(player, presetOf(20, 2), 0x00, 0x6C));

    // The refused second start left the first signal playing.
    const auto played = playUntilIdle(player, 0);
    const auto decoded = BeamingDecoder(48000.0).decode(played.data(), played.size());
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.presetBytes, presetOf(20, 1));

    // Once idle the player takes the next preset.
    EXPECT_TRUE(startBeaming(player, presetOf(20, 2), 0x00, 0x6C));
}

TEST(BeamingTest, SignalSurvivesAWavFile) {
    const auto preset = presetOf(64, 9);
    const auto signal = expectedSignal(preset, 0x00, 0x6C, 44100.0);
    // SONOCRAFT_BEAMING_WAV_DIR keeps a copy for listening to or viewing in an audio editor.
    const auto keepDir = juce::SystemStats::getEnvironmentVariable("SONOCRAFT_BEAMING_WAV_DIR", {});
    // With the variable unset or empty no copy is written, and the test goes on with its temporary
    // file.
    if (keepDir.isNotEmpty()) {
        EXPECT_TRUE(support::beaming::writeWavFile(juce::File(keepDir).getChildFile("beaming-44100.wav"), signal.data(),
                                                   signal.size(), 44100.0));
    }

    const auto file = juce::File::createTempFile(".wav");
    ASSERT_TRUE(support::beaming::writeWavFile(file, signal.data(), signal.size(), 44100.0));

    std::vector<float> read;
    double rate = 0.0;
    ASSERT_TRUE(support::beaming::readWavFile(file, read, rate));
    // Deleted before the comparisons, so a mismatch in them leaves no file behind.
    file.deleteFile();
    EXPECT_EQ(rate, 44100.0);
    // Exact equality: the file has to return each float sample unchanged, without rounding to
    // integers on the way.
    EXPECT_EQ(read, signal);

    // The decoder is set up with the rate read from the file, so the header takes part in the
    // round trip as well as the samples.
    const auto decoded = BeamingDecoder(rate).decode(read.data(), read.size());
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.presetBytes, preset);
}

}  // namespace
}  // namespace device
