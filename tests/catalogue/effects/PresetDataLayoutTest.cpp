/*
 * Checks how long preset data must be and which words in it are accepted. The data holds the
 * header words, then the parameters of each section in section order, then a modifier area made of
 * entries with a section index, a parameter index and curve points. One helper builds data that
 * passes for a known product and effect type and another finds a word in it; the tests then change
 * single words and expect the verdict to change with them. Kept modifier areas, single entries,
 * name comparison and the name field are tested directly.
 */
#include "CatalogueProductIds.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "catalogue/products/ProductModelTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace catalogue::effects;

const std::string kMarlin2 = "Lantern Marlin 2 Delay";
const std::string kSustainer = "Lantern Perennial Sustainer";

// Six header words, every parameter at its minimum, every modifier entry unassigned.
std::vector<int32_t> presetData(int32_t productId, const std::string& effectTypeName) {
    std::vector<int32_t> data(kPresetHeaderWordCount, -1);
    // The effect type must be in the table, because the look-up result is dereferenced without a
    // check. Walking the sections in table order puts each value where wordOf looks for it.
    for (const auto& section : findEffectType(effectTypeName)->sections)
        for (int32_t i = 0; i < section.parameterCount; ++i)
            data.push_back(section.parameters[i].min);
    // The size is counted in words, not bytes. For kPalisadeV5 and kMarlin2 the vector grows from
    // 6 + 91 = 97 words to 97 + 105 = 202. Filling with -1 gives every entry section index -1,
    // which marks it unassigned.
    data.resize(data.size() + static_cast<size_t>(getModifierDataSizeForEffect(productId, effectTypeName)), -1);
    return data;
}

// Word index of parameter `parameter` of section `sectionIndex` in preset data.
size_t wordOf(const std::string& effectTypeName, size_t sectionIndex, int32_t parameter) {
    // Adds up the header and the parameter counts of the sections before the wanted one. Section
    // 1, parameter 2 of kMarlin2 is word 6 + 14 + 2 = 22. A section index equal to the section
    // count is allowed with parameter 0 and gives the first word of the modifier area, since the
    // loop reads only the sections before it.
    size_t word = kPresetHeaderWordCount;
    const auto& sections = findEffectType(effectTypeName)->sections;
    for (size_t i = 0; i < sectionIndex; ++i)
        word += static_cast<size_t>(sections[i].parameterCount);
    return word + static_cast<size_t>(parameter);
}

TEST(PresetDataLayout, LengthIsSixPlusParametersPlusModifierWords) {
    // A modifier block of 21 words is three entries of seven words: section index, parameter index
    // and five curve points. Five such blocks apply here, so 105 words follow the parameters.
    EXPECT_EQ(getModifierDataSizeForEffect(kPalisadeV5, kMarlin2), 5 * 21);
    EXPECT_EQ(getModifierDataSizeForEffect(kPalisadeV5, kSustainer), 4 * 21);  // the squeeze block is left out
    EXPECT_EQ(getPresetDataWordCount(kPalisadeV5, kMarlin2), 6 + 91 + 105);
    EXPECT_EQ(getPresetDataWordCount(kUnknownProduct, kMarlin2), -1);

    // Looked up by modifier name, the size still depends on the effect type: the same modifier
    // takes six entries of seven words here and three on the next line.
    EXPECT_EQ(getModifierDataSizeByName("PM133", "Lantern Tandem 2 Doubler"), 42);
    EXPECT_EQ(getModifierDataSizeByName("PM133", kMarlin2), 21);
    EXPECT_EQ(getModifierDataSizeByName("PM11", "The Saffron"), 15);
    EXPECT_EQ(getModifierDataSizeByName("PM999", kMarlin2), -1);
    EXPECT_EQ(getModifierDataSize(nullptr, kMarlin2), -1);
    EXPECT_EQ(getModifierDataSizeByIndex(kPalisadeV1, 2, "Lantern Tandem 2 Doubler"), 42);
    EXPECT_EQ(getModifierDataSizeForEffect(kPalisadeV1, "Lantern Tandem 2 Doubler"), 21 + 21 + 42);
    // For an unknown product the summed size is 0, while the whole word count above is -1. A
    // caller that must tell "unknown" from "no modifiers" needs the word count.
    EXPECT_EQ(getModifierDataSizeForEffect(kUnknownProduct, kMarlin2), 0);
}

