// Parameter arrays that boards and pedals share: one array, and each board's or
// other pedal's written as that array with the parameters in which it
// differs. One line per parameter: name, index, min, max, then the value
// format (see ParameterTableFormats.h). Every array here is a compile-time
// constant, the derived ones included, so no start-up order can show one of
// them half-built.

#include "catalogue/effects/EffectParameterTables.h"
#include "catalogue/effects/ParameterTableFormats.h"

namespace catalogue::effects::tables {

// Router of the second-generation reverbs and delays
// clang-format off
constexpr EffectParameterDefinition kPedalRouter14[14] = {
    number  ("In Level Bypassed",        0,  -100,     0, kDbLevel),
    number  ("Out Level Bypassed",       1,  -100,     0, kDbLevel),
    number  ("FX Chain Mix Bypassed",    2,     0,   100, kMixPercent),
    number  ("In Level",                 3,  -100,     0, kDbLevel),
    number  ("Out Level UnBypassed",     4,  -100,     0, kDbLevel),
    number  ("FX Chain Mix UnBypassed",  5,     0,   100, kMixPercent),
    number  ("FX Level",                 6,  -100,     0, kDbLevel),
    number  ("Octaver to Effect",        7,  -100,     0, kDbLevel),
    number  ("Input to Effect",          8,  -100,     0, kDbLevel),
    number  ("Effect to Octaver",        9,  -100,     0, kDbLevel),
    number  ("Input to Octaver",        10,  -100,     0, kDbLevel),
    number  ("Octaver Out",             11,  -100,     0, kDbLevel),
    number  ("Effect Out",              12,  -100,     0, kDbLevel),
    options ("Kill Dry Always",         13,     0,     1, "Off\nOn"),
};
// clang-format on

// Router of the board delays and of the board reverb: the pedals', with the names
// the board shows
// clang-format off
constexpr std::array<EffectParameterDefinition, 14> kBoardRouter14 = withChanges(kPedalRouter14, {
    number  ("Input Level Bypassed",    0,  -100,     0, kDbLevel),
    number  ("Input Level",             3,  -100,     0, kDbLevel),
    number  ("Output Level",            4,  -100,     0, kDbLevel),
    number  ("FX Chain Mix",            5,     0,   100, kMixPercent),
    number  ("Octaver to FX",           7,  -100,     0, kDbLevel),
    options ("Kill Dry",               13,     0,     1, "Off\nOn"),
});
// clang-format on

// Router of the one-effect board effects and of the second-generation pedals
// clang-format off
constexpr EffectParameterDefinition kRouter7[7] = {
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
constexpr EffectParameterDefinition kBoardRouter7Status[10] = {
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

// Router status of Zenith Harmony, status parameters: the one-effect boards', with
// the footswitch's function
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kZenithRouterStatus = withChanges<11>(kBoardRouter7Status, {
    options ("SQUEEZE Function on Footswitch",  17,     0,     2, "Off\nMomentary\nLatching"),
});
// clang-format on

// Router of Perennial Sample Sustainer: the second-generation pedals', with its
// send, return and reverb routing
// clang-format off
constexpr std::array<EffectParameterDefinition, 17> kPerennialRouter = withChanges<17>(kRouter7, {
    number  ("Sustainer to Reverb",     7,  -100,     0, kDbLevel),
    number  ("Input to Reverb",         8,  -100,     0, kDbLevel),
    number  ("Reverb Out",              9,  -100,     0, kDbLevel),
    number  ("Sustainer Out",          10,  -100,     0, kDbLevel),
    number  ("Send Level",             11,  -100,     0, kDbLevel),
    number  ("Return Level",           12,  -100,     0, kDbLevel),
    options ("Send Position",          13,     0,     2, "Pre Sustainer\nPost Sustainer\nPost Reverb"),
    options ("Reverb Position",        14,     0,     1, "Parallel\nSeries"),
    options ("Dry Through",            15,     0,     1, "Off\nOn"),
    options ("Kill Dry",               16,     0,     1, "Off\nOn"),
});
// clang-format on

// Modulation of Marlin Delay and Marlin V4 Delay
// clang-format off
constexpr EffectParameterDefinition kMarlinModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nTZFlanger"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   184),
    number  ("Depth 1",               5,     0, 10000, kDepthPercent),
    number  ("Depth 2",               6,     0, 10000, kDepthPercent),
    number  ("Depth 3",               7,     0, 10000, kDepthPercent),
    frequency ("HiCut",                 8,     0,    60, 4, 104),
    number  ("Mix",                   9,     0,   100, kPercent),
    number  ("Output Level",         10,  -100,     0, kDbGain),
    number  ("Delay Time 1",         11,   100, 50000, kMsThousandths),
    number  ("Delay Time 2",         12,   100, 50000, kMsThousandths),
    number  ("Delay Time 3",         13,   100, 50000, kMsThousandths),
    options ("Golden Ratio",         14,     0,     1, "Off\nOn"),
    options ("PhaRev",               15,     0,     1, "Off\nOn"),
    number  ("Feedback",             16, -10000, 10000, kDepthPercent),
    frequency ("Feedback HiCut",       17,     0,    60, 4, 104),
    number  ("Vib Ramp Time",        18,     0,  5000, kMs),
};
// clang-format on

// Modulation of Marlin Triple Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kMarlinTripleModulation = withChanges(kMarlinModulation, {
    number  ("Vib Ramp Time",        18,     0,  3000, kMs),
});
// clang-format on

