#pragma once

#include "model/ProductStateList.h"

#include <cstddef>

namespace model {

// The values the waveform view draws, read from the "Tremolo" sections of the
// edited effect when it has a waveform tab. LFO 1 or 2; any other LFO reads
// as 0. Outputs are left alone when the effect has no waveform tab or no
// "Tremolo" section.
class TremoloLfoValues {
public:
    static constexpr size_t kFloatsPerSection = 10;

    explicit TremoloLfoValues(ProductStateList& productStates);

    void getTremoloLfoSpeed(int lfo, float& hertz) const;
    void getTremoloLfoHiCut(int lfo, float& hertz) const;
    void getTremoloLfoDepth(int lfo, float& fraction) const;
    void getTremoloLfoWidth(int lfo, float& fraction) const;
    void getTremoloLfoPhase(int lfo, float& fraction) const;
    void getTremoloLfoWaveform(int lfo, int& type) const;
    void getTremoloLfoMix(float& percent) const;
    void getTremoloHiCut(float& hertz) const;
    // Per "Tremolo" section, LFO 1 then LFO 2: speed, width, depth, phase, hi
    // cut. Only whole records that fit into the `count` floats are written.
    void getTremoloLfoSettings(float* out, size_t count) const;

    // A raw 0 to 100 as a fraction kept inside 0.001 to 0.999.
    static float percentageToFraction(int raw);

private:
    enum class Reading { raw, percentage, frequency };

    juce::Array<const EffectSectionModel*> tremoloSections() const;
    // The value at `position` of the last "Tremolo" section; false when there is none.
    bool read(int position, Reading reading, float& value) const;
    static float readSection(const EffectSectionModel& section, int position, Reading reading);
    void readLfo(int lfo, int lfo1Position, int lfo2Position, Reading reading, float& value) const;

    ProductStateList& productStates;
};

}  // namespace model
