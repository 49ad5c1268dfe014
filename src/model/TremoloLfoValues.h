#pragma once

#include "model/ProductStateList.h"

#include <cstddef>

namespace model {

// The values the waveform view draws, read by parameter name from the
// "Tremolo" sections of the edited effect when it has a waveform tab. LFO 1
// or 2; any other LFO reads as 0. Outputs are left alone when the effect has
// no waveform tab, no "Tremolo" section, or no parameter for the value.
//
// The tremolo has one speed and one smoothing: LFO 2 runs at the speed times
// its speed ratio and has no symmetry of its own (0.5).
class TremoloLfoValues {
public:
    static constexpr size_t kFloatsPerSection = 10;

    // The shapes the waveform view knows, in its own numbering.
    enum Shape { sine = 0, sharkfin = 1, triangle = 3, square = 5, rampUp = 6, rampDown = 7 };

    explicit TremoloLfoValues(ProductStateList& productStates);

    void getTremoloLfoSpeed(int lfo, float& hertz) const;
    // The smoothing as the corner frequency of the view's low-pass filter.
    void getTremoloLfoHiCut(int lfo, float& hertz) const;
    void getTremoloLfoDepth(int lfo, float& fraction) const;
    void getTremoloLfoWidth(int lfo, float& fraction) const;
    void getTremoloLfoPhase(int lfo, float& fraction) const;
    // The waveform as a Shape; left alone for a waveform the view cannot draw.
    void getTremoloLfoWaveform(int lfo, int& type) const;
    // 0 while LFO 2 is off, else 50: both LFOs shape the result equally.
    void getTremoloLfoMix(float& percent) const;
    // Per "Tremolo" section, LFO 1 then LFO 2: speed, width, depth, phase, hi
    // cut. Only whole records that fit into the `count` floats are written.
    void getTremoloLfoSettings(float* out, size_t count) const;

    // A raw 0 to 100 as a fraction kept inside 0.001 to 0.999.
    static float percentageToFraction(float raw);

private:
    struct Record {
        bool hasSpeed = false, hasWidth = false, hasDepth = false, hasPhase = false, hasHiCut = false;
        float speed = 0.0f, width = 0.5f, depth = 0.0f, phase = 0.0f, hiCut = 0.0f;
    };

    juce::Array<const EffectSectionModel*> tremoloSections() const;
    // LFO 1 or 2 of the section.
    static Record readRecord(const EffectSectionModel& section, int lfo);
    // The record of the last "Tremolo" section; false when there is none or the LFO is not 1 or 2.
    bool lastRecord(int lfo, Record& record) const;
    // Leaves the output alone without a "Tremolo" section or the value's parameter; 0 for an LFO other than 1 or 2.
    void readLfo(int lfo, float& value, bool Record::*present, float Record::*field) const;

    ProductStateList& productStates;
};

}  // namespace model
