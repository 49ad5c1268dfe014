// Rows 19 to 50 of the effect-type table: the single-effect pedals.

#include "catalogue/effects/EffectParameterTables.h"
#include "catalogue/effects/EffectTypeRows.h"
#include "catalogue/effects/SectionEditorData.h"

#include <iterator>

namespace catalogue::effects::rows {

using namespace tables;
using namespace editor;

namespace {

// First-generation router; its kill-dry switch of the engaged effect is drawn as a toggle.
template <typename Parameters = decltype(kPedalRouter9)>
EffectSectionDefinition router9(const char* name = "Router", const Parameters& parameters = kPedalRouter9) {
    // The default template argument is needed because a type cannot be deduced from a default
    // function argument: without it router9() and router9("Router 1") would not compile. Rows 19
    // and 29 pass kOldRouter9 instead; parameter 6 has to be the kill-dry switch in either array.
    auto s = section(name, 0, parameters);
    // Each pair is a parameter index and its control type, so {6, 1} gives parameter 6 type 1, the
    // toggle.
    s.controlTypes = {{6, 1}};
    return s;
}

// Name and index are arguments because the place of this section varies: 1 straight after the
// router in rows 22 to 28, 2 behind one other effect, 3 in the Marlin 2 delays. The rules and
// control types are the same for every caller and go by parameter index, so an array passed here
// has to keep the numbering they rely on.
template <typename Parameters>
EffectSectionDefinition modulation(const char* name, int32_t index, const Parameters& parameters) {
    auto s = section(name, index, parameters);
    s.dependencies = modulationRules();
    s.controlTypes = modulationControlTypes();
    return s;
}

// modulation() takes no status array, so count and table are set here and belong together.
// std::size ties the count to the table, so a status parameter added there is counted without a
// second edit.
EffectSectionDefinition pedalModulation(int32_t index) {
    auto s = modulation("Modulation", index, kPedalModulation);
    s.statusParameterCount = static_cast<int32_t>(std::size(kPedalModulationStatus));
    s.statusParameters = kPedalModulationStatus;
    return s;
}

// The octavers share the modulation parameters but exchange no status with them.
EffectSectionDefinition octaverModulation() {
    // Index 2 is fixed because both octaver rows, 37 and 39, put this section after the router at
    // 0 and the octaver bank at 1.
    return modulation("Modulation", 2, kPedalModulation);
}

// First-generation reverb, 21 parameters.
template <typename Parameters>
EffectSectionDefinition oldReverb(const Parameters& parameters) {
    auto s = section("Reverb", 1, parameters);
    s.dependencies = oldReverbRules();
    s.controlTypes = oldReverbControlTypes();
    return s;
}

// Second-generation reverb, 20 parameters.
template <typename Parameters, typename StatusParameters>
EffectSectionDefinition newReverb(int32_t index, const Parameters& parameters,
                                  const StatusParameters& statusParameters) {
    // The index is an argument because the reverb sits at 1, right after the router, in the Cobalt
    // Hall 2 rows, but at 3, after sustainer and modulation, in row 49.
    auto s = section("Reverb", index, parameters, statusParameters);
    s.dependencies = newReverbRules();
    s.controlTypes = newReverbControlTypes();
    return s;
}

// The parameter array is the same for every caller and only the status table varies. Control type
// 1 goes to parameter 13 here, where router9() gives it to parameter 6.
template <typename StatusParameters>
EffectSectionDefinition router14(const StatusParameters& statusParameters) {
    auto s = section("Router", 0, kPedalRouter14, statusParameters);
    s.controlTypes = {{13, 1}};
    return s;
}

// Second-generation delay pedals: the delay set built on their own parameter arrays.
template <typename Delay, typename DelayStatus, typename Tape, typename TapeStatus, typename Octaver,
          typename OctaverStatus>
std::vector<EffectSectionDefinition> delaySections(const EffectSectionDefinition& router, const Delay& delayParameters,
                                                   const DelayStatus& delayStatus, const Tape& tapeParameters,
                                                   const TapeStatus& tapeStatus, const Octaver& octaverParameters,
                                                   const OctaverStatus& octaverStatus) {
    // The sections carry the fixed indices 0 to 4, with the router handed in by the caller. A
    // looper is not part of the set: rows 42 and 43 add theirs at 5, and row 48 goes without.
    return delaySectionSet(router, section("Delay", 1, delayParameters, delayStatus),
                           section("Tape Delay", 2, tapeParameters, tapeStatus), pedalModulation(3),
                           section("Octaver", 4, octaverParameters, octaverStatus));
}

// Uses the same kPedalDynamics array as noiseGate(); the groups and the control type of parameter
// 2 make the difference. A change to that array therefore reaches rows 34, 35, 36 and 40.
EffectSectionDefinition compressor() {
    auto s = section("Compressor", 1, kPedalDynamics);
    s.controlTypes = {{2, 5}};
    s.subsections = compressorGroups();
    setDynamicsSliderPopup(s);
    return s;
}

EffectSectionDefinition noiseGate() {
    auto s = section("Noise Gate", 1, kPedalDynamics);
    s.subsections = noiseGateGroups();
    setDynamicsSliderPopup(s);
    return s;
}

// Rows 37 and 39 pass different arrays but share these rules, control types and groups, so both
// arrays have to agree on what each parameter index means.
template <typename Parameters>
EffectSectionDefinition octaverBank(const Parameters& parameters) {
    auto s = section("Octaver", 1, parameters);
    s.dependencies = octaverBankRules();
    s.controlTypes = octaverBankControlTypes();
    s.subsections = octaverBankGroups();
    return s;
}

template <typename Parameters>
EffectSectionDefinition pitchShifter(const Parameters& parameters) {
    auto s = section("Pitch Shifter", 1, parameters);
    s.dependencies = pitchShifterRules();
    s.controlTypes = pitchShifterControlTypes(false);
    s.subsections = pitchShifterGroups();
    return s;
}

// Red, green and blue take the lower three bytes, and the top byte is 0 in these constants:
// 0x00FF9933 is red FF, green 99, blue 33. Rows 48 to 50 write their blue with FF on top instead,
// so kDelayBlue is not interchangeable with their value.
constexpr uint32_t kDelayBlue = 0x000000CC;
constexpr uint32_t kChorusGreen = 0x00009900;
constexpr uint32_t kVibratoOrange = 0x00FF9933;
constexpr uint32_t kFlangerPurple = 0x00660099;
constexpr uint32_t kReverbRed = 0x00CC0000;

}  // namespace

// Appends 32 rows in ascending order, the first argument of makeRow being the row number. The
// numbers in the comments between them run one higher, so "20" stands over row 19. Since rows are
// only pushed to the back, row n lands at position n provided the table already holds 19 rows;
// inserting or reordering a row here moves all that follow.
void appendPedalRows(std::vector<EffectTypeDefinition>& table) {
    // 20, 21: Marlin Delay and Marlin V4 Delay
    table.push_back(withSections(makeRow(19, "", "", 2447, kDelayBlue, kDelayBlue),
                                 {router9("Router", kOldRouter9), section("Delay", 1, kMarlinDelay),
                                  modulation("Modulation", 2, kMarlinModulation), section("Looper", 3, kMarlinLooper),
                                  section("Audio tapping", 4, kMarlinAudioTapping)}));
    {
        // A section that needs extra settings is built as a local first. The braced list copies it
        // into the row, so every change has to be made before the push_back; a later one would not
        // reach the table.
        auto delay = section("Delay", 1, kMarlinV4Delay);
        // A rule holds the controlling parameter, the parameters it governs and the values at
        // which those are off. Here parameter 0 governs 3, 5 and 10, and of 0 to 8 only 6 is left
        // out of the list, so 6 is the "PingPong" value.
        delay.dependencies = {{0, {3, 5, 10}, {0, 1, 2, 3, 4, 5, 7, 8}}};  // second tap only in "PingPong"
        delay.controlTypes = {{0, 2}, {1, 1}};
        table.push_back(
            withSections(makeRow(20, "", "", 2447, kDelayBlue, kDelayBlue),
                         {router9(), delay, modulation("Modulation", 2, kMarlinModulation),
                          section("Looper", 3, kMarlinV4Looper), section("Audio tapping", 4, kMarlinV4AudioTapping)}));
    }

    // 22: Marlin Triple Delay; its three slots rename the sections 1, 2 and 3
    {
        auto mod = modulation("Modulation 1", 2, kMarlinTripleModulation);
        // Added to the rules modulation() has already set, which an assignment would throw away.
        // The values 6 and 7 are absent from the list, so parameter 14 stays available at those
        // two.
        mod.dependencies.push_back({0, {14}, {0, 1, 2, 3, 4, 5, 8}});  // golden ratio only for the tri-choruses
        table.push_back(withSections(makeRow(21, "", "", 2447, kDelayBlue, kDelayBlue),
                                     {router9("Router 1"), section("Delay 1", 1, kMarlinTripleDelay), mod}));
    }

    // 23 to 29: choruses, vibratos, flangers
    table.push_back(withSections(makeRow(22, "", "", 2448, kChorusGreen, kChorusGreen),
                                 {router9(), modulation("Chorus", 1, kHalcyonChorus)}));
    // Has the same section layout as row 22 with its own parameter array. Rows 24 and 25, and 26
    // and 27, pair up in the same way.
    table.push_back(withSections(makeRow(23, "", "", 2448, kChorusGreen, kChorusGreen),
                                 {router9(), modulation("Chorus", 1, kHalcyonMiniChorus)}));
    table.push_back(withSections(makeRow(24, "", "", 2450, kVibratoOrange, kVibratoOrange),
                                 {router9(), modulation("Modulation", 1, kWillowModulation)}));
    table.push_back(withSections(makeRow(25, "", "", 2450, kVibratoOrange, kVibratoOrange),
                                 {router9(), modulation("Modulation", 1, kWillowMiniModulation)}));
    table.push_back(withSections(makeRow(26, "", "", 2449, kFlangerPurple, kFlangerPurple),
                                 {router9(), modulation("Modulation", 1, kJuniperModulation)}));
    table.push_back(withSections(makeRow(27, "", "", 2449, kFlangerPurple, kFlangerPurple),
                                 {router9(), modulation("Modulation", 1, kJuniperMiniModulation)}));
    table.push_back(withSections(makeRow(28, "", "", 40259, 0x00FFFFFF, 0x00FFFFFF),
                                 {router9(), modulation("Chorus", 1, kSaffronChorus)}));

    // 30, 31: Cobalt Hall reverbs
    table.push_back(withSections(
        makeRow(29, "", "", 2446, kReverbRed, kReverbRed),
        {router9("Router", kOldRouter9), oldReverb(kCobaltReverb), modulation("Modulation", 2, kCobaltModulation)}));
    // Differs from row 29 in the router as well as in the arrays: this one takes the default
    // kPedalRouter9, row 29 the older kOldRouter9.
    table.push_back(
        withSections(makeRow(30, "", "", 2446, kReverbRed, kReverbRed),
                     {router9(), oldReverb(kCobaltMiniReverb), modulation("Modulation", 2, kCobaltMiniModulation)}));

    // 32: Marlin Mini Delay; its audio-tapping control type names a parameter the section does not have
    {
        // Index 3 because this pedal has no looper; in rows 19 and 20 the looper takes 3 and audio
        // tapping moves to 4.
        auto tapping = section("Audio tapping", 3, kMarlinMiniAudioTapping);
        tapping.controlTypes = {{6, 1}};
        table.push_back(withSections(makeRow(31, "", "", 2447, kDelayBlue, kDelayBlue),
                                     {router9(), section("Delay", 1, kMarlinMiniDelay),
                                      modulation("Modulation", 2, kMarlinMiniModulation), tapping}));
    }

    // 33: Quasar Phaser
    {
        // The phaser does not go through modulation(), so none of the shared modulation rules
        // apply and its control types are listed here in full. Its router is a plain section()
        // too, without the control type router9() would set on parameter 6.
        auto phaser = section("Phaser", 1, kQuasarPhaser);
        phaser.controlTypes = {{0, 2}, {1, 2}, {6, 2}, {10, 1}, {12, 1}, {13, 1}};
        table.push_back(withSections(makeRow(32, "", "", 32998, 0x00FFFF33, 0x00FFFF33),
                                     {section("Router", 0, kPedalRouter9), phaser}));
    }

    // 34: Copper Vibe
    {
        auto vibe = section("Copper Vibe", 1, kCopperVibe);
        // Parameter 3 is the mode and 1 its "Vibrato" value: at 1 parameter 11, the mix, is off,
        // and at any other value this rule leaves it alone.
        vibe.dependencies = {{3, {11}, {1}}};  // no mix in "Vibrato" mode
        vibe.controlTypes = {{3, 2}, {4, 5}, {14, 1}, {15, 1}};
        table.push_back(
            withSections(makeRow(33, "", "", 33003, 0x00336666, 0x00336666),
                         {section("Router", 0, kPedalRouter9), vibe, modulation("Chorus", 2, kCopperChorus)}));
    }

    // 35 to 37: dynamics
    table.push_back(
        withSections(makeRow(34, "", "", 35726, 0x00339966, 0x00339966),
                     {section("Router", 0, kRouter7), compressor(), section("Limiter", 2, kMonolithLimiter)}));
    table.push_back(withSections(makeRow(35, "", "", 35696, 0x00666666, 0x00666666),
                                 {section("Router", 0, kRouter7), noiseGate(), section("Limiter", 2, kGarnetLimiter)}));
    // Takes the same compressor section as row 34; the limiter array is what sets the two section
    // lists apart.
    table.push_back(
        withSections(makeRow(36, "", "", 35928, 0x00003366, 0x00003366),
                     {section("Router", 0, kRouter7), compressor(), section("Limiter", 2, kLatticeLimiter)}));

    // 38: Kismet Octaver
    table.push_back(withSections(makeRow(37, "", "", 37433, 0x00333366, 0x00990000),
                                 {section("Router", 0, kRouter7), octaverBank(kKismetOctaver), octaverModulation()}));

    // 39: Cobalt Hall 2 Reverb
    table.push_back(withSections(makeRow(38, "", "", 41241, kReverbRed, kReverbRed),
                                 {router14(kCbh2RouterStatus), newReverb(1, kCbh2Reverb, kCbh2ReverbStatus),
                                  pedalModulation(2), section("Octaver", 3, kCbh2Octaver, kCbh2OctaverStatus)}));

    // 40, 41
    table.push_back(
        withSections(makeRow(39, "", "", 37433, 0x00333366, 0x00990000),
                     {section("Router", 0, kRouter7), octaverBank(kKismetMiniOctaver), octaverModulation()}));
    // The section list of row 34 again, with a limiter array of its own.
    table.push_back(
        withSections(makeRow(40, "", "", 35726, 0x00339966, 0x00339966),
                     {section("Router", 0, kRouter7), compressor(), section("Limiter", 2, kMonolithMiniLimiter)}));

    // 42: Trellis Tap Tremolo
    {
        // The rules, control types and groups all refer to kTrellisTremolo by parameter index, so
        // renumbering that array means revising them together. The popup call changes the section
        // in place and so has to come before the row is pushed.
        auto tremolo = section("Tremolo", 1, kTrellisTremolo);
        tremolo.dependencies = tremoloRules();
        tremolo.controlTypes = tremoloControlTypes();
        tremolo.subsections = tremoloGroups();
        setTremoloSliderPopup(tremolo);
        table.push_back(withSections(makeRow(41, "", "", 39894, 0x0099CC99, 0x0099CC99),
                                     {section("Router", 0, kRouter7), tremolo}));
    }

    // 43, 44: Marlin 2 Delay and Marlin 2 V4 Delay
    {
        // Index 5 follows the five sections, 0 to 4, that delaySections() delivers, so the looper
        // has to be appended after them.
        auto looper = section("Looper", 5, kMarlin2Looper, kMarlin2LooperStatus);
        auto sections =
            delaySections(router14(kMarlin2RouterStatus), kMarlin2Delay, kMarlin2DelayStatus, kMarlin2TapeDelay,
                          kMarlin2TapeDelayStatus, kMarlin2Octaver, kMarlin2OctaverStatus);
        sections.push_back(looper);
        table.push_back(withSections(makeRow(42, "", "", 41402, kDelayBlue, kDelayBlue), sections));
        // Row 42 already holds its own copy of the list, so the vector can be reused. Replacing
        // the router at position 0 changes nothing but its status table; the delay, tape,
        // modulation, octaver and looper sections are identical in both rows. Moving this line
        // above the previous push_back would give row 42 the V4 status as well.
        sections[0] = router14(kMarlin2V4RouterStatus);
        table.push_back(withSections(makeRow(43, "", "", 41402, kDelayBlue, kDelayBlue), sections));
    }

    // 45: Zenith Harmony
    {
        auto harmony = section("Harmony", 1, kZenithHarmony, kZenithHarmonyStatus);
        // Parameter 15 gets the toggle type 1, and parameter 5 gets type 5, the one compressor()
        // uses for its parameter 2. Parameters not listed, such as 0, 3 and 4, keep what section()
        // gave them.
        harmony.controlTypes = {{1, 2}, {2, 2}, {5, 5}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {15, 1}};
        table.push_back(withSections(makeRow(44, "", "", 41348, 0x0099CCCC, 0x0099CCCC),
                                     {section("Router", 0, kRouter7, kZenithRouterStatus), harmony}));
    }

    // 46: Parsec Pitch Shifter
    table.push_back(withSections(makeRow(45, "", "", 44428, 0x00FF99CC, 0x00FF99CC),
                                 {section("Router", 0, kRouter7), pitchShifter(kParsecPitchShifter)}));

    // 47, 48: Cobalt Hall 2 V4 and Mini Reverb
    table.push_back(withSections(makeRow(46, "", "", 41241, kReverbRed, kReverbRed),
                                 {router14(kCbh2V4RouterStatus), newReverb(1, kCbh2V4Reverb, kCbh2V4ReverbStatus),
                                  pedalModulation(2), section("Octaver", 3, kCbh2V4Octaver, kCbh2V4OctaverStatus)}));
    // Rows 38, 46 and 47 share one layout: router 0, reverb 1, modulation 2, octaver 3. Each
    // brings its own reverb and octaver arrays and router status, while the router parameters and
    // the modulation section are common to all three.
    table.push_back(
        withSections(makeRow(47, "", "", 41241, kReverbRed, kReverbRed),
                     {router14(kCbh2MiniRouterStatus), newReverb(1, kCbh2MiniReverb, kCbh2MiniReverbStatus),
                      pedalModulation(2), section("Octaver", 3, kCbh2MiniOctaver, kCbh2MiniOctaverStatus)}));

    // 49: Marlin 2 Mini Delay (opaque colour)
    table.push_back(
        withSections(makeRow(48, "", "", 41402, 0xFF0000CC, 0xFF0000CC),
                     delaySections(router14(kMarlin2V4RouterStatus), kMarlin2MiniDelay, kMarlin2MiniDelayStatus,
                                   kMarlin2MiniTapeDelay, kMarlin2MiniTapeDelayStatus, kMarlin2MiniOctaver,
                                   kMarlin2MiniOctaverStatus)));

    // 50: Perennial Sample Sustainer
    {
        // This router has an array of its own, so router14() does not fit: that helper is bound to
        // kPedalRouter14 and sets a control type for parameter 13 alone, and with a different
        // type, 1 instead of 2.
        auto router = section("Router", 0, kPerennialRouter, kPerennialRouterStatus);
        router.controlTypes = {{13, 2}, {14, 2}, {15, 1}, {16, 1}};
        auto sustainer = section("Perennial", 1, kPerennialSustainer, kPerennialSustainerStatus);
        sustainer.dependencies = sustainerRules();
        sustainer.controlTypes = sustainerControlTypes();
        // Starts from the shared pedal modulation and adds toggles for parameters 14 and 15. The
        // additions go to this local copy, so the other rows that call pedalModulation() are
        // unaffected.
        auto mod = pedalModulation(2);
        mod.controlTypes.push_back({14, 1});
        mod.controlTypes.push_back({15, 1});
        // Keeps the shared second-generation reverb settings and adds a toggle for parameter 7 in
        // this row alone.
        auto rev = newReverb(3, kPerennialReverb, kPerennialReverbStatus);
        rev.controlTypes.push_back({7, 1});
        // The list order matches the indices given above: router 0, sustainer 1, modulation 2,
        // reverb 3. A section moved within the list needs its index changed with it.
        table.push_back(
            withSections(makeRow(49, "", "", 48000, 0xFF0000CC, 0xFF0000CC), {router, sustainer, mod, rev}));
    }

    // 51: 5517 Delay, one section and no router
    table.push_back(withSections(makeRow(50, "5517", "Delay", 48012, 0xFF0000CC, 0xFF0000CC),
                                 {section("Delay 1", 0, kDelay5517, kDelay5517Status)}));
}

}  // namespace catalogue::effects::rows
