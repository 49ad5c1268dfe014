#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace model {

// The gain curves the pedal reports for the gain-response view, kept in host
// order. Runs on the message thread only.
class GainCurveStore {
public:
    static constexpr size_t kWordCount = 36;
    static constexpr size_t kByteCount = kWordCount * 4;
    using GainCurve = std::array<int32_t, kWordCount>;

    // Decodes the 144 big-endian bytes and replaces curve `index`, or appends
    // it when index is the count; other indexes and other sizes are ignored.
    bool setGainCurve(const uint8_t* bytes, size_t size, int index);
    // Copies curve `index`; false (curve untouched) when there is none.
    bool getGainCurve(GainCurve& curve, int index) const;
    int getGainCurveCount() const { return gainCurves.size(); }

private:
    juce::Array<GainCurve> gainCurves;
};

}  // namespace model
