// Parameter arrays of the board effects. One line per parameter:
// name, index, min, max, then the value format (see ParameterTableFormats.h).

#include "catalogue/effects/EffectParameterTables.h"
#include "catalogue/effects/ParameterTableFormats.h"

namespace catalogue::effects::tables {

// Router of the board delays and of the board reverb
// clang-format off
const EffectParameterDefinition kBoardRouter14[14] = {
    number  ("Input Level Bypassed",    0,  -100,     0, kDbLevel),
    number  ("Out Level Bypassed",      1,  -100,     0, kDbLevel),
    number  ("FX Chain Mix Bypassed",   2,     0,   100, kMixPercent),
    number  ("Input Level",             3,  -100,     0, kDbLevel),
    number  ("Output Level",            4,  -100,     0, kDbLevel),
    number  ("FX Chain Mix",            5,     0,   100, kMixPercent),
    number  ("FX Level",                6,  -100,     0, kDbLevel),
    number  ("Octaver to FX",           7,  -100,     0, kDbLevel),
    number  ("Input to Effect",         8,  -100,     0, kDbLevel),
    number  ("Effect to Octaver",       9,  -100,     0, kDbLevel),
    number  ("Input to Octaver",       10,  -100,     0, kDbLevel),
    number  ("Octaver Out",            11,  -100,     0, kDbLevel),
    number  ("Effect Out",             12,  -100,     0, kDbLevel),
    options ("Kill Dry",               13,     0,     1, "Off\nOn"),
};
// clang-format on

// Router of the board delays and of the board reverb, status parameters
// clang-format off
const EffectParameterDefinition kBoardRouter14Status[11] = {
    options ("Mono Stereo Routing",      14,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Kill Dry Left Bypassed",   15,     0,     1, "Off\nOn"),
    options ("Kill Dry Right Bypassed",  16,     0,     1, "Off\nOn"),
    options ("Kill Dry Left",            17,     0,     1, "Off\nOn"),
    options ("Kill Dry Right",           18,     0,     1, "Off\nOn"),
    options ("System Bypass",            19,     0,     1, "Off\nOn"),
    number  ("Input Trim",               20,  -240,   240, kTrimDb),
    number  ("Output Trim",              21,  -240,   240, kTrimDb),
    options ("Output Link Mode",         22,     0,     1, "Mix\nCopy L To R"),
    options ("Bypass Mode",              23,     0,     1, "Normal\nNo Trails"),
    number  ("Delay Length",             24,     0,    48, kCount),
};
// clang-format on

// Router of the board chorus, vibrato and flanger, status parameters
// clang-format off
const EffectParameterDefinition kBoardRouter9Status[6] = {
    options ("Mono Stereo Routing",   9,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Kill Dry Left",        10,     0,     1, "Off\nOn"),
    options ("Kill Dry Right",       11,     0,     1, "Off\nOn"),
    options ("System Bypass",        12,     0,     1, "Off\nOn"),
    number  ("Input Trim",           13,  -240,   240, kTrimDb),
    number  ("Output Trim",          14,  -240,   240, kTrimDb),
};
// clang-format on

// Router of the one-effect board effects and of the second-generation pedals
// clang-format off
const EffectParameterDefinition kRouter7[7] = {
    number  ("In Level Bypassed",       0,  -100,     0, kDbLevel),
    number  ("Out Level Bypassed",      1,  -100,     0, kDbLevel),
    number  ("FX Chain Mix Bypassed",   2,     0,   100, kMixPercent),
    number  ("Input Level",             3,  -100,     0, kDbLevel),
    number  ("Output Level",            4,  -100,     0, kDbLevel),
    number  ("FX Chain Mix",            5,     0,   100, kMixPercent),
    number  ("FX Level",                6,  -100,     0, kDbLevel),
};
// clang-format on

// Router status of the one-effect board effects, status parameters
// clang-format off
const EffectParameterDefinition kBoardRouter7Status[10] = {
    options ("Mono Stereo Routing",       7,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Kill Dry Left Bypassed",    8,     0,     1, "Off\nOn"),
    options ("Kill Dry Right Bypassed",   9,     0,     1, "Off\nOn"),
    options ("Kill Dry Left",            10,     0,     1, "Off\nOn"),
    options ("Kill Dry Right",           11,     0,     1, "Off\nOn"),
    options ("System Bypass",            12,     0,     1, "Off\nOn"),
    number  ("Input Trim",               13,  -240,   240, kTrimDb),
    number  ("Output Trim",              14,  -240,   240, kTrimDb),
    options ("Output Link Mode",         15,     0,     1, "Mix\nCopy L To R"),
    number  ("Delay Length",             16,     0,    48, kCount),
};
// clang-format on

// Delay section of the board delays
// clang-format off
const EffectParameterDefinition kBoardDelay[27] = {
    options ("Sub Type",                0,     0,     3, "Digital\nDual\nPingPong\nReverse"),
    options ("Enable",                  1,     0,     1, "Off\nOn"),
    number  ("Delay 1",                 2,     0,  7000, kMs),
    number  ("Delay 2",                 3,     0,  7000, kMs),
    number  ("Feedback",                4,     0,   120, kPercent),
    number  ("Feedback 2",              5,     0,   120, kPercent),
    number  ("Saturation",              6,     0,    24, kDbGain),
    frequency ("Feedback HiCut",          7,     0,    60, 4, 104),
    frequency ("Feedback LoCut",          8,     0,    60, 4, 104),
    options ("Feedback EQ Type",        9,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Feedback EQ Freq",       10,     0,    60, 4, 104),
    number  ("Feedback EQ Gain",       11,   -20,    20, kDbGain),
    number  ("Feedback EQ BW",         12,    10,  1000, kNumberHundredths),
    options ("Feedback EQ Slope",      13,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Feedback EQ Cut Order",  14,     1,     2, kNumber),
    number  ("Pan 1",                  15,   -50,    50, kNumber),
    number  ("Pan 2",                  16,   -50,    50, kNumber),
    number  ("Output Level",           17,  -100,     0, kDbGain),
    number  ("Width",                  18,     0,   100, kPercent),
    number  ("(reserved)",             19,     0,     1, kNumber),
    number  ("Dynamic Delay Sens",     20,   -50,     0, kDbGain),
    number  ("Dynamic Damping",        21,     0,   100, kDbGain),
    number  ("Dynamic Release",        22,    20,  1000, kMs),
    number  ("Reverse Delay",          23,    50,  7000, kMs),
    options ("Subdiv",                 24,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Mid",             25,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Down",            26,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
};
// clang-format on

// Delay section of the board delays, status parameters
// clang-format off
const EffectParameterDefinition kBoardDelayStatus[3] = {
    options ("Mono Stereo out",  27,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    28,     0,     2, "Up\nMid\nDown"),
    options ("Limit Feedback",   29,     0,     1, "Off\nOn"),
};
// clang-format on

// Tape Delay section of the board delays
// clang-format off
const EffectParameterDefinition kBoardTapeDelay[20] = {
    options ("Enable",           0,     0,     1, "Off\nOn"),
    number  ("Delay",            1,    60,   800, kMs),
    number  ("Delay 2",          2,    60,   800, kMs),
    number  ("Wow",              3,     0,  1000, kPercentHundredths),
    number  ("Flutter",          4,     0,  1000, kPercentHundredths),
    frequency ("LoCut Freq",       5,     0,    60, 4, 104),
    number  ("LoCut Q",          6,    70,   140, kNumberHundredths),
    frequency ("HiCut Freq",       7,     0,    60, 4, 104),
    number  ("HiCut Q",          8,    70,   140, kNumberHundredths),
    options ("Filter Routing",   9,     0,     1, "Internal\nPost"),
    options ("Clip Type",       10,     0,    10, "None\nHard\n2nd Linear High\n2nd Curved Low\n3rd Linear High\n3rd Curved Low\n4th Linear High\n4th Curved Low\nDigital Radiance Generator Part\nParametric EQ - Gold Channel\nDirty Square Root"),
    number  ("Clip Drive",      11,     0,    30, kDbGain),
    number  ("Clip Symmetry",   12,  -100,   100, kPercent),
    number  ("Feedback",        13,     0,   150, kPercent),
    number  ("Feedback 2",      14,     0,   150, kPercent),
    number  ("Tape Inertia",    15,    10,   100, kNumberHundredths),
    options ("Inertia Type",    16,     0,     1, "Exp\nSoft"),
    options ("Subdiv",          17,     0,    11, "2\n4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Mid",      18,     0,    11, "2\n4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Down",     19,     0,    11, "2\n4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
};
// clang-format on

// Tape Delay section of the board delays, status parameters
// clang-format off
const EffectParameterDefinition kBoardTapeDelayStatus[3] = {
    options ("Mono Stereo out",  20,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    21,     0,     2, "Up\nMid\nDown"),
    options ("Limit Feedback",   22,     0,     1, "Off\nOn"),
};
// clang-format on

// Modulation section shared by the board effects
// clang-format off
const EffectParameterDefinition kBoardModulation[19] = {
    options ("Mod Type",             0,     0,     8, "Classic Cho\nAdv.Cho\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nTZFlanger"),
    options ("Mod Active",           1,     0,     1, "Off\nOn"),
    number  ("Tape Flanger",         2,     0,  1023, kGainFactor),
    options ("1. LFO Type",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                4,     7,   208),
    number  ("Depth 1",              5,     0, 10000, kDepthPercent),
    number  ("Depth 2",              6,     0, 10000, kDepthPercent),
    number  ("Depth 3",              7,     0, 10000, kDepthPercent),
    frequency ("Mod HiCut",            8,     0,    60, 4, 104),
    number  ("Mod Mix",              9,     0,   100, kPercent),
    number  ("Output Level",        10,  -100,     0, kDbGain),
    number  ("Delay Time 1",        11,   100, 50000, kMsThousandths),
    number  ("Delay Time 2",        12,   100, 50000, kMsThousandths),
    number  ("Delay Time 3",        13,   100, 50000, kMsThousandths),
    options ("Golden Ratio",        14,     0,     1, "Off\nOn"),
    options ("PhaRev",              15,     0,     1, "Off\nOn"),
    number  ("Mod Feedback",        16, -10000, 10000, kDepthPercent),
    frequency ("Mod Feedback HiCut",  17,     0,    60, 4, 104),
    number  ("Ramp Time",           18,     0,  5000, kMs),
};
// clang-format on

// Modulation section shared by the board effects, status parameters
// clang-format off
const EffectParameterDefinition kBoardModulationStatus[5] = {
    options ("Subdiv",          19,     0,     2, "4\n8.\n4+8."),
    options ("DoRamp",          20,     0,     1, "Yes\nNo"),
    options ("Disabled Mode",   21,     0,     1, "Muted\nBypassed"),
    options ("Delayed Enable",  22,     0,     1, "No\nYes"),
    options ("Disable Ramp",    23,     0,     1, "No\nYes"),
};
// clang-format on

// Octaver section of the board delays
// clang-format off
const EffectParameterDefinition kBoardOctaver[11] = {
    frequency ("Input Filter First",     0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",   1,    32,    80, 1, 104),
    number  ("Input Filter Count",     2,     1,    80, kNumber),
    number  ("Input Filter Q",         3,    15,   500, kNumberTenths),
    number  ("Input Filter Q Tilt",    4,    -6,    10, kNumberTenths),
    number  ("Q Output Rel Up",        5,     1,   100, kNumberHundredths),
    number  ("FX Level Up",            6,  -100,     0, kDbGain),
    number  ("Dry Level",              7,  -100,     0, kDbGain),
    frequency ("Output HiCut Freq",      8,     0,    60, 4, 104),
    number  ("Drive",                  9,     0,    40, kDbGain),
    options ("Enable",                10,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver section of the board delays, status parameters
const EffectParameterDefinition kBoardOctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Octaver section of the board reverb
// clang-format off
const EffectParameterDefinition kCbh2BoardOctaver[11] = {
    frequency ("Input Filter First",     0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",   1,    32,    80, 1, 104),
    number  ("Input Filter Count",     2,     1,    80, kNumber),
    number  ("Input Filter Q",         3,    15,   500, kNumberTenths),
    number  ("Input Filter Q Tilt",    4,    -6,    10, kNumberTenths),
    number  ("Q Output Rel Up",        5,     1,   100, kNumberHundredths),
    number  ("FX Level Up",            6,  -100,     0, kDbGain),
    number  ("Dry Level",              7,  -100,     0, kDbGain),
    frequency ("Output HiCut Freq",      8,     0,    60, 4, 104),
    number  ("Drive",                  9,     0,    30, kDbGain),
    options ("Enable",                10,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver section of the board reverb, status parameters
const EffectParameterDefinition kCbh2BoardOctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Reverb section of the board reverb
// clang-format off
const EffectParameterDefinition kCbh2BoardReverb[20] = {
    number  ("Decay",              0,     1,   100, kSecondsTenths),
    number  ("PreDelay Short",     1,     0,   500, kMs),
    number  ("PreDelay Long",      2,     0,  2000, kMs),
    number  ("Diffuse",            3,     0,   100, kPercent),
    frequency ("LoColor",            4,     0,    60, 4, 104),
    frequency ("HiColor",            5,     0,    60, 4, 104),
    number  ("HiFactor",           6,     0,   100, kPercent),
    options ("Mod On/off",         7,     0,     1, "Off\nOn"),
    speed   ("Modulation Rate",    8,     7,   160),
    number  ("Modulation Depth",   9,     0,   100, kPercent),
    number  ("Early",             10,  -100,     0, kDbGain),
    number  ("Reverb",            11,  -100,     0, kDbGain),
    number  ("Dry",               12,  -100,     0, kDbGain),
    options ("RevType",           13,     0,     8, "Hall\nRoom\nChurch\nSpring\nPlate\nTile\nLo-Fi\nMod\nShimmer"),
    options ("Dynamix Mode",      14,     0,     2, "Off\nDucking\nExpanding"),
    number  ("Dynamix Threshold", 15,   -60,     0, kDbGain),
    number  ("Dynamix Damp",      16,     0,    40, kDbGain),
    number  ("Dynamix Attack",    17,     1,   100, kMs),
    number  ("Dynamix Release",   18,    10,  2000, kMs),
    number  ("Reserved",          19,     0,     1, kNumber),
};
// clang-format on

// Reverb section of the board reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2BoardReverbStatus[2] = {
    options ("Freeze Active",  20,     0,     1, "Off\nOn"),
    options ("Reverb Tail",    21,     0,     1, "Trails\nCut"),
};
// clang-format on

// Reverb section of the sustainer reverbs (board and pedal)
// clang-format off
const EffectParameterDefinition kPerennialReverb[20] = {
    number  ("Decay",              0,     1,   300, kSecondsTenths),
    number  ("PreDelay Short",     1,     0,   500, kMs),
    number  ("PreDelay Long",      2,     0,  2000, kMs),
    number  ("Diffuse",            3,     0,   100, kPercent),
    frequency ("LoColor",            4,     0,    60, 4, 104),
    frequency ("HiColor",            5,     0,    60, 4, 104),
    number  ("HiFactor",           6,     0,   100, kPercent),
    options ("Mod On/off",         7,     0,     1, "Off\nOn"),
    speed   ("Modulation Rate",    8,     7,   160),
    number  ("Modulation Depth",   9,     0,   100, kPercent),
    number  ("Early",             10,  -100,     0, kDbGain),
    number  ("Reverb",            11,  -100,     0, kDbGain),
    number  ("Dry",               12,  -100,     0, kDbGain),
    options ("RevType",           13,     0,     8, "Hall\nRoom\nChurch\nSpring\nPlate\nTile\nLo-Fi\nMod\nShimmer"),
    options ("Dynamix Mode",      14,     0,     2, "Off\nDucking\nExpanding"),
    number  ("Dynamix Threshold", 15,   -60,     0, kDbGain),
    number  ("Dynamix Damp",      16,     0,    40, kDbGain),
    number  ("Dynamix Attack",    17,     1,   100, kMs),
    number  ("Dynamix Release",   18,    10,  2000, kMs),
    number  ("Reserved",          19,     0,     1, kNumber),
};
// clang-format on

// Reverb section of the sustainer reverbs (board and pedal), status parameters
// clang-format off
const EffectParameterDefinition kPerennialReverbStatus[2] = {
    options ("Freeze Active",  20,     0,     1, "Off\nOn"),
    options ("Reverb Tail",    21,     0,     1, "Trails\nFade"),
};
// clang-format on

// Board pitch shifter
// clang-format off
const EffectParameterDefinition kParsecBoardPitchShifter[46] = {
    options ("Enable",                0,     0,     1, "Off\nOn"),
    options ("FX Type",               1,     0,     5, "Pitch Shift\nDetune\nOctaves\nWhammy\nDrop Tune\nChord"),
    number  ("Mix",                   2,     0,   100, kPercent),
    options ("Voice Count",           3,     0,     1, "1 Voice\n2 Voices"),
    options ("Latency Mode",          4,     0,     1, "Normal\nLow"),
    number  ("Voice 1 Level",         5,  -100,     0, kDbGain),
    number  ("Voice 1 Pan",           6,   -50,    50, kNumber),
    number  ("Voice 1 Delay",         7,     0,   500, kMs),
    frequency ("Voice 1 HiCut",         8,     0,    60, 4, 104),
    frequency ("Voice 1 LoCut",         9,     0,    60, 4, 104),
    number  ("Voice 1 Feedback",     10,     0,   100, kPercent),
    options ("Voice 1 Formant",      11,     0,     1, "Off\nOn"),
    number  ("Voice 1 Glide",        12,     0,  1000, kMs),
    number  ("Voice 1",              13,     0,    96, kHalfSemitones),
    number  ("Voice 1 Fine",         14,   -50,    50, kNumber),
    number  ("Voice 2 Fine",         15,   -50,    50, kNumber),
    number  ("Voice 2 Level",        16,  -100,     0, kDbGain),
    number  ("Voice 2 Pan",          17,   -50,    50, kNumber),
    number  ("Voice 2 Delay",        18,     0,   500, kMs),
    frequency ("Voice 2 HiCut",        19,     0,    60, 4, 104),
    frequency ("Voice 2 LoCut",        20,     0,    60, 4, 104),
    number  ("Voice 2 Feedback",     21,     0,   100, kPercent),
    options ("Voice 2 Formant",      22,     0,     1, "Off\nOn"),
    number  ("Voice 2 Glide",        23,     0,  1000, kMs),
    number  ("Voice 2",              24,     0,    96, kHalfSemitones),
    number  ("Dry Level",            25,  -100,     0, kDbGain),
    number  ("Drop Amount",          26,   -12,     0, kNumber),
    options ("Whammy Range",         27,     0,     4, "+1 Oct\n+2 Oct\n-1 Oct\n-2 Oct\nDive Bomb"),
    number  ("Whammy Time",          28,    10,  2000, kMs),
    number  ("Detune Amount",        29,     0,    50, kNumber),
    number  ("Detune Depth",         30,     0,   100, kPercent),
    options ("Chord Type",           31,     0,     4, "Major\nMinor\nSus4\nPower\nOctaves"),
    number  ("Whammy Position",      32,     0,   100, kPercent),
    number  ("Output Level",         33,  -100,     0, kDbGain),
    number  ("Width",                34,     0,   100, kPercent),
    options ("Tracking",             35,     0,     1, "Poly\nMono"),
    frequency ("Pitch Detect Low",     36,     0,    60, 4, 104),
    frequency ("Pitch Detect High",    37,     0,    60, 4, 104),
    number  ("Smoothing",            38,     0,   100, kPercent),
    options ("Softclipper Enable",   39,     0,     1, "Off\nOn"),
    number  ("Softclipper Drive",    40,     0,    30, kDbGain),
    options ("Softclipper Type",     41,     0,     3, "Soft\nHard\nTube\nFuzz"),
    number  ("Softclipper Symmetry", 42,  -100,   100, kPercent),
    frequency ("Softclipper Tone",     43,     0,    60, 4, 104),
    number  ("Softclipper Level",    44,  -100,     0, kDbGain),
    number  ("Softclipper Mix",      45,     0,   100, kPercent),
};
// clang-format on

// Board pitch shifter, status parameters
// clang-format off
const EffectParameterDefinition kParsecBoardPitchShifterStatus[10] = {
    options ("Detected Note",        46,     0,    11, "C\nC#\nD\nD#\nE\nF\nF#\nG\nG#\nA\nA#\nB"),
    number  ("Tuner Cents",          47,   -50,    50, kNumber),
    options ("Input Pitch Valid",    48,     0,     1, "Off\nOn"),
    number  ("Expression Position",  49,     0,   100, kPercent),
    options ("Whammy Engaged",       50,     0,     1, "Off\nOn"),
    options ("Voice 1 Active",       51,     0,     1, "Off\nOn"),
    options ("Voice 2 Active",       52,     0,     1, "Off\nOn"),
    options ("Footswitch Mode",      53,     0,     1, "Latching\nMomentary"),
    options ("Footswitch Hold",      54,     0,     1, "Off\nOn"),
    options ("Clip Indicator",       55,     0,     1, "Off\nOn"),
};
// clang-format on

// Board phaser
// clang-format off
const EffectParameterDefinition kQuasarBoardPhaser[15] = {
    options ("Enable",                  0,     0,     1, "Off\nOn"),
    options ("Phaser Type",             1,     0,     4, "Vintage\nModern\nBarber Pole\nStep\nEnvelope"),
    options ("Stages",                  2,     0,     5, "2\n4\n6\n8\n10\n12"),
    speed   ("Speed",                   3,     7,   208),
    number  ("Depth",                   4,     0,   100, kPercent),
    number  ("Feedback",                5,  -100,   100, kPercent),
    number  ("Mix",                     6,     0,   100, kPercent),
    options ("LFO Waveform",            7,     0,     3, "Sine\nTriangle\nSquare\nRamp"),
    number  ("Stereo Phase",            8,     0,   180, kNumber),
    frequency ("Center Freq",             9,     0,    60, 4, 104),
    number  ("Resonance",              10,    10,  1000, kNumberHundredths),
    options ("Barber Pole Direction",  11,     0,     1, "Up\nDown"),
    number  ("Envelope Sensitivity",   12,     0,   100, kPercent),
    number  ("Output Level",           13,  -100,     0, kDbGain),
    options ("Tempo Sync",             14,     0,     1, "Off\nOn"),
};
// clang-format on

// Board phaser, status parameters
// clang-format off
const EffectParameterDefinition kQuasarBoardPhaserStatus[2] = {
    number  ("Tap Tempo",        15,   100,  2000, kMs),
    options ("LFO Phase Reset",  16,     0,     1, "Off\nOn"),
};
// clang-format on

// Board vibe
// clang-format off
const EffectParameterDefinition kCopperBoardVibe[19] = {
    options ("Enable",          0,     0,     1, "Off\nOn"),
    speed   ("Speed",           1,     7,   208),
    number  ("Intensity",       2,     0,   100, kPercent),
    number  ("Volume",          3,   -20,    12, kDbGain),
    options ("Mode",            4,     0,     1, "Chorus\nVibrato"),
    options ("Range",           5,     0,     2, "Narrow\nClassic\nWide"),
    number  ("Lamp Curve",      6,     0,   100, kPercent),
    number  ("Symmetry",        7,  -100,   100, kPercent),
    number  ("Drive",           8,     0,    24, kDbGain),
    frequency ("Tone",            9,     0,    60, 4, 104),
    frequency ("Low Cut",        10,     0,    60, 4, 104),
    number  ("Stereo Spread",  11,     0,   100, kPercent),
    number  ("Mix",            12,     0,   100, kPercent),
    number  ("Speed Ramp",     13,     0,  5000, kMs),
    speed   ("Fast Speed",     14,     7,   208),
    number  ("Photocell Lag",  15,     0,   100, kMs),
    number  ("Bulb Age",       16,     0,   100, kPercent),
    number  ("Noise",          17,     0,   100, kPercent),
    options ("Tempo Sync",     18,     0,     1, "Off\nOn"),
};
// clang-format on

// Board vibe, status parameters
// clang-format off
const EffectParameterDefinition kCopperBoardVibeStatus[2] = {
    options ("Rotary Speed",  19,     0,     1, "Slow\nFast"),
    number  ("Tap Tempo",     20,   100,  2000, kMs),
};
// clang-format on

// Compressor and Noise Gate sections of the board dynamics
// clang-format off
const EffectParameterDefinition kBoardDynamics[69] = {
    frequency ("Crossover Freq",          0,     0,    60, 4, 104),
    options ("Crossover Slope",         1,     0,     1, "12 dB/oct\n24 dB/oct"),
    options ("Dynamix Mode",            2,     0,     3, "Compressor\nSustainer\nLeveler\nLimiter"),
    number  ("Sustain",                 3,     0,   100, kPercent),
    number  ("Attack",                  4,     1,   200, kMs),
    number  ("Level",                   5,   -20,    20, kDbGain),
    number  ("Blend",                   6,     0,   100, kPercent),
    number  ("Compression",             7,     0,   100, kPercent),
    number  ("Input Gain",              8,   -20,    20, kDbGain),
    number  ("Makeup Gain",             9,     0,    30, kDbGain),
    number  ("Tone",                   10,   -12,    12, kDbGain),
    options ("Detector Mode",          11,     0,     1, "Peak\nRMS"),
    frequency ("Detector HiPass",        12,     0,    60, 4, 104),
    number  ("Lookahead",              13,     0,    10, kMs),
    number  ("Ref Level",              14,     0,    50, kRefLevel),
    options ("Sidechain Source",       15,     0,     2, "Input\nLow Band\nHigh Band"),
    options ("Stereo Link",            16,     0,     1, "Off\nOn"),
    number  ("Threshold",              17,   -90,     0, kDbGain),
    number  ("Damp",                   18,     0,    90, kDbGain),
    number  ("Decay",                  19,     5,  2000, kMs),
    options ("Gate Mode",              20,     0,     2, "Gate\nExpander\nDucker"),
    number  ("Low Threshold Offset",   21,   -20,    20, kDbGain),
    number  ("Low Damp",               22,     0,    90, kDbGain),
    number  ("Low Attack",             23,     0,    50, kMs),
    number  ("Low Hold",               24,     0,   500, kMs),
    number  ("Low Decay",              25,     5,  2000, kMs),
    number  ("Low Hysteresis",         26,     0,    20, kDbGain),
    number  ("Low Ratio",              27,     2,    40, kRatioHalves),
    options ("Low Enable",             28,     0,     1, "Off\nOn"),
    number  ("High Threshold Offset",  29,   -20,    20, kDbGain),
    number  ("High Damp",              30,     0,    90, kDbGain),
    number  ("High Attack",            31,     0,    50, kMs),
    number  ("High Hold",              32,     0,   500, kMs),
    number  ("High Decay",             33,     5,  2000, kMs),
    number  ("High Hysteresis",        34,     0,    20, kDbGain),
    number  ("High Ratio",             35,     2,    40, kRatioHalves),
    options ("High Enable",            36,     0,     1, "Off\nOn"),
    frequency ("Key Filter Low",         37,     0,    60, 4, 104),
    frequency ("Key Filter High",        38,     0,    60, 4, 104),
    options ("Key Listen",             39,     0,     1, "Off\nOn"),
    options ("Key Source",             40,     0,     1, "Input\nReturn"),
    number  ("Gate Lookahead",         41,     0,    10, kMs),
    number  ("Duck Amount",            42,     0,    40, kDbGain),
    number  ("Gate Output Level",      43,   -20,    20, kDbGain),
    options ("Gate Release Curve",     44,     0,     1, "Linear\nExponential"),
    number  ("Band 1 Threshold",       45,   -60,     0, kDbGain),
    number  ("Band 1 Ratio",           46,     2,    40, kRatioHalves),
    number  ("Band 1 Attack",          47,     1,   200, kMs),
    number  ("Band 1 Release",         48,    10,  2000, kMs),
    number  ("Band 1 Knee",            49,     0,    24, kDbGain),
    number  ("Band 1 Makeup",          50,     0,    30, kDbGain),
    options ("Band 1 Enable",          51,     0,     1, "Off\nOn"),
    options ("Band 1 Solo",            52,     0,     1, "Off\nOn"),
    number  ("Band 2 Threshold",       53,   -60,     0, kDbGain),
    number  ("Band 2 Ratio",           54,     2,    40, kRatioHalves),
    number  ("Band 2 Attack",          55,     1,   200, kMs),
    number  ("Band 2 Release",         56,    10,  2000, kMs),
    number  ("Band 2 Knee",            57,     0,    24, kDbGain),
    number  ("Band 2 Makeup",          58,     0,    30, kDbGain),
    options ("Band 2 Enable",          59,     0,     1, "Off\nOn"),
    options ("Band 2 Solo",            60,     0,     1, "Off\nOn"),
    number  ("Band 3 Threshold",       61,   -60,     0, kDbGain),
    number  ("Band 3 Ratio",           62,     2,    40, kRatioHalves),
    number  ("Band 3 Attack",          63,     1,   200, kMs),
    number  ("Band 3 Release",         64,    10,  2000, kMs),
    number  ("Band 3 Knee",            65,     0,    24, kDbGain),
    number  ("Band 3 Makeup",          66,     0,    30, kDbGain),
    options ("Band 3 Enable",          67,     0,     1, "Off\nOn"),
    options ("Band 3 Solo",            68,     0,     1, "Off\nOn"),
};
// clang-format on

// Compressor and Noise Gate sections of the board dynamics, status parameters
// clang-format off
const EffectParameterDefinition kBoardDynamicsStatus[3] = {
    number  ("Input Meter",     69,   -60,     0, kDbGain),
    number  ("Gain Reduction",  70,   -60,     0, kDbGain),
    options ("Gate State",      71,     0,     1, "Closed\nOpen"),
};
// clang-format on

// limiter section of the board compressor
// clang-format off
const EffectParameterDefinition kMonolithBoardLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -30,     0, kDbGain),
    number  ("Limiter Release",     2,    10,  1000, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
};
// clang-format on

// limiter section of the board compressor, status parameters
// clang-format off
const EffectParameterDefinition kMonolithBoardLimiterStatus[2] = {
    number  ("Limiter Reduction",   4,   -30,     0, kDbGain),
    options ("Clip Indicator",      5,     0,     1, "Off\nOn"),
};
// clang-format on

// limiter section of the board noise gate
// clang-format off
const EffectParameterDefinition kGarnetBoardLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -30,     0, kDbGain),
    number  ("Limiter Release",     2,    10,   500, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
};
// clang-format on

// limiter section of the board noise gate, status parameters
// clang-format off
const EffectParameterDefinition kGarnetBoardLimiterStatus[2] = {
    number  ("Limiter Reduction",     4,   -30,     0, kDbGain),
    options ("Gate Clip Indicator",   5,     0,     1, "Off\nOn"),
};
// clang-format on

// Board tremolo
// clang-format off
const EffectParameterDefinition kTrellisBoardTremolo[21] = {
    options ("Enable",               0,     0,     1, "Off\nOn"),
    options ("Subtype",              1,     0,     3, "Classic\nHarmonic\nStereo\nDual"),
    speed   ("Speed",                2,     7,   208),
    number  ("Depth",                3,     0,   100, kPercent),
    number  ("Volume",               4,   -20,    12, kDbGain),
    options ("LFO 1 Waveform",       5,     0,     5, "Sine\nTriangle\nSquare\nSharkfin\nRamp Up\nRamp Down"),
    number  ("Sharkfin",             6, -1000,     0, kPercentTenths),
    number  ("LFO 1 Symmetry",       7,  -100,   100, kPercent),
    number  ("LFO 1 Phase",          8,     0,   360, kNumber),
    options ("LFO 2 Enable",         9,     0,     1, "Off\nOn"),
    options ("LFO 2 Waveform",      10,     0,     5, "Sine\nTriangle\nSquare\nSharkfin\nRamp Up\nRamp Down"),
    options ("LFO 2 Speed Ratio",   11,     0,     4, "1/4\n1/2\n1\n2\n4"),
    number  ("LFO 2 Depth",         12,     0,   100, kPercent),
    number  ("LFO 2 Phase",         13,     0,   360, kNumber),
    frequency ("Harmonic Crossover",  14,     0,    60, 4, 104),
    number  ("Stereo Phase",        15,     0,   180, kNumber),
    options ("Subdiv",              16,     0,     4, "4\n8.\n8\n8-3\n16"),
    options ("Tempo Sync",          17,     0,     1, "Off\nOn"),
    number  ("Tap Interval",        18,   100,  2000, kMs),
    number  ("Swing",               19,     0,   100, kPercent),
    number  ("Smoothing",           20,     0,   100, kPercent),
};
// clang-format on

// Board tremolo, status parameters
// clang-format off
const EffectParameterDefinition kTrellisBoardTremoloStatus[5] = {
    number  ("Tap Tempo",         21,   100,  2000, kMs),
    options ("LFO Phase Reset",   22,     0,     1, "Off\nOn"),
    options ("Tap Source",        23,     0,     2, "Footswitch\nMIDI\nGlobal"),
    options ("Expression Speed",  24,     0,     1, "Off\nOn"),
    options ("Tempo Locked",      25,     0,     1, "Off\nOn"),
};
// clang-format on

// Board harmonizer
// clang-format off
const EffectParameterDefinition kZenithBoardHarmony[20] = {
    options ("Enable",         0,     0,     1, "Off\nOn"),
    options ("Key",            1,     0,    11, "C\nC#\nD\nD#\nE\nF\nF#\nG\nG#\nA\nA#\nB"),
    options ("Scale",          2,     0,    17, "Major\nMinor\nHarmonic Minor\nMelodic Minor\nDorian\nPhrygian\nLydian\nMixolydian\nLocrian\nMajor Pentatonic\nMinor Pentatonic\nBlues\nWhole Tone\nDiminished\nHungarian Minor\nSpanish\nArabic\nChromatic"),
    options ("Key Source",     3,     0,     1, "Manual\nAuto Detect"),
    number  ("1. Pan",         4,   -50,    50, kNumber),
    options ("1. Harmony",     5,     0,    14, "-Oct\n-7th\n-6th\n-5th\n-4th\n-3rd\n-2nd\nUnison\n+2nd\n+3rd\n+4th\n+5th\n+6th\n+7th\n+Oct"),
    options ("2. Harmony",     6,     0,    14, "-Oct\n-7th\n-6th\n-5th\n-4th\n-3rd\n-2nd\nUnison\n+2nd\n+3rd\n+4th\n+5th\n+6th\n+7th\n+Oct"),
    options ("Voice Mode",     7,     0,     2, "1 Voice\n2 Voices\n2 Voices Panned"),
    options ("Tracking",       8,     0,     1, "Poly\nMono"),
    options ("Latency",        9,     0,     1, "Normal\nLow"),
    number  ("1. Level",      10,  -100,     0, kDbGain),
    number  ("2. Level",      11,  -100,     0, kDbGain),
    number  ("Mix",           12,     0,   100, kPercent),
    number  ("2. Pan",        13,   -50,    50, kNumber),
    number  ("Dry Level",     14,  -100,     0, kDbGain),
    options ("Formant",       15,     0,     1, "Off\nOn"),
    number  ("Glide",         16,     0,   500, kMs),
    number  ("1. Detune",     17,   -50,    50, kNumber),
    number  ("2. Detune",     18,   -50,    50, kNumber),
    number  ("Harmony Delay", 19,     0,   100, kMs),
};
// clang-format on

// Board harmonizer, status parameters
// clang-format off
const EffectParameterDefinition kZenithBoardHarmonyStatus[11] = {
    options ("Detected Key",         20,     0,    11, "C\nC#\nD\nD#\nE\nF\nF#\nG\nG#\nA\nA#\nB"),
    options ("Detected Scale",       21,     0,     1, "Major\nMinor"),
    number  ("Tuner Cents",          22,   -50,    50, kNumber),
    number  ("Tracking Confidence",  23,     0,   100, kPercent),
    options ("Key Switch",           24,     0,    11, "C\nC#\nD\nD#\nE\nF\nF#\nG\nG#\nA\nA#\nB"),
    options ("Scale Switch",         25,     0,     6, "Major\nMinor\nHarmonic Minor\nMelodic Minor\nDorian\nMixolydian\nChromatic"),
    options ("Harmony Switch",       26,     0,    14, "-Oct\n-7th\n-6th\n-5th\n-4th\n-3rd\n-2nd\nUnison\n+2nd\n+3rd\n+4th\n+5th\n+6th\n+7th\n+Oct"),
    number  ("Mix Knob",             27,     0,   100, kPercent),
    options ("Learn Key",            28,     0,     1, "Off\nOn"),
    options ("Key Lock",             29,     0,     1, "Off\nOn"),
    options ("Footswitch Hold",      30,     0,     1, "Off\nOn"),
};
// clang-format on

// Board octaver: filter bank, levels, eight equaliser blocks, drives
// clang-format off
const EffectParameterDefinition kKismetBoardOctaver[64] = {
    frequency ("Input Filter First",     0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",   1,    32,    80, 1, 104),
    number  ("Input Filter Count",     2,     1,    80, kNumber),
    number  ("Input Filter Q",         3,     1,   500, kNumberTenths),
    number  ("Input Filter QTilt",     4,   -10,    10, kNumberTenths),
    number  ("Q Out Rel Sub 2",        5,     1,   100, kNumberHundredths),
    number  ("Q Out Rel Sub",          6,     1,   100, kNumberHundredths),
    number  ("Q Out Rel Up",           7,     1,   100, kNumberHundredths),
    options ("Link",                   8,     0,     1, "Off\nOn"),
    number  ("Level Sub2",             9,  -100,     0, kDbGain),
    number  ("Level Sub",             10,  -100,     0, kDbGain),
    number  ("Level Up",              11,  -100,     0, kDbGain),
    number  ("Level Dry",             12,  -100,     0, kDbGain),
    options ("Input EQ1 Type",        13,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Input EQ1 Freq",        14,     0,    60, 4, 104),
    number  ("Input EQ1 Gain",        15,   -20,    20, kDbGain),
    number  ("Input EQ1 Reso",        16,    10,  1000, kNumberHundredths),
    options ("Input EQ1 Slope",       17,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Input EQ1 Order",       18,     1,     2, kNumber),
    options ("Input EQ2 Type",        19,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Input EQ2 Freq",        20,     0,    60, 4, 104),
    number  ("Input EQ2 Gain",        21,   -20,    20, kDbGain),
    number  ("Input EQ2 Reso",        22,    10,  1000, kNumberHundredths),
    options ("Input EQ2 Slope",       23,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Input EQ2 Order",       24,     1,     2, kNumber),
    options ("Sub2 EQ1 Type",         25,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Sub2 EQ1 Freq",         26,     0,    60, 4, 104),
    number  ("Sub2 EQ1 Gain",         27,   -20,    20, kDbGain),
    number  ("Sub2 EQ1 Reso",         28,    10,  1000, kNumberHundredths),
    options ("Sub2 EQ1 Slope",        29,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Sub2 EQ1 Order",        30,     1,     2, kNumber),
    options ("Sub2 EQ2 Type",         31,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Sub2 EQ2 Freq",         32,     0,    60, 4, 104),
    number  ("Sub2 EQ2 Gain",         33,   -20,    20, kDbGain),
    number  ("Sub2 EQ2 Reso",         34,    10,  1000, kNumberHundredths),
    options ("Sub2 EQ2 Slope",        35,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Sub2 EQ2 Order",        36,     1,     2, kNumber),
    options ("Sub EQ1 Type",          37,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Sub EQ1 Freq",          38,     0,    60, 4, 104),
    number  ("Sub EQ1 Gain",          39,   -20,    20, kDbGain),
    number  ("Sub EQ1 Reso",          40,    10,  1000, kNumberHundredths),
    options ("Sub EQ1 Slope",         41,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Sub EQ1 Order",         42,     1,     2, kNumber),
    options ("Sub EQ2 Type",          43,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Sub EQ2 Freq",          44,     0,    60, 4, 104),
    number  ("Sub EQ2 Gain",          45,   -20,    20, kDbGain),
    number  ("Sub EQ2 Reso",          46,    10,  1000, kNumberHundredths),
    options ("Sub EQ2 Slope",         47,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Sub EQ2 Order",         48,     1,     2, kNumber),
    options ("Up EQ1 Type",           49,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Up EQ1 Freq",           50,     0,    60, 4, 104),
    number  ("Up EQ1 Gain",           51,   -20,    20, kDbGain),
    number  ("Up EQ1 Reso",           52,    10,  1000, kNumberHundredths),
    options ("Up EQ1 Slope",          53,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Up EQ1 Order",          54,     1,     2, kNumber),
    options ("Up EQ2 Type",           55,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Up EQ2 Freq",           56,     0,    60, 4, 104),
    number  ("Up EQ2 Gain",           57,   -20,    20, kDbGain),
    number  ("Up EQ2 Reso",           58,    10,  1000, kNumberHundredths),
    options ("Up EQ2 Slope",          59,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Up EQ2 Order",          60,     1,     2, kNumber),
    number  ("Drive Up",              61,     0,    40, kDbGain),
    number  ("Drive Sub",             62,     0,    40, kDbGain),
    number  ("Drive Sub2",            63,     0,    40, kDbGain),
};
// clang-format on

// Board octaver: filter bank, levels, eight equaliser blocks, drives, status parameters
const EffectParameterDefinition kKismetBoardOctaverStatus[1] = {
    options("Unused", 64, 0, 1, "Off\nOn"),
};

// Board sample sustainer
// clang-format off
const EffectParameterDefinition kPerennialBoardSustainer[19] = {
    options ("Enable",             0,     0,     1, "Off\nOn"),
    options ("Sustain Mode",       1,     0,     2, "Latch\nMomentary\nAuto"),
    options ("Capture Source",     2,     0,     1, "Input\nPost FX"),
    number  ("Layer A",            3,  -100,     0, kDbGain),
    number  ("Layer B",            4,  -100,     0, kDbGain),
    number  ("Layer C",            5,  -100,     0, kDbGain),
    number  ("Fade in",            6,     0,   100, kSecondsTenths),
    number  ("Decay",              7,     1,   300, kSecondsTenths),
    number  ("Level",              8,  -100,     0, kDbGain),
    options ("Type",               9,     0,     4, "Pad\nSwell\nDrone\nShimmer\nGlitch"),
    options ("Layer Count",       10,     0,     2, "1\n2\n3"),
    options ("Layer B Interval",  11,     0,     4, "-Oct\n-5th\nUnison\n+5th\n+Oct"),
    options ("Layer C Interval",  12,     0,     4, "-Oct\n-5th\nUnison\n+5th\n+Oct"),
    number  ("Texture",           13,     0,   100, kPercent),
    frequency ("Filter",            14,     0,    60, 4, 104),
    number  ("Movement",          15,     0,   100, kPercent),
    number  ("Capture Length",    16,    50,  2000, kMs),
    number  ("Dry Level",         17,  -100,     0, kDbGain),
    number  ("Duck",              18,     0,   100, kPercent),
};
// clang-format on

// Board sample sustainer, status parameters
// clang-format off
const EffectParameterDefinition kPerennialBoardSustainerStatus[4] = {
    options ("Sustain Active",   19,     0,     1, "Off\nOn"),
    options ("Layer Held",       20,     0,     3, "None\nA\nA+B\nA+B+C"),
    number  ("Capture Level",    21,   -60,     0, kDbGain),
    options ("Footswitch Mode",  22,     0,     1, "Latching\nMomentary"),
};
// clang-format on

// Board doubler, four voices
// clang-format off
const EffectParameterDefinition kTandemOverdub[39] = {
    options ("Enable",                 0,     0,     1, "Off\nOn"),
    options ("Doubler Mode",           1,     0,     3, "Single\nDouble\nQuad\nOctave"),
    number  ("Mix",                    2,     0,   100, kPercent),
    number  ("Dry Level",              3,  -100,     0, kDbGain),
    number  ("Wet Level",              4,  -100,     0, kDbGain),
    number  ("Width",                  5,     0,   100, kPercent),
    number  ("Voice 1 Delay",          6,     5,    60, kMs),
    number  ("Voice 1 Detune",         7,   -50,    50, kNumber),
    number  ("Voice 1 Pitch Drift",    8,     0,   100, kPercent),
    number  ("Voice 1 Timing Drift",   9,     0,   100, kPercent),
    number  ("Voice 1 Level",         10,  -100,     0, kDbGain),
    number  ("Voice 1 Pan",           11,   -50,    50, kNumber),
    frequency ("Voice 1 HiCut",         12,     0,    60, 4, 104),
    number  ("Voice 2 Delay",         13,     5,    60, kMs),
    number  ("Voice 2 Detune",        14,   -50,    50, kNumber),
    number  ("Voice 2 Pitch Drift",   15,     0,   100, kPercent),
    number  ("Voice 2 Timing Drift",  16,     0,   100, kPercent),
    number  ("Voice 2 Level",         17,  -100,     0, kDbGain),
    number  ("Voice 2 Pan",           18,   -50,    50, kNumber),
    frequency ("Voice 2 HiCut",         19,     0,    60, 4, 104),
    number  ("Voice 3 Delay",         20,     5,    60, kMs),
    number  ("Voice 3 Detune",        21,   -50,    50, kNumber),
    number  ("Voice 3 Pitch Drift",   22,     0,   100, kPercent),
    number  ("Voice 3 Timing Drift",  23,     0,   100, kPercent),
    number  ("Voice 3 Level",         24,  -100,     0, kDbGain),
    number  ("Voice 3 Pan",           25,   -50,    50, kNumber),
    frequency ("Voice 3 HiCut",         26,     0,    60, 4, 104),
    number  ("Voice 4 Delay",         27,     5,    60, kMs),
    number  ("Voice 4 Detune",        28,   -50,    50, kNumber),
    number  ("Voice 4 Pitch Drift",   29,     0,   100, kPercent),
    number  ("Voice 4 Timing Drift",  30,     0,   100, kPercent),
    number  ("Voice 4 Level",         31,  -100,     0, kDbGain),
    number  ("Voice 4 Pan",           32,   -50,    50, kNumber),
    frequency ("Voice 4 HiCut",         33,     0,    60, 4, 104),
    number  ("Tightness",             34,     0,   100, kPercent),
    frequency ("Tone",                  35,     0,    60, 4, 104),
    frequency ("LoCut",                 36,     0,    60, 4, 104),
    number  ("Output Level",          37,  -100,     0, kDbGain),
    options ("Tempo Sync",            38,     0,     1, "Off\nOn"),
};
// clang-format on

// Board doubler, four voices, status parameters
// clang-format off
const EffectParameterDefinition kTandemOverdubStatus[2] = {
    options ("Voices Active",   39,     0,     3, "1\n2\n3\n4"),
    options ("Clip Indicator",  40,     0,     1, "Off\nOn"),
};
// clang-format on

}  // namespace catalogue::effects::tables
