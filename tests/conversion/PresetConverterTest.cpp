/*
 * Runs presets through PresetConverter, from a single conversion to a whole list.
 * convertSonocraft() looks for a converter from the preset's product and effect to the
 * destination, applies its steps to the parsed data and returns a new preset, or null if no
 * converter fits; convert() also returns the changes made. convertAllSonocrafts() takes a list
 * through the converters, validates the results and sums them up per converter. Converting alone
 * does not validate, so a non-null result can still be refused by SonocraftValidator.
 */
#include "conversion/RandomPresets.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"

#include <gtest/gtest.h>

using conversion::PresetConverter::convertAllSonocrafts;
using conversion::PresetConverter::convertSonocraft;

namespace {

// The generator is seeded anew in each call, so a failing test sees the same values on its next
// run.
appdatabase::BE_Sonocraft::Ptr randomPreset(int product, const std::string& effect, unsigned seed,
                                            const juce::String& id = "preset-1") {
    std::mt19937 random(seed);
    return conversiontest::makePreset(product, effect, conversiontest::randomValidValues(product, effect, random), id);
}

}  // namespace

TEST(PresetConverter, ConvertsToTheDestinationKeepingIdentity) {
    const auto preset = randomPreset(35, "Marlin 2 Delay", 1);
    preset->isUser = true;
    // A copy of the bytes, compared after the conversion to catch a step that writes into the
    // given preset.
    const auto original = preset->data;

    // The first argument becomes modelId and the second productId, just as given; the catalogue's
    // content id is put in below before the data is parsed.
    const auto converted = convertSonocraft(52, 4242, "Lantern Marlin 2 Delay", preset);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->modelId, 52);
    EXPECT_EQ(converted->productId, 4242);
    EXPECT_EQ(converted->sonocraftEffectName, "Lantern Marlin 2 Delay");
    EXPECT_EQ(converted->id, preset->id);
    EXPECT_EQ(converted->name, preset->name);
    EXPECT_EQ(converted->effectId, preset->effectId);
    EXPECT_EQ(converted->artist, preset->artist);
    EXPECT_TRUE(converted->isUser);
    EXPECT_EQ(preset->data, original);  // the given preset is not changed
    EXPECT_EQ(preset->modelId, 35);

    // Five sections of the board effect and one inactive modifier more.
    converted->productId = catalogue::effects::getCmsProductId(52);
    conversion::ParsedSonocraftData parsed(*converted);
    ASSERT_TRUE(parsed.isParsed());
    EXPECT_EQ(parsed.sectionValues.size(), 5u);
    EXPECT_EQ(parsed.modifierValues.size(), 5u);
}

TEST(PresetConverter, NothingWithoutAConverter) {
    const auto preset = randomPreset(35, "Marlin 2 Delay", 2);
    EXPECT_EQ(convertSonocraft(52, 1, "Lantern Halcyon Chorus", preset), nullptr);  // no converter leads there
    EXPECT_EQ(convertSonocraft(52, 1, "No Such Effect", preset), nullptr);
    EXPECT_EQ(convertSonocraft(35, 1, "Lantern Marlin 2 Delay", preset), nullptr);  // not on that product
    EXPECT_EQ(convertSonocraft(52, 1, "Lantern Marlin 2 Delay", nullptr), nullptr);
    // The origin is matched by modelId, so changing it alone leaves the same data and effect name
    // without a converter.
    preset->modelId = 36;
    EXPECT_EQ(convertSonocraft(52, 1, "Lantern Marlin 2 Delay", preset), nullptr);
}

// The direct way to the board runs the steps of both stages on one parsed preset; the other way
// writes a preset out and parses it again in between. Equal bytes show that the extra write
// neither loses nor alters anything.
TEST(PresetConverter, ChainedConverterRunsBothStepListsOnOneParse) {
    const auto preset = randomPreset(103, "Marlin Delay", 3);
    const int board = catalogue::effects::getCmsProductId(52);
    const auto direct = convertSonocraft(52, board, "Lantern Marlin 2 Delay", preset);
    const auto viaMarlin2 = convertSonocraft(35, catalogue::effects::getCmsProductId(35), "Marlin 2 Delay", preset);
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(viaMarlin2, nullptr);
    const auto twoStages = convertSonocraft(52, board, "Lantern Marlin 2 Delay", viaMarlin2);
    ASSERT_NE(twoStages, nullptr);
    EXPECT_EQ(direct->data, twoStages->data);
    // A 24-byte header, then four bytes a value: the 92 section values of Marlin 2 Delay less the
    // looper's one, and five modifiers of 21 values. That is 24 + 4 * 196 = 808 bytes.
    EXPECT_EQ(direct->data.getSize(), 24u + 4u * (92u - 1u + 105u));
}

TEST(PresetConverter, UnparsableDataConvertsFromEmptyLists) {
    auto preset = randomPreset(35, "Marlin 2 Delay", 4);
    // Ten bytes do not even fill the 24-byte header, so the parse leaves no sections or modifiers
    // to convert.
    preset->data.setSize(10);
    const auto converted = convertSonocraft(52, 1, "Lantern Marlin 2 Delay", preset);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->data.getSize(), 21u * 4u);  // one inactive modifier, no header
    conversion::SonocraftValidator validator;
    EXPECT_FALSE(validator.validateSonocraft(*converted, false));
}

