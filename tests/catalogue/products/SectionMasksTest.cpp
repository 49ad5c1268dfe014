/*
 * Checks the parameter masks of the product table in two independent ways. maskMismatches compares
 * their shape with the effect catalogue: section names, section count and bits per section. It is
 * first tried on deliberately broken rows and then run on the real table. The last test compares
 * the exact bits with expectations written out here, which singlePedalMasks creates and
 * addBoardMasks extends, keyed by product id. Both kinds of check pair sections by position, so
 * order counts as well as content.
 */
#include "catalogue/effects/EffectTypeDefinition.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/ProductModelTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {
using namespace catalogue::products;
using catalogue::effects::EffectSectionDefinition;
using catalogue::effects::EffectTypeDefinition;

using FindEffectType = std::function<const EffectTypeDefinition*(const std::string&)>;

// Every mask of every row against the effect catalogue: one mask per section
// of the effect type, in order, named like the section, one bit per parameter.
std::vector<std::string> maskMismatches(const std::vector<ProductModelDefinition>& table,
                                        const FindEffectType& findEffectType) {
    // Problems are collected rather than asserted, so the same function can serve a test that
    // wants none and a test that wants exactly one. An empty result means that the masks fit.
    std::vector<std::string> problems;
    for (const auto& row : table) {
        const auto where = "product " + std::to_string(row.productId) + ": ";
        for (const auto& entry : row.effectTypeSections) {
            const auto* effectType = findEffectType(entry.effectTypeName);
            // Without an effect type there are no sections to compare, so an unknown name adds one
            // problem and the entry is skipped.
            if (effectType == nullptr) {
                problems.push_back(where + "unknown effect type " + entry.effectTypeName);
                continue;
            }
            // A wrong count is reported once, and the pairs that do exist are still checked below.
            if (entry.sections.size() != effectType->sections.size())
                problems.push_back(where + entry.effectTypeName + " has " + std::to_string(entry.sections.size()) +
                                   " masks for " + std::to_string(effectType->sections.size()) + " sections");

            // The smaller count keeps both index accesses in range. With one mask for two
            // sections, only index 0 is compared and the absent mask adds nothing beyond the count
            // problem.
            for (size_t i = 0; i < std::min(entry.sections.size(), effectType->sections.size()); ++i) {
                const auto& mask = entry.sections[i];
                const auto& section = effectType->sections[i];
                if (mask.sectionName != section.name)
                    problems.push_back(where + entry.effectTypeName + " mask " + std::to_string(i) + " is named " +
                                       mask.sectionName + ", the section " + section.name);
                // The cast makes both sides unsigned for the comparison. A section of 9 parameters
                // needs 9 bits, whatever their values; which bits are set is left to the last
                // test.
                if (mask.parameterMask.size() != static_cast<size_t>(section.parameterCount))
                    problems.push_back(where + entry.effectTypeName + " " + mask.sectionName + " mask has " +
                                       std::to_string(mask.parameterMask.size()) + " bits for " +
                                       std::to_string(section.parameterCount) + " parameters");
            }
        }
    }
    return problems;
}

// Fills in the two members that maskMismatches reads from a section and leaves the others as the
// type initialises them.
EffectSectionDefinition fakeSection(const std::string& name, int32_t parameterCount) {
    EffectSectionDefinition section;
    section.name = name;
    section.parameterCount = parameterCount;
    return section;
}

// Proves that the checker can fail before its empty result is relied on for the real table.
TEST(SectionMasks, CheckerFindsEveryKindOfMismatch) {
    EffectTypeDefinition chorus;
    chorus.fullName = "Halcyon Chorus";
    chorus.sections = {fakeSection("Router", 9), fakeSection("Chorus", 19)};
    // Stands in for the catalogue lookup and knows one name, matched exactly. It returns a pointer
    // to the local chorus object, so it must not be used after this test body ends.
    const FindEffectType find = [&](const std::string& name) { return name == chorus.fullName ? &chorus : nullptr; };

    // Product 104 has to exist, since the result is dereferenced at once. Its single entry must
    // match the fake type: Router with 9 bits, then Chorus with 19.
    const auto& row = *findProductModel(104);
    // The unmodified row must pass first; otherwise the counts below could include problems that
    // were there from the start.
    EXPECT_TRUE(maskMismatches({row}, find).empty());

    // Each copy gets exactly one defect, so the variants stay independent: a wrong section name, a
    // Router mask of 8 bits instead of 9, one mask for two sections, and an effect name with a
    // trailing space.
    auto renamed = row;
    renamed.effectTypeSections[0].sections[1].sectionName = "Modulation";
    auto shortened = row;
    shortened.effectTypeSections[0].sections[0].parameterMask.pop_back();
    auto missing = row;
    missing.effectTypeSections[0].sections.pop_back();
    auto unknown = row;
    unknown.effectTypeSections[0].effectTypeName = "Halcyon Chorus ";

    // The list holds pointers so that the loop does not copy the rows into it. Expecting exactly
    // one problem also shows that a defect does not set off follow-up reports.
    for (const auto* broken : {&renamed, &shortened, &missing, &unknown})
        EXPECT_EQ(maskMismatches({*broken}, find).size(), 1u);
}

