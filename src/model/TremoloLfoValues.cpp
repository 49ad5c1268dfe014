/*
 * Turns the parameters of the edited effect's "Tremolo" sections into numbers for drawing two LFO
 * curves. Every public getter starts from tremoloSections(), which reads the current slot afresh,
 * so nothing is cached between calls. Speed, hi cut, depth, width and phase go through
 * readRecord(), where a presence flag accompanies each value; waveform and mix look up their
 * parameter directly. The single-value getters use the last section, while getTremoloLfoSettings()
 * walks through all of them.
 */
#include "model/TremoloLfoValues.h"

#include "framework/values/ParameterValueText.h"
#include "model/ParameterAccess.h"
#include "model/ParameterText.h"

#include <cmath>
#include <string>

namespace model {

namespace {

constexpr int kWaveformTab = 0;

struct LfoNames {
    const char* waveform;
    const char* depth;
    const char* phase;
};
// Indexed by LFO number minus one. The first LFO's depth is plain "Depth", without the prefix the
// second one has.
const LfoNames kLfoNames[2] = {{"LFO 1 Waveform", "Depth", "LFO 1 Phase"},
                               {"LFO 2 Waveform", "LFO 2 Depth", "LFO 2 Phase"}};
constexpr const char* kSpeed = "Speed";
constexpr const char* kSpeedRatio = "LFO 2 Speed Ratio";
constexpr const char* kSymmetry = "LFO 1 Symmetry";
constexpr const char* kSmoothing = "Smoothing";
constexpr const char* kLfo2Enable = "LFO 2 Enable";

// With no smoothing the filter's corner lies this many times above the LFO's
// speed, so it leaves the shape alone; full smoothing brings it down to the speed.
constexpr double kUnsmoothedCornerRatio = 100.0;

const ParameterValue* findParameter(const EffectSectionModel& section, const char* name) {
    // The first null entry ends the walk, and the first entry with a matching name wins. Entries
    // without a definition or name are skipped, as building a std::string from null is undefined.
    for (int p = 0; const auto* entry = section.getEntry(p); ++p)
        if (entry->definition != nullptr && entry->definition->name != nullptr &&
            std::string(entry->definition->name) == name)
            return entry;
    return nullptr;
}

juce::String displayText(const ParameterValue& entry) {
    std::string text;
    if (entry.definition != nullptr)
        framework::values::formatParameterValueText(*entry.definition, entry.value, text);
    return juce::String::fromUTF8(text.c_str());
}

// "1/4" as 0.25, "2" as 2; 1 for anything else.
float ratioOf(const juce::String& text) {
    // Without a slash the whole text is the numerator and the denominator is 1. "1/0" gives
    // infinity and a text without a number gives 0; the check below turns both into 1, so the
    // speed is never multiplied by zero or a non-finite number.
    const auto numerator = text.upToFirstOccurrenceOf("/", false, false).trim().getFloatValue();
    const auto denominator =
        text.containsChar('/') ? text.fromFirstOccurrenceOf("/", false, false).trim().getFloatValue() : 1.0f;
    const float ratio = numerator / denominator;
    return std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f;
}

// On an unknown label shape keeps its earlier value, which getTremoloLfoWaveform() relies on to
// leave its output alone.
bool shapeOf(const juce::String& label, int& shape) {
    static const std::pair<const char*, int> kShapes[] = {
        {"Sine", TremoloLfoValues::sine},      {"Triangle", TremoloLfoValues::triangle},
        {"Square", TremoloLfoValues::square},  {"Sharkfin", TremoloLfoValues::sharkfin},
        {"Ramp Up", TremoloLfoValues::rampUp}, {"Ramp Down", TremoloLfoValues::rampDown}};
    for (const auto& [name, number] : kShapes)
        if (label == name) {
            shape = number;
            return true;
        }
    return false;
}

}  // namespace

TremoloLfoValues::TremoloLfoValues(ProductStateList& states) : productStates(states) {}

float TremoloLfoValues::percentageToFraction(float raw) {
    // Squeezes the range so that neither end is reached: 0 gives 0.001, 50 gives (49.9 + 0.1) /
    // 100 = 0.5 and 100 gives 0.999. The input is not clamped, so values outside 0 to 100 leave
    // that range.
    return ((raw * 99.8f) / 100.0f + 0.1f) / 100.0f;
}

juce::Array<const EffectSectionModel*> TremoloLfoValues::tremoloSections() const {
    juce::Array<const EffectSectionModel*> sections;
    const ParameterAccess access(productStates);
    bool hasWaveformTab = false;
    for (int tab = 0; tab < access.getSpecialTabCount(); ++tab)
        hasWaveformTab = hasWaveformTab || access.getSpecialTabKind(tab) == kWaveformTab;
    // The returned pointers refer to sections owned by the slot's model, so they are for immediate
    // use and must not be kept across a change of the preset.
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (!hasWaveformTab || slot == nullptr)
        return sections;
    for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s)
        if (const auto* section = slot->getCurrentEffectSection(s); section->name == "Tremolo")
            sections.add(section);
    return sections;
}

