#include "model/TremoloLfoValues.h"

#include "framework/values/ParameterValueText.h"
#include "model/ParameterAccess.h"
#include "model/ParameterText.h"

#include <string>

namespace model {

namespace {

// Positions in the "Tremolo" section.
constexpr int kLfo1Waveform = 1;
constexpr int kLfo1Speed = 2;
constexpr int kLfo1Depth = 3;
constexpr int kLfo1Width = 4;
constexpr int kLfo1Phase = 5;
constexpr int kLfo1HiCut = 6;
constexpr int kLfoMix = 7;
constexpr int kLfo2Offset = 7;  // LFO 2's fields follow at +7
constexpr int kHiCut = 18;

constexpr int kWaveformTab = 0;

}  // namespace

TremoloLfoValues::TremoloLfoValues(ProductStateList& states) : productStates(states) {}

float TremoloLfoValues::percentageToFraction(int raw) {
    return ((static_cast<float>(raw) * 99.8f) / 100.0f + 0.1f) / 100.0f;
}

juce::Array<const EffectSectionModel*> TremoloLfoValues::tremoloSections() const {
    juce::Array<const EffectSectionModel*> sections;
    const ParameterAccess access(productStates);
    bool hasWaveformTab = false;
    for (int tab = 0; tab < access.getSpecialTabCount(); ++tab)
        hasWaveformTab = hasWaveformTab || access.getSpecialTabKind(tab) == kWaveformTab;
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (!hasWaveformTab || slot == nullptr)
        return sections;
    for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s)
        if (const auto* section = slot->getCurrentEffectSection(s); section->name == "Tremolo")
            sections.add(section);
    return sections;
}

float TremoloLfoValues::readSection(const EffectSectionModel& section, int position, Reading reading) {
    const auto* entry = section.getEntry(position);
    if (entry == nullptr)
        return 0.0f;
    switch (reading) {
        case Reading::raw:
            return static_cast<float>(entry->value);
        case Reading::percentage:
            return percentageToFraction(entry->value);
        case Reading::frequency:
            break;
    }
    std::string text;
    if (entry->definition != nullptr)
        framework::values::formatParameterValueText(*entry->definition, entry->value, text);
    return parseFrequencyText(juce::String::fromUTF8(text.c_str()));
}

bool TremoloLfoValues::read(int position, Reading reading, float& value) const {
    const auto sections = tremoloSections();
    if (sections.isEmpty())
        return false;
    value = readSection(*sections.getLast(), position, reading);
    return true;
}

void TremoloLfoValues::readLfo(int lfo, int lfo1Position, int lfo2Position, Reading reading, float& value) const {
    if (tremoloSections().isEmpty())
        return;
    if (lfo != 1 && lfo != 2) {
        value = 0.0f;
        return;
    }
    read(lfo == 1 ? lfo1Position : lfo2Position, reading, value);
}

void TremoloLfoValues::getTremoloLfoSpeed(int lfo, float& hertz) const {
    readLfo(lfo, kLfo1Speed, kLfo1Speed + kLfo2Offset, Reading::frequency, hertz);
}

void TremoloLfoValues::getTremoloLfoHiCut(int lfo, float& hertz) const {
    readLfo(lfo, kLfo1HiCut, kLfo1HiCut + kLfo2Offset, Reading::frequency, hertz);
}

void TremoloLfoValues::getTremoloLfoDepth(int lfo, float& fraction) const {
    readLfo(lfo, kLfo1Depth, kLfo1Depth + kLfo2Offset, Reading::percentage, fraction);
}

void TremoloLfoValues::getTremoloLfoWidth(int lfo, float& fraction) const {
    readLfo(lfo, kLfo1Width, kLfo1Width + kLfo2Offset, Reading::percentage, fraction);
}

void TremoloLfoValues::getTremoloLfoPhase(int lfo, float& fraction) const {
    readLfo(lfo, kLfo1Phase, kLfo1Phase + kLfo2Offset, Reading::percentage, fraction);
}

void TremoloLfoValues::getTremoloLfoWaveform(int lfo, int& type) const {
    float value = static_cast<float>(type);
    readLfo(lfo, kLfo1Waveform, kLfo1Waveform + kLfo2Offset, Reading::raw, value);
    type = static_cast<int>(value);
}

void TremoloLfoValues::getTremoloLfoMix(float& percent) const {
    read(kLfoMix, Reading::frequency, percent);
}

void TremoloLfoValues::getTremoloHiCut(float& hertz) const {
    read(kHiCut, Reading::frequency, hertz);
}

void TremoloLfoValues::getTremoloLfoSettings(float* out, size_t count) const {
    if (out == nullptr)
        return;
    size_t offset = 0;
    for (const auto* section : tremoloSections()) {
        if (offset + kFloatsPerSection > count)
            return;
        for (int lfo = 0; lfo < 2; ++lfo) {
            const int shift = lfo * kLfo2Offset;
            out[offset++] = readSection(*section, kLfo1Speed + shift, Reading::frequency);
            out[offset++] = readSection(*section, kLfo1Width + shift, Reading::percentage);
            out[offset++] = readSection(*section, kLfo1Depth + shift, Reading::percentage);
            out[offset++] = readSection(*section, kLfo1Phase + shift, Reading::percentage);
            out[offset++] = readSection(*section, kLfo1HiCut + shift, Reading::frequency);
        }
    }
}

}  // namespace model
