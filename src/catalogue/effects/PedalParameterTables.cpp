// Parameter arrays of the single-pedal effects. One line per parameter:
// name, index, min, max, then the value format (see ParameterTableFormats.h).
// A smaller or later model's array that differs from its family's in a few
// parameters is written as that array with those parameters.

#include "catalogue/effects/EffectParameterTables.h"
#include "catalogue/effects/ParameterTableFormats.h"

namespace catalogue::effects::tables {

namespace {
// Level steps of the 5517 delay: Off, then -96 dB in 3 dB steps, then 0.5 dB steps up to 0.0 dB.
constexpr const char* kStepLevelLabels =
    "Off\n-96 dB\n-93 dB\n-90 dB\n-87 dB\n-84 dB\n-81 dB\n-78 dB\n-75 dB\n-72 dB\n"
    "-69 dB\n-66 dB\n-63 dB\n-60 dB\n-57 dB\n-54 dB\n-51 dB\n-48 dB\n-45 dB\n-42 dB\n"
    "-39.5 dB\n-39 dB\n-38.5 dB\n-38 dB\n-37.5 dB\n-37 dB\n-36.5 dB\n-36 dB\n-35.5 dB\n-35 dB\n"
    "-34.5 dB\n-34 dB\n-33.5 dB\n-33 dB\n-32.5 dB\n-32 dB\n-31.5 dB\n-31 dB\n-30.5 dB\n-30 dB\n"
    "-29.5 dB\n-29 dB\n-28.5 dB\n-28 dB\n-27.5 dB\n-27 dB\n-26.5 dB\n-26 dB\n-25.5 dB\n-25 dB\n"
    "-24.5 dB\n-24 dB\n-23.5 dB\n-23 dB\n-22.5 dB\n-22 dB\n-21.5 dB\n-21 dB\n-20.5 dB\n-20 dB\n"
    "-19.5 dB\n-19 dB\n-18.5 dB\n-18 dB\n-17.5 dB\n-17 dB\n-16.5 dB\n-16 dB\n-15.5 dB\n-15 dB\n"
    "-14.5 dB\n-14 dB\n-13.5 dB\n-13 dB\n-12.5 dB\n-12 dB\n-11.5 dB\n-11 dB\n-10.5 dB\n-10 dB\n"
    "-9.5 dB\n-9 dB\n-8.5 dB\n-8 dB\n-7.5 dB\n-7 dB\n-6.5 dB\n-6 dB\n-5.5 dB\n-5 dB\n"
    "-4.5 dB\n-4 dB\n-3.5 dB\n-3 dB\n-2.5 dB\n-2 dB\n-1.5 dB\n-1 dB\n-0.5 dB\n0.0 dB\n";
}  // namespace

// Router of Marlin Delay and Cobalt Hall Reverb, the first-generation pedals
// whose routers the converters rewrite
// clang-format off
constexpr EffectParameterDefinition kOldRouter9[9] = {
    number  ("In Level Bypassed",                   0,  -100,     0, kDbLevel),
    number  ("Out Level Bypassed",                  1,  -100,     0, kDbLevel),
    options ("Kill dry Bypassed",                   2,     0,     1, "Off\nOn"),
    number  ("FX chain mix Bypassed",               3,     0,   100, kMixPercent),
    number  ("In Level",                            4,  -100,     0, kDbLevel),
    number  ("Out Level UnBypassed",                5,  -100,     0, kDbLevel),
    options ("Kill dry (while effect is engaged)",  6,     0,     1, "Off\nOn"),
    number  ("FX chain mix UnBypassed",             7,     0,   100, kMixPercent),
    number  ("(Reserved)",                          8,     0,     1, kNumber),
};
// clang-format on

// Router of the other first-generation pedals: the same, the effect level in
// its last place
// clang-format off
constexpr std::array<EffectParameterDefinition, 9> kPedalRouter9 = withChanges(kOldRouter9, {
    number  ("FX Level",                            8,  -100,     0, kDbLevel),
});
// clang-format on

// Marlin Delay
// clang-format off
constexpr EffectParameterDefinition kMarlinDelay[20] = {
    options ("Subtype",                    0,     0,     8, "Digital\nAnalog\nTape\nLo-Fi\nModulated\nSwell\nPingPong\nSlapback\nReverse"),
    options ("Off On",                     1,     0,     1, "Off\nOn"),
    number  ("Delay Time",                 2,     0,  2500, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  2500, kMs),
    number  ("Feedback",                   4,     0,   110, kPercent),
    number  ("Fb2 (DUAL)",                 5,     0,   110, kPercent),
    number  ("Saturation",                 6,     0,    24, kDbGain),
    frequency ("FB HiCut",                   7,     0,    60, 4, 104),
    frequency ("FB LoCut",                   8,     0,    60, 4, 104),
    number  ("Panning",                    9,   -50,    50, kNumber),
    number  ("Pan2",                      10,   -50,    50, kNumber),
    number  ("Mix",                       11,     0,   100, kPercent),
    number  ("Output Level",              12,  -100,     0, kDbGain),
    number  ("Width",                     13,     0,   100, kPercent),
    number  ("Offset",                    14,     0,   100, kMs),
    number  ("Dynamic Delay Sensitivity", 15,   -50,     0, kDbGain),
    number  ("Damping",                   16,     0,   100, kDbGain),
    number  ("Release Time",              17,    20,  1000, kMs),
    number  ("Reverse Delay Time",        18,    50,  2500, kMs),
    number  ("(Reserved)",                19,     0,     1, kNumber),
};
// clang-format on

// Marlin V4 Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kMarlinV4Delay = withChanges(kMarlinDelay, {
    number  ("Delay Time",                 2,     0,  4000, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  4000, kMs),
    number  ("Reverse Delay Time",        18,    50,  4000, kMs),
});
// clang-format on