// The kept modifier area of every product and every effect type it runs, of
// an effect type it does not run and of a product the catalogue lacks, is
// what the single look-ups answer, and the same one each time it is asked.
TEST(PresetDataLayout, TheKeptModifierAreaIsWhatTheLookUpsAnswer) {
    // The two pairs that cannot be served come first, then every product is paired with each
    // effect type it runs.
    std::vector<std::pair<int32_t, std::string>> cases{{kUnknownProduct, kMarlin2}, {kPalisadeV5, "Not An Effect"}};
    for (const auto& product : catalogue::products::productModelTable())
        for (const auto& effectTypeName : product.effectTypeNames)
            cases.emplace_back(product.productId, effectTypeName);
    for (const auto& [productId, effectTypeName] : cases) {
        SCOPED_TRACE(std::to_string(productId) + " " + effectTypeName);
        const auto& area = getModifierArea(productId, effectTypeName);
        // Comparing addresses proves that the second call returns the very same object, not an
        // equal copy built anew.
        EXPECT_EQ(&area, &getModifierArea(productId, effectTypeName));
        EXPECT_EQ(area.words, getModifierDataSizeForEffect(productId, effectTypeName));
        EXPECT_EQ(area.count, getModifierCountForEffect(productId, effectTypeName));
        // Raising a negative count to zero keeps the cast from turning -1 into a huge size; such a
        // pair must have empty lists. Both size checks are asserts because the loop below indexes
        // the lists by the count.
        ASSERT_EQ(area.modifiers.size(), static_cast<size_t>(std::max(0, area.count)));
        ASSERT_EQ(area.sizes.size(), area.modifiers.size());
        for (int32_t n = 0; n < area.count; ++n) {
            EXPECT_EQ(area.modifiers[static_cast<size_t>(n)], getModifierByIndex(productId, n)) << n;
            EXPECT_EQ(area.sizes[static_cast<size_t>(n)], getModifierDataSizeByIndex(productId, n, effectTypeName))
                << n;
        }
    }
}

// Sections of 9, 20 and 19 parameters on a product with three knobs that all
// apply: 6 + 48 + 3 x 21 = 117 words, 468 bytes.
TEST(PresetDataLayout, ThreeSectionsAndThreeKnobsMakeAHundredAndSeventeenWords) {
    constexpr int32_t kMarlinTriple = 16;
    const std::string effectTypeName = "Marlin Triple Delay";
    std::vector<int32_t> counts;
    for (const auto& section : findEffectType(effectTypeName)->sections)
        counts.push_back(section.parameterCount);
    // Pins the section sizes first, so that a changed effect table shows up here and not as an
    // unexplained wrong total below.
    ASSERT_EQ(counts, (std::vector<int32_t>{9, 20, 19}));

    EXPECT_EQ(getModifierDataSizeForEffect(kMarlinTriple, effectTypeName), 3 * 21);
    EXPECT_EQ(getPresetDataWordCount(kMarlinTriple, effectTypeName), 117);
    EXPECT_EQ(getPresetDataWordCount(kMarlinTriple, effectTypeName) * 4, 468);

    auto data = presetData(kMarlinTriple, effectTypeName);
    EXPECT_EQ(data.size(), 117u);
    EXPECT_TRUE(validatePresetData(kMarlinTriple, effectTypeName, data));
    data.pop_back();
    EXPECT_FALSE(validatePresetData(kMarlinTriple, effectTypeName, data));
}

