// Parameter arrays of the board effects. One line per parameter:
// name, index, min, max, then the value format (see ParameterTableFormats.h).

#include "catalogue/effects/EffectParameterTables.h"
#include "catalogue/effects/ParameterTableFormats.h"

namespace catalogue::effects::tables {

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

// Compressor and Noise Gate sections of the board dynamics, status parameters
// clang-format off
const EffectParameterDefinition kBoardDynamicsStatus[3] = {
    number  ("Input Meter",     69,   -60,     0, kDbGain),
    number  ("Gain Reduction",  70,   -60,     0, kDbGain),
    options ("Gate State",      71,     0,     1, "Closed\nOpen"),
};
// clang-format on

// limiter section of the board compressor, status parameters
// clang-format off
const EffectParameterDefinition kMonolithBoardLimiterStatus[2] = {
    number  ("Limiter Reduction",   4,   -30,     0, kDbGain),
    options ("Clip Indicator",      5,     0,     1, "Off\nOn"),
};
// clang-format on

// limiter section of the board noise gate, status parameters
// clang-format off
const EffectParameterDefinition kGarnetBoardLimiterStatus[2] = {
    number  ("Limiter Reduction",     4,   -30,     0, kDbGain),
    options ("Gate Clip Indicator",   5,     0,     1, "Off\nOn"),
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