// Marlin Triple Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kMarlinTripleDelay = withChanges(kMarlinDelay, {
    number  ("Delay Time",                 2,     0,  3000, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  3000, kMs),
    number  ("Reverse Delay Time",        18,    50,  3000, kMs),
});
// clang-format on

// Marlin Mini Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kMarlinMiniDelay = withChanges(kMarlinDelay, {
    number  ("Delay Time",                 2,     0,  1200, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  1200, kMs),
    number  ("Reverse Delay Time",        18,    50,  1200, kMs),
});
// clang-format on

// Looper of Marlin Delay
const EffectParameterDefinition kMarlinLooper[1] = {
    number("Looper Level", 0, -100, 0, kDbGain),
};

// Looper of Marlin V4 Delay
const EffectParameterDefinition kMarlinV4Looper[1] = {
    number("Looper Level", 0, -100, 6, kDbGain),
};

// Audio tapping of Marlin Delay
const EffectParameterDefinition kMarlinAudioTapping[1] = {
    options("Audio Tap", 0, 0, 1, "Off\nOn"),
};

// Audio tapping of Marlin V4 Delay
const EffectParameterDefinition kMarlinV4AudioTapping[1] = {
    number("Audio Tap Sensitivity", 0, 0, 100, kPercent),
};

// Audio tapping of Marlin Mini Delay
const EffectParameterDefinition kMarlinMiniAudioTapping[1] = {
    options("Audio Tap", 0, 0, 2, "Off\nFootswitch\nAlways"),
};