TEST(PresetConverter, ConvertAll) {
    // A run without any conversion is no success, be it for an empty list or, as below, for a
    // preset whose effect is no converter's origin.
    EXPECT_FALSE(convertAllSonocrafts({}).allSucceeded());

    appdatabase::SonocraftList untouched;
    untouched.add(randomPreset(52, "Lantern Marlin 2 Delay", 5));
    EXPECT_FALSE(convertAllSonocrafts(untouched).allSucceeded());
    EXPECT_EQ(convertAllSonocrafts(untouched).presets(), 0);

    appdatabase::SonocraftList good;
    good.add(randomPreset(35, "Marlin 2 Delay", 6, "a"));
    good.add(randomPreset(10, "Halcyon Mini Chorus", 7, "b"));
    const auto summary = convertAllSonocrafts(good);
    EXPECT_TRUE(summary.allSucceeded());
    EXPECT_EQ(summary.getRows().size(), 25u);  // every converter, also those without presets
    EXPECT_EQ(summary.converted(), 2);

    // A conversion the validator refuses (data that does not parse) fails the whole run.
    appdatabase::SonocraftList mixed = good;
    auto broken = randomPreset(35, "Marlin 2 Delay", 8, "c");
    broken->data.setSize(8);
    mixed.insert(0, broken);
    EXPECT_FALSE(convertAllSonocrafts(mixed).allSucceeded());
}

// Convert-all tells per converter how many presets it took, converted and
// left out, what it had to change in how many presets, and why each failure
// failed; a converter stops at its first failure and counts the rest as left out.
TEST(PresetConverter, ConvertAllTellsPerConverterWhatItDidAndWhy) {
    // Sets the name to the id, because the summary quotes names and its lines are compared word
    // for word below.
    const auto unassigned = [](int product, const std::string& effect, const juce::String& id) {
        auto preset = conversiontest::makePreset(product, effect, conversiontest::minimalValues(product, effect), id);
        preset->name = id;
        return preset;
    };
    appdatabase::SonocraftList list;
    auto looperOn = conversiontest::minimalValues(35, "Marlin 2 Delay");
    looperOn.sections[5][0] = 1;  // the destination has no looper
    list.add(conversiontest::makePreset(35, "Marlin 2 Delay", looperOn, "Good"));
    list.getLast()->name = "Good";
    list.add(unassigned(35, "Marlin 2 Delay", "Broken"));
    list.getLast()->data.setSize(8);
    // Comes behind the broken preset at the same converter, so it is not tried and shows up in the
    // left-out count alone.
    list.add(unassigned(35, "Marlin 2 Delay", "After"));
    auto reverb = conversiontest::minimalValues(107, "Cobalt Hall Reverb");
    reverb.sections[1][0] = 150;  // "Decay", beyond the newer reverb's 100
    list.add(conversiontest::makePreset(107, "Cobalt Hall Reverb", reverb, "Long"));

    const auto summary = convertAllSonocrafts(list);
    EXPECT_FALSE(summary.allSucceeded());
    // Converter 1 takes three presets and converts "Good"; converters 7 and 22 each take and
    // convert the reverb. So 3 + 1 + 1 = 5 presets, 1 + 1 + 1 = 3 converted and all three
    // adjusted, with "Broken" and "After" left out.
    EXPECT_EQ(summary.presets(), 5);  // the reverb by converters 7 and 22
    EXPECT_EQ(summary.converted(), 3);
    EXPECT_EQ(summary.adjusted(), 3);
    EXPECT_EQ(summary.leftOut(), 2);

    const auto lines = juce::StringArray::fromLines(summary.toText());
    // Finds a line by its full text and compares the lines right behind it. If it is missing,
    // indexOf gives -1 and the loop is skipped, so one failure is reported instead of several.
    const auto follows = [&lines](const juce::String& line, const juce::StringArray& next) {
        const int at = lines.indexOf(line);
        EXPECT_GE(at, 0) << line;
        for (int n = 0; at >= 0 && n < next.size(); ++n)
            EXPECT_EQ(lines[at + 1 + n], next[n]);
    };
    // The heading of converter 2 is among the expected lines, which shows that converter 1 told
    // nothing more.
    follows("1. Marlin 2 Delay -> Lantern Marlin 2 Delay: 3 presets, 1 converted, 1 adjusted, 2 left out",
            {"    dropped section Looper: 1 preset", "    left out \"Broken\": Wrong data length",
             "    left out 1 more: the converter stops at its first failure",
             "2. Marlin Delay -> Lantern Marlin 2 Delay: 0 presets, 0 converted, 0 adjusted, 0 left out"});
    follows("22. Cobalt Hall Reverb -> Cobalt Hall 2 Reverb: 1 preset, 1 converted, 1 adjusted, 0 left out",
            {"    clamped Reverb / Decay into 1 to 100: 1 preset"});
    EXPECT_EQ(lines[lines.size() - 1], "All converters: 5 presets, 3 converted, 3 adjusted, 2 left out");
}

