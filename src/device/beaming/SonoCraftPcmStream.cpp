/*
 * Turns a run of bits into float samples, one stretch of sine per bit, and hands the end phase of
 * one bit to the next. The constructor sizes the buffer from the bit count and fills it with
 * zeros, so whatever render leaves unwritten is the silence at the end.
 */
#include "device/beaming/SonoCraftPcmStream.h"

#include <cmath>

namespace device {

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;

double wrapPhase(double phase) {
    while (phase >= kTwoPi)
        phase -= kTwoPi;
    return phase;
}
}  // namespace

SonoCraftPcmStream::SonoCraftPcmStream(int baud, double rate, size_t bitCount)
    : sampleRate(rate),
      samplesPerBit(getSamplesPerBit(baud, rate)),
      samples(bitCount * samplesPerBit + kTrailingSilence, 0.0f) {}

size_t SonoCraftPcmStream::getSamplesPerBit(int baud, double rate) {
    if (baud <= 0 || !(rate > 0.0))
        return 0;
    // Adding 0.5 before the cast rounds to the nearest whole sample: 44100 / 9600 is 4.59, which
    // gives 5.
    return static_cast<size_t>(rate / baud + 0.5);
}

bool SonoCraftPcmStream::render(const uint8_t* bits, size_t count) {
    size_t written = 0;
    if (samplesPerBit > 0) {
        const double oneFrequency = getOneFrequency(sampleRate);
        const double zeroFrequency = getZeroFrequency(sampleRate);
        double carriedPhase = 0.0;

        // A bit is written whole or not at all, so extra bits are dropped.
        for (size_t b = 0; b < count && written + samplesPerBit <= samples.size(); ++b) {
            const double frequency = bits[b] != 0 ? oneFrequency : zeroFrequency;
            double phase = 0.0;
            for (size_t i = 0; i < samplesPerBit; ++i) {
                phase = wrapPhase(static_cast<double>(i) / sampleRate * kTwoPi * frequency + carriedPhase);
                samples[written++] = static_cast<float>(std::sin(phase)) * kAmplitude;
            }
            // The next bit continues where this one would have gone on, so the
            // signal has no phase jumps at bit boundaries.
            carriedPhase = wrapPhase(phase + kTwoPi * frequency / sampleRate);
        }
    }
    return written < samples.size();
}

}  // namespace device
