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

// Delay section of the board delays, status parameters
// clang-format off
const EffectParameterDefinition kBoardDelayStatus[3] = {
    options ("Mono Stereo out",  27,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    28,     0,     2, "Up\nMid\nDown"),
    options ("Limit Feedback",   29,     0,     1, "Off\nOn"),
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
