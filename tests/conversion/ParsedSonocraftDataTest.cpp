/*
 * Covers the byte order helpers and the split of a preset's blob into header, block, section and
 * modifier values. A valid preset must survive parsing and serialising unchanged, while one whose
 * blob does not match its product and effect must leave every part empty. The last test covers
 * finding the effect name when the preset carries none.
 */
#include "ConversionTestProducts.h"
#include "conversion/RandomPresets.h"
#include "conversion/ParsedSonocraftData.h"

#include <gtest/gtest.h>

using conversion::ParsedSonocraftData;
using conversiontest::makePreset;

namespace {}  // namespace

TEST(BigEndian, EncodesAndDecodesMostSignificantFirst) {
    EXPECT_EQ(conversion::intsToBigEndianBytes({-1, 256}), (std::vector<uint8_t>{255, 255, 255, 255, 0, 0, 1, 0}));
    // Missing bytes count as zeros at the end: 0, 1 is read as 0, 1, 0, 0, which is 65536.
    EXPECT_EQ(conversion::bigEndianBytesToInt({0, 1}), 65536);
    EXPECT_EQ(conversion::bigEndianBytesToInt({}), 0);
    EXPECT_EQ(conversion::bigEndianBytesToInt({1}), 1 << 24);
    // Bytes after the fourth are ignored, and the top bit gives the sign.
    EXPECT_EQ(conversion::bigEndianBytesToInt({0xFF, 0xFF, 0xFF, 0xFE, 7}), -2);
}

TEST(ParsedSonocraftData, SplitsTheBlobAndSerialisesItBackUnchanged) {
    // A fixed seed, so each run parses the same preset.
    std::mt19937 random(7);
    const auto values = conversiontest::randomValidValues(kMarlin2, kMarlin2Delay, random);
    const auto preset = makePreset(kMarlin2, kMarlin2Delay, values);

    const ParsedSonocraftData parsed(*preset);
    ASSERT_TRUE(parsed.isParsed());
    EXPECT_EQ(parsed.sectionValues, values.sections);
    EXPECT_EQ(parsed.modifierValues, values.modifiers);
    EXPECT_EQ(parsed.headerBytes, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(parsed.blockBytes.size(), 20u);

    const auto bytes = parsed.serialise();
    // Compares the whole blob, so the header and block bytes must come back too.
    EXPECT_EQ(juce::MemoryBlock(bytes.data(), bytes.size()), preset->data);
}

TEST(ParsedSonocraftData, LeavesEverythingEmptyWhenTheBlobDoesNotFit) {
    const auto values = conversiontest::minimalValues(kMarlin2, kMarlin2Delay);
    struct Case {
        const char* what;
        void (*change)(appdatabase::BE_Sonocraft&);
    };
    // Each case breaks one thing in a preset that is otherwise valid.
    const Case cases[] = {
        {"one byte short", [](appdatabase::BE_Sonocraft& p) { p.data.setSize(p.data.getSize() - 1); }},
        {"empty", [](appdatabase::BE_Sonocraft& p) { p.data.reset(); }},
        {"bass product", [](appdatabase::BE_Sonocraft& p) { p.productId = 34450; }},
        {"unknown effect", [](appdatabase::BE_Sonocraft& p) { p.sonocraftEffectName = "No Such Effect"; }},
        {"modifiers of another product", [](appdatabase::BE_Sonocraft& p) { p.modelId = 52; }},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that the changes do not add up.
        auto preset = makePreset(kMarlin2, kMarlin2Delay, values);
        c.change(*preset);
        const ParsedSonocraftData parsed(*preset);
        EXPECT_FALSE(parsed.isParsed()) << c.what;
        EXPECT_TRUE(parsed.headerBytes.empty() && parsed.blockBytes.empty() && parsed.sectionValues.empty() &&
                    parsed.modifierValues.empty())
            << c.what;
        // A preset that was not parsed serialises to nothing, not to a partial blob.
        EXPECT_TRUE(parsed.serialise().empty()) << c.what;
    }
}

TEST(ParsedSonocraftData, EffectNameOfAPresetWithoutOne) {
    auto preset = makePreset(kMarlin2, kMarlin2Delay, conversiontest::minimalValues(kMarlin2, kMarlin2Delay));
    preset->sonocraftEffectName = {};
    // The product alone settles the name here, and parsing then works without one.
    EXPECT_EQ(conversion::getSonocraftEffectTypeName(*preset), juce::String(kMarlin2Delay));
    EXPECT_TRUE(ParsedSonocraftData(*preset).isParsed());

    // A product with several effect types cannot pick one.
    auto board = makePreset(52, "Lantern Marlin 2 Delay", {});
    board->sonocraftEffectName = {};
    EXPECT_TRUE(conversion::getSonocraftEffectTypeName(*board).isEmpty());
}