// Modulation of Marlin Mini Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kMarlinMiniModulation = withChanges(kMarlinModulation, {
    speed   ("Speed",                 4,     7,   160),
});
// clang-format on

// Modulation section shared by the board effects: the Marlin delays', under the
// names the board shows, with a higher top speed
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kBoardModulation = withChanges(kMarlinModulation, {
    renamed (kMarlinModulation,  0, "Mod Type"),
    renamed (kMarlinModulation,  1, "Mod Active"),
    renamed (kMarlinModulation,  2, "Tape Flanger"),
    renamed (kMarlinModulation,  3, "1. LFO Type"),
    speed   ("Speed",                 4,     7,   208),
    renamed (kMarlinModulation,  8, "Mod HiCut"),
    renamed (kMarlinModulation,  9, "Mod Mix"),
    renamed (kMarlinModulation, 16, "Mod Feedback"),
    renamed (kMarlinModulation, 17, "Mod Feedback HiCut"),
    renamed (kMarlinModulation, 18, "Ramp Time"),
});
// clang-format on

// Halcyon Chorus
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kHalcyonChorus = withChanges(kMarlinModulation, {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nDimension\nWide Cho\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nEnsemble"),
    speed   ("Speed",                 4,     7,   208),
});
// clang-format on

// Halcyon Mini Chorus
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kHalcyonMiniChorus = copyOf(kHalcyonChorus);
// clang-format on

// Willow Vibrato
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kWillowModulation = withChanges(kHalcyonChorus, {
    options ("Modulation Type",       0,     0,     8, "Classic Vib\nDeep Vib\nRotary\nTape Vib\nVibrato\nVib.Ramp\nPitch Wobble\nChorus Vib\nStutter"),
});
// clang-format on

// Willow Mini Vibrato
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kWillowMiniModulation = copyOf(kWillowModulation);
// clang-format on

// Juniper Flanger
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kJuniperModulation = withChanges(kHalcyonChorus, {
    options ("Modulation Type",       0,     0,     8, "Classic Fla\nAdv.Flanger\nThru Zero\nJet\nVibrato\nVib.Ramp\nBarber Fla\nTriFlanger\nTZFlanger"),
});
// clang-format on

// Juniper Mini Flanger
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kJuniperMiniModulation = copyOf(kJuniperModulation);
// clang-format on

// The Saffron
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kSaffronChorus = withChanges(kHalcyonChorus, {
    options ("Modulation Type",       0,     0,     8, "Saffron Cho\nSaffron Vib\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nWarble"),
});
// clang-format on

// Modulation of Cobalt Hall Reverb
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kCobaltModulation = withChanges(kHalcyonChorus, {
    kMarlinModulation[0],  // the modulation types of the Marlin delays
    number  ("Mix",                   9,     0,    50, kPercent),
});
// clang-format on

// Modulation of Cobalt Hall Mini Reverb
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kCobaltMiniModulation = withChanges(kCobaltModulation, {
    speed   ("Speed",                 4,     7,   160),
});
// clang-format on

// Chorus section of Copper Vibe
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kCopperChorus = withChanges(kHalcyonChorus, {
    number  ("Mix",                   9,     0,    50, kPercent),
});
// clang-format on