TEST(PresetDataLayout, ExactLengthPassesOneWordMoreOrLessFails) {
    // The names given as literals are wrapped in std::string because all pairs in the braced list
    // must deduce to one type. A bare literal would give a pair with a character pointer, and the
    // list would not compile.
    for (const auto& [productId, effectTypeName] :
         {std::pair(kPalisadeV5, kMarlin2), std::pair(kPalisadeV5, kSustainer),
          std::pair(kPalisadeV1, std::string("Lantern Tandem 2 Doubler")),
          std::pair(kMarlinV4, std::string("Marlin V4 Delay")), std::pair(54, std::string("5517 Delay"))}) {
        SCOPED_TRACE(effectTypeName);
        auto data = presetData(productId, effectTypeName);
        EXPECT_TRUE(validatePresetData(productId, effectTypeName, data));
        data.push_back(0);
        EXPECT_FALSE(validatePresetData(productId, effectTypeName, data));
        // Takes off the word just added and one more, so data of 202 words is tried with 203 and
        // then with 201.
        data.resize(data.size() - 2);
        EXPECT_FALSE(validatePresetData(productId, effectTypeName, data));
    }
    // The headers cancel out: 202 words less 6 + 45 + 84 = 135 leaves 67, which is 46 more
    // parameters and one more modifier block of 21 words.
    EXPECT_EQ(presetData(kPalisadeV5, kMarlin2).size() - presetData(kPalisadeV5, kSustainer).size(),
              static_cast<size_t>(91 - 45 + 21));
}

TEST(PresetDataLayout, HeaderWordsAreNeverExamined) {
    auto data = presetData(kPalisadeV5, kMarlin2);
    // Overwrites all six header words with values other than the -1 the builder put there; the
    // parameters and modifiers stay valid, so a refusal could come only from the header.
    for (int i = 0; i < kPresetHeaderWordCount; ++i)
        data[static_cast<size_t>(i)] = 0x41424344 + i;
    EXPECT_TRUE(validatePresetData(kPalisadeV5, kMarlin2, data));
}

TEST(PresetDataLayout, UnknownProductOrEffectFails) {
    // The data is well formed for kPalisadeV5, so the unknown product id is what makes it fail.
    EXPECT_FALSE(validatePresetData(kUnknownProduct, kMarlin2, presetData(kPalisadeV5, kMarlin2)));
    EXPECT_FALSE(validatePresetData(kPalisadeV5, "Unknown", std::vector<int32_t>(6, -1)));
}

TEST(PresetDataLayout, SectionValuesAtTheirLimits) {
    // Both limits belong to the range: 7000 passes and 7001 fails. The value -1 fails here
    // although it means "unassigned" in a modifier entry, because a parameter has no such marker.
    const auto word = wordOf(kMarlin2, 1, 2);  // "Delay 1", 0 .. 7000
    auto data = presetData(kPalisadeV5, kMarlin2);
    data[word] = 7000;
    EXPECT_TRUE(validatePresetData(kPalisadeV5, kMarlin2, data));
    data[word] = 7001;
    EXPECT_FALSE(validatePresetData(kPalisadeV5, kMarlin2, data));
    data[word] = -1;
    EXPECT_FALSE(validatePresetData(kPalisadeV5, kMarlin2, data));

    EXPECT_TRUE(isParameterValueInRange(kMarlin2, "Router", 0, -100));
    EXPECT_FALSE(isParameterValueInRange(kMarlin2, "Router", 0, -101));
    EXPECT_FALSE(isParameterValueInRange(kMarlin2, "Router", 0, 1));
    EXPECT_FALSE(isParameterValueInRange(kMarlin2, "Router", 14, 0));  // status parameters are not preset values
    EXPECT_FALSE(isParameterValueInRange(kMarlin2, "Router", -1, 0));
    // Section names are matched with their case, so "router" finds no section and the value is
    // refused.
    EXPECT_FALSE(isParameterValueInRange(kMarlin2, "router", 0, 0));
}

TEST(PresetDataLayout, CheckSectionValuesNeedsOneListPerSection) {
    // Every value is set to its maximum, which must still be accepted. The preset builder above
    // covers the minimums in the same way.
    std::vector<std::vector<int32_t>> lists;
    for (const auto& section : findEffectType("Lantern Halcyon Chorus")->sections) {
        lists.emplace_back();
        for (int32_t i = 0; i < section.parameterCount; ++i)
            lists.back().push_back(section.parameters[i].max);
    }
    EXPECT_TRUE(checkSectionValues("Lantern Halcyon Chorus", lists));
    lists.push_back({12345});
    EXPECT_TRUE(checkSectionValues("Lantern Halcyon Chorus", lists));  // extra lists are ignored
    lists.pop_back();
    // One value missing from the second list is enough to fail, and so is a whole list missing
    // after the next removal. Surplus lists pass, but a shortage does not.
    lists[1].pop_back();
    EXPECT_FALSE(checkSectionValues("Lantern Halcyon Chorus", lists));
    lists.pop_back();
    EXPECT_FALSE(checkSectionValues("Lantern Halcyon Chorus", lists));
    // An effect type that needs no values accepts an empty set of lists, while an unknown name is
    // refused even when there is nothing to check.
    EXPECT_TRUE(checkSectionValues("Lantern Tap Tuner", {}));
    EXPECT_FALSE(checkSectionValues("Unknown", {}));
}