// The newer delays hide their delay and modulation while the delay is off,
// and refuse a modifier slot on a parameter they hide. A first-generation
// delay shows them whatever its switch: a preset with the delay off and
// slots on the delay and the modulation converts with those slots
// unassigned and told.
TEST(PresetConverter, ASwitchedOffDelayLosesTheSlotsItsDestinationHides) {
    auto values = conversiontest::minimalValues(103, "Marlin Delay");
    values.sections[1][1] = 0;                               // the delay's "Off On"
    values.sections[2][1] = 1;                               // "Modulation Active"
    // A modifier is 21 values: three slots of seven, each with section, parameter and five curve
    // points. Section and parameter -1 mean an unassigned slot.
    values.modifiers[0] = {1,  2,  300, 300, 300, 300, 300,  // "Delay Time"
                           -1, -1, 0,   0,   0,   0,   0,   -1, -1, 0, 0, 0, 0, 0};
    values.modifiers[1] = {2,  4,  100, 100, 100, 100, 100,  // "Speed"
                           -1, -1, 0,   0,   0,   0,   0,   -1, -1, 0, 0, 0, 0, 0};
    const auto preset = conversiontest::makePreset(103, "Marlin Delay", values, "switched-off");
    preset->isUser = true;
    conversion::SonocraftValidator validator;
    // The origin has to pass by itself, or the slots lost below could be due to bad input instead
    // of the conversion.
    ASSERT_TRUE(validator.validateSonocraft(*preset, true)) << validator.getLastIssueText();

    // Unassigning resets just section and parameter to -1. The curve points keep their 300, so a
    // slot taken away still differs from an inactive one.
    const std::vector<int32_t> delaySlotGone = {-1, -1, 300, 300, 300, 300, 300, -1, -1, 0, 0,
                                                0,  0,  0,   -1,  -1,  0,   0,   0,  0,  0};
    const std::vector<int32_t> modulationSlotGone = {-1, -1, 100, 100, 100, 100, 100, -1, -1, 0, 0,
                                                     0,  0,  0,   -1,  -1,  0,   0,   0,  0,  0};
    const std::vector<int32_t> fxLevel = {0, 6, -79, -12, -6, -3, 0, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1};
    const std::vector<int32_t> inactive = {-1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0};
    // Its looper, a level at its muting least, and its audio tapping, off, play nothing and go untold.
    const juce::StringArray marlin2Changes{
        "unassigned a modifier slot on Delay / Delay 1 (Delay / Enable is off: Marlin 2 Delay hides Delay)",
        "unassigned a modifier slot on Modulation / LFO1 Speed (Delay / Enable is off: Marlin 2 Delay hides "
        "Modulation)"};

    struct Destination {
        int productId;
        const char* effectName;
        std::vector<std::vector<int32_t>> modifiers;
        juce::StringArray changes;
    };
    // The board expects the same change texts, though they name Marlin 2 Delay: its converter
    // passes through that effect, and the slots are already lost in that first stage. Only the
    // fifth modifier differs.
    for (const auto& destination :
         {Destination{35, "Marlin 2 Delay", {delaySlotGone, modulationSlotGone, fxLevel, inactive}, marlin2Changes},
          Destination{52,
                      "Lantern Marlin 2 Delay",
                      {delaySlotGone, modulationSlotGone, fxLevel, inactive, inactive},
                      marlin2Changes}}) {
        SCOPED_TRACE(destination.effectName);
        const auto result = conversion::PresetConverter::convert(
            destination.productId, catalogue::effects::getCmsProductId(destination.productId), destination.effectName,
            preset);
        ASSERT_NE(result.sonocraft, nullptr);
        const conversion::ParsedSonocraftData parsed(*result.sonocraft);
        EXPECT_EQ(parsed.modifierValues, destination.modifiers);
        juce::StringArray changes;
        for (const auto& change : result.changes)
            changes.add(change.describe());
        EXPECT_EQ(changes, destination.changes);
        EXPECT_TRUE(validator.validateSonocraft(*result.sonocraft, true)) << validator.getLastIssueText();
    }

    // Convert-all takes it by both converters, converts it each time and tells the unassigned slots.
    appdatabase::SonocraftList list;
    list.add(preset);
    const auto summary = convertAllSonocrafts(list);
    // A slot lost and told is an adjustment, not a failure: both conversions count as converted
    // and as adjusted.
    EXPECT_TRUE(summary.allSucceeded());
    EXPECT_EQ(summary.converted(), 2);
    EXPECT_EQ(summary.adjusted(), 2);
    const auto text = summary.toText();
    EXPECT_TRUE(
        text.contains("2. Marlin Delay -> Lantern Marlin 2 Delay: 1 preset, 1 converted, 1 adjusted, 0 left "
                      "out\n"))
        << text;
    EXPECT_TRUE(
        text.contains("    unassigned a modifier slot on Delay / Delay 1 (Delay / Enable is off: Marlin 2 "
                      "Delay hides Delay): 1 preset\n"))
        << text;
}
