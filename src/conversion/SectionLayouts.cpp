/*
 * Lists the parameter names of effect sections, one vector per section layout, in parameter order,
 * so an entry's index is its position and inserting or reordering a name moves everything after
 * it. The spellings are largely those quoted as firmware names beside the carry tables, not the
 * catalogue's. The entries point at string literals, which live as long as the program. The
 * vectors themselves are built during static initialization, so an initializer in another source
 * file cannot count on them being filled yet.
 */
#include "conversion/SectionLayouts.h"

namespace conversion::layouts {

// clang-format off
const std::vector<const char*> kOldRouter = {
    "In Level Bypassed", "Out Level Bypassed", "Kill dry Bypassed", "FX chain mix Bypassed", "In Level",
    "Out Level UnBypassed", "Kill dry (while effect is engaged)", "FX chain mix UnBypassed", "(Reserved)"};
// Matches the destination side of kOldRouterToAdvancedRouter position for position, under other
// names: index 3 is "In Level" here and "Input Level" there.
const std::vector<const char*> kAdvancedRouter = {
    "In Level Bypassed", "Out Level Bypassed", "FX Chain Mix Bypassed", "In Level", "Out Level UnBypassed",
    "FX Chain Mix UnBypassed", "FX Level", "Octaver to Effect", "Input to Effect", "Effect to Octaver",
    "Input to Octaver", "Octaver Out", "Effect Out", "Kill Dry Always"};
const std::vector<const char*> kOldDelay = {
    "Subtype", "Off On", "Delay Time", "Delay2 (DUAL)", "Feedback", "Fb2 (DUAL)", "Saturation", "FB HiCut",
    "FB LoCut", "Panning", "Pan2", "Mix", "Output Level", "Width", "Offset", "Dynamic Delay Sensitivity", "Damping",
    "Release Time", "Reverse Delay Time", "(Reserved)"};
// The first nine entries line up with kOldDelay. The six "Fb EQ" entries then push the pans from 9
// and 10 to 15 and 16, while the output level moves only from 12 to 17 because "Mix" has no entry
// here.
const std::vector<const char*> kNewDelay = {
    "Subtype", "Enable", "Delay 1", "Delay 2 (DUAL)", "Fb 1", "Fb 2 (DUAL)", "Drive", "Fb Hi Cut", "Fb Lo Cut",
    "Fb EQ Type", "Fb EQ Freq", "Fb EQ Gain", "Fb EQ BW", "Fb EQ Slope", "Fb EQ Cut Order", "Pan 1", "Pan 2",
    "Outlev", "Width", "(reserved)", "Sense", "Damp", "Rel", "RevTime", "Subdiv Up", "Subdiv Mid", "Subdiv Down"};
const std::vector<const char*> kChorus = {
    "Modulation Type", "Modulation Active", "Through-Zero-Flanger", "LFO Waveform", "Speed", "Depth 1", "Depth 2",
    "Depth 3", "HiCut", "Mix", "Output Level", "Delay Time 1", "Delay Time 2", "Delay Time 3", "Golden Ratio",
    "PhaRev", "Feedback", "Feedback HiCut", "Vib Ramp Time"};
// Runs parallel to kChorus, 19 entries each, but few spellings agree; even "FeedBack" and
// "Feedback" differ to a case-sensitive comparison, so the two pair up by index, not by name.
const std::vector<const char*> kModulation = {
    "Subtype", "Enable", "TZF Sum", "LFO1 Type", "LFO1 Speed", "LFO1 Depth LR0", "LFO1 Depth LR1", "LFO1 Depth LR2",
    "HiCut", "Mix", "OutLev", "DLYLR0", "DLYLR1", "DLYLR2", "Golden Ratio", "PhaRev", "FeedBack", "FB Cut",
    "Vib Ramp Time"};
// "Reserved" stands at both 7 and 20, so a first-match search by name only ever reaches 7.
const std::vector<const char*> kOldReverb = {
    "Decay", "PreDelayShort", "PreDelayLong", "Diffuse", "LoColor", "HiColor", "HiFactor", "Reserved", "Mod On/off",
    "Modulation Rate", "Modulation Depth", "Early", "Reverb", "Dry", "RevType", "Dynamix Mode", "Dynamix Threshold",
    "Dynamix Damp", "Dynamix attack", "Dynamix Relase", "Reserved"};
// Without the old list's "Reserved" at 7, every later entry sits one place lower: "RevType" is 14
// there and 13 here.
const std::vector<const char*> kNewReverb = {
    "Decay", "PreDelay Short", "PreDelay Long", "Diffuse", "LoColor", "HiColor", "HiFactor", "Mod On/off",
    "Modulation Rate", "Modulation Depth", "Early", "Reverb", "Dry", "RevType", "Dynamix Mode", "Dynamix Threshold",
    "Dynamix Damp", "Dynamix Attack", "Dynamix Release", "Reserved"};
// Eight EQ blocks of six entries start at index 13, so block b begins at 13 + 6 * b: "Output Up
// EQ1 Type" is block 6, at 49. The wet levels run Sub 2, Sub, Up, but the closing drives run Up,
// Sub, Sub 2.
const std::vector<const char*> kMultiOctaver = {
    "Input Filter First", "Input Filter Spacing", "Input Filter Count", "Input Filter Q", "Input Filter QTilt",
    "QOutRelSub 2", "QOutRelSub", "QOutRelUp", "Link", "Wet Level Sub 2", "Wet Level Sub", "Wet Level Up",
    "Dry Level", "Input EQ1 Type", "Input EQ1 Freq", "Input EQ1 Gain", "Input EQ1 Reso", "Input EQ1 Slope",
    "Input EQ1 Cut Order", "Input EQ2 Type", "Input EQ2 Freq", "Input EQ2 Gain", "Input EQ2 Reso", "Input EQ2 Slope",
    "Input EQ2 Order", "Output Sub 2 EQ1 Type", "Output Sub 2 EQ1 Freq", "Output Sub 2 EQ1 Gain",
    "Output Sub 2 EQ1 Reso", "Output Sub 2 EQ1 Slope", "Output Sub 2 EQ1 Order", "Output Sub 2 EQ2 Type",
    "Output Sub 2 EQ2 Freq", "Output Sub 2 EQ2 Gain", "Output Sub 2 EQ2 Reso", "Output Sub 2 EQ2 Slope",
    "Output Sub 2 EQ2 Order", "Output Sub EQ1 Type", "Output Sub EQ1 Freq", "Output Sub EQ1 Gain",
    "Output Sub EQ1 Reso", "Output Sub EQ1 Slope", "Output Sub EQ1 Order", "Output Sub EQ2 Type",
    "Output Sub EQ2 Freq", "Output Sub EQ2 Gain", "Output Sub EQ2 Reso", "Output Sub EQ2 Slope",
    "Output Sub EQ2 Order", "Output Up EQ1 Type", "Output Up EQ1 Freq", "Output Up EQ1 Gain", "Output Up EQ1 Reso",
    "Output Up EQ1 Slope", "Output Up EQ1 Order", "Output Up EQ2 Type", "Output Up EQ2 Freq", "Output Up EQ2 Gain",
    "Output Up EQ2 Reso", "Output Up EQ2 Slope", "Output Up EQ2 Order", "Drive Up", "Drive Sub", "Drive Sub 2"};
// clang-format on

// clang-format off
const std::vector<const char*> kTapeDelay = {
    "Enable", "Delay", "Delay 2", "Wow", "Flutter", "Lo cut Freq.", "Lo cut Q", "Hi cut freq. Distance", "Hi cut Q",
    "Filter routing", "Softclip Type", "Softclip Drive", "Softclip Symmetry", "Feedback", "Feedback 2",
    "Speed inertia", "Inertia type", "Subdiv Up", "Subdiv Mid", "Subdiv Down"};
// "Enable" has to stay last, since kOctaver is cut from the ten names before it.
const std::vector<const char*> kAdvancedOctaver = {
    "Input Filter First", "Input Filter Spacing", "Input Filter Count", "Input Filter Q", "Input Filter QTilt",
    "Q Output Rel Up", "Wet Level Up", "Dry Level", "Output Up HiCut Freq", "Drive Up", "Enable"};
// Copies indexes 0 to 9, dropping "Enable" at 10. It must be defined after kAdvancedOctaver,
// because vectors in one source file are initialized in order of definition.
const std::vector<const char*> kOctaver(kAdvancedOctaver.begin(), kAdvancedOctaver.begin() + 10);
const std::vector<const char*> kLooper = {"Enable"};
// clang-format on

}  // namespace conversion::layouts
