/*
 * Gives names to the texts that presets, pedalboard settings, controls and conversion recipes are
 * recognised by, and gathers related ones in fixed-size arrays. Nothing here performs a lookup: an
 * including unit compares a text with a single constant or walks an array. The array elements are
 * copies with their own storage, and each unit has its own set, so matching has to compare
 * characters and never addresses. The product and effect names exist only as array entries,
 * without a constant of their own. An identifier's spelling is no guide to its text, since case
 * and separators often differ.
 */
#pragma once

// The fixed texts that several subsystems compare against or hand to each
// other. Most are matched byte for byte against texts that arrive from the
// pedalboard, the effect catalogue or conversion recipes: never reword them.
//
// The constants have internal linkage on purpose: every translation unit gets
// its own copy, initialised before anything else in that unit, so the static
// tables of other units (the product-model rows) can use them during static
// initialisation without depending on the order between units.

#include <juce_core/juce_core.h>

#include <array>
#include <string>
#include <utility>

namespace framework::datamodel {

// Creator of the presets made on this installation while no one is signed in;
// the pedal reports it as the artist of such presets.
constexpr const char* kLocalCreatorId = "local";

// Entity selector keys.
const std::string kSelectAllFields = "_ALL";
const std::string kMissingSettingText = "";

// The declared size has to match the list by hand. Too many entries do not compile, but too few
// do: the elements left over silently become empty strings, and this applies to every array of
// strings below.
const std::array<std::string, 2> kEntitySelectorKeys = {kSelectAllFields, kMissingSettingText};

// Content-download process names; progress reports are routed by exact comparison.
const juce::String kNoContentDownload = "";
// A juce::String built from a plain char literal expects 7-bit ASCII, which holds for the
// juce::String texts here. One with accented letters would have to go through
// juce::String::fromUTF8.
const juce::String kDownloadAndUpdateAllOnlineContent = "downloadAndUpdateAllOnlineContent";
const juce::String kActivatedBetaContentDownload = "activatedBetaContentDownload";
// The text has DB in capitals where the identifier has Db. Equality of juce::String is case
// sensitive, so a name typed after the identifier would not match.
const juce::String kCleanDbAndDownloadPublicContent = "cleanDBAndDownloadPublicContent";

// Position 0 is the entry for no download and the actual processes follow at 1 to 3, so a loop
// meant for processes alone has to skip the first element.
const std::array<juce::String, 4> kContentDownloadOptionNames = {
    kNoContentDownload,
    kDownloadAndUpdateAllOnlineContent,
    kActivatedBetaContentDownload,
    kCleanDbAndDownloadPublicContent,
};

// Settings-group names reported by a pedalboard.
const std::string kProductSettingsGroup = "ProductSettings";
// Shares the prefix "Product" with kProductSettingsGroup, so a group has to be matched by its
// whole text, not by how it begins.
const std::string kProductInfoGroup = "ProductInfo";
const std::string kMidiSettingsGroup = "MidiSettings";
const std::string kHardwareStatusGroup = "HardwareStatus";
const std::string kSystemStateGroup = "SystemState";

// A group name is needed beside a setting key to identify a setting, because the keys below are
// not unique across groups: "bypassMode" stands for one setting in the product settings and
// another in "SystemState".
const std::array<std::string, 5> kDeviceInfoSectionNames = {
    kProductSettingsGroup, kProductInfoGroup, kMidiSettingsGroup, kHardwareStatusGroup, kSystemStateGroup,
};

// Setting keys inside those groups.
const std::string kTempoKey = "tempo";
const std::string kExternalTypeKey = "externalType";
const std::string kExprPedalCalibrationModeKey = "exprPedalCalibrationMode";
// The maximum comes before the minimum, both here and in kDeviceInfoKeys, where they sit at
// positions 3 and 4. Code that takes the pair by position must not assume ascending order.
const std::string kExprPedalMaxKey = "exprPedalMax";
const std::string kExprPedalMinKey = "exprPedalMin";
// Has the same text as kSystemBypassModeKey, so comparing the key cannot tell which of the two
// settings arrived; the group has to be checked too. They are separate constants, and editing one
// leaves the other unchanged.
const std::string kBypassModeKey = "bypassMode";  // a product-settings page setting
const std::string kKillDryKey = "killDry";
const std::string kGrabbingPotsKey = "grabbingPots";
const std::string kSoftwareVersionKey = "softwareVersion";
const std::string kBuildShortShaKey = "buildShortSha";
const std::string kBuildNumberKey = "buildNumber";
// Four keys end in "Version": software, semantic, database and schema. A test on the ending alone
// would take one for another.
const std::string kSemanticVersionKey = "semanticVersion";
const std::string kSerialNumberKey = "serialNumber";
const std::string kDatabaseVersionKey = "databaseVersion";
const std::string kSchemaVersionKey = "schemaVersion";
const std::string kProductNameKey = "productName";
const std::string kReceiveKey = "receive";
const std::string kTransmitKey = "transmit";
const std::string kChannelInKey = "channelIn";
const std::string kChannelOutKey = "channelOut";
const std::string kMidiOutFunctionKey = "midiOutFunction";
const std::string kXKey = "x";
const std::string kCurrentGroupKey = "currentGroup";
// With currentSlot counting from 0, the first slot of the first board is board 1, slot 0. To index
// a zero-based list, subtract 1 from the board and nothing from the slot; a board of 0 has to be
// ruled out before subtracting.
const std::string kCurrentBoardKey = "currentBoard";    // counts boards from 1
const std::string kCurrentSlotKey = "currentSlot";      // counts slots from 0
const std::string kSystemBypassModeKey = "bypassMode";  // a "SystemState" setting
const std::string kMonoStereoModeKey = "monoStereoMode";
const std::string kExprPedalInsertedKey = "exprPedalInserted";
const std::string kExtLoopInsertedKey = "extLoopInserted";
// Not the same setting key as kTempoKey. A search that ignores case and accepts part of a key
// would find "tempo" inside "tapTempo", so compare the whole text.
const std::string kTapTempoKey = "tapTempo";

// Holds 30 entries but 29 different texts, since "bypassMode" stands at positions 5 and 25. A
// search by text stops at 5 and never reaches the "SystemState" entry, and a set built from the
// array has 29 members. Do not use a position found by text to decide which bypass setting is
// meant.
const std::array<std::string, 30> kDeviceInfoKeys = {
    kTempoKey,
    kExternalTypeKey,
    kExprPedalCalibrationModeKey,
    kExprPedalMaxKey,
    kExprPedalMinKey,
    kBypassModeKey,
    kKillDryKey,
    kGrabbingPotsKey,
    kSoftwareVersionKey,
    kBuildShortShaKey,
    kBuildNumberKey,
    kSemanticVersionKey,
    kSerialNumberKey,
    kDatabaseVersionKey,
    kSchemaVersionKey,
    kProductNameKey,
    kReceiveKey,
    kTransmitKey,
    kChannelInKey,
    kChannelOutKey,
    kMidiOutFunctionKey,
    kXKey,
    kCurrentGroupKey,
    kCurrentBoardKey,
    kCurrentSlotKey,
    kSystemBypassModeKey,
    kMonoStereoModeKey,
    kExprPedalInsertedKey,
    kExtLoopInsertedKey,
    kTapTempoKey,
};

// Control, modifier-source, footswitch-function and status-parameter names.
const std::string kMappingView = "MAPPING";
const std::string kSqueezeView = "SQUEEZE";
// Written with a space and in capitals, unlike kExpressionPedalSource, which is "ExpressionPedal".
// The two name different things and cannot replace each other in a comparison.
const std::string kExpressionPedalView = "EXPRESSION PEDAL";
const std::string kPotentiometerSource = "Potentiometer";
const std::string kSqueezeSwitchSource = "SqueezeSwitch";
const std::string kExpressionPedalSource = "ExpressionPedal";
const std::string kToggleSwitchSource = "ToggleSwitch";
// Equal in text to kSqueezeView, so the string alone does not show whether a view or a footswitch
// function is meant; the place it was read from has to decide.
const std::string kSqueezeFunction = "SQUEEZE";
const std::string kGlobalTapTempoFunction = "GLOBAL_TAP_TEMPO";
const std::string kBypassFunction = "BYPASS";
const std::string kKillDryFunction = "KILL_DRY";
// Ends in "TAP_TEMPO" just as kGlobalTapTempoFunction does, so the leading word is what separates
// the two functions.
const std::string kExternalTapTempoFunction = "EXTERNAL_TAP_TEMPO";
const std::string kVirtualDipSwitchStatus = "VIRTUAL_DIP_SWITCH";
const std::string kOnOffSwitchStatus = "ON_OFF_SWITCH";

// Mixes four kinds of name: views at 0 to 2, modifier sources at 3 to 6, footswitch functions at 7
// to 11 and status parameters at 12 and 13. "SQUEEZE" occurs at 1 and 7, so a search from the
// start finds the view and a search for the function has to begin at 7.
const std::array<std::string, 14> kControlTypeNames = {
    kMappingView,
    kSqueezeView,
    kExpressionPedalView,
    kPotentiometerSource,
    kSqueezeSwitchSource,
    kExpressionPedalSource,
    kToggleSwitchSource,
    kSqueezeFunction,
    kGlobalTapTempoFunction,
    kBypassFunction,
    kKillDryFunction,
    kExternalTapTempoFunction,
    kVirtualDipSwitchStatus,
    kOnOffSwitchStatus,
};

// Footswitch option labels, first and second; "-1" marks a function without a second label.
using SwitchLabelPair = std::pair<juce::String, juce::String>;

// The "-1" is a text, not a number. Code that shows the second label has to compare it with "-1"
// first, or the marker itself would appear as a choice.
const SwitchLabelPair kSqueezeSwitchLabels{"Squeeze switch", "-1"};
const SwitchLabelPair kGlobalTapTempoLabels{"Global Tap Tempo", "-1"};
const SwitchLabelPair kExternalTapTempoLabels{"Ext. Tap Tempo", "-1"};
const SwitchLabelPair kBypassLabels{"Buffered bypass", "True bypass"};
// The "on" label is first. A bool used as an index, with false as 0 and true as 1, would therefore
// pick "Killdry off" for true.
const SwitchLabelPair kKillDryLabels{"Killdry on", "Killdry off"};

// The order is not that of the footswitch functions in kControlTypeNames. Bypass is function entry
// 9, and 9 - 7 = 2 lands on the external tap tempo labels here, while the bypass labels are at 3.
// Pair functions and labels by name, not by offset.
const std::array<SwitchLabelPair, 5> kSwitchLabelPairs = {
    kSqueezeSwitchLabels, kGlobalTapTempoLabels, kExternalTapTempoLabels, kBypassLabels, kKillDryLabels,
};

// Preset-file element and attribute names, then the notices about the preset selected on the pedal.
const juce::String kSonocraftElement = "SONOCRAFT";
const juce::String kPresetElement = "PRESET";
const juce::String kEffectElement = "EFFECT";
const juce::String kModifierElement = "MODIFIER";
const juce::String kParameterElement = "PARAMETER";
const juce::String kNameAttribute = "Name";
const juce::String kIdAttribute = "Id";
const juce::String kDisplayValueAttribute = "DisplayValue";
const juce::String kStepValueAttribute = "StepValue";
// Starts with a capital, whereas the setting key kProductNameKey is "productName". One cannot
// serve for the other, and they also differ in string type.
const juce::String kProductNameAttribute = "ProductName";
const juce::String kSonoCraftRevAttribute = "SonoCraftRev";
// This text is a prefix of both "SVNRevApp" and "SVNRevDevice", so a starts-with test would accept
// all three attributes.
const juce::String kSvnRevAttribute = "SVNRev";
const juce::String kSvnRevAppAttribute = "SVNRevApp";
const juce::String kProductModelIdAttribute = "ProductModelId";
// Differs from kEffectElement, "EFFECT", only in case. A comparison that ignores case would
// confuse the attribute with the element.
const juce::String kEffectAttribute = "Effect";
const juce::String kSonoCraftIdAttribute = "SonoCraftId";
const juce::String kSonoCraftArtistAttribute = "SonoCraftArtist";
const juce::String kSonoCraftNameAttribute = "SonoCraftName";
const juce::String kSonoCraftEffectNameAttribute = "SonoCraftEffectName";
const juce::String kSonoCraftVersionAttribute = "SonoCraftVersion";
const juce::String kSvnRevDeviceAttribute = "SVNRevDevice";
// The only attribute in this group that begins with a lower-case letter; aligning it with its
// neighbours would stop it from matching.
const juce::String kApplicationVersionAttribute = "applicationVersion";
// Has a capital B and a lower-case n, the reverse of the setting key "buildNumber".
const juce::String kBuildnumberAttribute = "Buildnumber";
const juce::String kPresetRevAttribute = "PresetRev";
const juce::String kNoSelectedPresetNotice = "";
const juce::String kUnknownSelectedPresetNotice = "The SonoCraft you have selected on the pedal is unknown to the app.";
const juce::String kNothingSelectedNotice = "No SonoCraft has been selected on the pedal.";

// Elements are at 0 to 4 and attributes at 5 to 23. The last three entries, 24 to 26, are notices
// and not names from a preset file, so a loop over file names has to end before 24.
const std::array<juce::String, 27> kPresetFileKeys = {
    kSonocraftElement,
    kPresetElement,
    kEffectElement,
    kModifierElement,
    kParameterElement,
    kNameAttribute,
    kIdAttribute,
    kDisplayValueAttribute,
    kStepValueAttribute,
    kProductNameAttribute,
    kSonoCraftRevAttribute,
    kSvnRevAttribute,
    kSvnRevAppAttribute,
    kProductModelIdAttribute,
    kEffectAttribute,
    kSonoCraftIdAttribute,
    kSonoCraftArtistAttribute,
    kSonoCraftNameAttribute,
    kSonoCraftEffectNameAttribute,
    kSonoCraftVersionAttribute,
    kSvnRevDeviceAttribute,
    kApplicationVersionAttribute,
    kBuildnumberAttribute,
    kPresetRevAttribute,
    kNoSelectedPresetNotice,
    kUnknownSelectedPresetNotice,
    kNothingSelectedNotice,
};

// Conversion-step names of the conversion recipes.
const std::string kRemoveEffectStep = "Remove effect";
const std::string kRemoveModifierStep = "Remove modifier";
const std::string kSwapModifierIndexesStep = "Swap modifier indexes";
const std::string kInsertInactiveModifierStep = "Insert inactive modifier";
const std::string kAddParsecModifiersStep = "Add Parsec modifiers";
const std::string kAddZenithModifiersStep = "Add Zenith modifiers";
// The hyphen and the capitals in "Enable-parameter" and "Octaver Effect" are part of the name that
// has to match.
const std::string kAddOctaverEnableParameterStep = "Add Enable-parameter to Octaver Effect";
const std::string kAddFxLevelModifierStep = "Add FX Level modifier";
const std::string kReplaceParametersWithMidSettingsStep = "Replace effect parameters with modifier Mid Settings";
const std::string kReplaceRouterStep = "Replace router with advanced router";
const std::string kReplaceDelayStep = "Replace delay with new delay";
const std::string kReplaceChorusStep = "Replace chorus with modulation";
const std::string kReplaceReverbStep = "Replace reverb with new reverb";
const std::string kAddInactiveTapeDelayStep = "Add inactive tape delay";
const std::string kAddInactiveAdvancedOctaverUpStep = "Add inactive advanced octaver up";
const std::string kAddInactiveOctaverUpStep = "Add inactive octaver up";
const std::string kAddLooperStep = "Add looper";
const std::string kModifyModifierToAdvancedRouterStep = "Modify modifier to new advanced router";
const std::string kModifyModifierToNewDelayStep = "Modify modifier to new delay";
const std::string kModifyModifierToNewReverbStep = "Modify modifier to new reverb";
// "minus 100" is only part of the name. Nothing here reads a number out of it, so editing the text
// would change which step matches and not the level that is set.
const std::string kChangeOctaverWetLevelSub2Step = "Change parameter wet level sub 2 on octaver effect to minus 100";
const std::string kChangeModifierFxIdStep = "Change modifier fx id";
const std::string kAdaptParameterRangeStep = "Adapt parameter to new min max range";
const std::string kForceParameterWithinRangeStep = "Force parameter within range";
const std::string kUseAlternativeConverterStep = "Use Alternative Converter";
// Every word is capitalised, as in kUseAlternativeConverterStep, while steps such as "Remove
// modifier" are not; the case counts in the comparison.
const std::string kRemoveHiddenParameterMappingsStep = "Remove Mappings To Hidden Parameters";

// A new step takes three edits: the constant, its entry here and the size. Raising the size to 27
// without adding the entry compiles and leaves an empty name at position 26.
const std::array<std::string, 26> kConversionStepNames = {
    kRemoveEffectStep,
    kRemoveModifierStep,
    kSwapModifierIndexesStep,
    kInsertInactiveModifierStep,
    kAddParsecModifiersStep,
    kAddZenithModifiersStep,
    kAddOctaverEnableParameterStep,
    kAddFxLevelModifierStep,
    kReplaceParametersWithMidSettingsStep,
    kReplaceRouterStep,
    kReplaceDelayStep,
    kReplaceChorusStep,
    kReplaceReverbStep,
    kAddInactiveTapeDelayStep,
    kAddInactiveAdvancedOctaverUpStep,
    kAddInactiveOctaverUpStep,
    kAddLooperStep,
    kModifyModifierToAdvancedRouterStep,
    kModifyModifierToNewDelayStep,
    kModifyModifierToNewReverbStep,
    kChangeOctaverWetLevelSub2Step,
    kChangeModifierFxIdStep,
    kAdaptParameterRangeStep,
    kForceParameterWithinRangeStep,
    kUseAlternativeConverterStep,
    kRemoveHiddenParameterMappingsStep,
};

// Effect-type and utility names of the pedalboards.
const std::array<std::string, 19> kBoardEffectModelNames = {
    "Lantern Marlin 2 Delay",
    "Lantern Tamarind Delay",
    "Lantern Parsec Pitch Shifter",
    "Lantern Halcyon Chorus",
    "Lantern Quasar 2 Phaser",
    "Lantern Copper Vibe",
    "Lantern CBH 2 Reverb",
    "Lantern Monolith Compressor",
    "Lantern Trellis Tremolo",
    "Lantern Zenith Harmonizer",
    "Lantern Garnet Noise Gate",
    "Lantern Willow Vibrato",
    "Lantern Kismet Octaver",
    "Lantern Juniper Flanger",
    "Lantern Tandem Doubler",
    "Lantern Insert FX Loop",
    "Lantern Marlin 2 Looper",
    "Lantern Perennial Sustainer",
    "Lantern Perennial Sustainer Reverb",
};

// Model names of the single pedals, which are also the names of the effect types they run.
const std::array<std::string, 34> kPedalModelNames = {
    "Marlin Delay",
    "Marlin V4 Delay",
    "Marlin Triple Delay",
    "Halcyon Chorus",
    "Halcyon Mini Chorus",
    "Willow Vibrato",
    "Willow Mini Vibrato",
    "Juniper Flanger",
    "Juniper Mini Flanger",
    "The Saffron",
    "Cobalt Hall Reverb",
    "Cobalt Hall Mini Reverb",
    "Marlin Mini Delay",
    "Quasar Phaser",
    "Copper Vibe",
    "Monolith Compressor",
    "Garnet Noise Gate",
    "LatticeComp Bass Compressor",
    "Kismet Octaver",
    "Cobalt Hall 2 Reverb",
    "Kismet Mini Octaver",
    "Monolith Mini Compressor",
    "Trellis Tap Tremolo",
    "Marlin 2 Delay",
    "Marlin 2 V4 Delay",
    "Zenith Harmony",
    "Parsec Pitch Shifter",
    "Cobalt Hall 2 V4 Reverb",
    "Cobalt Hall 2 Mini Reverb",
    "Marlin 2 Mini Delay",
    "Perennial Sample Sustainer",
    "5517 Delay",
    "Lantern Tandem 2 Doubler",
    "Lantern Tap Tuner",
};

// Model names of every product.
const std::array<std::string, 37> kProductModelNames = {
    "Marlin V4 Delay",
    "Marlin Triple Delay",
    "Marlin Delay",
    "Halcyon Chorus",
    "Halcyon Mini Chorus",
    "Willow Vibrato",
    "Willow Mini Vibrato",
    "Juniper Flanger",
    "Juniper Mini Flanger",
    "The Saffron",
    "Cobalt Hall Reverb",
    "Cobalt Hall Mini Reverb",
    "Marlin Mini Delay",
    "Quasar Phaser",
    "Copper Vibe",
    "Bass product",
    "Monolith Compressor",
    "Garnet Noise Gate",
    "LatticeComp Bass Compressor",
    "Kismet Octaver",
    "Cobalt Hall 2 Reverb",
    "Kismet Mini Octaver",
    "Monolith Mini Compressor",
    "Trellis Tap Tremolo",
    "Marlin 2 Delay",
    "Zenith Harmony",
    "Parsec Pitch Shifter",
    "Cobalt Hall 2 V4 Reverb",
    "Marlin 2 V4 Delay",
    "Marlin 2 Mini Delay",
    "Cobalt Hall 2 Mini Reverb",
    "Palisade V5",
    "Palisade V3",
    "Perennial Sample Sustainer",
    "Perennial Mini Sample Sustainer",
    "5517P Delay",
    "Palisade V1",
};

// The pedalboard's two program-change mapping tables.
const std::string kMidiPcMappingsInTable = "midiPCMappingsIn";
const std::string kMidiPcMappingsOutTable = "midiPCMappingsOut";

// Position 0 is the incoming table and 1 the outgoing one; the texts differ only in their ending,
// and both write PC in capitals.
const std::array<std::string, 2> kMidiPcMappingTableNames = {kMidiPcMappingsInTable, kMidiPcMappingsOutTable};

}  // namespace framework::datamodel
