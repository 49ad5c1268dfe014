/*
 * Writes and reads one fixed WAV layout: a RIFF header, a 16-byte format chunk and one data chunk
 * directly after it. The writer and the reader share the constants below and go through the fields
 * in the same order, so a change to the layout has to be made in both functions. Both report
 * failure by returning false.
 */
#include "support/beaming/WavFile.h"

namespace support::beaming {

namespace {
constexpr int kFloatFormat = 3;
constexpr int kBytesPerSample = 4;
constexpr int kFormatChunkSize = 16;
}  // namespace

bool writeWavFile(const juce::File& file, const float* samples, size_t count, double sampleRate) {
    const auto dataBytes = static_cast<int>(count * kBytesPerSample);
    const auto rate = static_cast<int>(sampleRate);

    // FileOutputStream appends to an existing file, so the old one has to go first; otherwise the
    // new header would land behind the old data.
    file.deleteFile();
    juce::FileOutputStream out(file);
    if (!out.openedOk())
        return false;

    // The RIFF size counts what follows its own field: for two samples dataBytes is 8 and the size
    // is 4 + 8 + 16 + 8 + 8 = 44. The chain stops at the first write that fails.
    bool ok = out.write("RIFF", 4) && out.writeInt(4 + 8 + kFormatChunkSize + 8 + dataBytes) && out.write("WAVE", 4) &&
              out.write("fmt ", 4) && out.writeInt(kFormatChunkSize) && out.writeShort(kFloatFormat) &&
              out.writeShort(1) && out.writeInt(rate) && out.writeInt(rate * kBytesPerSample) &&
              out.writeShort(kBytesPerSample) && out.writeShort(kBytesPerSample * 8) && out.write("data", 4) &&
              out.writeInt(dataBytes);
    for (size_t i = 0; i < count && ok; ++i)
        ok = out.writeFloat(samples[i]);
    out.flush();
    return ok && !out.getStatus().failed();
}

bool readWavFile(const juce::File& file, std::vector<float>& samples, double& sampleRate) {
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return false;

    char tag[4];
    auto readTag = [&in, &tag](const char* expected) {
        return in.read(tag, 4) == 4 && std::memcmp(tag, expected, 4) == 0;
    };

    if (!readTag("RIFF"))
        return false;
    in.readInt();
    if (!readTag("WAVE") || !readTag("fmt ") || in.readInt() != kFormatChunkSize || in.readShort() != kFloatFormat ||
        in.readShort() != 1)
        return false;
    const int rate = in.readInt();
    in.readInt();
    if (in.readShort() != kBytesPerSample || in.readShort() != kBytesPerSample * 8 || !readTag("data"))
        return false;

    const int dataBytes = in.readInt();
    if (dataBytes < 0 || dataBytes % kBytesPerSample != 0 || dataBytes > in.getNumBytesRemaining())
        return false;

    // The caller's samples and rate are touched only from here on, so a refused file leaves both
    // as they were.
    samples.clear();
    for (int i = 0; i < dataBytes / kBytesPerSample; ++i)
        samples.push_back(in.readFloat());
    sampleRate = rate;
    return true;
}

}  // namespace support::beaming
