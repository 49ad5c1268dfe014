#include "framework/datamodel/constants/SharedConstants.h"

#include <gtest/gtest.h>

#include <set>

namespace framework::datamodel {
namespace {

TEST(SharedConstantsTest, SetsHoldTheirTextsInDeclarationOrder) {
    EXPECT_EQ(kEntitySelectorKeys[0], "_ALL");
    EXPECT_EQ(kEntitySelectorKeys[1], "");

    EXPECT_EQ(kContentDownloadOptionNames[0], juce::String());
    EXPECT_EQ(kContentDownloadOptionNames[1], "downloadAndUpdateAllOnlineContent");
    EXPECT_EQ(kContentDownloadOptionNames[2], "activatedBetaContentDownload");
    EXPECT_EQ(kContentDownloadOptionNames[3], "cleanDBAndDownloadPublicContent");

    const std::array<const char*, 5> sections{"ProductSettings", "ProductInfo", "MidiSettings", "HardwareStatus",
                                              "SystemState"};
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_EQ(kDeviceInfoSectionNames[i], sections[i]) << i;

    const std::array<const char*, 30> keys{"tempo",
                                           "externalType",
                                           "exprPedalCalibrationMode",
                                           "exprPedalMax",
                                           "exprPedalMin",
                                           "bypassMode",
                                           "killDry",
                                           "grabbingPots",
                                           "softwareVersion",
                                           "buildShortSha",
                                           "buildNumber",
                                           "semanticVersion",
                                           "serialNumber",
                                           "databaseVersion",
                                           "schemaVersion",
                                           "productName",
                                           "receive",
                                           "transmit",
                                           "channelIn",
                                           "channelOut",
                                           "midiOutFunction",
                                           "x",
                                           "currentGroup",
                                           "currentBoard",
                                           "currentSlot",
                                           "bypassMode",
                                           "monoStereoMode",
                                           "exprPedalInserted",
                                           "extLoopInserted",
                                           "tapTempo"};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(kDeviceInfoKeys[i], keys[i]) << i;

    const std::array<const char*, 14> controls{"MAPPING",
                                               "SQUEEZE",
                                               "EXPRESSION PEDAL",
                                               "Potentiometer",
                                               "SqueezeSwitch",
                                               "ExpressionPedal",
                                               "ToggleSwitch",
                                               "SQUEEZE",
                                               "GLOBAL_TAP_TEMPO",
                                               "BYPASS",
                                               "KILL_DRY",
                                               "EXTERNAL_TAP_TEMPO",
                                               "VIRTUAL_DIP_SWITCH",
                                               "ON_OFF_SWITCH"};
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(kControlTypeNames[i], controls[i]) << i;

    EXPECT_EQ(kMidiPcMappingTableNames[0], "midiPCMappingsIn");
    EXPECT_EQ(kMidiPcMappingTableNames[1], "midiPCMappingsOut");
}

TEST(SharedConstantsTest, SwitchLabelPairsKeepTheirSecondTexts) {
    const std::array<std::pair<const char*, const char*>, 5> expected{{
        {"Squeeze switch", "-1"},
        {"Global Tap Tempo", "-1"},
        {"Ext. Tap Tempo", "-1"},
        {"Buffered bypass", "True bypass"},
        {"Killdry on", "Killdry off"},
    }};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kSwitchLabelPairs[i].first, expected[i].first) << i;
        EXPECT_EQ(kSwitchLabelPairs[i].second, expected[i].second) << i;
    }
}

TEST(SharedConstantsTest, PresetFileKeysEndWithTheSelectedPresetNotices) {
    ASSERT_EQ(kPresetFileKeys.size(), 27u);
    EXPECT_EQ(kPresetFileKeys.front(), "SONOCRAFT");
    EXPECT_EQ(kPresetFileKeys[23], "PresetRev");
    EXPECT_EQ(kPresetFileKeys[24], juce::String());
    EXPECT_EQ(kPresetFileKeys[25], "The SonoCraft you have selected on the pedal is unknown to the app.");
    EXPECT_EQ(kPresetFileKeys[26], "No SonoCraft has been selected on the pedal.");
}

TEST(SharedConstantsTest, ListsHaveTheirLengthsAndEnds) {
    EXPECT_EQ(kConversionStepNames.size(), 26u);
    EXPECT_EQ(kConversionStepNames[20], "Change parameter wet level sub 2 on octaver effect to minus 100");
    EXPECT_EQ(kConversionStepNames[24], "Use Alternative Converter");
    EXPECT_EQ(kBoardEffectModelNames.front(), "Lantern Marlin 2 Delay");
    EXPECT_EQ(kBoardEffectModelNames.back(), "Lantern Perennial Sustainer Reverb");
    EXPECT_EQ(kPedalModelNames.front(), "Marlin Delay");
    EXPECT_EQ(kPedalModelNames.back(), "Lantern Tap Tuner");
    EXPECT_EQ(kProductModelNames.front(), "Marlin V4 Delay");
    EXPECT_EQ(kProductModelNames[15], "Bass product");
    EXPECT_EQ(kProductModelNames.back(), "Palisade V1");
}

TEST(SharedConstantsTest, NamesMatchOnlyThemselves) {
    EXPECT_NE(kSqueezeFunction, kSqueezeSwitchSource);
    EXPECT_NE(juce::String(kSqueezeFunction), kSqueezeSwitchLabels.first);
    EXPECT_NE(kBypassFunction + " ", kBypassFunction);
    EXPECT_EQ(kSqueezeView, kSqueezeFunction);

    // Within one list no two entries may share a text, except the deliberate twins.
    const std::set<std::string> stepNames(kConversionStepNames.begin(), kConversionStepNames.end());
    EXPECT_EQ(stepNames.size(), kConversionStepNames.size());
    const std::set<std::string> products(kProductModelNames.begin(), kProductModelNames.end());
    EXPECT_EQ(products.size(), kProductModelNames.size());
    const std::set<std::string> pedals(kPedalModelNames.begin(), kPedalModelNames.end());
    EXPECT_EQ(pedals.size(), kPedalModelNames.size());
}

}  // namespace
}  // namespace framework::datamodel