// Cobalt Hall 2 Reverb
// clang-format off
constexpr EffectParameterDefinition kCbh2Reverb[20] = {
    number  ("Decay",              0,     1,   100, kSecondsTenths),
    number  ("PreDelay Short",     1,     0,   250, kMs),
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

// Cobalt Hall 2 Mini Reverb
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kCbh2MiniReverb = withChanges(kCbh2Reverb, {
    number  ("Decay",              0,     1,   150, kSecondsTenths),
    number  ("PreDelay Short",     1,     0,   500, kMs),
});
// clang-format on

// Cobalt Hall 2 V4 Reverb
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kCbh2V4Reverb = withChanges(kCbh2Reverb, {
    number  ("Decay",              0,     1,   200, kSecondsTenths),
    number  ("PreDelay Short",     1,     0,  1000, kMs),
});
// clang-format on

// Cobalt Hall 2 Reverb, status parameters
// clang-format off
constexpr EffectParameterDefinition kCbh2ReverbStatus[2] = {
    options ("Freeze Active",  20,     0,     1, "Off\nOn"),
    options ("Reverb Tail",    21,     0,     1, "Spillover\nCut"),
};
// clang-format on

// Reverb section of the board reverb: a longer short pre-delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kCbh2BoardReverb = withChanges(kCbh2Reverb, {
    number  ("PreDelay Short",     1,     0,   500, kMs),
});
// clang-format on

// Reverb section of the board reverb, status parameters
// clang-format off
constexpr std::array<EffectParameterDefinition, 2> kCbh2BoardReverbStatus = withChanges(kCbh2ReverbStatus, {
    options ("Reverb Tail",    21,     0,     1, "Trails\nCut"),
});
// clang-format on

// Reverb section of the sustainer reverbs (board and pedal): the board reverb's,
// with a longer decay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kPerennialReverb = withChanges(kCbh2BoardReverb, {
    number  ("Decay",              0,     1,   300, kSecondsTenths),
});
// clang-format on

// Reverb section of the sustainer reverbs (board and pedal), status parameters
// clang-format off
constexpr std::array<EffectParameterDefinition, 2> kPerennialReverbStatus = withChanges(kCbh2BoardReverbStatus, {
    options ("Reverb Tail",    21,     0,     1, "Trails\nFade"),
});
// clang-format on