TEST(SectionMasks, EveryMaskMatchesItsEffectSection) {
    // Passes the real lookup function where the test above passes a lambda; both fit the
    // FindEffectType signature.
    const auto problems = maskMismatches(productModelTable(), &catalogue::effects::findEffectType);
    // ADD_FAILURE does not stop the test, so one run lists all the mismatches.
    for (const auto& problem : problems)
        ADD_FAILURE() << problem;
}

// The exposed parameters of every product's every section, as the pedals show them.
struct Span {
    // Not marked explicit on purpose of use: plain numbers and pairs can then be mixed in one
    // braced list, as in {{0, 13}, 16, 17}. Both ends of a range are included.
    Span(int single) : first(single), last(single) {}
    Span(int firstIndex, int lastIndex) : first(firstIndex), last(lastIndex) {}
    int first;
    int last;
};

// Builds a mask as text, index 0 first. Note that {6, 8} at the top level means two single
// parameters, not a range: with 9 bits it gives 000000101, while {{6, 8}} would give 000000111. An
// empty list leaves all bits at 0.
std::string exposed(int bitCount, std::initializer_list<Span> spans) {
    std::string bits(static_cast<size_t>(bitCount), '0');
    // The at call throws std::out_of_range when a span runs past the bit count, so a mistyped
    // index fails the test instead of writing outside the string. Overlapping spans do no harm.
    for (const auto& span : spans)
        for (int i = span.first; i <= span.last; ++i)
            bits.at(static_cast<size_t>(i)) = '1';
    return bits;
}

// One section as the test expects it, with the bits in the same text form that maskBits produces.
struct ExpectedSection {
    std::string name;
    std::string bits;
};
// The sections stand in the order in which the product row must list them.
struct ExpectedEntry {
    std::string effectType;
    std::vector<ExpectedSection> sections;
};
using ExpectedMasks = std::map<int, std::vector<ExpectedEntry>>;

// Converts a real mask to the form used by exposed, so that a failed comparison prints two strings
// that can be lined up digit by digit.
std::string maskBits(const std::vector<bool>& mask) {
    std::string bits;
    for (const bool shown : mask)
        bits += shown ? '1' : '0';
    return bits;
}

