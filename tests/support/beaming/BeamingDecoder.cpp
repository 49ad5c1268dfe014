/*
 * Recovers a preset from an audio signal that sends bits as two tones, and checks it on the way.
 * decode() turns samples into bits, finds the synchronisation pattern and reads the framed bytes
 * after it; decodeByteStream() then splits these into records, verifies numbering, lengths and
 * CRCs, and joins the blocks' contents. The second stage needs no audio and can be called on its
 * own. The first check that fails ends the decoding with an error text in the result.
 */
#include "support/beaming/BeamingDecoder.h"

#include "device/beaming/Crc16Modbus.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"

#include <algorithm>
#include <cmath>

namespace support::beaming {

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr int kBaud = 2400;
constexpr size_t kGapBits = 10;
constexpr uint8_t kEscape = 0x1B;

// Takes the beam as filled so far, so a failure in the middle of the signal still shows the bytes
// read before it.
DecodedBeam failure(DecodedBeam beam, std::string error) {
    beam.ok = false;
    beam.error = std::move(error);
    return beam;
}

uint16_t readCrc(const std::vector<uint8_t>& record) {
    // High byte first, in the record's last two bytes; the record must have at least two, which
    // hasValidCrc() checks beforehand.
    return static_cast<uint16_t>((record[record.size() - 2] << 8) | record[record.size() - 1]);
}

bool hasValidCrc(const std::vector<uint8_t>& record) {
    return record.size() >= 2 && device::crc16Modbus(record.data(), record.size() - 2) == readCrc(record);
}

// Splits the escaped stream into its records (0x1B 0x00 ... 0x1B 0x01) and
// undoes the doubling of 0x1B inside them.
bool splitRecords(const std::vector<uint8_t>& stream, std::vector<std::vector<uint8_t>>& records, std::string& error) {
    size_t i = 0;
    while (i < stream.size()) {
        // Records must follow each other directly: a stray byte between two of them is an error.
        if (i + 1 >= stream.size() || stream[i] != kEscape || stream[i + 1] != 0x00) {
            error = "expected a record start at byte " + std::to_string(i);
            return false;
        }
        i += 2;
        std::vector<uint8_t> record;
        for (;;) {
            if (i >= stream.size()) {
                error = "record not closed";
                return false;
            }
            if (stream[i] != kEscape) {
                record.push_back(stream[i++]);
                continue;
            }
            if (i + 1 >= stream.size()) {
                error = "escape at end of stream";
                return false;
            }
            // An escape has a meaning only with the byte after it, so both are consumed together.
            // 1B 00 41 1B 1B 1B 01 gives the record 41 1B.
            const uint8_t next = stream[i + 1];
            i += 2;
            if (next == kEscape)
                record.push_back(kEscape);
            else if (next == 0x01)
                break;
            else {
                error = "unknown escape pair";
                return false;
            }
        }
        records.push_back(std::move(record));
    }
    // An empty stream also ends here, with no records; the caller reports that as a missing
    // header.
    return true;
}
}  // namespace

// At 44100 Hz a bit is 18 samples (18.375 rounded), the pattern has 18 * 4 + 1 = 73 bits, and the
// tones are 6300 Hz for one and 9450 Hz for zero. The pattern length uses the truncated quotient,
// not the rounded one: at 88200 Hz a bit is 37 samples but the pattern has 36 * 4 + 1 = 145 bits.
// makeTone() reads the rate and the bit length, so both must be set before the tables.
BeamingDecoder::BeamingDecoder(double rate)
    : sampleRate(rate),
      samplesPerBit(static_cast<size_t>(rate / kBaud + 0.5)),
      syncBits(static_cast<size_t>(static_cast<int>(rate) / kBaud) * 4 + 1),
      one(makeTone(rate / 7.0)),
      zero(makeTone(1.5 * rate / 7.0)) {}

BeamingDecoder::ToneTable BeamingDecoder::makeTone(double frequency) const {
    ToneTable tone;
    for (size_t n = 0; n < samplesPerBit; ++n) {
        const double phase = kTwoPi * frequency * static_cast<double>(n) / sampleRate;
        tone.cosine.push_back(std::cos(phase));
        tone.sine.push_back(std::sin(phase));
    }
    return tone;
}

// Correlating with both cosine and sine makes the result independent of the phase in which the
// tone enters the bit.
double BeamingDecoder::energy(const ToneTable& tone, const float* samples) const {
    double inPhase = 0.0;
    double quadrature = 0.0;
    for (size_t n = 0; n < samplesPerBit; ++n) {
        inPhase += samples[n] * tone.cosine[n];
        quadrature += samples[n] * tone.sine[n];
    }
    return inPhase * inPhase + quadrature * quadrature;
}

std::vector<uint8_t> BeamingDecoder::demodulate(const float* samples, size_t count, size_t offset,
                                                double& score) const {
    std::vector<uint8_t> bits;
    score = 0.0;
    // Samples at the end that do not fill a whole bit are left out.
    for (size_t start = offset; start + samplesPerBit <= count; start += samplesPerBit) {
        const double eOne = energy(one, samples + start);
        const double eZero = energy(zero, samples + start);
        bits.push_back(eOne > eZero ? 1 : 0);
        // Adds how clearly the bit was decided, from 0 to nearly 1: energies 9 and 1 add 0.8. The
        // tiny term keeps silence from dividing 0 by 0.
        score += std::abs(eOne - eZero) / (eOne + eZero + 1e-12);
    }
    return bits;
}