// Cobalt Hall Reverb
// clang-format off
constexpr EffectParameterDefinition kCobaltReverb[21] = {
    number  ("Decay",              0,     1,   200, kSecondsTenths),
    number  ("PreDelayShort",      1,     0,   250, kMs),
    number  ("PreDelayLong",       2,     0,  2000, kMs),
    number  ("Diffuse",            3,     0,   100, kPercent),
    frequency ("LoColor",            4,     0,    60, 4, 104),
    frequency ("HiColor",            5,     0,    60, 4, 104),
    number  ("HiFactor",           6,     0,   100, kPercent),
    number  ("Reserved",           7,     0,     1, kNumber),
    options ("Mod On/off",         8,     0,     1, "Off\nOn"),
    speed   ("Modulation Rate",    9,     7,   160),
    number  ("Modulation Depth",  10,     0,   100, kPercent),
    number  ("Early",             11,  -100,     0, kDbGain),
    number  ("Reverb",            12,  -100,     0, kDbGain),
    number  ("Dry",               13,  -100,     0, kDbGain),
    options ("RevType",           14,     0,     8, "Hall\nRoom\nChurch\nSpring\nPlate\nTile\nLo-Fi\nMod\nShimmer"),
    options ("Dynamix Mode",      15,     0,     2, "Off\nDucking\nExpanding"),
    number  ("Dynamix Threshold", 16,   -60,     0, kDbGain),
    number  ("Dynamix Damp",      17,     0,    40, kDbGain),
    number  ("Dynamix attack",    18,     1,   100, kMs),
    number  ("Dynamix Relase",    19,    10,  2000, kMs),
    number  ("Reserved",          20,     0,     1, kNumber),
};
// clang-format on

// Cobalt Hall Mini Reverb
// clang-format off
constexpr std::array<EffectParameterDefinition, 21> kCobaltMiniReverb = withChanges(kCobaltReverb, {
    number  ("Decay",              0,     1,   150, kSecondsTenths),
});
// clang-format on

// Quasar Phaser
// clang-format off
const EffectParameterDefinition kQuasarPhaser[14] = {
    options ("Phaser Type",             0,     0,     4, "Vintage\nModern\nBarber Pole\nStep\nEnvelope"),
    options ("Stages",                  1,     0,     5, "2\n4\n6\n8\n10\n12"),
    speed   ("Speed",                   2,     7,   208),
    number  ("Depth",                   3,     0,   100, kPercent),
    number  ("Feedback",                4,  -100,   100, kPercent),
    number  ("Mix",                     5,     0,   100, kPercent),
    options ("LFO Waveform",            6,     0,     3, "Sine\nTriangle\nSquare\nRamp"),
    number  ("Stereo Phase",            7,     0,   180, kNumber),
    frequency ("Center Freq",             8,     0,    60, 4, 104),
    number  ("Resonance",               9,    10,  1000, kNumberHundredths),
    options ("Barber Pole Direction",  10,     0,     1, "Up\nDown"),
    number  ("Output Level",           11,  -100,     0, kDbGain),
    options ("Tempo Sync",             12,     0,     1, "Off\nOn"),
    options ("Footswitch Mode",        13,     0,     1, "Latching\nMomentary"),
};
// clang-format on

// Copper Vibe section of Copper Vibe
// clang-format off
const EffectParameterDefinition kCopperVibe[16] = {
    speed   ("Speed",             0,     7,   208),
    number  ("Intensity",         1,     0,   100, kPercent),
    number  ("Volume",            2,   -20,    12, kDbGain),
    options ("Mode",              3,     0,     1, "Chorus\nVibrato"),
    options ("Range",             4,     0,     2, "Narrow\nClassic\nWide"),
    number  ("Lamp Curve",        5,     0,   100, kPercent),
    number  ("Symmetry",          6,  -100,   100, kPercent),
    number  ("Drive",             7,     0,    24, kDbGain),
    frequency ("Tone",              8,     0,    60, 4, 104),
    frequency ("Low Cut",           9,     0,    60, 4, 104),
    number  ("Stereo Spread",    10,     0,   100, kPercent),
    number  ("Mix",              11,     0,   100, kPercent),
    number  ("Speed Ramp",       12,     0,  5000, kMs),
    speed   ("Fast Speed",       13,     7,   208),
    options ("Tempo Sync",       14,     0,     1, "Off\nOn"),
    options ("Footswitch Mode",  15,     0,     1, "Latching\nMomentary"),
};
// clang-format on