TEST(PresetDataLayout, ParameterNameComparison) {
    const auto& board = findEffectType("Cobalt Hall 2 Reverb")->sections[2];
    const auto& pedal = findEffectType("Marlin 2 Delay")->sections[3];
    EXPECT_TRUE(haveSameParameterNames(board.parameters, board.parameterCount, pedal.parameters, pedal.parameterCount));
    // Two empty lists do not count as the same. Unequal counts fail as well, even when both sides
    // start at the same parameters, as with 5 against 6 below.
    EXPECT_FALSE(haveSameParameterNames(board.parameters, 0, pedal.parameters, 0));
    EXPECT_FALSE(haveSameParameterNames(board.parameters, 5, board.parameters, 6));
    const auto& router = findEffectType(kMarlin2)->sections[0];
    EXPECT_FALSE(haveSameParameterNames(board.parameters, 5, router.parameters, 5));
    const auto& boardModulation = findEffectType(kMarlin2)->sections[3];
    EXPECT_FALSE(haveSameParameterNames(boardModulation.parameters, boardModulation.parameterCount, pedal.parameters,
                                        pedal.parameterCount));
}

// One modifier entry with the switch value in force while it is checked and the verdict expected;
// the text names the case when it fails.
struct EntryCase {
    const char* what;
    ModifierEntry entry;
    int32_t enableValue;
    bool accepted;
};

// Entries aimed at the board delay: section 1 follows its own hidden "Enable" (parameter 1).
TEST(PresetDataLayout, ModifierEntryCheck) {
    // Five curve points that include both limits of "Delay 1", 0 and 7000.
    const std::vector<int32_t> inRange{0, 100, 3500, 6000, 7000};
    // Indexes count from zero, so with 5 sections and 14 router parameters the first refused
    // indexes are 5 and 14. An unassigned entry passes whatever its curve holds, hence the 99999.
    // An assigned one needs a shown parameter, a switch value of 1 where its section has a switch,
    // and five points within the parameter's range.
    const std::vector<EntryCase> cases{
        {"unassigned", {-1, -1, {99999, 0, 0, 0, 0}}, 0, true},
        {"section index equal to the section count", {5, -1, {0, 0, 0, 0, 0}}, 1, false},
        {"parameter index equal to the parameter count", {0, 14, {0, 0, 0, 0, 0}}, 1, false},
        {"shown parameter, section on", {1, 2, inRange}, 1, true},
        {"section switched off", {1, 2, inRange}, 0, false},
        {"switch value not on/off", {1, 2, inRange}, 2, false},
        {"negative switch value", {1, 2, inRange}, -1, false},
        {"curve point above max", {1, 2, {0, 0, 7001, 0, 0}}, 1, false},
        {"too few curve points", {1, 2, {0, 0, 0, 0}}, 1, false},
        {"hidden parameter", {1, 19, {0, 0, 0, 0, 0}}, 1, false},
        {"router parameter shown", {0, 3, {-100, -50, 0, -1, -2}}, 1, true},
        {"router parameter hidden", {0, 0, {0, 0, 0, 0, 0}}, 1, false},
    };
    std::vector<std::vector<int32_t>> values;
    for (const auto& section : findEffectType(kMarlin2)->sections)
        values.emplace_back(static_cast<size_t>(section.parameterCount), 0);
    for (const auto& c : cases) {
        // Parameter 1 of section 1 is the delay's switch. It is set anew for each case, since the
        // value lists are shared by all of them; the other values stay 0.
        values[1][1] = c.enableValue;
        EXPECT_EQ(checkModifierEntry(kPalisadeV5, kMarlin2, values, c.entry, 5), c.accepted) << c.what;
    }

    // A product without masks for the effect type shows nothing, so no assignment passes.
    values[1][1] = 1;
    EXPECT_FALSE(checkModifierEntry(kMarlinV4, kMarlin2, values, {1, 2, inRange}, 5));
}