// Looks for alternating bits that begin and end with 1, followed by ten zeros. The zeros fix the
// place: two bits earlier in a longer alternation, a 1 would fall into the gap.
bool BeamingDecoder::findDataStart(const std::vector<uint8_t>& bits, size_t& dataStart) const {
    const size_t patternLength = syncBits + kGapBits;
    for (size_t k = 1; k + patternLength <= bits.size(); ++k) {
        // The pattern must come after a 0 bit, which is why the search starts at index 1.
        if (bits[k - 1] != 0)
            continue;
        bool matches = true;
        for (size_t i = 0; i < patternLength && matches; ++i) {
            const uint8_t expected = i < syncBits ? static_cast<uint8_t>(i % 2 == 0 ? 1 : 0) : 0;
            matches = bits[k + i] == expected;
        }
        if (matches) {
            dataStart = k + patternLength;
            return true;
        }
    }
    return false;
}

DecodedBeam BeamingDecoder::decode(const float* samples, size_t count) const {
    DecodedBeam beam;
    // Happens below 1200 Hz, where the bit length rounds to 0 samples.
    if (samplesPerBit == 0)
        return failure(beam, "sample rate too low");

    // Bit alignment: the offset whose bit decisions are clearest.
    std::vector<uint8_t> bits;
    // Below any real score, so even a silent signal's first offset is taken; among equal scores
    // the earliest offset stays.
    double bestScore = -1.0;
    for (size_t offset = 0; offset < samplesPerBit; ++offset) {
        double score = 0.0;
        auto candidate = demodulate(samples, count, offset, score);
        if (score > bestScore) {
            bestScore = score;
            bits = std::move(candidate);
        }
    }

    size_t position = 0;
    if (!findDataStart(bits, position))
        return failure(beam, "no synchronisation pattern");

    // Frames until the first missing start bit (the tail).
    while (position + 10 <= bits.size() && bits[position] == 1) {
        // A frame is a start bit 1, eight data bits with the highest first, and a stop bit 0: 1
        // 01000001 0 is the byte 0x41.
        uint8_t byte = 0;
        for (size_t i = 1; i <= 8; ++i)
            byte = static_cast<uint8_t>((byte << 1) | bits[position + i]);
        if (bits[position + 9] != 0)
            return failure(beam, "stop bit missing after byte " + std::to_string(beam.byteStream.size()));
        beam.byteStream.push_back(byte);
        position += 10;
    }

    auto framed = decodeByteStream(beam.byteStream);
    // The second stage fills a fresh result, so the raw bytes are put back in, whether it
    // succeeded or not.
    framed.byteStream = std::move(beam.byteStream);
    return framed;
}

DecodedBeam BeamingDecoder::decodeByteStream(const std::vector<uint8_t>& byteStream) {
    DecodedBeam beam;
    std::vector<std::vector<uint8_t>> records;
    std::string error;
    if (!splitRecords(byteStream, records, error))
        return failure(beam, error);
    if (records.empty())
        return failure(beam, "no header record");

    const auto& header = records.front();
    // Six bytes: 0x00, the number of blocks, the CRC over the block CRCs, and the header's own
    // CRC.
    if (header.size() != 6 || header[0] != 0x00 || !hasValidCrc(header))
        return failure(beam, "bad header record");
    const size_t blockCount = header[1];
    if (records.size() != blockCount + 1)
        return failure(beam, "block count does not match the records");

    std::vector<uint8_t> blockCrcs;
    std::vector<uint8_t> input;
    for (size_t j = 1; j <= blockCount; ++j) {
        const auto& block = records[j];
        if (block.size() < 5 || block[0] != j || block[1] != blockCount)
            return failure(beam, "bad numbering of block " + std::to_string(j));
        // A full block is 2 bytes of numbering, 64 of content and 2 of CRC; only the last may be
        // shorter, down to one content byte. 150 bytes of content travel as records of 68, 68 and
        // 26.
        if (block.size() > 68 || (j < blockCount && block.size() != 68))
            return failure(beam, "bad length of block " + std::to_string(j));
        if (!hasValidCrc(block))
            return failure(beam, "CRC mismatch in block " + std::to_string(j));
        // Collected in block order and as sent, high byte first, because the header's CRC runs
        // over exactly these bytes: six for three blocks.
        blockCrcs.push_back(block[block.size() - 2]);
        blockCrcs.push_back(block[block.size() - 1]);
        input.insert(input.end(), block.begin() + 2, block.end() - 2);
    }
    const uint16_t overall = static_cast<uint16_t>((header[2] << 8) | header[3]);
    if (device::crc16Modbus(blockCrcs.data(), blockCrcs.size()) != overall)
        return failure(beam, "CRC of the block CRCs does not match");

    // The length is tested first, as the tests after it and the fields below read the first six
    // bytes.
    if (input.size() < 6 ||
        !std::equal(device::kManufacturerId.begin(), device::kManufacturerId.end(), input.begin()) ||
        input[5] != device::sysexCommand::kPresetData)
        return failure(beam, "bad target header");

    beam.systemID = input[3];
    beam.modelID = input[4];
    beam.presetBytes.assign(input.begin() + 6, input.end());
    beam.ok = true;
    return beam;
}

}  // namespace support::beaming
