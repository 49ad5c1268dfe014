#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace device {

// Renders a bit sequence as a phase-continuous FSK signal: a 1 bit is a sine
// at sampleRate / 7, a 0 bit one at 1.5 times that, amplitude 0.5, mono.
// The buffer carries a stretch of silence after the signal so the output
// settles before the player stops.
class SonoCraftPcmStream {
public:
    static constexpr size_t kTrailingSilence = 20000;
    static constexpr float kAmplitude = 0.5f;

    SonoCraftPcmStream(int baud, double sampleRate, size_t bitCount);

    static size_t getSamplesPerBit(int baud, double sampleRate);
    static double getOneFrequency(double sampleRate) { return sampleRate / 7.0; }
    static double getZeroFrequency(double sampleRate) { return 1.5 * getOneFrequency(sampleRate); }

    // True when the written samples are fewer than the buffer length (the
    // trailing silence is left). Writes never go past the buffer.
    bool render(const uint8_t* bits, size_t count);

    const float* getData() const { return samples.data(); }
    size_t getLength() const { return samples.size(); }

private:
    double sampleRate;
    size_t samplesPerBit;
    std::vector<float> samples;
};

}  // namespace device