// Octaver of Cobalt Hall 2 V4 Reverb
// clang-format off
constexpr EffectParameterDefinition kCbh2V4Octaver[11] = {
    frequency ("Input Filter First",    0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",  1,    32,    80, 1, 104),
    number  ("Input Filter Count",    2,     1,    80, kNumber),
    number  ("Input Filter Q",        3,    15,   500, kNumberTenths),
    number  ("Input Filter QTilt",    4,   -10,    10, kNumberTenths),
    number  ("Q Output Rel Up",       5,     1,   100, kNumberHundredths),
    number  ("Wet Level Up",          6,  -100,     0, kDbGain),
    number  ("Dry Level",             7,  -100,     0, kDbGain),
    frequency ("Output Up HiCut Freq",  8,     0,    60, 4, 104),
    number  ("Drive Up",              9,     0,    30, kDbGain),
    options ("Enable",               10,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver of Cobalt Hall 2 Mini Reverb
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kCbh2MiniOctaver = withChanges(kCbh2V4Octaver, {
    number  ("Drive Up",              9,     0,    24, kDbGain),
});
// clang-format on

// Octaver of Cobalt Hall 2 V4 Reverb, status parameters
// clang-format off
constexpr EffectParameterDefinition kCbh2V4OctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};
// clang-format on

// Octaver section of the board delays: the V4 reverb's, with the names the board
// shows, a narrower tilt and more drive
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kBoardOctaver = withChanges(kCbh2V4Octaver, {
    number  ("Input Filter Q Tilt",  4,    -6,    10, kNumberTenths),
    number  ("FX Level Up",          6,  -100,     0, kDbGain),
    frequency ("Output HiCut Freq",    8,     0,    60, 4, 104),
    number  ("Drive",                9,     0,    40, kDbGain),
});
// clang-format on

// Octaver section of the board delays, status parameters
constexpr std::array<EffectParameterDefinition, 1> kBoardOctaverStatus = copyOf(kCbh2V4OctaverStatus);

// Octaver section of the board reverb: the board delays', with the V4 reverb's drive
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kCbh2BoardOctaver = withChanges(kBoardOctaver, {
    number  ("Drive",                9,     0,    30, kDbGain),
});
// clang-format on

// Octaver section of the board reverb, status parameters
constexpr std::array<EffectParameterDefinition, 1> kCbh2BoardOctaverStatus = copyOf(kCbh2V4OctaverStatus);

// Compressor and Noise Gate sections of the dynamics pedals
// clang-format off
constexpr EffectParameterDefinition kPedalDynamics[69] = {
    frequency ("Crossover Freq",          0,     0,    60, 4, 104),
    options ("Crossover Slope",         1,     0,     1, "12 dB/oct\n24 dB/oct"),
    options ("Dynamix Mode",            2,     0,     2, "Compressor\nSustainer\nLeveler"),
    number  ("Sustain",                 3,     0,   100, kPercent),
    number  ("Attack",                  4,     1,   100, kMs),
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

// Compressor and noise gate of the board: a limiter mode and a longer attack
// clang-format off
constexpr std::array<EffectParameterDefinition, 69> kBoardDynamics = withChanges(kPedalDynamics, {
    options ("Dynamix Mode",               2,     0,     3, "Compressor\nSustainer\nLeveler\nLimiter"),
    number  ("Attack",                     4,     1,   200, kMs),
});
// clang-format on

// Limiter of Monolith Compressor
// clang-format off
constexpr EffectParameterDefinition kMonolithLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -30,     0, kDbGain),
    number  ("Limiter Release",     2,    10,  1000, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
};
// clang-format on

// Limiter of the board compressor
constexpr std::array<EffectParameterDefinition, 4> kMonolithBoardLimiter = copyOf(kMonolithLimiter);

// Limiter of Garnet Noise Gate
// clang-format off
constexpr EffectParameterDefinition kGarnetLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -30,     0, kDbGain),
    number  ("Limiter Release",     2,    10,   500, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
};
// clang-format on

// Limiter of the board noise gate
constexpr std::array<EffectParameterDefinition, 4> kGarnetBoardLimiter = copyOf(kGarnetLimiter);

// Trellis Tap Tremolo
// clang-format off
constexpr EffectParameterDefinition kTrellisTremolo[21] = {
    options ("Enable",               0,     0,     1, "Off\nOn"),
    options ("Subtype",              1,     0,     3, "Classic\nHarmonic\nStereo\nDual"),
    speed   ("Speed",                2,     7,   208),
    number  ("Depth",                3,     0,   100, kPercent),
    number  ("Volume",               4,   -20,     6, kDbGain),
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

// Board tremolo: more volume
// clang-format off
constexpr std::array<EffectParameterDefinition, 21> kTrellisBoardTremolo = withChanges(kTrellisTremolo, {
    number  ("Volume",          4,   -20,    12, kDbGain),
});
// clang-format on

// Zenith Harmony
// clang-format off
constexpr EffectParameterDefinition kZenithHarmony[20] = {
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
    number  ("Harmony Delay", 19,     0,    50, kMs),
};
// clang-format on

// Zenith Harmony, status parameters
// clang-format off
constexpr EffectParameterDefinition kZenithHarmonyStatus[11] = {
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
    options ("Footswitch Mode",      30,     0,     1, "Latching\nMomentary"),
};
// clang-format on

// Board harmonizer: a longer harmony delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kZenithBoardHarmony = withChanges(kZenithHarmony, {
    number  ("Harmony Delay",  19,     0,   100, kMs),
});
// clang-format on

// Board harmonizer, status parameters: its footswitch holds where the pedal's latches
// clang-format off
constexpr std::array<EffectParameterDefinition, 11> kZenithBoardHarmonyStatus = withChanges(kZenithHarmonyStatus, {
    options ("Footswitch Hold",    30,     0,     1, "Off\nOn"),
});
// clang-format on