// Builds the expectations from named sections shared between products. Changing one of these
// constants changes the expectation for each product that uses it, so a difference in a single
// product needs its own section.
ExpectedMasks singlePedalMasks() {
    // Gives 1111111111111100110: fourteen ones for 0 to 13, two zeros, ones at 16 and 17, and a
    // zero at 18.
    const ExpectedSection modulation{"Modulation", exposed(19, {{0, 13}, 16, 17})};
    const ExpectedSection oldDelay{"Delay", exposed(20, {2, 4, {6, 8}, 12, {15, 18}})};
    const ExpectedSection oldReverb{"Reverb", exposed(21, {{0, 6}, {8, 12}, {15, 19}})};
    const ExpectedSection router9{"Router", exposed(9, {6})};
    // Differs from router9 in also showing parameter 8. The two are kept apart because products
    // with the same effect sections can differ in just this bit.
    const ExpectedSection router9Level{"Router", exposed(9, {6, 8})};
    const ExpectedSection router7{"Router", exposed(7, {})};
    const ExpectedSection router14{"Router", exposed(14, {3, 6, 7, 13})};
    // The section has one parameter and it is hidden. It still has to be listed, because section
    // counts are compared too.
    const ExpectedSection none1Looper{"Looper", "0"};
    const ExpectedSection none1Tapping{"Audio tapping", "0"};
    // Of the 69 compressor bits, 0 to 10 and 45 to 68 are shown, which leaves 34 hidden ones
    // between them. The limiter is present with none of its 4 parameters shown.
    const std::vector<ExpectedSection> compressor{
        router7, {"Compressor", exposed(69, {{0, 10}, {45, 68}})}, {"Limiter", exposed(4, {})}};
    // The bits equal those of the modulation section, but the section name is compared as well, so
    // that constant can't be reused here.
    const std::vector<ExpectedSection> chorus{router9, {"Chorus", exposed(19, {{0, 13}, 16, 17})}};
    const std::vector<ExpectedSection> marlinDelay{router9, oldDelay, modulation, none1Looper, none1Tapping};
    // Shows the whole range 0 to 8 of the delay, where oldDelay leaves out 0, 1, 3 and 5.
    const std::vector<ExpectedSection> marlinV4{
        router9Level, {"Delay", exposed(20, {{0, 8}, 12, {15, 18}})}, modulation, none1Looper, none1Tapping};
    const std::vector<ExpectedSection> cobaltHall{router9, oldReverb, modulation};
    const std::vector<ExpectedSection> flanger{router9, modulation};
    // Adds parameter 18 to what the shared modulation section shows.
    const std::vector<ExpectedSection> vibrato{router9, {"Modulation", exposed(19, {{0, 13}, {16, 18}})}};
    const std::vector<ExpectedSection> cbh2Family{router14,
                                                  {"Reverb", exposed(20, {0, 1, {3, 11}, {14, 18}})},
                                                  modulation,
                                                  {"Octaver", exposed(11, {{0, 6}, 8, 9})}};
    std::vector<ExpectedSection> marlin2Mini{router14,
                                             {"Delay", exposed(27, {{2, 18}, {20, 26}})},
                                             {"Tape Delay", exposed(20, {{1, 19}})},
                                             modulation,
                                             {"Octaver", exposed(11, {{0, 6}, {8, 10}})}};
    // The copy is taken before the looper is appended, so marlin2Mini stays at five sections and
    // marlin2 has six. Products 35 and 40 use the longer list, product 43 the shorter.
    auto marlin2 = marlin2Mini;
    marlin2.push_back(none1Looper);

    // The key is the product id. An empty list is a real expectation, namely that the row has no
    // effect sections, and such products must stay listed or the lookup in the test fails. Entries
    // for products outside this map are added by addBoardMasks.
    return {
        {115, {{"Marlin V4 Delay", marlinV4}}},
        {9, {{"Marlin V4 Delay", marlinV4}}},
        // The Triple's third knob is its Mix: the delay shows Mix (11) for it.
        {16,
         {{"Marlin Triple Delay",
           {{"Router 1", exposed(9, {6, 8})},
            {"Delay 1", exposed(20, {2, 4, {6, 8}, 11, 12, {15, 18}})},
            {"Modulation 1", exposed(19, {{0, 13}, 16, 17})}}}}},
        {103, {{"Marlin Delay", marlinDelay}}},
        {111, {{"Marlin Delay", marlinDelay}}},
        {113, {{"Marlin Delay", marlinDelay}}},
        {8, {{"Marlin Delay", marlinDelay}}},
        {104, {{"Halcyon Chorus", chorus}}},
        {114, {{"Halcyon Chorus", chorus}}},
        {109, {{"The Saffron", chorus}}},
        {10, {{"Halcyon Mini Chorus", {router9Level, {"Chorus", exposed(19, {{0, 13}, 16, 17})}}}}},
        {106, {{"Willow Vibrato", vibrato}}},
        {12, {{"Willow Mini Vibrato", vibrato}}},
        {105, {{"Juniper Flanger", flanger}}},
        {11, {{"Juniper Mini Flanger", flanger}}},
        {107, {{"Cobalt Hall Reverb", cobaltHall}}},
        {110, {{"Cobalt Hall Reverb", cobaltHall}}},
        {112, {{"Cobalt Hall Reverb", cobaltHall}}},
        {7, {{"Cobalt Hall Reverb", cobaltHall}}},
        {121, {{"Cobalt Hall Mini Reverb", {router9Level, oldReverb, modulation}}}},
        {3, {{"Marlin Mini Delay", {router9Level, oldDelay, modulation, none1Tapping}}}},
        {20, {{"Quasar Phaser", {{"Router", exposed(9, {})}, {"Phaser", exposed(14, {{0, 13}})}}}}},
        {21,
         {{"Copper Vibe",
           {{"Router", exposed(9, {})},
            {"Copper Vibe", exposed(16, {{0, 15}})},
            {"Chorus", exposed(19, {{0, 13}, 16, 17})}}}}},
        {14, {}},
        {15, {}},
        {116, {}},
        {124, {}},
        {125, {}},
        {126, {}},
        {1, {}},
        {29, {}},
        {23, {{"Monolith Compressor", compressor}}},
        {25,
         {{"Garnet Noise Gate",
           {router7, {"Noise Gate", exposed(69, {{0, 1}, {17, 44}})}, {"Limiter", exposed(4, {})}}}}},
        {24, {{"LatticeComp Bass Compressor", compressor}}},
        {28, {{"Kismet Octaver", {router7, {"Octaver", exposed(64, {{8, 63}})}, modulation}}}},
        {33,
         {{"Cobalt Hall 2 Reverb",
           {router14,
            {"Reverb", exposed(20, {{0, 11}, {14, 18}})},
            modulation,
            {"Octaver", exposed(10, {{0, 6}, 8, 9})}}}}},
        {13, {{"Kismet Mini Octaver", {router7, {"Octaver", exposed(64, {{8, 63}})}, modulation}}}},
        {37, {{"Monolith Mini Compressor", compressor}}},
        {39, {{"Trellis Tap Tremolo", {router7, {"Tremolo", exposed(21, {{1, 20}})}}}}},
        {35, {{"Marlin 2 Delay", marlin2}}},
        {26, {{"Zenith Harmony", {router7, {"Harmony", exposed(20, {2, {4, 7}, {10, 14}, {17, 19}})}}}}},
        {42,
         {{"Parsec Pitch Shifter",
           {{"Router", exposed(7, {5})},
            {"Pitch Shifter", exposed(46, {{1, 3}, {5, 12}, {14, 23}, {25, 34}, {39, 45}})}}}}},
        {41, {{"Cobalt Hall 2 V4 Reverb", cbh2Family}}},
        {40, {{"Marlin 2 V4 Delay", marlin2}}},
        {43, {{"Marlin 2 Mini Delay", marlin2Mini}}},
        {44, {{"Cobalt Hall 2 Mini Reverb", cbh2Family}}},
    };
}