// Limiter of LatticeComp Bass Compressor
// clang-format off
const EffectParameterDefinition kLatticeLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -40,     0, kDbGain),
    number  ("Limiter Release",     2,    10,  1000, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
};
// clang-format on

// Limiter of Monolith Mini Compressor
// clang-format off
const EffectParameterDefinition kMonolithMiniLimiter[4] = {
    options ("Limiter Enable",     0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",  1,   -30,     0, kDbGain),
    number  ("Limiter Release",    2,    10,  1000, kMs),
    number  ("Limiter Ceiling",    3,   -12,     0, kDbGain),
};
// clang-format on

// Modulation section of the second-generation pedals
// clang-format off
const EffectParameterDefinition kPedalModulation[19] = {
    options ("Subtype",         0,     0,     8, "Classic Cho\nAdv.Cho\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nTZFlanger"),
    options ("Enable",          1,     0,     1, "Off\nOn"),
    number  ("TZF Sum",         2,     0,  1023, kGainFactor),
    options ("LFO1 Type",       3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("LFO1 Speed",      4,     7,   208),
    number  ("LFO1 Depth LR0",  5,     0, 10000, kDepthPercent),
    number  ("LFO1 Depth LR1",  6,     0, 10000, kDepthPercent),
    number  ("LFO1 Depth LR2",  7,     0, 10000, kDepthPercent),
    frequency ("HiCut",           8,     0,    60, 4, 104),
    number  ("Mix",             9,     0,   100, kPercent),
    number  ("OutLev",         10,  -100,     0, kDbGain),
    number  ("DLYLR0",         11,   100, 50000, kMsThousandths),
    number  ("DLYLR1",         12,   100, 50000, kMsThousandths),
    number  ("DLYLR2",         13,   100, 50000, kMsThousandths),
    options ("Golden Ratio",   14,     0,     1, "Off\nOn"),
    options ("PhaRev",         15,     0,     1, "Off\nOn"),
    number  ("FeedBack",       16, -10000, 10000, kDepthPercent),
    frequency ("FB Cut",         17,     0,    60, 4, 104),
    number  ("Vib Ramp Time",  18,     0,  5000, kMs),
};
// clang-format on

// Modulation section of the second-generation pedals, status parameters
// clang-format off
const EffectParameterDefinition kPedalModulationStatus[2] = {
    options ("DoRamp",         19,     0,     1, "Yes\nNo"),
    options ("Disabled Mode",  20,     0,     1, "Muted\nBypassed"),
};
// clang-format on

// Router status of Cobalt Hall 2 Reverb, status parameters
// clang-format off
constexpr EffectParameterDefinition kCbh2RouterStatus[11] = {
    options ("Mono Stereo Routing",                   14,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Analog/Digital Routing",                15,     0,     1, "Analog Dry\nDigital Dry"),
    options ("Kill Dry Left Bypassed",                16,     0,     1, "Off\nOn"),
    options ("Kill Dry Right Bypassed",               17,     0,     1, "Off\nOn"),
    options ("Kill Dry Left",                         18,     0,     1, "Off\nOn"),
    options ("Kill Dry Right",                        19,     0,     1, "Off\nOn"),
    options ("Bypass State",                          20,     0,     1, "Active\nBypassed"),
    options ("System Bypass",                         21,     0,     1, "Off\nOn"),
    options ("Digital Emphasis Compensation Filter",  22,     0,     1, "Off\nOn"),
    options ("SQUEEZE Function on Footswitch",        23,     0,     2, "Off\nMomentary\nLatching"),
    options ("SQUEEZE Auto Drift Compensation",       24,     0,     1, "Off\nOn"),
};
// clang-format on

// Router status of Cobalt Hall 2 V4 Reverb, status parameters: the Cobalt Hall 2's,
// with a routing setup
// clang-format off
constexpr std::array<EffectParameterDefinition, 12> kCbh2V4RouterStatus = withChanges<12>(kCbh2RouterStatus, {
    options ("Routing Setup",                         25,     0,     2, "Mono\nStereo\nDual Mono"),
});
// clang-format on

// Router status of Cobalt Hall 2 Mini Reverb, status parameters: the V4's, with a
// kill-dry switch
// clang-format off
constexpr std::array<EffectParameterDefinition, 13> kCbh2MiniRouterStatus = withChanges<13>(kCbh2V4RouterStatus, {
    options ("Kill Dry",                              26,     0,     1, "Off\nOn"),
});
// clang-format on

// Router status of Marlin 2 Delay, status parameters: the Cobalt Hall 2's, with a
// tap tempo and its subdivision
// clang-format off
constexpr std::array<EffectParameterDefinition, 13> kMarlin2RouterStatus = withChanges<13>(kCbh2RouterStatus, {
    number  ("Tap Tempo",                             25,   100,  3000, kMs),
    options ("Tap Subdivision",                       26,     0,     4, "4\n8.\n8\n8-3\n16"),
});
// clang-format on

// Router status of Marlin 2 V4 Delay and Marlin 2 Mini Delay, status parameters:
// the Marlin 2's with a routing setup before the tap tempo, no subdivision, and
// a kill-dry switch
// clang-format off
constexpr std::array<EffectParameterDefinition, 14> kMarlin2V4RouterStatus = withChanges<14>(kMarlin2RouterStatus, {
    options ("Routing Setup",                         25,     0,     2, "Mono\nStereo\nDual Mono"),
    number  ("Tap Tempo",                             26,   100,  3000, kMs),
    options ("Kill Dry",                              27,     0,     1, "Off\nOn"),
});
// clang-format on

// Cobalt Hall 2 V4 Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2V4ReverbStatus[2] = {
    options ("Freeze Active",        20,     0,     1, "Off\nOn"),
    number  ("Expression Position",  21,     0,   100, kPercent),
};
// clang-format on

// Cobalt Hall 2 Mini Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2MiniReverbStatus[2] = {
    options ("Freeze Active",  20,     0,     1, "Off\nOn"),
    options ("Squeeze Held",   21,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver of Cobalt Hall 2 Reverb
// clang-format off
constexpr EffectParameterDefinition kCbh2Octaver[10] = {
    frequency ("Input Filter First",    0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",  1,    32,    80, 1, 104),
    number  ("Input Filter Count",    2,     1,    80, kNumber),
    number  ("Input Filter Q",        3,    15,   500, kNumberTenths),
    number  ("Input Filter QTilt",    4,    -6,    10, kNumberTenths),
    number  ("Q Output Rel Up",       5,     1,   100, kNumberHundredths),
    number  ("Wet Level Up",          6,  -100,     0, kDbGain),
    number  ("Dry Level",             7,  -100,     0, kDbGain),
    frequency ("Output Up HiCut Freq",  8,     0,    60, 4, 104),
    number  ("Drive Up",              9,     0,    30, kDbGain),
};
// clang-format on

// Octaver of Cobalt Hall 2 Reverb, status parameters
const EffectParameterDefinition kCbh2OctaverStatus[1] = {
    options("Unused", 10, 0, 1, "Off\nOn"),
};

// Octaver of Cobalt Hall 2 Mini Reverb, status parameters
const EffectParameterDefinition kCbh2MiniOctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Delay of Marlin 2 Delay and Marlin 2 V4 Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2DelayStatus[2] = {
    options ("Mono Stereo out",  27,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    28,     0,     2, "Up\nMid\nDown"),
};
// clang-format on

// Tape Delay of Marlin 2 Delay and Marlin 2 V4 Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2TapeDelayStatus[2] = {
    options ("Mono Stereo out",  20,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    21,     0,     2, "Up\nMid\nDown"),
};
// clang-format on

// Octaver of Marlin 2 Delay and Marlin 2 V4 Delay: the Cobalt Hall 2 reverb's,
// with more drive and an enable switch
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kMarlin2Octaver = withChanges<11>(kCbh2Octaver, {
    number  ("Drive Up",              9,     0,    40, kDbGain),
    options ("Enable",               10,     0,     1, "Off\nOn"),
});
// clang-format on

// Octaver of Marlin 2 Delay and Marlin 2 V4 Delay, status parameters
const EffectParameterDefinition kMarlin2OctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Looper of Marlin 2 Delay and Marlin 2 V4 Delay
const EffectParameterDefinition kMarlin2Looper[1] = {
    options("Enable", 0, 0, 1, "Off\nOn"),
};

// Looper of Marlin 2 Delay and Marlin 2 V4 Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2LooperStatus[4] = {
    options ("Looper State",     1,     0,     4, "Empty\nRecording\nPlaying\nOverdubbing\nStopped"),
    number  ("Loop Length",      2,     0, 60000, kMs),
    number  ("Loop Position",    3,     0,   100, kPercent),
    options ("Undo Available",   4,     0,     1, "Off\nOn"),
};
// clang-format on

// Delay of Marlin 2 Mini Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2MiniDelayStatus[2] = {
    options ("Mono Stereo out",  27,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    28,     0,     1, "Up\nDown"),
};
// clang-format on

// Tape Delay of Marlin 2 Mini Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2MiniTapeDelayStatus[2] = {
    options ("Mono Stereo out",  20,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    21,     0,     1, "Up\nDown"),
};
// clang-format on