TEST(PresetDataLayout, ModifierBlocksAreChecked) {
    auto data = presetData(kPalisadeV5, kMarlin2);
    // The effect has five sections, so section index 5 gives the word after the last parameter, 6
    // + 91 = 97.
    const auto firstBlock = wordOf(kMarlin2, 5, 0);
    const std::vector<int32_t> entry{1, 2, 0, 100, 3500, 6000, 7000};
    std::copy(entry.begin(), entry.end(), data.begin() + static_cast<std::ptrdiff_t>(firstBlock));

    data[wordOf(kMarlin2, 1, 1)] = 1;  // delay enabled
    EXPECT_TRUE(validatePresetData(kPalisadeV5, kMarlin2, data));
    // The entry itself is unchanged; switching its section off is enough to make the whole preset
    // fail.
    data[wordOf(kMarlin2, 1, 1)] = 0;
    EXPECT_FALSE(validatePresetData(kPalisadeV5, kMarlin2, data));

    // The last entry of the last block is checked too.
    data[wordOf(kMarlin2, 1, 1)] = 1;
    // An entry is seven words long, so this is the section index of the last entry, word 195 of
    // 202. The value 5 equals the section count and is therefore out of range. The delay is
    // switched on again first, so that the first entry cannot be the cause.
    data[data.size() - 7] = 5;
    EXPECT_FALSE(validatePresetData(kPalisadeV5, kMarlin2, data));
}

// A name written into preset data fills the name field alone: bytes 4 to 23,
// whole characters of at most 19 bytes, zeros after them, whatever longer name
// was there; data too short for the field is left as it is.
TEST(PresetDataLayout, ANameWrittenIntoPresetDataFillsItsNameFieldAlone) {
    const juce::String e = juce::String::fromUTF8("\xC3\xA9");  // two bytes
    struct Case {
        const char* what;
        size_t size;
        juce::String name;
        std::string field;  // the name field's bytes up to its first zero; none when unchanged
        bool written;
    };
    // The field ends at byte 23, so 24 bytes is the smallest size that can take a name and 23 must
    // be left alone. Eighteen letters and a two-byte character make 20 bytes, one over the limit
    // of 19, and the character is dropped whole instead of being split.
    const Case cases[] = {
        {"a short name over a longer one", 40, "Edge", "Edge", true},
        {"a name too long, cut", 24, "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS", true},
        {"a two-byte character that would end at byte 20, left out", 24, juce::String::repeatedString("a", 18) + e,
         std::string(18, 'a'), true},
        {"data one byte short of the field", 23, "Edge", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        juce::MemoryBlock data(c.size);
        auto* bytes = static_cast<uint8_t*>(data.getData());
        // No byte starts as zero, so a tail that is not cleared or a write outside the field shows
        // up below.
        for (size_t i = 0; i < c.size; ++i)
            bytes[i] = static_cast<uint8_t>(0x41 + i % 26);  // a longer name, and values around it
        const juce::MemoryBlock before(data);
        const auto named = withPresetName(data, c.name);
        EXPECT_EQ(named.getSize(), c.size);
        // Writes into the memory of the block itself, whereas the call above returns a new block.
        // Both ways must give the same bytes, and the earlier copy is the reference for what was
        // there before.
        EXPECT_EQ(writePresetName(bytes, c.size, c.name), c.written);
        EXPECT_EQ(data, named);
        if (!c.written) {
            EXPECT_EQ(named, before);
            continue;
        }
        const auto* field = static_cast<const char*>(named.getData()) + kPresetNameOffset;
        EXPECT_EQ(std::string(field), c.field);
        // For "Edge" this checks field bytes 4 to 19, which covers the terminator and the rest of
        // the longer name.
        for (size_t i = c.field.size(); i < kPresetNameFieldSize; ++i)
            EXPECT_EQ(field[i], 0) << "byte " << i;
        for (size_t i = 0; i < c.size; ++i) {
            if (i < kPresetNameOffset || i >= kPresetNameOffset + kPresetNameFieldSize) {
                EXPECT_EQ(named[i], before[i]) << "byte " << i;
            }
        }
    }
}

}  // namespace
