// Rows 0 to 18, 51 and 52 of the effect-type table: the effects a slot of the
// multi-slot pedalboard runs.

#include "catalogue/effects/EffectParameterTables.h"
#include "catalogue/effects/EffectTypeRows.h"
#include "catalogue/effects/SectionEditorData.h"

namespace catalogue::effects::rows {

using namespace tables;
using namespace editor;

namespace {

EffectSectionDefinition boardRouter14() {
    // The 14 preset parameters take indices 0 to 13 and the status array goes on from 14 to 24.
    // The first number of a control type pair is such an index, so 13 is the last preset
    // parameter.
    auto s = section("Router", 0, kBoardRouter14, kBoardRouter14Status);
    s.controlTypes = {{13, 1}};
    return s;
}

// The first-generation pedals' router, with the board's status parameters.
EffectSectionDefinition boardRouter9() {
    auto s = section("Router", 0, kPedalRouter9, kBoardRouter9Status);
    // Index 9 lies past the nine preset parameters: it is the first status entry, the four-way
    // "Mono Stereo Routing". Control types can therefore address status parameters too, and a
    // change in the length of kPedalRouter9 would shift what 9 means.
    s.controlTypes = {{2, 1}, {6, 1}, {9, 2}};
    return s;
}

EffectSectionDefinition boardRouter7() {
    return section("Router", 0, kRouter7, kBoardRouter7Status);
}

// The modulation section every board modulation effect shares.
EffectSectionDefinition boardModulation(int32_t index) {
    // The index is the section's place in the effect that uses it, so it differs by caller: 1 in
    // the chorus, 2 in the vibe and 3 in the delays. It must match the position in the list given
    // to withSections.
    auto s = section("Modulation", index, kBoardModulation, kBoardModulationStatus);
    s.dependencies = modulationRules();
    s.controlTypes = modulationControlTypes();
    return s;
}

std::vector<EffectSectionDefinition> boardDelaySections() {
    // The five sections are passed in index order, 0 to 4. Both delay rows call this function, so
    // a change here reaches Marlin 2 and Tamarind alike.
    return delaySectionSet(boardRouter14(), section("Delay", 1, kBoardDelay, kBoardDelayStatus),
                           section("Tape Delay", 2, kBoardTapeDelay, kBoardTapeDelayStatus), boardModulation(3),
                           section("Octaver", 4, kBoardOctaver, kBoardOctaverStatus));
}

// Rows 17 and 18 both use this section, so they stay alike in everything set here.
EffectSectionDefinition sustainer() {
    auto s = section("Perennial", 1, kPerennialBoardSustainer, kPerennialBoardSustainerStatus);
    s.dependencies = sustainerRules();
    s.controlTypes = sustainerControlTypes();
    return s;
}

EffectSectionDefinition sustainerModulation() {
    auto s = boardModulation(2);
    // The two pairs are appended to this copy's list. Assigning a new list would drop the shared
    // modulation control types, and adding the pairs in boardModulation would give them to every
    // other board effect.
    s.controlTypes.push_back({14, 1});
    s.controlTypes.push_back({15, 1});
    return s;
}

}  // namespace

// Rows are only appended, in ascending order of makeRow's first argument. That number equals the
// row's position only if the table is empty on entry. The numbers in the comments below count from
// one, so "3" stands above row 2.
void appendBoardRows(std::vector<EffectTypeDefinition>& table) {
    // 1, 2
    table.push_back(withSections(makeRow(0, "Marlin 2", "Delay", 41402, 0xFF0000CC, 0xFF0000CC), boardDelaySections()));
    table.push_back(
        withSections(makeRow(1, "Tamarind", "Vintage Echo", 48099, 0xFFADEBF7, 0xFFADEBF7), boardDelaySections()));

    // 3
    {
        // The section is copied into the list handed to withSections, so its rules, control types
        // and groups must all be set before the push_back. The same holds for the blocks below.
        auto pitch = section("Pitch Shifter", 1, kParsecBoardPitchShifter, kParsecBoardPitchShifterStatus);
        pitch.dependencies = pitchShifterRules();
        pitch.controlTypes = pitchShifterControlTypes(true);
        pitch.subsections = pitchShifterGroups();
        table.push_back(withSections(makeRow(2, "Parsec", "Pitch Shifter", 44428, 0xFFFF99CC, 0xFFFF99CC),
                                     {boardRouter7(), pitch}));
    }

    // 4
    table.push_back(withSections(makeRow(3, "Halcyon", "Chorus", 2448, 0xFF009900, 0xFF009900),
                                 {boardRouter9(), boardModulation(1)}));

    // 5
    {
        auto phaser = section("Phaser", 1, kQuasarBoardPhaser, kQuasarBoardPhaserStatus);
        // Index 16 is the status entry "LFO Phase Reset", since the 15 preset parameters end at
        // 14. In this list the two-way options have type 1 and those with more choices type 2.
        phaser.controlTypes = {{0, 1}, {1, 2}, {2, 2}, {7, 2}, {11, 1}, {14, 1}, {16, 1}};
        table.push_back(
            withSections(makeRow(4, "Quasar", "Phaser", 32998, 0xFFFFFF33, 0xFFFFFF33), {boardRouter7(), phaser}));
    }

    // 6
    {
        auto vibe = section("Vibe", 1, kCopperBoardVibe, kCopperBoardVibeStatus);
        // The type does not follow from the number of choices alone: "Mode" at 4 has two options
        // yet gets type 2, and the three-way "Range" at 5 gets type 5.
        vibe.controlTypes = {{0, 1}, {4, 2}, {5, 5}, {18, 1}};
        table.push_back(withSections(makeRow(5, "Copper", "Vibe", 33003, 0xFF336666, 0xFF336666),
                                     {boardRouter7(), vibe, boardModulation(2)}));
    }

    // 7
    {
        auto reverb = section("Reverb", 1, kCbh2BoardReverb, kCbh2BoardReverbStatus);
        reverb.dependencies = newReverbRules();
        reverb.controlTypes = newReverbControlTypes();
        // The octaver has index 3 because the shared modulation section takes 2. It is built
        // before that section, but the list below puts them in index order.
        auto octaver = section("Octaver", 3, kCbh2BoardOctaver, kCbh2BoardOctaverStatus);
        octaver.dependencies = octaverRules();
        octaver.controlTypes = octaverControlTypes();
        table.push_back(withSections(makeRow(6, "Cobalt Hall 2", "Reverb", 41241, 0xFFCC0000, 0xFFCC0000),
                                     {boardRouter14(), reverb, boardModulation(2), octaver}));
    }

    // 8
    {
        // The compressor and the noise gate of row 10 read the same two arrays. What sets them
        // apart is assigned here: groups of their own, and a control type that only the compressor
        // has.
        auto compressor = section("Compressor", 1, kBoardDynamics, kBoardDynamicsStatus);
        compressor.controlTypes = {{2, 5}};
        compressor.subsections = compressorGroups();
        table.push_back(withSections(
            makeRow(7, "Monolith", "Compressor", 35726, 0xFF339966, 0xFF339966),
            {boardRouter7(), compressor, section("limiter", 2, kMonolithBoardLimiter, kMonolithBoardLimiterStatus)}));
    }

    // 9
    {
        auto tremolo = section("Tremolo", 1, kTrellisBoardTremolo, kTrellisBoardTremoloStatus);
        tremolo.dependencies = tremoloRules();
        tremolo.controlTypes = tremoloControlTypes();
        tremolo.subsections = tremoloGroups();
        // The result of this call is not used, so whatever it sets must reach the section before
        // the copy into the row below.
        setTremoloSliderPopup(tremolo);
        table.push_back(withSections(makeRow(8, "Trellis", "Tap Tremolo", 39894, 0xFF99CC99, 0xFF99CC99),
                                     {boardRouter7(), tremolo}));
    }

    // 10
    {
        auto harmony = section("Harmony", 1, kZenithBoardHarmony, kZenithBoardHarmonyStatus);
        // With 20 preset parameters, indices 28 and 29 fall in the status array, as its ninth and
        // tenth entries.
        harmony.controlTypes = {{0, 1}, {1, 2}, {2, 2}, {3, 2},  {5, 5},  {6, 2},
                                {7, 2}, {8, 2}, {9, 2}, {15, 1}, {28, 1}, {29, 1}};
        table.push_back(
            withSections(makeRow(9, "Zenith", "Harmony", 41348, 0xFF99CCCC, 0xFF99CCCC), {boardRouter7(), harmony}));
    }

    // 11
    {
        auto gate = section("Noise Gate", 1, kBoardDynamics, kBoardDynamicsStatus);
        gate.subsections = noiseGateGroups();
        table.push_back(withSections(
            makeRow(10, "Garnet", "Noise Gate", 35696, 0xFF666666, 0xFF666666),
            {boardRouter7(), gate, section("limiter", 2, kGarnetBoardLimiter, kGarnetBoardLimiterStatus)}));
    }

    // 12
    table.push_back(withSections(makeRow(11, "Willow", "Vibrato", 2450, 0xFFFF9933, 0xFFFF9933),
                                 {boardRouter9(), boardModulation(1)}));

    // 13
    {
        // The 64 preset parameters leave index 64 to the single status entry. This row is also the
        // one in this file whose last two makeRow values differ.
        auto octaver = section("Octaver", 1, kKismetBoardOctaver, kKismetBoardOctaverStatus);
        octaver.dependencies = octaverBankRules();
        octaver.controlTypes = octaverBankControlTypes();
        octaver.subsections = octaverBankGroups();
        table.push_back(withSections(makeRow(12, "Kismet", "Octaver", 37433, 0xFF333366, 0xFF990000),
                                     {boardRouter7(), octaver, boardModulation(2)}));
    }

    // 14 to 17
    table.push_back(withSections(makeRow(13, "Juniper", "Flanger", 2449, 0xFF660099, 0xFF660099),
                                 {boardRouter9(), boardModulation(1)}));
    // This row and the next two are stored as makeRow returns them, with no sections added. Row 51
    // has the same texts and number as this one but does carry sections.
    table.push_back(makeRow(14, "Tandem", "Doubler", 100, 0xFFCCCC99, 0xFFCCCC99));
    table.push_back(makeRow(15, "Insert", "FX Loop", 3, 0xFF000000, 0xFF000000));
    table.push_back(makeRow(16, "Tape Deck", "Looper", 7, 0xFF000000, 0xFF000000));

    // 18, 19
    table.push_back(withSections(makeRow(17, "Perennial", "SustainerReverb", 48000, 0xFF0000CC, 0xFF0000CC),
                                 {boardRouter7(), sustainer(), sustainerModulation()}));
    {
        auto reverb = section("Reverb", 3, kPerennialReverb, kPerennialReverbStatus);
        reverb.dependencies = newReverbRules();
        reverb.controlTypes = newReverbControlTypes();
        // The extra pair is added to this row's copy, so the reverb of row 6 keeps the plain list.
        // Rows 17 and 18 share name, number and colours. This fourth section and the second text
        // tell them apart.
        reverb.controlTypes.push_back({7, 1});
        table.push_back(withSections(makeRow(18, "Perennial", "Sustainer", 48000, 0xFF0000CC, 0xFF0000CC),
                                     {boardRouter7(), sustainer(), sustainerModulation(), reverb}));
    }
}

// Appends rows 51 and 52 apart from the first nineteen, because the rows between them are not
// added here. For number and position to agree, the table must already hold 51 rows, 0 to 50.
void appendLateBoardRows(std::vector<EffectTypeDefinition>& table) {
    table.push_back(withSections(makeRow(51, "Tandem", "Doubler", 100, 0xFFCCCC99, 0xFFCCCC99),
                                 {boardRouter7(), section("Overdub", 1, kTandemOverdub, kTandemOverdubStatus)}));
    // The name is empty and there are no sections, so code that walks the table must cope with
    // both.
    table.push_back(makeRow(52, "", "Tap/Tuner", 48373, 0xFF000000, 0xFF000000));
}

}  // namespace catalogue::effects::rows