TremoloLfoValues::Record TremoloLfoValues::readRecord(const EffectSectionModel& section, int lfo) {
    Record record;
    const auto& names = kLfoNames[lfo == 2 ? 1 : 0];
    if (const auto* speed = findParameter(section, kSpeed)) {
        record.hasSpeed = true;
        // The speed is taken from the displayed text, not the raw value, so it follows the
        // parameter's own formatting.
        record.speed = parseFrequencyText(displayText(*speed));
        if (const auto* ratio = findParameter(section, kSpeedRatio); ratio != nullptr && lfo == 2)
            record.speed *= ratioOf(displayText(*ratio));
    }
    // The second LFO reports its width as present with the record's default of 0.5, although no
    // parameter supplies it.
    if (lfo == 2) {
        record.hasWidth = true;
    } else if (const auto* symmetry = findParameter(section, kSymmetry)) {
        record.hasWidth = true;
        // Symmetry runs from -100 to 100 and is first moved to 0 to 100: a value of 0 becomes 50
        // and then a width of 0.5, the same as the fixed width of LFO 2.
        record.width = percentageToFraction(static_cast<float>(symmetry->value + 100) / 2.0f);
    }
    if (const auto* depth = findParameter(section, names.depth)) {
        record.hasDepth = true;
        record.depth = percentageToFraction(static_cast<float>(depth->value));
    }
    if (const auto* phase = findParameter(section, names.phase)) {
        record.hasPhase = true;
        // Degrees become a fraction of a turn, so 180 gives 0.5; values outside 0 to 360 are
        // clamped.
        record.phase = juce::jlimit(0.0f, 1.0f, static_cast<float>(phase->value) / 360.0f);
    }
    // Has to come after the speed block, because the corner is a multiple of the final speed,
    // including LFO 2's ratio.
    if (const auto* smoothing = findParameter(section, kSmoothing); smoothing != nullptr && record.hasSpeed) {
        record.hasHiCut = true;
        const double amount = juce::jlimit(0.0, 1.0, smoothing->value / 100.0);
        // The corner falls exponentially. At 2 Hz, smoothing 0 gives 200 Hz, 50 gives 2 * 100^0.5
        // = 20 Hz and 100 gives 2 Hz.
        record.hiCut = static_cast<float>(record.speed * std::pow(kUnsmoothedCornerRatio, 1.0 - amount));
    }
    return record;
}

bool TremoloLfoValues::lastRecord(int lfo, Record& record) const {
    const auto sections = tremoloSections();
    if (sections.isEmpty() || (lfo != 1 && lfo != 2))
        return false;
    record = readRecord(*sections.getLast(), lfo);
    return true;
}

void TremoloLfoValues::readLfo(int lfo, float& value, bool Record::*present, float Record::*field) const {
    // Tested first so that a false from lastRecord() below can only mean an LFO number other than
    // 1 or 2, the one case that writes 0.
    if (tremoloSections().isEmpty())
        return;
    Record record;
    if (!lastRecord(lfo, record))
        value = 0.0f;
    else if (record.*present)
        value = record.*field;
}

void TremoloLfoValues::getTremoloLfoSpeed(int lfo, float& hertz) const {
    readLfo(lfo, hertz, &Record::hasSpeed, &Record::speed);
}

void TremoloLfoValues::getTremoloLfoHiCut(int lfo, float& hertz) const {
    readLfo(lfo, hertz, &Record::hasHiCut, &Record::hiCut);
}

void TremoloLfoValues::getTremoloLfoDepth(int lfo, float& fraction) const {
    readLfo(lfo, fraction, &Record::hasDepth, &Record::depth);
}

void TremoloLfoValues::getTremoloLfoWidth(int lfo, float& fraction) const {
    readLfo(lfo, fraction, &Record::hasWidth, &Record::width);
}

void TremoloLfoValues::getTremoloLfoPhase(int lfo, float& fraction) const {
    readLfo(lfo, fraction, &Record::hasPhase, &Record::phase);
}

void TremoloLfoValues::getTremoloLfoWaveform(int lfo, int& type) const {
    const auto sections = tremoloSections();
    if (sections.isEmpty())
        return;
    if (lfo != 1 && lfo != 2) {
        type = 0;
        return;
    }
    if (const auto* waveform = findParameter(*sections.getLast(), kLfoNames[lfo - 1].waveform))
        shapeOf(displayText(*waveform), type);
}

void TremoloLfoValues::getTremoloLfoMix(float& percent) const {
    const auto sections = tremoloSections();
    if (sections.isEmpty())
        return;
    if (const auto* enable = findParameter(*sections.getLast(), kLfo2Enable))
        percent = enable->value != 0 ? 50.0f : 0.0f;
}

void TremoloLfoValues::getTremoloLfoSettings(float* out, size_t count) const {
    if (out == nullptr)
        return;
    size_t offset = 0;
    for (const auto* section : tremoloSections()) {
        // Checked before a section is started: with a count of 25, two sections fill 20 floats and
        // a third, needing 30, is not begun.
        if (offset + kFloatsPerSection > count)
            return;
        for (int lfo = 1; lfo <= 2; ++lfo) {
            const auto record = readRecord(*section, lfo);
            const std::pair<bool, float> fields[] = {{record.hasSpeed, record.speed},
                                                     {record.hasWidth, record.width},
                                                     {record.hasDepth, record.depth},
                                                     {record.hasPhase, record.phase},
                                                     {record.hasHiCut, record.hiCut}};
            for (const auto& [present, value] : fields) {
                if (present)
                    out[offset] = value;
                // Advances for absent values too, so each value keeps its fixed place (LFO 2's
                // depth is at index 7 of its section) and the caller's earlier float stays in the
                // gap.
                ++offset;
            }
        }
    }
}

}  // namespace model