// Octaver of Marlin 2 Mini Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kMarlin2MiniOctaver = withChanges(kMarlin2Octaver, {
    number  ("Drive Up",              9,     0,    24, kDbGain),
});
// clang-format on

// Octaver of Marlin 2 Mini Delay, status parameters
const EffectParameterDefinition kMarlin2MiniOctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Router of Perennial Sample Sustainer: send, return and reverb routing, status parameters
// clang-format off
const EffectParameterDefinition kPerennialRouterStatus[13] = {
    options ("Mono Stereo Routing",                   17,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Analog/Digital Routing",                18,     0,     1, "Analog Dry\nDigital Dry"),
    options ("Kill Dry Left Bypassed",                19,     0,     1, "Off\nOn"),
    options ("Kill Dry Right Bypassed",               20,     0,     1, "Off\nOn"),
    options ("Kill Dry Left",                         21,     0,     1, "Off\nOn"),
    options ("Kill Dry Right",                        22,     0,     1, "Off\nOn"),
    options ("Bypass State",                          23,     0,     1, "Active\nBypassed"),
    options ("System Bypass",                         24,     0,     1, "Off\nOn"),
    options ("Digital Emphasis Compensation Filter",  25,     0,     1, "Off\nOn"),
    options ("SQUEEZE Function on Footswitch",        26,     0,     2, "Off\nCapture\nHold"),
    options ("SQUEEZE Auto Drift Compensation",       27,     0,     1, "Off\nOn"),
    options ("Routing Setup",                         28,     0,     2, "Mono\nStereo\nDual Mono"),
    options ("Kill Dry",                              29,     0,     1, "Off\nOn"),
};
// clang-format on

// 5517 Delay
// clang-format off
const EffectParameterDefinition kDelay5517[44] = {
    options ("Input Level",                 0,     0,    99, kStepLevelLabels),
    number  ("Delay Time",                  1,     0, 99999, kDelayTimeTenths),
    number  ("Feedback Level",              2,     0,    99, kNumber),
    options ("Feedback Invert",             3,     0,     1, "Off\nOn"),
    number  ("Feedback High Cutoff",        4,  1000, 20000, kHertz),
    number  ("Feedback Low Cutoff",         5,     0,   800, kHertz),
    options ("Delay Level",                 6,     0,    99, kStepLevelLabels),
    options ("Direct Level",                7,     0,    99, kStepLevelLabels),
    options ("Master Level",                8,     0,    99, kStepLevelLabels),
    number  ("Panning Position",            9,     0,    99, kNumber),
    options ("Output Invert",              10,     0,     1, "Off\nOn"),
    options ("Enable Delay Mod",           11,     0,     1, "Off\nOn"),
    options ("Delay Mod Waveform",         12,     0,     3, "Sine\nRand\nEnv\nTrig"),
    number  ("Delay Mod Speed",            13,    10,  1000, kModSpeedHundredths),
    number  ("Delay Mod Depth",            14,     0,    99, kNumber),
    options ("Enable Pan Mod",             15,     0,     1, "Off\nOn"),
    options ("Pan Mod Waveform",           16,     0,     3, "Sine\nRand\nEnv\nTrig"),
    number  ("Pan Mod Speed",              17,    10,  1000, kModSpeedHundredths),
    number  ("Pan Mod Depth",              18,     0,    99, kNumber),
    options ("Enable Dyn Mod",             19,     0,     1, "Off\nOn"),
    options ("Dyn Mod Waveform",           20,     0,     3, "Sine\nRand\nEnv\nTrig"),
    number  ("Dyn Mod Speed",              21,    10,  1000, kModSpeedHundredths),
    number  ("Dyn Mod Depth",              22,     0,    99, kNumber),
    options ("Pan Routing",                23,     0,     3, "Off\nDelay\nDirect\nDly+Direct"),
    options ("Dyn Reverse",                24,     0,     1, "Off\nOn"),
    options ("Delay Mod Invert",           25,     0,     1, "Off\nOn"),
    number  ("Delay Mod Threshold",        26,     1,    70, kNumber),
    number  ("Pan Mod Threshold",          27,     1,    70, kNumber),
    number  ("Dyn Mod Threshold",          28,     1,    70, kNumber),
    number  ("Dyn Mod Fb Threshold",       29,     1,    70, kNumber),
    options ("Mute Method",                30,     0,     2, "In\nOut\nBoth"),
    options ("Deep Modulation",            31,     0,     1, "Off\nOn"),
    options ("Sync Enable",                32,     0,     1, "Off\nOn"),
    options ("Sub division mode",          33,     0,     2, "Straight\nDotted\nTriplet"),
    options ("Sub division",               34,     0,     6, "64\n32\n16\n8\n4\n2\n1"),
    options ("Dly Mod Sync Enable",        35,     0,     1, "Off\nOn"),
    options ("Dly Mod Sub division mode",  36,     0,     2, "Straight\nDotted\nTriplet"),
    options ("Dly Mod Sub division",       37,     1,     6, "64\n32\n16\n8\n4\n2\n1"),
    options ("Pan Mod Sync Enable",        38,     0,     1, "Off\nOn"),
    options ("Pan Mod Sub division mode",  39,     0,     2, "Straight\nDotted\nTriplet"),
    options ("Pan Mod Sub division",       40,     1,     6, "64\n32\n16\n8\n4\n2\n1"),
    options ("Dyn Mod Sync Enable",        41,     0,     1, "Off\nOn"),
    options ("Dyn Mod Sub division mode",  42,     0,     2, "Straight\nDotted\nTriplet"),
    options ("Dyn Mod Sub division",       43,     1,     6, "64\n32\n16\n8\n4\n2\n1"),
};
// clang-format on

// 5517 Delay, status parameters
// clang-format off
const EffectParameterDefinition kDelay5517Status[4] = {
    options ("Delay Enable",         44,     0,     1, "Off\nOn"),
    options ("Mono Stereo Routing",  45,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Loop Enable",          46,     0,     1, "Off\nOn"),
    options ("Filter Position",      47,     0,     1, "Feedback\nModern"),
};
// clang-format on

}  // namespace catalogue::effects::tables
