/*
 * Supplies the rules, control types and groups that tell an editor how to present a section's
 * parameters, all as plain lists of parameter indices. A rule names a controlling parameter, the
 * parameters it switches off, and the controlling values at which it does so. The lists are built
 * afresh on each call and share no state. They hold bare indices, so they fit only sections whose
 * parameter tables keep the same order.
 */
#include "catalogue/effects/SectionEditorData.h"

#include <array>
#include <utility>

namespace catalogue::effects::editor {

// Both ends are included: 39 to 45 gives seven indices. A first above last gives an empty list.
std::vector<int32_t> indexRange(int32_t first, int32_t last) {
    std::vector<int32_t> result;
    for (auto i = first; i <= last; ++i)
        result.push_back(i);
    return result;
}

// Parameter 9 is the feedback EQ type and 0 the delay subtype. The value lists name the types that
// do not use a control: gain (11) is off for bypass and the two cuts, bandwidth (12) stays on only
// for type 5, slope (13) only for the shelves 3 and 4, cut order (14) only for the cuts 1 and 2.
// The second delay's controls need subtype 1, and width (18) needs subtype 2.
std::vector<ParameterDependencyDefinition> delayRules() {
    return {
        {9, {10}, {0}},          {9, {11}, {0, 1, 2}},           {9, {12}, {0, 1, 2, 3, 4}}, {9, {13}, {0, 1, 2, 5}},
        {9, {14}, {0, 3, 4, 5}}, {0, {3, 5, 15, 16}, {0, 2, 3}}, {0, {18}, {0, 1, 3}},
    };
}

std::vector<ParameterControlType> delayControlTypes() {
    return {{9, 2}, {14, 2}, {13, 2}, {24, 2}, {25, 2}, {26, 2}};
}

std::vector<ParameterControlType> tapeDelayControlTypes() {
    // (10, 2) is listed twice in the stored data; the first pair decides.
    return {{9, 2}, {10, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 2}, {10, 2}};
}

std::vector<EffectSectionDefinition> delaySectionSet(EffectSectionDefinition router, EffectSectionDefinition delay,
                                                     EffectSectionDefinition tape, EffectSectionDefinition modulation,
                                                     EffectSectionDefinition octaver) {
    delay.dependencies = delayRules();
    delay.controlTypes = delayControlTypes();
    // Section and parameter numbers refer to the order of the list returned below: parameter 1 of
    // section 1 is the delay's enable switch, parameter 0 of section 2 the tape delay's.
    // Reordering the sections would point these at the wrong switch.
    delay.visibilitySectionIndex = 1;
    delay.visibilityParameterIndex = 1;

    tape.controlTypes = tapeDelayControlTypes();
    tape.visibilitySectionIndex = 2;
    tape.visibilityParameterIndex = 0;

    modulation.visibilitySectionIndex = 1;
    modulation.visibilityParameterIndex = 1;

    octaver.dependencies = octaverRules();
    octaver.controlTypes = octaverControlTypes();
    octaver.visibilitySectionIndex = 1;
    octaver.visibilityParameterIndex = 1;

    return {std::move(router), std::move(delay), std::move(tape), std::move(modulation), std::move(octaver)};
}

// Parameter 1 switches off all the others but not itself, so it can be turned on again. The
// remaining rules depend on the type in parameter 0: type 8, for instance, keeps 2, 6 and 12 on
// but switches off 7, 13 and 18.
std::vector<ParameterDependencyDefinition> modulationRules() {
    return {
        {1, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {0}},
        {0, {6, 12}, {0, 1, 2, 3, 4, 5}},
        {0, {7, 13}, {0, 1, 2, 3, 4, 5, 8}},
        {0, {18}, {0, 1, 2, 3, 6, 7, 8}},
        {0, {2}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0, {16, 17}, {0, 1, 6, 7}},
    };
}

std::vector<ParameterControlType> modulationControlTypes() {
    return {{0, 2}, {1, 1}, {3, 2}};
}

// The enable switch (10) and the dry level (7) are left out of the list, so both stay usable while
// the octaver is off.
std::vector<ParameterDependencyDefinition> octaverRules() {
    return {{10, {0, 1, 2, 3, 4, 5, 6, 8, 9}, {0}}};
}

std::vector<ParameterControlType> octaverControlTypes() {
    return {{10, 1}};
}

namespace {
// First parameters of the eight equaliser blocks of the 64-parameter octaver.
constexpr std::array<int32_t, 8> kEqualiserBlocks{13, 19, 25, 31, 37, 43, 49, 55};
constexpr int32_t kLinkParameter = 8;

// A block is six parameters from b: type, frequency, gain, resonance, slope and cut order. For b =
// 13 and type 1, a low cut, rules switch off 15, 16 and 17, leaving frequency 14 and cut order 18.
// Type 0 switches off all five.
void appendEqualiserBlockRules(std::vector<ParameterDependencyDefinition>& rules, int32_t b) {
    rules.push_back({b, {b + 3}, {0, 1, 2, 3, 4}});
    rules.push_back({b, {b + 4}, {0, 1, 2, 5}});
    rules.push_back({b, {b + 5}, {3, 4, 5}});
    rules.push_back({b, {b + 2}, {1, 2}});
    rules.push_back({b, {b + 1, b + 2, b + 3, b + 4, b + 5}, {0}});
}
}  // namespace

std::vector<ParameterDependencyDefinition> octaverBankRules() {
    std::vector<ParameterDependencyDefinition> rules;
    appendEqualiserBlockRules(rules, kEqualiserBlocks[0]);
    appendEqualiserBlockRules(rules, kEqualiserBlocks[1]);
    // While "Link" is on, the Sub and Up blocks follow the Sub 2 blocks.
    rules.push_back({kLinkParameter, indexRange(37, 60), {1}});
    for (size_t i = 2; i < kEqualiserBlocks.size(); ++i)
        appendEqualiserBlockRules(rules, kEqualiserBlocks[i]);
    return rules;
}

// Besides the link switch (8), these are the first and last parameter of each equaliser block, its
// type and cut order.
std::vector<ParameterControlType> octaverBankControlTypes() {
    return {{13, 2}, {18, 2}, {19, 2}, {24, 2}, {8, 1},  {25, 2}, {30, 2}, {31, 2}, {36, 2},
            {37, 2}, {42, 2}, {43, 2}, {48, 2}, {49, 2}, {54, 2}, {55, 2}, {60, 2}};
}

// Each block shows its cut order right after its type, ahead of the stored order: 13, 18, then 14
// to 17.
std::vector<ParameterSubsectionDefinition> octaverBankGroups() {
    return {
        {"Octaver", -1, 0, nullptr, {9, 10, 11, 12, 61, 62, 63}},
        {"Input EQ", -1, 0, nullptr, {13, 18, 14, 15, 16, 17, 19, 24, 20, 21, 22, 23}},
        {"Sub 2 Output EQ", -1, 0, nullptr, {8, 25, 30, 26, 27, 28, 29, 31, 36, 32, 33, 34, 35}},
        {"Sub Output EQ", -1, 0, nullptr, {37, 42, 38, 39, 40, 41, 43, 48, 44, 45, 46, 47}},
        {"Up Output EQ", -1, 0, nullptr, {49, 54, 50, 51, 52, 53, 55, 60, 56, 57, 58, 59}},
    };
}

namespace {
// Mod On/off, then Dynamix Mode, in the old and the new reverb list.
constexpr int32_t kOldReverbModulationSwitch = 8;
constexpr int32_t kNewReverbModulationSwitch = 7;

std::vector<ParameterDependencyDefinition> reverbRulesFrom(int32_t modulationSwitch) {
    // The modulation controls only with modulation on, the dynamics controls only with a Dynamix mode.
    const int32_t dynamixMode = modulationSwitch + 7;
    // For the new list the switch is 7, so 7 governs 8 and 9, and the mode at 14 governs 15 to 18.
    // In the old list everything sits one higher.
    return {
        {modulationSwitch, {modulationSwitch + 1, modulationSwitch + 2}, {0}},
        {dynamixMode, {dynamixMode + 1, dynamixMode + 2, dynamixMode + 3, dynamixMode + 4}, {0}},
    };
}

std::vector<ParameterControlType> reverbControlTypesFrom(int32_t modulationSwitch) {
    // RevType and Dynamix Mode follow the Dry level.
    return {{modulationSwitch + 6, 2}, {modulationSwitch + 7, 5}};
}
}  // namespace

std::vector<ParameterDependencyDefinition> oldReverbRules() {
    return reverbRulesFrom(kOldReverbModulationSwitch);
}

std::vector<ParameterControlType> oldReverbControlTypes() {
    return reverbControlTypesFrom(kOldReverbModulationSwitch);
}

std::vector<ParameterDependencyDefinition> newReverbRules() {
    return reverbRulesFrom(kNewReverbModulationSwitch);
}

std::vector<ParameterControlType> newReverbControlTypes() {
    return reverbControlTypesFrom(kNewReverbModulationSwitch);
}

std::vector<ParameterSubsectionDefinition> compressorGroups() {
    return {
        {"Cross Over", -1, 0, nullptr, {0, 1}},
        {"Gain", -1, 0, nullptr, indexRange(2, 10)},
        {"Compressor", -1, 0, nullptr, indexRange(45, 68)},
    };
}

// Compressor and gate split one array: both show the crossover at 0 and 1, and their other ranges
// must not overlap.
std::vector<ParameterSubsectionDefinition> noiseGateGroups() {
    return {
        {"Cross Over", -1, 0, nullptr, {0, 1}},
        {"Noise Gate", -1, 0, nullptr, indexRange(17, 44)},
    };
}

std::vector<ParameterDependencyDefinition> tremoloRules() {
    return {
        {9, {10, 11, 12, 13}, {0}},  // second LFO off
        {17, {16, 18, 19}, {0}},     // no tempo sync
        {1, {14}, {0, 2, 3}},        // crossover only for "Harmonic"
    };
}

std::vector<ParameterControlType> tremoloControlTypes() {
    return {{0, 1}, {1, 5}, {5, 2}, {6, 3}, {9, 1}, {10, 2}, {16, 2}};
}

std::vector<ParameterSubsectionDefinition> tremoloGroups() {
    return {
        {"TREMOLO", -1, 0, nullptr, {1, 2, 3, 4, 14, 15, 20}},
        {"LFO 1", -1, 0, nullptr, {5, 6, 7, 8}},
        {"LFO 2", -1, 0, nullptr, {9, 10, 11, 12, 13}},
        {"TEMPO", -1, 0, nullptr, {17, 16, 18, 19}},
    };
}

// Each type-specific control lists the types that do not use it: the whammy controls 27, 28 and 32
// stay on only for type 3, the drop amount 26 only for type 4. A voice's feedback (10 or 21) goes
// off when its delay (7 or 18) is 0.
std::vector<ParameterDependencyDefinition> pitchShifterRules() {
    // "FX Type": 0 Pitch Shift, 1 Detune, 2 Octaves, 3 Whammy, 4 Drop Tune, 5 Chord.
    return {
        {3, indexRange(15, 24), {0}},
        {1, {27, 28, 32}, {0, 1, 2, 4, 5}},
        {1, {29, 30}, {0, 2, 3, 4, 5}},
        {1, {31}, {0, 1, 2, 3, 4}},
        {1, {26}, {0, 1, 2, 3, 5}},
        {39, indexRange(40, 45), {0}},
        {1, {14, 13, 15, 24}, {3, 4}},
        {1, indexRange(15, 24), {2}},
        {7, {10}, {0}},
        {18, {21}, {0}},
    };
}

std::vector<ParameterControlType> pitchShifterControlTypes(bool withEnableSwitch) {
    std::vector<ParameterControlType> types{{1, 2},  {3, 2},  {4, 2},  {11, 1}, {22, 1},
                                            {27, 2}, {31, 2}, {35, 2}, {39, 1}, {41, 2}};
    if (withEnableSwitch)
        types.insert(types.begin(), {0, 1});
    return types;
}

std::vector<ParameterSubsectionDefinition> pitchShifterGroups() {
    return {
        {"COMMON", -1, 0, nullptr, {1, 2, 3, 25, 33, 34, 4, 35, 36, 37, 38, 26, 27, 28, 29, 30, 31, 32}},
        // The voice's fine tuning is stored after its pitch and shows first.
        {"VOICE 1", -1, 0, nullptr, {14, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"VOICE 2", -1, 0, nullptr, indexRange(15, 24)},
        {"SOFTCLIPPER", -1, 0, nullptr, indexRange(39, 45)},
    };
}

// Mode is parameter 1, type is 9, and 10 stores the layer count less one. A stored 1 means two
// layers, so layer B (4, 11) stays on while layer C (5, 12) is off.
std::vector<ParameterDependencyDefinition> sustainerRules() {
    // "Sustain Mode": 0 Latch, 1 Momentary, 2 Auto; "Type": 0 Pad, 1 Swell, 2 Drone, 3 Shimmer, 4 Glitch.
    return {
        {0, indexRange(1, 18), {0}},
        {10, {4, 11}, {0}},
        {10, {5, 12}, {0, 1}},
        {9, {13}, {0, 1}},
        {9, {15}, {0, 2}},
        {1, {16}, {0, 1}},
        {9, {14}, {4}},
        {9, {11, 12}, {4}},
        {1, {6}, {1}},
        {2, {17}, {1}},
        {1, {7}, {1}},
    };
}

// Index 22 lies past the 19 preset parameters, because status parameters continue the same
// numbering.
std::vector<ParameterControlType> sustainerControlTypes() {
    return {{0, 1}, {1, 2}, {2, 2}, {9, 2}, {10, 2}, {22, 1}};
}

void setTremoloSliderPopup(EffectSectionDefinition& section) {
    section.sliderPopupType = 1;
    section.sliderPopupArgument = 3;
}

void setDynamicsSliderPopup(EffectSectionDefinition& section) {
    section.sliderPopupType = 2;
    section.sliderPopupArgument = 4;
}

}  // namespace catalogue::effects::editor