// Adds products to the map it is given, so it runs after singlePedalMasks. Assignment through the
// index operator would replace an entry that already exists under the same id. The masks are
// written as literal digits, again with index 0 first.
void addBoardMasks(ExpectedMasks& expected) {
    const ExpectedSection modulation{"Modulation", "1111111111111100110"};
    const ExpectedSection octaver{"Octaver", "11111110110"};
    // The Router bits match router14 above, but both delay masks end in two zeros where the single
    // pedals show those parameters. The lists are therefore not interchangeable.
    const std::vector<ExpectedSection> marlin2{{"Router", "00010011000001"},
                                               {"Delay", "001111111111111111101111100"},
                                               {"Tape Delay", "01111111111111111100"},
                                               modulation,
                                               octaver};
    // Entries common to products 52, 257 and 258, in table order. Long masks are assembled from
    // runs: the compressor's 11 ones, 34 zeros and 24 ones make 69 bits, and the noise gate's 2,
    // 15, 28 and 24 make 69 as well. Names are compared with case, so limiter is lower case here.
    const std::vector<ExpectedEntry> shared{
        {"Lantern Marlin 2 Delay", marlin2},
        {"Lantern Parsec Pitch Shifter",
         {{"Router", "0000010"}, {"Pitch Shifter", "0111011111111111111111111111111111100001111111"}}},
        {"Lantern Halcyon Chorus", {{"Router", "000000101"}, modulation}},
        {"Lantern Quasar 2 Phaser", {{"Router", "0001001"}, {"Phaser", "011111111111111"}}},
        {"Lantern Copper Vibe", {{"Router", "0001001"}, {"Vibe", "0111111111111110001"}, modulation}},
        {"Lantern CBH 2 Reverb",
         {{"Router", "00010011000001"}, {"Reverb", "11011111111100111110"}, modulation, octaver}},
        {"Lantern Monolith Compressor",
         {{"Router", "0000000"},
          {"Compressor", std::string(11, '1') + std::string(34, '0') + std::string(24, '1')},
          {"limiter", "0000"}}},
        {"Lantern Trellis Tremolo", {{"Router", "0000000"}, {"Tremolo", "011111111111111111111"}}},
        {"Lantern Zenith Harmonizer", {{"Router", "0000000"}, {"Harmony", "01101111001111100111"}}},
        {"Lantern Garnet Noise Gate",
         {{"Router", "0000000"},
          {"Noise Gate", "11" + std::string(15, '0') + std::string(28, '1') + std::string(24, '0')},
          {"limiter", "0000"}}},
        {"Lantern Willow Vibrato", {{"Router", "000000101"}, {"Modulation", "1111111111111100111"}}},
        {"Lantern Kismet Octaver",
         {{"Router", "0000001"}, {"Octaver", std::string(8, '0') + std::string(56, '1')}, modulation}},
        {"Lantern Juniper Flanger", {{"Router", "000000101"}, modulation}},
    };
    const ExpectedEntry tamarind{"Lantern Tamarind Delay", marlin2};
    const ExpectedEntry sustainer{"Lantern Perennial Sustainer",
                                  {{"Router", "1111111"}, {"Perennial", "0001111111011111011"}, modulation}};
    // Order matters in both lists because the test compares entries by index. The doubler has to
    // sit between the delay and the sustainer in oneSlot, so it can't simply be appended to a copy
    // of large.
    auto large = shared;
    large.push_back(tamarind);
    large.push_back(sustainer);
    auto oneSlot = shared;
    oneSlot.push_back(tamarind);
    oneSlot.push_back({"Lantern Tandem 2 Doubler", {{"Router", "0000001"}, {"Overdub", std::string(39, '1')}}});
    oneSlot.push_back(sustainer);
    expected[52] = large;
    expected[257] = large;
    expected[258] = oneSlot;

    const ExpectedSection perennial{"Perennial", "0001111111011111011"};
    // Shows parameter 15, which the modulation constant above hides, so the two must stay
    // separate.
    const ExpectedSection sustainerModulation{"Modulation", "1111111111111101110"};
    const ExpectedSection sustainerReverb{"Reverb", "11011111111101111110"};
    expected[62] = {{"Perennial Sample Sustainer",
                     {{"Router", "00000001111111111"}, perennial, sustainerModulation, sustainerReverb}}};
    // Differs from product 62 only in the Router bits.
    expected[63] = {{"Perennial Sample Sustainer",
                     {{"Router", "00000000111111011"}, perennial, sustainerModulation, sustainerReverb}}};
    expected[54] = {{"5517 Delay", {{"Delay 1", "01111111011111111111111111111101111111111111"}}}};
}