// Parsec Pitch Shifter
// clang-format off
constexpr EffectParameterDefinition kParsecPitchShifter[46] = {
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
    number  ("Voice 1",              13,     0,    48, kSemitones),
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
    number  ("Voice 2",              24,     0,    48, kSemitones),
    number  ("Dry Level",            25,  -100,     0, kDbGain),
    number  ("Drop Amount",          26,   -12,     0, kNumber),
    options ("Whammy Range",         27,     0,     4, "+1 Oct\n+2 Oct\n-1 Oct\n-2 Oct\nDive Bomb"),
    number  ("Whammy Time",          28,    10,  1000, kMs),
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

// Board pitch shifter: the voices in half semitones, a longer whammy time
// clang-format off
constexpr std::array<EffectParameterDefinition, 46> kParsecBoardPitchShifter = withChanges(kParsecPitchShifter, {
    number  ("Voice 1",              13,     0,    96, kHalfSemitones),
    number  ("Voice 2",              24,     0,    96, kHalfSemitones),
    number  ("Whammy Time",          28,    10,  2000, kMs),
});
// clang-format on

// Kismet Octaver
// clang-format off
constexpr EffectParameterDefinition kKismetOctaver[64] = {
    frequency ("Input Filter First",      0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",    1,    32,    80, 1, 104),
    number  ("Input Filter Count",      2,     1,    80, kNumber),
    number  ("Input Filter Q",          3,     5,   500, kNumberTenths),
    number  ("Input Filter QTilt",      4,   -10,    10, kNumberTenths),
    number  ("QOutRelSub 2",            5,     1,   100, kNumberHundredths),
    number  ("QOutRelSub",              6,     1,   100, kNumberHundredths),
    number  ("QOutRelUp",               7,     1,   100, kNumberHundredths),
    options ("Link",                    8,     0,     1, "Off\nOn"),
    number  ("Wet Level Sub 2",         9,  -100,     0, kDbGain),
    number  ("Wet Level Sub",          10,  -100,     0, kDbGain),
    number  ("Wet Level Up",           11,  -100,     0, kDbGain),
    number  ("Dry Level",              12,  -100,     0, kDbGain),
    options ("Input EQ1 Type",         13,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Input EQ1 Freq",         14,     0,    60, 4, 104),
    number  ("Input EQ1 Gain",         15,   -20,    20, kDbGain),
    number  ("Input EQ1 Reso",         16,    10,  1000, kNumberHundredths),
    options ("Input EQ1 Slope",        17,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Input EQ1 Cut Order",    18,     1,     2, kNumber),
    options ("Input EQ2 Type",         19,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Input EQ2 Freq",         20,     0,    60, 4, 104),
    number  ("Input EQ2 Gain",         21,   -20,    20, kDbGain),
    number  ("Input EQ2 Reso",         22,    10,  1000, kNumberHundredths),
    options ("Input EQ2 Slope",        23,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Input EQ2 Order",        24,     1,     2, kNumber),
    options ("Output Sub 2 EQ1 Type",  25,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Output Sub 2 EQ1 Freq",  26,     0,    60, 4, 104),
    number  ("Output Sub 2 EQ1 Gain",  27,   -20,    20, kDbGain),
    number  ("Output Sub 2 EQ1 Reso",  28,    10,  1000, kNumberHundredths),
    options ("Output Sub 2 EQ1 Slope", 29,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Output Sub 2 EQ1 Order", 30,     1,     2, kNumber),
    options ("Output Sub 2 EQ2 Type",  31,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Output Sub 2 EQ2 Freq",  32,     0,    60, 4, 104),
    number  ("Output Sub 2 EQ2 Gain",  33,   -20,    20, kDbGain),
    number  ("Output Sub 2 EQ2 Reso",  34,    10,  1000, kNumberHundredths),
    options ("Output Sub 2 EQ2 Slope", 35,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Output Sub 2 EQ2 Order", 36,     1,     2, kNumber),
    options ("Output Sub EQ1 Type",    37,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Output Sub EQ1 Freq",    38,     0,    60, 4, 104),
    number  ("Output Sub EQ1 Gain",    39,   -20,    20, kDbGain),
    number  ("Output Sub EQ1 Reso",    40,    10,  1000, kNumberHundredths),
    options ("Output Sub EQ1 Slope",   41,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Output Sub EQ1 Order",   42,     1,     2, kNumber),
    options ("Output Sub EQ2 Type",    43,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Output Sub EQ2 Freq",    44,     0,    60, 4, 104),
    number  ("Output Sub EQ2 Gain",    45,   -20,    20, kDbGain),
    number  ("Output Sub EQ2 Reso",    46,    10,  1000, kNumberHundredths),
    options ("Output Sub EQ2 Slope",   47,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Output Sub EQ2 Order",   48,     1,     2, kNumber),
    options ("Output Up EQ1 Type",     49,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Output Up EQ1 Freq",     50,     0,    60, 4, 104),
    number  ("Output Up EQ1 Gain",     51,   -20,    20, kDbGain),
    number  ("Output Up EQ1 Reso",     52,    10,  1000, kNumberHundredths),
    options ("Output Up EQ1 Slope",    53,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Output Up EQ1 Order",    54,     1,     2, kNumber),
    options ("Output Up EQ2 Type",     55,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Output Up EQ2 Freq",     56,     0,    60, 4, 104),
    number  ("Output Up EQ2 Gain",     57,   -20,    20, kDbGain),
    number  ("Output Up EQ2 Reso",     58,    10,  1000, kNumberHundredths),
    options ("Output Up EQ2 Slope",    59,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Output Up EQ2 Order",    60,     1,     2, kNumber),
    number  ("Drive Up",               61,     0,    40, kDbGain),
    number  ("Drive Sub",              62,     0,    40, kDbGain),
    number  ("Drive Sub 2",            63,     0,    40, kDbGain),
};
// clang-format on

// Kismet Mini Octaver: the same octaver as the full-size pedal
constexpr std::array<EffectParameterDefinition, 64> kKismetMiniOctaver = copyOf(kKismetOctaver);

// Board octaver: the Kismet pedal's under the names the board shows, its input filter
// reaching a lower Q
// clang-format off
constexpr std::array<EffectParameterDefinition, 64> kKismetBoardOctaver = withChanges(kKismetOctaver, {
    number  ("Input Filter Q",         3,     1,   500, kNumberTenths),
    renamed (kKismetOctaver,  5, "Q Out Rel Sub 2"),
    renamed (kKismetOctaver,  6, "Q Out Rel Sub"),
    renamed (kKismetOctaver,  7, "Q Out Rel Up"),
    renamed (kKismetOctaver,  9, "Level Sub2"),
    renamed (kKismetOctaver, 10, "Level Sub"),
    renamed (kKismetOctaver, 11, "Level Up"),
    renamed (kKismetOctaver, 12, "Level Dry"),
    renamed (kKismetOctaver, 18, "Input EQ1 Order"),
    renamed (kKismetOctaver, 25, "Sub2 EQ1 Type"),
    renamed (kKismetOctaver, 26, "Sub2 EQ1 Freq"),
    renamed (kKismetOctaver, 27, "Sub2 EQ1 Gain"),
    renamed (kKismetOctaver, 28, "Sub2 EQ1 Reso"),
    renamed (kKismetOctaver, 29, "Sub2 EQ1 Slope"),
    renamed (kKismetOctaver, 30, "Sub2 EQ1 Order"),
    renamed (kKismetOctaver, 31, "Sub2 EQ2 Type"),
    renamed (kKismetOctaver, 32, "Sub2 EQ2 Freq"),
    renamed (kKismetOctaver, 33, "Sub2 EQ2 Gain"),
    renamed (kKismetOctaver, 34, "Sub2 EQ2 Reso"),
    renamed (kKismetOctaver, 35, "Sub2 EQ2 Slope"),
    renamed (kKismetOctaver, 36, "Sub2 EQ2 Order"),
    renamed (kKismetOctaver, 37, "Sub EQ1 Type"),
    renamed (kKismetOctaver, 38, "Sub EQ1 Freq"),
    renamed (kKismetOctaver, 39, "Sub EQ1 Gain"),
    renamed (kKismetOctaver, 40, "Sub EQ1 Reso"),
    renamed (kKismetOctaver, 41, "Sub EQ1 Slope"),
    renamed (kKismetOctaver, 42, "Sub EQ1 Order"),
    renamed (kKismetOctaver, 43, "Sub EQ2 Type"),
    renamed (kKismetOctaver, 44, "Sub EQ2 Freq"),
    renamed (kKismetOctaver, 45, "Sub EQ2 Gain"),
    renamed (kKismetOctaver, 46, "Sub EQ2 Reso"),
    renamed (kKismetOctaver, 47, "Sub EQ2 Slope"),
    renamed (kKismetOctaver, 48, "Sub EQ2 Order"),
    renamed (kKismetOctaver, 49, "Up EQ1 Type"),
    renamed (kKismetOctaver, 50, "Up EQ1 Freq"),
    renamed (kKismetOctaver, 51, "Up EQ1 Gain"),
    renamed (kKismetOctaver, 52, "Up EQ1 Reso"),
    renamed (kKismetOctaver, 53, "Up EQ1 Slope"),
    renamed (kKismetOctaver, 54, "Up EQ1 Order"),
    renamed (kKismetOctaver, 55, "Up EQ2 Type"),
    renamed (kKismetOctaver, 56, "Up EQ2 Freq"),
    renamed (kKismetOctaver, 57, "Up EQ2 Gain"),
    renamed (kKismetOctaver, 58, "Up EQ2 Reso"),
    renamed (kKismetOctaver, 59, "Up EQ2 Slope"),
    renamed (kKismetOctaver, 60, "Up EQ2 Order"),
    renamed (kKismetOctaver, 63, "Drive Sub2"),
});
// clang-format on

// Perennial Sample Sustainer
// clang-format off
constexpr EffectParameterDefinition kPerennialSustainer[19] = {
    options ("Enable",             0,     0,     1, "Off\nOn"),
    options ("Sustain Mode",       1,     0,     2, "Latch\nMomentary\nAuto"),
    options ("Capture Source",     2,     0,     1, "Input\nPost FX"),
    number  ("Layer A",            3,  -100,     0, kDbGain),
    number  ("Layer B",            4,  -100,     0, kDbGain),
    number  ("Layer C",            5,  -100,     0, kDbGain),
    number  ("Fade in",            6,     0,   100, kSecondsTenths),
    number  ("Decay",              7,     1,   600, kSecondsTenths),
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

// Perennial Sample Sustainer, status parameters
// clang-format off
constexpr EffectParameterDefinition kPerennialSustainerStatus[4] = {
    options ("Sustain Active",   19,     0,     1, "Off\nOn"),
    options ("Layer Held",       20,     0,     3, "None\nLayer 1\nLayer 2\nLayer 3"),
    number  ("Capture Level",    21,   -60,     0, kDbGain),
    options ("Footswitch Mode",  22,     0,     1, "Latching\nMomentary"),
};
// clang-format on

// Sustainer section of the board sustainers: a shorter decay
// clang-format off
constexpr std::array<EffectParameterDefinition, 19> kPerennialBoardSustainer = withChanges(kPerennialSustainer, {
    number  ("Decay",                7,     1,   300, kSecondsTenths),
});
// clang-format on

// Sustainer section of the board sustainers, status parameters: layers named by their knobs
// clang-format off
constexpr std::array<EffectParameterDefinition, 4> kPerennialBoardSustainerStatus = withChanges(kPerennialSustainerStatus, {
    options ("Layer Held",          20,     0,     3, "None\nA\nA+B\nA+B+C"),
});
// clang-format on

// Delay of Marlin 2 Delay and Marlin 2 V4 Delay
// clang-format off
constexpr EffectParameterDefinition kMarlin2Delay[27] = {
    options ("Subtype",          0,     0,     3, "Digital\nDual\nPingPong\nReverse"),
    options ("Enable",           1,     0,     1, "Off\nOn"),
    number  ("Delay 1",          2,     0,  3000, kMs),
    number  ("Delay 2 (DUAL)",   3,     0,  3000, kMs),
    number  ("Fb 1",             4,     0,   120, kPercent),
    number  ("Fb 2 (DUAL)",      5,     0,   120, kPercent),
    number  ("Drive",            6,     0,    24, kDbGain),
    frequency ("Fb Hi Cut",        7,     0,    60, 4, 104),
    frequency ("Fb Lo Cut",        8,     0,    60, 4, 104),
    options ("Fb EQ Type",       9,     0,     5, "Bypass\nLoCut\nHiCut\nLoShlv\nHiShlv\nParEQ"),
    frequency ("Fb EQ Freq",      10,     0,    60, 4, 104),
    number  ("Fb EQ Gain",      11,   -20,    20, kDbGain),
    number  ("Fb EQ BW",        12,    10,  1000, kNumberHundredths),
    options ("Fb EQ Slope",     13,     0,     3, "3 dB/oct\n6 dB/oct\n9 dB/oct\n12 dB/oct"),
    number  ("Fb EQ Cut Order", 14,     1,     2, kNumber),
    number  ("Pan 1",           15,   -50,    50, kNumber),
    number  ("Pan 2",           16,   -50,    50, kNumber),
    number  ("Outlev",          17,  -100,     0, kDbGain),
    number  ("Width",           18,     0,   100, kPercent),
    number  ("(reserved)",      19,     0,     1, kNumber),
    number  ("Sense",           20,   -50,     0, kDbGain),
    number  ("Damp",            21,     0,   100, kDbGain),
    number  ("Rel",             22,    20,  1000, kMs),
    number  ("RevTime",         23,    50,  3000, kMs),
    options ("Subdiv Up",       24,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Mid",      25,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Down",     26,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
};
// clang-format on

// Delay of Marlin 2 Mini Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 27> kMarlin2MiniDelay = withChanges(kMarlin2Delay, {
    number  ("Delay 1",          2,     0,  1500, kMs),
    number  ("Delay 2 (DUAL)",   3,     0,  1500, kMs),
    number  ("RevTime",         23,    50,  1500, kMs),
});
// clang-format on

// Delay section of the board delays: the Marlin 2 pedal's under the names the board
// shows, with delays up to 7 s
// clang-format off
constexpr std::array<EffectParameterDefinition, 27> kBoardDelay = withChanges(kMarlin2Delay, {
    renamed (kMarlin2Delay,  0, "Sub Type"),
    number  ("Delay 1",                 2,     0,  7000, kMs),
    number  ("Delay 2",                 3,     0,  7000, kMs),
    renamed (kMarlin2Delay,  4, "Feedback"),
    renamed (kMarlin2Delay,  5, "Feedback 2"),
    renamed (kMarlin2Delay,  6, "Saturation"),
    renamed (kMarlin2Delay,  7, "Feedback HiCut"),
    renamed (kMarlin2Delay,  8, "Feedback LoCut"),
    renamed (kMarlin2Delay,  9, "Feedback EQ Type"),
    renamed (kMarlin2Delay, 10, "Feedback EQ Freq"),
    renamed (kMarlin2Delay, 11, "Feedback EQ Gain"),
    renamed (kMarlin2Delay, 12, "Feedback EQ BW"),
    renamed (kMarlin2Delay, 13, "Feedback EQ Slope"),
    renamed (kMarlin2Delay, 14, "Feedback EQ Cut Order"),
    renamed (kMarlin2Delay, 17, "Output Level"),
    renamed (kMarlin2Delay, 20, "Dynamic Delay Sens"),
    renamed (kMarlin2Delay, 21, "Dynamic Damping"),
    renamed (kMarlin2Delay, 22, "Dynamic Release"),
    number  ("Reverse Delay",          23,    50,  7000, kMs),
    renamed (kMarlin2Delay, 24, "Subdiv"),
});
// clang-format on

// Tape Delay of Marlin 2 Delay and Marlin 2 V4 Delay
// clang-format off
constexpr EffectParameterDefinition kMarlin2TapeDelay[20] = {
    options ("Enable",                 0,     0,     1, "Off\nOn"),
    number  ("Delay",                  1,    60,   800, kMs),
    number  ("Delay 2",                2,    60,   800, kMs),
    number  ("Wow",                    3,     0,  1000, kPercentHundredths),
    number  ("Flutter",                4,     0,  1000, kPercentHundredths),
    frequency ("Lo cut Freq.",           5,     0,    60, 4, 104),
    number  ("Lo cut Q",               6,    70,   140, kNumberHundredths),
    frequency ("Hi cut freq. Distance",  7,     0,    60, 4, 104),
    number  ("Hi cut Q",               8,    70,   140, kNumberHundredths),
    options ("Filter routing",         9,     0,     1, "Internal\nPost"),
    options ("Softclip Type",         10,     0,    10, "None\nHard\n2nd Linear High\n2nd Curved Low\n3rd Linear High\n3rd Curved Low\n4th Linear High\n4th Curved Low\nDigital Radiance Generator Part\nParametric EQ - Gold Channel\nDirty Square Root"),
    number  ("Softclip Drive",        11,     0,    30, kDbGain),
    number  ("Softclip Symmetry",     12,  -100,   100, kPercent),
    number  ("Feedback",              13,     0,   150, kPercent),
    number  ("Feedback 2",            14,     0,   150, kPercent),
    number  ("Speed inertia",         15,    10,   100, kNumberHundredths),
    options ("Inertia type",          16,     0,     1, "Exp\nSoft"),
    options ("Subdiv Up",             17,     0,    11, "2\n4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Mid",            18,     0,    11, "2\n4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Down",           19,     0,    11, "2\n4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
};
// clang-format on

// Tape Delay of Marlin 2 Mini Delay
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kMarlin2MiniTapeDelay = withChanges(kMarlin2TapeDelay, {
    number  ("Delay",                  1,    60,   600, kMs),
    number  ("Delay 2",                2,    60,   600, kMs),
});
// clang-format on

// Tape Delay section of the board delays: the Marlin 2 pedal's under the names the board shows
// clang-format off
constexpr std::array<EffectParameterDefinition, 20> kBoardTapeDelay = withChanges(kMarlin2TapeDelay, {
    renamed (kMarlin2TapeDelay,  5, "LoCut Freq"),
    renamed (kMarlin2TapeDelay,  6, "LoCut Q"),
    renamed (kMarlin2TapeDelay,  7, "HiCut Freq"),
    renamed (kMarlin2TapeDelay,  8, "HiCut Q"),
    renamed (kMarlin2TapeDelay,  9, "Filter Routing"),
    renamed (kMarlin2TapeDelay, 10, "Clip Type"),
    renamed (kMarlin2TapeDelay, 11, "Clip Drive"),
    renamed (kMarlin2TapeDelay, 12, "Clip Symmetry"),
    renamed (kMarlin2TapeDelay, 15, "Tape Inertia"),
    renamed (kMarlin2TapeDelay, 16, "Inertia Type"),
    renamed (kMarlin2TapeDelay, 17, "Subdiv"),
});
// clang-format on

}  // namespace catalogue::effects::tables
