#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace support::beaming {

// What a listening pedal makes of a beaming signal.
struct DecodedBeam {
    bool ok = false;
    std::string error;
    std::vector<uint8_t> byteStream;  // the demodulated bytes, still escaped
    uint8_t systemID = 0;
    uint8_t modelID = 0;
    std::vector<uint8_t> presetBytes;
};

// An independent receiver for the beaming signal: per-bit correlation at the
// two tones, bit alignment and synchronisation search, 10-bit frames, then
// unescaping and every CRC check of the records.
class BeamingDecoder {
public:
    explicit BeamingDecoder(double sampleRate);

    DecodedBeam decode(const float* samples, size_t count) const;

    // The framing half alone: records, unescaping, block numbers and CRCs.
    static DecodedBeam decodeByteStream(const std::vector<uint8_t>& byteStream);

private:
    struct ToneTable {
        std::vector<double> cosine;
        std::vector<double> sine;
    };

    ToneTable makeTone(double frequency) const;
    double energy(const ToneTable& tone, const float* samples) const;
    std::vector<uint8_t> demodulate(const float* samples, size_t count, size_t offset, double& score) const;
    bool findDataStart(const std::vector<uint8_t>& bits, size_t& dataStart) const;

    double sampleRate;
    size_t samplesPerBit;
    size_t syncBits;
    ToneTable one;
    ToneTable zero;
};

}  // namespace support::beaming