TEST(SectionMasks, EveryProductShowsExactlyItsParameters) {
    auto expected = singlePedalMasks();
    addBoardMasks(expected);

    const auto& table = productModelTable();
    // The loop below starts from the table and so can't notice an expected product that the table
    // lacks; the count comparison covers that direction. A new product needs an expectation even
    // if it has no masks.
    EXPECT_EQ(table.size(), expected.size());
    for (const auto& row : table) {
        // Adds the product id to each failure inside this iteration, since the assertions
        // themselves don't name it.
        SCOPED_TRACE("product " + std::to_string(row.productId));
        const auto found = expected.find(row.productId);
        // A fatal check, because the iterator is dereferenced next. It ends the whole test, so
        // later rows go unchecked until the expectation exists.
        ASSERT_NE(found, expected.end());
        const auto& entries = found->second;
        // The sizes must agree before the loop indexes both lists with the same counter. The
        // section count below is fatal for the same reason.
        ASSERT_EQ(row.effectTypeSections.size(), entries.size());
        for (size_t e = 0; e < entries.size(); ++e) {
            const auto& actual = row.effectTypeSections[e];
            EXPECT_EQ(actual.effectTypeName, entries[e].effectType);
            ASSERT_EQ(actual.sections.size(), entries[e].sections.size()) << entries[e].effectType;
            for (size_t s = 0; s < actual.sections.size(); ++s) {
                // Names and bits use non-fatal checks, so one run reports each differing section
                // of a product whose counts agree.
                EXPECT_EQ(actual.sections[s].sectionName, entries[e].sections[s].name) << entries[e].effectType;
                EXPECT_EQ(maskBits(actual.sections[s].parameterMask), entries[e].sections[s].bits)
                    << entries[e].effectType << " / " << entries[e].sections[s].name;
            }
        }
    }
}

}  // namespace
