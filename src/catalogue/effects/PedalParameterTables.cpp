// Parameter arrays of the single-pedal effects. One line per parameter:
// name, index, min, max, then the value format (see ParameterTableFormats.h).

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
const EffectParameterDefinition kOldRouter9[9] = {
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
const EffectParameterDefinition kPedalRouter9[9] = {
    number  ("In Level Bypassed",                   0,  -100,     0, kDbLevel),
    number  ("Out Level Bypassed",                  1,  -100,     0, kDbLevel),
    options ("Kill dry Bypassed",                   2,     0,     1, "Off\nOn"),
    number  ("FX chain mix Bypassed",               3,     0,   100, kMixPercent),
    number  ("In Level",                            4,  -100,     0, kDbLevel),
    number  ("Out Level UnBypassed",                5,  -100,     0, kDbLevel),
    options ("Kill dry (while effect is engaged)",  6,     0,     1, "Off\nOn"),
    number  ("FX chain mix UnBypassed",             7,     0,   100, kMixPercent),
    number  ("FX Level",                            8,  -100,     0, kDbLevel),
};
// clang-format on

// Marlin Delay
// clang-format off
const EffectParameterDefinition kMarlinDelay[20] = {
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
const EffectParameterDefinition kMarlinV4Delay[20] = {
    options ("Subtype",                    0,     0,     8, "Digital\nAnalog\nTape\nLo-Fi\nModulated\nSwell\nPingPong\nSlapback\nReverse"),
    options ("Off On",                     1,     0,     1, "Off\nOn"),
    number  ("Delay Time",                 2,     0,  4000, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  4000, kMs),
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
    number  ("Reverse Delay Time",        18,    50,  4000, kMs),
    number  ("(Reserved)",                19,     0,     1, kNumber),
};
// clang-format on

// Marlin Triple Delay
// clang-format off
const EffectParameterDefinition kMarlinTripleDelay[20] = {
    options ("Subtype",                    0,     0,     8, "Digital\nAnalog\nTape\nLo-Fi\nModulated\nSwell\nPingPong\nSlapback\nReverse"),
    options ("Off On",                     1,     0,     1, "Off\nOn"),
    number  ("Delay Time",                 2,     0,  3000, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  3000, kMs),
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
    number  ("Reverse Delay Time",        18,    50,  3000, kMs),
    number  ("(Reserved)",                19,     0,     1, kNumber),
};
// clang-format on

// Marlin Mini Delay
// clang-format off
const EffectParameterDefinition kMarlinMiniDelay[20] = {
    options ("Subtype",                    0,     0,     8, "Digital\nAnalog\nTape\nLo-Fi\nModulated\nSwell\nPingPong\nSlapback\nReverse"),
    options ("Off On",                     1,     0,     1, "Off\nOn"),
    number  ("Delay Time",                 2,     0,  1200, kMs),
    number  ("Delay2 (DUAL)",              3,     0,  1200, kMs),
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
    number  ("Reverse Delay Time",        18,    50,  1200, kMs),
    number  ("(Reserved)",                19,     0,     1, kNumber),
};
// clang-format on

// Modulation of Marlin Delay and Marlin V4 Delay
// clang-format off
const EffectParameterDefinition kMarlinModulation[19] = {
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
const EffectParameterDefinition kMarlinTripleModulation[19] = {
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
    number  ("Vib Ramp Time",        18,     0,  3000, kMs),
};
// clang-format on

// Modulation of Marlin Mini Delay
// clang-format off
const EffectParameterDefinition kMarlinMiniModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nTZFlanger"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   160),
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

// Halcyon Chorus
// clang-format off
const EffectParameterDefinition kHalcyonChorus[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nDimension\nWide Cho\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nEnsemble"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// Halcyon Mini Chorus
// clang-format off
const EffectParameterDefinition kHalcyonMiniChorus[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nDimension\nWide Cho\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nEnsemble"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// Willow Vibrato
// clang-format off
const EffectParameterDefinition kWillowModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Vib\nDeep Vib\nRotary\nTape Vib\nVibrato\nVib.Ramp\nPitch Wobble\nChorus Vib\nStutter"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// Willow Mini Vibrato
// clang-format off
const EffectParameterDefinition kWillowMiniModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Vib\nDeep Vib\nRotary\nTape Vib\nVibrato\nVib.Ramp\nPitch Wobble\nChorus Vib\nStutter"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// Juniper Flanger
// clang-format off
const EffectParameterDefinition kJuniperModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Fla\nAdv.Flanger\nThru Zero\nJet\nVibrato\nVib.Ramp\nBarber Fla\nTriFlanger\nTZFlanger"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// Juniper Mini Flanger
// clang-format off
const EffectParameterDefinition kJuniperMiniModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Fla\nAdv.Flanger\nThru Zero\nJet\nVibrato\nVib.Ramp\nBarber Fla\nTriFlanger\nTZFlanger"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// The Saffron
// clang-format off
const EffectParameterDefinition kSaffronChorus[19] = {
    options ("Modulation Type",       0,     0,     8, "Saffron Cho\nSaffron Vib\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nWarble"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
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

// Cobalt Hall Reverb
// clang-format off
const EffectParameterDefinition kCobaltReverb[21] = {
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
const EffectParameterDefinition kCobaltMiniReverb[21] = {
    number  ("Decay",              0,     1,   150, kSecondsTenths),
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

// Modulation of Cobalt Hall Reverb
// clang-format off
const EffectParameterDefinition kCobaltModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nTZFlanger"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
    number  ("Depth 1",               5,     0, 10000, kDepthPercent),
    number  ("Depth 2",               6,     0, 10000, kDepthPercent),
    number  ("Depth 3",               7,     0, 10000, kDepthPercent),
    frequency ("HiCut",                 8,     0,    60, 4, 104),
    number  ("Mix",                   9,     0,    50, kPercent),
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

// Modulation of Cobalt Hall Mini Reverb
// clang-format off
const EffectParameterDefinition kCobaltMiniModulation[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nClassic Fla\nAdv.Flanger\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nTZFlanger"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   160),
    number  ("Depth 1",               5,     0, 10000, kDepthPercent),
    number  ("Depth 2",               6,     0, 10000, kDepthPercent),
    number  ("Depth 3",               7,     0, 10000, kDepthPercent),
    frequency ("HiCut",                 8,     0,    60, 4, 104),
    number  ("Mix",                   9,     0,    50, kPercent),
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

// Chorus section of Copper Vibe
// clang-format off
const EffectParameterDefinition kCopperChorus[19] = {
    options ("Modulation Type",       0,     0,     8, "Classic Cho\nAdv.Cho\nDimension\nWide Cho\nVibrato\nVib.Ramp\nTriChorus\nTriChoAltn\nEnsemble"),
    options ("Modulation Active",     1,     0,     1, "Off\nOn"),
    number  ("Through-Zero-Flanger",  2,     0,  1023, kGainFactor),
    options ("LFO Waveform",          3,     0,     4, "Sine\nSine2\nSine4\nTriangle\nSine of Cosine"),
    speed   ("Speed",                 4,     7,   208),
    number  ("Depth 1",               5,     0, 10000, kDepthPercent),
    number  ("Depth 2",               6,     0, 10000, kDepthPercent),
    number  ("Depth 3",               7,     0, 10000, kDepthPercent),
    frequency ("HiCut",                 8,     0,    60, 4, 104),
    number  ("Mix",                   9,     0,    50, kPercent),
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

// Compressor and Noise Gate sections of the dynamics pedals
// clang-format off
const EffectParameterDefinition kPedalDynamics[69] = {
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

// Limiter of Monolith Compressor
// clang-format off
const EffectParameterDefinition kMonolithLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -30,     0, kDbGain),
    number  ("Limiter Release",     2,    10,  1000, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
};
// clang-format on

// Limiter of Garnet Noise Gate
// clang-format off
const EffectParameterDefinition kGarnetLimiter[4] = {
    options ("Limiter Enable",      0,     0,     1, "Off\nOn"),
    number  ("Limiter Threshold",   1,   -30,     0, kDbGain),
    number  ("Limiter Release",     2,    10,   500, kMs),
    number  ("Limiter Ceiling",     3,   -12,     0, kDbGain),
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

// Kismet Octaver
// clang-format off
const EffectParameterDefinition kKismetOctaver[64] = {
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

// Kismet Mini Octaver
// clang-format off
const EffectParameterDefinition kKismetMiniOctaver[64] = {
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

// Trellis Tap Tremolo
// clang-format off
const EffectParameterDefinition kTrellisTremolo[21] = {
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

// Router status of Zenith Harmony, status parameters
// clang-format off
const EffectParameterDefinition kZenithRouterStatus[11] = {
    options ("Mono Stereo Routing",              7,     0,     3, "MoInMoOut\nMoInStOut\nStInMoOut\nStInStOut"),
    options ("Kill Dry Left Bypassed",           8,     0,     1, "Off\nOn"),
    options ("Kill Dry Right Bypassed",          9,     0,     1, "Off\nOn"),
    options ("Kill Dry Left",                   10,     0,     1, "Off\nOn"),
    options ("Kill Dry Right",                  11,     0,     1, "Off\nOn"),
    options ("System Bypass",                   12,     0,     1, "Off\nOn"),
    number  ("Input Trim",                      13,  -240,   240, kTrimDb),
    number  ("Output Trim",                     14,  -240,   240, kTrimDb),
    options ("Output Link Mode",                15,     0,     1, "Mix\nCopy L To R"),
    number  ("Delay Length",                    16,     0,    48, kCount),
    options ("SQUEEZE Function on Footswitch",  17,     0,     2, "Off\nMomentary\nLatching"),
};
// clang-format on

// Zenith Harmony
// clang-format off
const EffectParameterDefinition kZenithHarmony[20] = {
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
const EffectParameterDefinition kZenithHarmonyStatus[11] = {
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

// Parsec Pitch Shifter
// clang-format off
const EffectParameterDefinition kParsecPitchShifter[46] = {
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

// Router of the second-generation reverbs and delays
// clang-format off
const EffectParameterDefinition kPedalRouter14[14] = {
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

// Router status of Cobalt Hall 2 Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2RouterStatus[11] = {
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

// Router status of Cobalt Hall 2 V4 Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2V4RouterStatus[12] = {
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
    options ("Routing Setup",                         25,     0,     2, "Mono\nStereo\nDual Mono"),
};
// clang-format on

// Router status of Cobalt Hall 2 Mini Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2MiniRouterStatus[13] = {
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
    options ("Routing Setup",                         25,     0,     2, "Mono\nStereo\nDual Mono"),
    options ("Kill Dry",                              26,     0,     1, "Off\nOn"),
};
// clang-format on

// Router status of Marlin 2 Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2RouterStatus[13] = {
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
    number  ("Tap Tempo",                             25,   100,  3000, kMs),
    options ("Tap Subdivision",                       26,     0,     4, "4\n8.\n8\n8-3\n16"),
};
// clang-format on

// Router status of Marlin 2 V4 Delay and Marlin 2 Mini Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2V4RouterStatus[14] = {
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
    options ("Routing Setup",                         25,     0,     2, "Mono\nStereo\nDual Mono"),
    number  ("Tap Tempo",                             26,   100,  3000, kMs),
    options ("Kill Dry",                              27,     0,     1, "Off\nOn"),
};
// clang-format on

// Cobalt Hall 2 Reverb
// clang-format off
const EffectParameterDefinition kCbh2Reverb[20] = {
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

// Cobalt Hall 2 Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2ReverbStatus[2] = {
    options ("Freeze Active",  20,     0,     1, "Off\nOn"),
    options ("Reverb Tail",    21,     0,     1, "Spillover\nCut"),
};
// clang-format on

// Cobalt Hall 2 V4 Reverb
// clang-format off
const EffectParameterDefinition kCbh2V4Reverb[20] = {
    number  ("Decay",              0,     1,   200, kSecondsTenths),
    number  ("PreDelay Short",     1,     0,  1000, kMs),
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

// Cobalt Hall 2 V4 Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2V4ReverbStatus[2] = {
    options ("Freeze Active",        20,     0,     1, "Off\nOn"),
    number  ("Expression Position",  21,     0,   100, kPercent),
};
// clang-format on

// Cobalt Hall 2 Mini Reverb
// clang-format off
const EffectParameterDefinition kCbh2MiniReverb[20] = {
    number  ("Decay",              0,     1,   150, kSecondsTenths),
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

// Cobalt Hall 2 Mini Reverb, status parameters
// clang-format off
const EffectParameterDefinition kCbh2MiniReverbStatus[2] = {
    options ("Freeze Active",  20,     0,     1, "Off\nOn"),
    options ("Squeeze Held",   21,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver of Cobalt Hall 2 Reverb
// clang-format off
const EffectParameterDefinition kCbh2Octaver[10] = {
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

// Octaver of Cobalt Hall 2 V4 Reverb
// clang-format off
const EffectParameterDefinition kCbh2V4Octaver[11] = {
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

// Octaver of Cobalt Hall 2 V4 Reverb, status parameters
const EffectParameterDefinition kCbh2V4OctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Octaver of Cobalt Hall 2 Mini Reverb
// clang-format off
const EffectParameterDefinition kCbh2MiniOctaver[11] = {
    frequency ("Input Filter First",    0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",  1,    32,    80, 1, 104),
    number  ("Input Filter Count",    2,     1,    80, kNumber),
    number  ("Input Filter Q",        3,    15,   500, kNumberTenths),
    number  ("Input Filter QTilt",    4,   -10,    10, kNumberTenths),
    number  ("Q Output Rel Up",       5,     1,   100, kNumberHundredths),
    number  ("Wet Level Up",          6,  -100,     0, kDbGain),
    number  ("Dry Level",             7,  -100,     0, kDbGain),
    frequency ("Output Up HiCut Freq",  8,     0,    60, 4, 104),
    number  ("Drive Up",              9,     0,    24, kDbGain),
    options ("Enable",               10,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver of Cobalt Hall 2 Mini Reverb, status parameters
const EffectParameterDefinition kCbh2MiniOctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Delay of Marlin 2 Delay and Marlin 2 V4 Delay
// clang-format off
const EffectParameterDefinition kMarlin2Delay[27] = {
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

// Delay of Marlin 2 Delay and Marlin 2 V4 Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2DelayStatus[2] = {
    options ("Mono Stereo out",  27,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    28,     0,     2, "Up\nMid\nDown"),
};
// clang-format on

// Tape Delay of Marlin 2 Delay and Marlin 2 V4 Delay
// clang-format off
const EffectParameterDefinition kMarlin2TapeDelay[20] = {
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

// Tape Delay of Marlin 2 Delay and Marlin 2 V4 Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2TapeDelayStatus[2] = {
    options ("Mono Stereo out",  20,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    21,     0,     2, "Up\nMid\nDown"),
};
// clang-format on

// Octaver of Marlin 2 Delay and Marlin 2 V4 Delay
// clang-format off
const EffectParameterDefinition kMarlin2Octaver[11] = {
    frequency ("Input Filter First",    0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",  1,    32,    80, 1, 104),
    number  ("Input Filter Count",    2,     1,    80, kNumber),
    number  ("Input Filter Q",        3,    15,   500, kNumberTenths),
    number  ("Input Filter QTilt",    4,    -6,    10, kNumberTenths),
    number  ("Q Output Rel Up",       5,     1,   100, kNumberHundredths),
    number  ("Wet Level Up",          6,  -100,     0, kDbGain),
    number  ("Dry Level",             7,  -100,     0, kDbGain),
    frequency ("Output Up HiCut Freq",  8,     0,    60, 4, 104),
    number  ("Drive Up",              9,     0,    40, kDbGain),
    options ("Enable",               10,     0,     1, "Off\nOn"),
};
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

// Delay of Marlin 2 Mini Delay
// clang-format off
const EffectParameterDefinition kMarlin2MiniDelay[27] = {
    options ("Subtype",          0,     0,     3, "Digital\nDual\nPingPong\nReverse"),
    options ("Enable",           1,     0,     1, "Off\nOn"),
    number  ("Delay 1",          2,     0,  1500, kMs),
    number  ("Delay 2 (DUAL)",   3,     0,  1500, kMs),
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
    number  ("RevTime",         23,    50,  1500, kMs),
    options ("Subdiv Up",       24,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Mid",      25,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
    options ("Subdiv Down",     26,     0,    10, "4.\n4\n4-3\n8.\n8\n8-3\n16\n4+8\n4+8.\n8.+8\n8.+16"),
};
// clang-format on

// Delay of Marlin 2 Mini Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2MiniDelayStatus[2] = {
    options ("Mono Stereo out",  27,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    28,     0,     1, "Up\nDown"),
};
// clang-format on

// Tape Delay of Marlin 2 Mini Delay
// clang-format off
const EffectParameterDefinition kMarlin2MiniTapeDelay[20] = {
    options ("Enable",                 0,     0,     1, "Off\nOn"),
    number  ("Delay",                  1,    60,   600, kMs),
    number  ("Delay 2",                2,    60,   600, kMs),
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

// Tape Delay of Marlin 2 Mini Delay, status parameters
// clang-format off
const EffectParameterDefinition kMarlin2MiniTapeDelayStatus[2] = {
    options ("Mono Stereo out",  20,     1,     2, "xxx\nMono\nStereo"),
    options ("Subdiv Select",    21,     0,     1, "Up\nDown"),
};
// clang-format on

// Octaver of Marlin 2 Mini Delay
// clang-format off
const EffectParameterDefinition kMarlin2MiniOctaver[11] = {
    frequency ("Input Filter First",    0,     0,   136, 1, 104),
    frequency ("Input Filter Spacing",  1,    32,    80, 1, 104),
    number  ("Input Filter Count",    2,     1,    80, kNumber),
    number  ("Input Filter Q",        3,    15,   500, kNumberTenths),
    number  ("Input Filter QTilt",    4,    -6,    10, kNumberTenths),
    number  ("Q Output Rel Up",       5,     1,   100, kNumberHundredths),
    number  ("Wet Level Up",          6,  -100,     0, kDbGain),
    number  ("Dry Level",             7,  -100,     0, kDbGain),
    frequency ("Output Up HiCut Freq",  8,     0,    60, 4, 104),
    number  ("Drive Up",              9,     0,    24, kDbGain),
    options ("Enable",               10,     0,     1, "Off\nOn"),
};
// clang-format on

// Octaver of Marlin 2 Mini Delay, status parameters
const EffectParameterDefinition kMarlin2MiniOctaverStatus[1] = {
    options("Unused", 11, 0, 1, "Off\nOn"),
};

// Router of Perennial Sample Sustainer: send, return and reverb routing
// clang-format off
const EffectParameterDefinition kPerennialRouter[17] = {
    number  ("In Level Bypassed",       0,  -100,     0, kDbLevel),
    number  ("Out Level Bypassed",      1,  -100,     0, kDbLevel),
    number  ("FX Chain Mix Bypassed",   2,     0,   100, kMixPercent),
    number  ("Input Level",             3,  -100,     0, kDbLevel),
    number  ("Output Level",            4,  -100,     0, kDbLevel),
    number  ("FX Chain Mix",            5,     0,   100, kMixPercent),
    number  ("FX Level",                6,  -100,     0, kDbLevel),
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
};
// clang-format on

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

// Perennial Sample Sustainer
// clang-format off
const EffectParameterDefinition kPerennialSustainer[19] = {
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
const EffectParameterDefinition kPerennialSustainerStatus[4] = {
    options ("Sustain Active",   19,     0,     1, "Off\nOn"),
    options ("Layer Held",       20,     0,     3, "None\nLayer 1\nLayer 2\nLayer 3"),
    number  ("Capture Level",    21,   -60,     0, kDbGain),
    options ("Footswitch Mode",  22,     0,     1, "Latching\nMomentary"),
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
