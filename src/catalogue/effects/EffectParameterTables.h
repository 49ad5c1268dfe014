/*
 * Gives the row builders one set of names for the parameter data, which source files define once
 * and sections refer to. A section pairs a preset array with a status array whose indices carry on
 * where the first stops, so the length of the one fixes the numbering of the other. The lengths
 * are part of the declared types, and a definition of another length does not compile where this
 * header is included. The defining file must include it: a const at namespace scope is otherwise
 * local to its file and would not link.
 */
#pragma once

// The static parameter arrays of the effect-type rows. One array may serve several
// sections of several rows; each holds the parameters of one section in index order
// (a status array starts at the section's preset parameter count). An array that
// differs from another in a few parameters is built from it (a std::array).

#include "catalogue/effects/EffectTypeDefinition.h"

#include <array>

namespace catalogue::effects::tables {

// Its 14 entries take indices 0 to 13, and the 11 status entries below run from 14 to 24.
// Inserting a preset parameter means renumbering the status array and every rule or control type
// that names an index.
extern const std::array<EffectParameterDefinition, 14> kBoardRouter14;
extern const EffectParameterDefinition kBoardRouter14Status[11];
// The matching preset array is kPedalRouter9, further down, so these six entries run from 9 to 14.
extern const EffectParameterDefinition kBoardRouter9Status[6];
// The seven entries take 0 to 6, which puts the ten status entries at 7 to 16.
extern const EffectParameterDefinition kRouter7[7];
extern const EffectParameterDefinition kBoardRouter7Status[10];
// The delay's status entries sit at 27 to 29 and the tape delay's at 20 to 22. They have the same
// three names, but an index from one section is wrong in the other.
extern const std::array<EffectParameterDefinition, 27> kBoardDelay;
extern const EffectParameterDefinition kBoardDelayStatus[3];
extern const std::array<EffectParameterDefinition, 20> kBoardTapeDelay;
extern const EffectParameterDefinition kBoardTapeDelayStatus[3];
// Serves the modulation section of every board effect that has one, so an edit reaches them all.
// Its status entries run from 19 to 23.
extern const std::array<EffectParameterDefinition, 19> kBoardModulation;
extern const EffectParameterDefinition kBoardModulationStatus[5];
extern const std::array<EffectParameterDefinition, 11> kBoardOctaver;
extern const std::array<EffectParameterDefinition, 1> kBoardOctaverStatus;
// Has the same length as kBoardOctaver, so a mix-up of the two would compile. This one belongs to
// the board reverb, the other to the board delays.
extern const std::array<EffectParameterDefinition, 11> kCbh2BoardOctaver;
extern const std::array<EffectParameterDefinition, 1> kCbh2BoardOctaverStatus;
extern const std::array<EffectParameterDefinition, 20> kCbh2BoardReverb;
extern const std::array<EffectParameterDefinition, 2> kCbh2BoardReverbStatus;
extern const std::array<EffectParameterDefinition, 20> kPerennialReverb;
extern const std::array<EffectParameterDefinition, 2> kPerennialReverbStatus;
// 46 preset and 10 status entries make 56 parameters, with the status at 46 to 55.
extern const std::array<EffectParameterDefinition, 46> kParsecBoardPitchShifter;
extern const EffectParameterDefinition kParsecBoardPitchShifterStatus[10];
extern const EffectParameterDefinition kQuasarBoardPhaser[15];
extern const EffectParameterDefinition kQuasarBoardPhaserStatus[2];
extern const EffectParameterDefinition kCopperBoardVibe[19];
extern const EffectParameterDefinition kCopperBoardVibeStatus[2];
// Read by both the compressor and the noise gate, so a changed range or name shows in both. Their
// common status array takes 69 to 71.
extern const std::array<EffectParameterDefinition, 69> kBoardDynamics;
extern const EffectParameterDefinition kBoardDynamicsStatus[3];
// The two board limiters each have four preset entries and status at 4 and 5. The status arrays
// differ only in the name of entry 5.
extern const std::array<EffectParameterDefinition, 4> kMonolithBoardLimiter;
extern const EffectParameterDefinition kMonolithBoardLimiterStatus[2];
extern const std::array<EffectParameterDefinition, 4> kGarnetBoardLimiter;
extern const EffectParameterDefinition kGarnetBoardLimiterStatus[2];
extern const std::array<EffectParameterDefinition, 21> kTrellisBoardTremolo;
extern const EffectParameterDefinition kTrellisBoardTremoloStatus[5];
// 20 preset entries put the status at 20 to 30, which is why the harmony row can name indices 28
// and 29.
extern const std::array<EffectParameterDefinition, 20> kZenithBoardHarmony;
extern const std::array<EffectParameterDefinition, 11> kZenithBoardHarmonyStatus;
extern const std::array<EffectParameterDefinition, 64> kKismetBoardOctaver;
extern const EffectParameterDefinition kKismetBoardOctaverStatus[1];
extern const std::array<EffectParameterDefinition, 19> kPerennialBoardSustainer;
extern const std::array<EffectParameterDefinition, 4> kPerennialBoardSustainerStatus;
// Each of the four voices takes seven entries in the same order, starting at 6. Voice n begins at
// 6 + 7 * (n - 1), so voice 4 covers 27 to 33. The status entries follow at 39 and 40.
extern const EffectParameterDefinition kTandemOverdub[39];
extern const EffectParameterDefinition kTandemOverdubStatus[2];
extern const EffectParameterDefinition kOldRouter9[9];
// Also the router of the board chorus, vibrato and flanger. Its length must stay nine, because
// kBoardRouter9Status starts at index 9.
extern const std::array<EffectParameterDefinition, 9> kPedalRouter9;
extern const EffectParameterDefinition kMarlinDelay[20];
// A std::array can be returned from a function and copied, which a plain array cannot, so a
// variant can be initialised from a changed copy of its base. The base must be initialised first.
extern const std::array<EffectParameterDefinition, 20> kMarlinV4Delay;
extern const std::array<EffectParameterDefinition, 20> kMarlinTripleDelay;
extern const std::array<EffectParameterDefinition, 20> kMarlinMiniDelay;
extern const EffectParameterDefinition kMarlinModulation[19];
extern const std::array<EffectParameterDefinition, 19> kMarlinTripleModulation;
extern const std::array<EffectParameterDefinition, 19> kMarlinMiniModulation;
extern const EffectParameterDefinition kMarlinLooper[1];
extern const EffectParameterDefinition kMarlinV4Looper[1];
extern const EffectParameterDefinition kMarlinAudioTapping[1];
extern const EffectParameterDefinition kMarlinV4AudioTapping[1];
extern const EffectParameterDefinition kMarlinMiniAudioTapping[1];
extern const std::array<EffectParameterDefinition, 19> kHalcyonChorus;
extern const std::array<EffectParameterDefinition, 19> kHalcyonMiniChorus;
extern const std::array<EffectParameterDefinition, 19> kWillowModulation;
extern const std::array<EffectParameterDefinition, 19> kWillowMiniModulation;
extern const std::array<EffectParameterDefinition, 19> kJuniperModulation;
extern const std::array<EffectParameterDefinition, 19> kJuniperMiniModulation;
extern const std::array<EffectParameterDefinition, 19> kSaffronChorus;
extern const EffectParameterDefinition kCobaltReverb[21];
extern const std::array<EffectParameterDefinition, 21> kCobaltMiniReverb;
extern const std::array<EffectParameterDefinition, 19> kCobaltModulation;
extern const std::array<EffectParameterDefinition, 19> kCobaltMiniModulation;
// One entry shorter than the board phaser's 15, so the board's status array, which starts at 15,
// does not fit behind it.
extern const EffectParameterDefinition kQuasarPhaser[14];
// Holds 16 entries against the board vibe's 19, so the two need status arrays with different
// starting indices.
extern const EffectParameterDefinition kCopperVibe[16];
extern const std::array<EffectParameterDefinition, 19> kCopperChorus;
extern const EffectParameterDefinition kPedalDynamics[69];
extern const EffectParameterDefinition kMonolithLimiter[4];
extern const EffectParameterDefinition kGarnetLimiter[4];
extern const EffectParameterDefinition kLatticeLimiter[4];
extern const EffectParameterDefinition kMonolithMiniLimiter[4];
extern const EffectParameterDefinition kKismetOctaver[64];
extern const std::array<EffectParameterDefinition, 64> kKismetMiniOctaver;
extern const EffectParameterDefinition kPedalModulation[19];
extern const EffectParameterDefinition kPedalModulationStatus[2];
extern const EffectParameterDefinition kTrellisTremolo[21];
extern const std::array<EffectParameterDefinition, 11> kZenithRouterStatus;
extern const EffectParameterDefinition kZenithHarmony[20];
extern const EffectParameterDefinition kZenithHarmonyStatus[11];
extern const EffectParameterDefinition kParsecPitchShifter[46];
extern const EffectParameterDefinition kPedalRouter14[14];
// The router status arrays from here to kMarlin2V4RouterStatus hold 11, 12, 13, 13 and 14 entries,
// so a loop must take its bound from the array it reads.
extern const EffectParameterDefinition kCbh2RouterStatus[11];
extern const std::array<EffectParameterDefinition, 12> kCbh2V4RouterStatus;
extern const std::array<EffectParameterDefinition, 13> kCbh2MiniRouterStatus;
extern const std::array<EffectParameterDefinition, 13> kMarlin2RouterStatus;
extern const std::array<EffectParameterDefinition, 14> kMarlin2V4RouterStatus;
extern const EffectParameterDefinition kCbh2Reverb[20];
extern const EffectParameterDefinition kCbh2ReverbStatus[2];
extern const std::array<EffectParameterDefinition, 20> kCbh2V4Reverb;
extern const EffectParameterDefinition kCbh2V4ReverbStatus[2];
extern const std::array<EffectParameterDefinition, 20> kCbh2MiniReverb;
extern const EffectParameterDefinition kCbh2MiniReverbStatus[2];
// This octaver has 10 entries while the V4 and Mini ones have 11, so its status starts at 10 and
// theirs at 11.
extern const EffectParameterDefinition kCbh2Octaver[10];
extern const EffectParameterDefinition kCbh2OctaverStatus[1];
extern const EffectParameterDefinition kCbh2V4Octaver[11];
extern const EffectParameterDefinition kCbh2V4OctaverStatus[1];
extern const std::array<EffectParameterDefinition, 11> kCbh2MiniOctaver;
extern const EffectParameterDefinition kCbh2MiniOctaverStatus[1];
extern const EffectParameterDefinition kMarlin2Delay[27];
// Two entries, at 27 and 28, where the board delay's status has three.
extern const EffectParameterDefinition kMarlin2DelayStatus[2];
extern const EffectParameterDefinition kMarlin2TapeDelay[20];
extern const EffectParameterDefinition kMarlin2TapeDelayStatus[2];
extern const std::array<EffectParameterDefinition, 11> kMarlin2Octaver;
extern const EffectParameterDefinition kMarlin2OctaverStatus[1];
extern const EffectParameterDefinition kMarlin2Looper[1];
extern const EffectParameterDefinition kMarlin2LooperStatus[4];
extern const std::array<EffectParameterDefinition, 27> kMarlin2MiniDelay;
extern const EffectParameterDefinition kMarlin2MiniDelayStatus[2];
extern const std::array<EffectParameterDefinition, 20> kMarlin2MiniTapeDelay;
extern const EffectParameterDefinition kMarlin2MiniTapeDelayStatus[2];
extern const std::array<EffectParameterDefinition, 11> kMarlin2MiniOctaver;
extern const EffectParameterDefinition kMarlin2MiniOctaverStatus[1];
// The longest preset router here: 17 entries, with 13 status entries at 17 to 29.
extern const std::array<EffectParameterDefinition, 17> kPerennialRouter;
extern const EffectParameterDefinition kPerennialRouterStatus[13];
extern const EffectParameterDefinition kPerennialSustainer[19];
extern const EffectParameterDefinition kPerennialSustainerStatus[4];
// The 44 preset entries end at 43, which leaves 44 to 47 for the status.
extern const EffectParameterDefinition kDelay5517[44];
extern const EffectParameterDefinition kDelay5517Status[4];

}  // namespace catalogue::effects::tables
