/*
 * Holds a second, hand-readable copy of the effect-type table and compares the real one with it,
 * then checks the lookups by effect name and section name. The copy spells a row's sections as one
 * line of text, and a helper writes the real sections in the same form so that the two can be
 * compared as strings. Rows are numbered from one here, while the table is indexed from zero, so
 * the tests convert between the two. A change to the table's rows, their order or their effect ids
 * has to be made in the expected data as well.
 */
#include "catalogue/effects/EffectTypeTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {
using namespace catalogue::effects;

// One row as it should be. The fields are filled by position in the list below, so their order
// here must match the order of the values there.
struct ExpectedRow {
    // Counts from one: row 1 is table index 0. The list runs from 1 to 53 without gaps, and the
    // comparison picks the table entry by this number, not by the place in the list.
    int row;
    const char* fullName;
    const char* shortName;
    const char* typeName;
    int32_t effectTypeId;
    const char* sections;  // "name preset+status, ..." in section order
    // All 32 bits are compared, the top byte included, so 0xFF0000CC of row 1 and 0x000000CC of
    // row 20 are different colours here.
    uint32_t colour;
    // Equal to the first colour except in rows 13, 38 and 40, the octavers.
    uint32_t secondColour;
};

// The effect-type table as published: one line per row, in table order.
const ExpectedRow kExpectedRows[] = {
    {1, "Lantern Marlin 2 Delay", "Marlin 2", "Delay", 41402,
     "Router 14+11, Delay 27+3, Tape Delay 20+3, Modulation 19+5, Octaver 11+1", 0xFF0000CC, 0xFF0000CC},
    {2, "Lantern Tamarind Delay", "Tamarind", "Vintage Echo", 48099,
     "Router 14+11, Delay 27+3, Tape Delay 20+3, Modulation 19+5, Octaver 11+1", 0xFFADEBF7, 0xFFADEBF7},
    {3, "Lantern Parsec Pitch Shifter", "Parsec", "Pitch Shifter", 44428, "Router 7+10, Pitch Shifter 46+10",
     0xFFFF99CC, 0xFFFF99CC},
    {4, "Lantern Halcyon Chorus", "Halcyon", "Chorus", 2448, "Router 9+6, Modulation 19+5", 0xFF009900, 0xFF009900},
    {5, "Lantern Quasar 2 Phaser", "Quasar", "Phaser", 32998, "Router 7+10, Phaser 15+2", 0xFFFFFF33, 0xFFFFFF33},
    {6, "Lantern Copper Vibe", "Copper", "Vibe", 33003, "Router 7+10, Vibe 19+2, Modulation 19+5", 0xFF336666,
     0xFF336666},
    {7, "Lantern CBH 2 Reverb", "Cobalt Hall 2", "Reverb", 41241,
     "Router 14+11, Reverb 20+2, Modulation 19+5, Octaver 11+1", 0xFFCC0000, 0xFFCC0000},
    {8, "Lantern Monolith Compressor", "Monolith", "Compressor", 35726, "Router 7+10, Compressor 69+3, limiter 4+2",
     0xFF339966, 0xFF339966},
    {9, "Lantern Trellis Tremolo", "Trellis", "Tap Tremolo", 39894, "Router 7+10, Tremolo 21+5", 0xFF99CC99,
     0xFF99CC99},
    {10, "Lantern Zenith Harmonizer", "Zenith", "Harmony", 41348, "Router 7+10, Harmony 20+11", 0xFF99CCCC, 0xFF99CCCC},
    {11, "Lantern Garnet Noise Gate", "Garnet", "Noise Gate", 35696, "Router 7+10, Noise Gate 69+3, limiter 4+2",
     0xFF666666, 0xFF666666},
    {12, "Lantern Willow Vibrato", "Willow", "Vibrato", 2450, "Router 9+6, Modulation 19+5", 0xFFFF9933, 0xFFFF9933},
    {13, "Lantern Kismet Octaver", "Kismet", "Octaver", 37433, "Router 7+10, Octaver 64+1, Modulation 19+5", 0xFF333366,
     0xFF990000},
    {14, "Lantern Juniper Flanger", "Juniper", "Flanger", 2449, "Router 9+6, Modulation 19+5", 0xFF660099, 0xFF660099},
    {15, "Lantern Tandem Doubler", "Tandem", "Doubler", 100, "", 0xFFCCCC99, 0xFFCCCC99},
    {16, "Lantern Insert FX Loop", "Insert", "FX Loop", 3, "", 0xFF000000, 0xFF000000},
    {17, "Lantern Marlin 2 Looper", "Tape Deck", "Looper", 7, "", 0xFF000000, 0xFF000000},
    {18, "Lantern Perennial Sustainer", "Perennial", "SustainerReverb", 48000,
     "Router 7+10, Perennial 19+4, Modulation 19+5", 0xFF0000CC, 0xFF0000CC},
    {19, "Lantern Perennial Sustainer Reverb", "Perennial", "Sustainer", 48000,
     "Router 7+10, Perennial 19+4, Modulation 19+5, Reverb 20+2", 0xFF0000CC, 0xFF0000CC},
    {20, "Marlin Delay", "", "", 2447, "Router 9+0, Delay 20+0, Modulation 19+0, Looper 1+0, Audio tapping 1+0",
     0x000000CC, 0x000000CC},
    {21, "Marlin V4 Delay", "", "", 2447, "Router 9+0, Delay 20+0, Modulation 19+0, Looper 1+0, Audio tapping 1+0",
     0x000000CC, 0x000000CC},
    {22, "Marlin Triple Delay", "", "", 2447, "Router 1 9+0, Delay 1 20+0, Modulation 1 19+0", 0x000000CC, 0x000000CC},
    {23, "Halcyon Chorus", "", "", 2448, "Router 9+0, Chorus 19+0", 0x00009900, 0x00009900},
    {24, "Halcyon Mini Chorus", "", "", 2448, "Router 9+0, Chorus 19+0", 0x00009900, 0x00009900},
    {25, "Willow Vibrato", "", "", 2450, "Router 9+0, Modulation 19+0", 0x00FF9933, 0x00FF9933},
    {26, "Willow Mini Vibrato", "", "", 2450, "Router 9+0, Modulation 19+0", 0x00FF9933, 0x00FF9933},
    {27, "Juniper Flanger", "", "", 2449, "Router 9+0, Modulation 19+0", 0x00660099, 0x00660099},
    {28, "Juniper Mini Flanger", "", "", 2449, "Router 9+0, Modulation 19+0", 0x00660099, 0x00660099},
    {29, "The Saffron", "", "", 40259, "Router 9+0, Chorus 19+0", 0x00FFFFFF, 0x00FFFFFF},
    {30, "Cobalt Hall Reverb", "", "", 2446, "Router 9+0, Reverb 21+0, Modulation 19+0", 0x00CC0000, 0x00CC0000},
    {31, "Cobalt Hall Mini Reverb", "", "", 2446, "Router 9+0, Reverb 21+0, Modulation 19+0", 0x00CC0000, 0x00CC0000},
    {32, "Marlin Mini Delay", "", "", 2447, "Router 9+0, Delay 20+0, Modulation 19+0, Audio tapping 1+0", 0x000000CC,
     0x000000CC},
    {33, "Quasar Phaser", "", "", 32998, "Router 9+0, Phaser 14+0", 0x00FFFF33, 0x00FFFF33},
    {34, "Copper Vibe", "", "", 33003, "Router 9+0, Copper Vibe 16+0, Chorus 19+0", 0x00336666, 0x00336666},
    {35, "Monolith Compressor", "", "", 35726, "Router 7+0, Compressor 69+0, Limiter 4+0", 0x00339966, 0x00339966},
    {36, "Garnet Noise Gate", "", "", 35696, "Router 7+0, Noise Gate 69+0, Limiter 4+0", 0x00666666, 0x00666666},
    {37, "LatticeComp Bass Compressor", "", "", 35928, "Router 7+0, Compressor 69+0, Limiter 4+0", 0x00003366,
     0x00003366},
    {38, "Kismet Octaver", "", "", 37433, "Router 7+0, Octaver 64+0, Modulation 19+0", 0x00333366, 0x00990000},
    {39, "Cobalt Hall 2 Reverb", "", "", 41241, "Router 14+11, Reverb 20+2, Modulation 19+2, Octaver 10+1", 0x00CC0000,
     0x00CC0000},
    {40, "Kismet Mini Octaver", "", "", 37433, "Router 7+0, Octaver 64+0, Modulation 19+0", 0x00333366, 0x00990000},
    {41, "Monolith Mini Compressor", "", "", 35726, "Router 7+0, Compressor 69+0, Limiter 4+0", 0x00339966, 0x00339966},
    {42, "Trellis Tap Tremolo", "", "", 39894, "Router 7+0, Tremolo 21+0", 0x0099CC99, 0x0099CC99},
    {43, "Marlin 2 Delay", "", "", 41402,
     "Router 14+13, Delay 27+2, Tape Delay 20+2, Modulation 19+2, Octaver 11+1, Looper 1+4", 0x000000CC, 0x000000CC},
    {44, "Marlin 2 V4 Delay", "", "", 41402,
     "Router 14+14, Delay 27+2, Tape Delay 20+2, Modulation 19+2, Octaver 11+1, Looper 1+4", 0x000000CC, 0x000000CC},
    {45, "Zenith Harmony", "", "", 41348, "Router 7+11, Harmony 20+11", 0x0099CCCC, 0x0099CCCC},
    {46, "Parsec Pitch Shifter", "", "", 44428, "Router 7+0, Pitch Shifter 46+0", 0x00FF99CC, 0x00FF99CC},
    {47, "Cobalt Hall 2 V4 Reverb", "", "", 41241, "Router 14+12, Reverb 20+2, Modulation 19+2, Octaver 11+1",
     0x00CC0000, 0x00CC0000},
    {48, "Cobalt Hall 2 Mini Reverb", "", "", 41241, "Router 14+13, Reverb 20+2, Modulation 19+2, Octaver 11+1",
     0x00CC0000, 0x00CC0000},
    {49, "Marlin 2 Mini Delay", "", "", 41402,
     "Router 14+14, Delay 27+2, Tape Delay 20+2, Modulation 19+2, Octaver 11+1", 0xFF0000CC, 0xFF0000CC},
    {50, "Perennial Sample Sustainer", "", "", 48000, "Router 17+13, Perennial 19+4, Modulation 19+2, Reverb 20+2",
     0xFF0000CC, 0xFF0000CC},
    {51, "5517 Delay", "5517", "Delay", 48012, "Delay 1 44+4", 0xFF0000CC, 0xFF0000CC},
    {52, "Lantern Tandem 2 Doubler", "Tandem", "Doubler", 100, "Router 7+10, Overdub 39+2", 0xFFCCCC99, 0xFFCCCC99},
    {53, "Lantern Tap Tuner", "", "Tap/Tuner", 48373, "", 0xFF000000, 0xFF000000},
};

// Writes a row's sections in the form of the expected text. Row 8 gives "Router 7+10, Compressor
// 69+3, limiter 4+2": name, preset count, plus sign, status count. One string comparison thus
// covers the names, their letter case, both counts and the order. A row without sections gives an
// empty text.
std::string describeSections(const EffectTypeDefinition& row) {
    std::string text;
    for (const auto& section : row.sections) {
        // The separator goes before a section, not after it, so the text has none at either end;
        // an empty text marks the first section.
        if (!text.empty())
            text += ", ";
        text += section.name + " " + std::to_string(section.parameterCount) + "+" +
                std::to_string(section.statusParameterCount);
    }
    return text;
}

TEST(EffectTypeTable, EveryRowMatchesThePublishedTable) {
    const auto& table = effectTypeTable();
    // Must stop the test on a mismatch, since the loop indexes the table by expected row number.
    // Equal sizes, with expected rows numbered 1 to 53, also mean that no table row goes
    // unvisited.
    ASSERT_EQ(table.size(), std::size(kExpectedRows));

    for (const auto& expected : kExpectedRows) {
        // Names the row in each failure below; without it a wrong colour or id would not tell
        // which of the 53 rows it belongs to.
        SCOPED_TRACE("row " + std::to_string(expected.row));
        const auto& row = table[static_cast<size_t>(expected.row - 1)];
        EXPECT_EQ(row.fullName, expected.fullName);
        EXPECT_EQ(row.shortName, expected.shortName);
        EXPECT_EQ(row.typeName, expected.typeName);
        EXPECT_EQ(row.effectTypeId, expected.effectTypeId);
        EXPECT_EQ(describeSections(row), expected.sections);
        EXPECT_EQ(row.colour, expected.colour);
        EXPECT_EQ(row.secondColour, expected.secondColour);
        // A section stores its own position, and this keeps the stored number equal to the real
        // one. Inserting a section in the middle of a row means renumbering those after it.
        for (size_t i = 0; i < row.sections.size(); ++i)
            EXPECT_EQ(row.sections[i].index, static_cast<int32_t>(i));
    }
}

// An effect id does not identify a row: 53 rows share 24 ids, and 41402 alone stands for rows 1,
// 43, 44 and 49. Code that needs one particular row has to go by full name. Here the rows are
// grouped by id and the whole grouping is compared, so a new row fails until it is entered under
// its id.
TEST(EffectTypeTable, RowsThatShareAnEffectId) {
    const std::map<int32_t, std::set<int>> expected{
        {41402, {1, 43, 44, 49}},
        {48099, {2}},
        {44428, {3, 46}},
        {2448, {4, 23, 24}},
        {32998, {5, 33}},
        {33003, {6, 34}},
        {41241, {7, 39, 47, 48}},
        {35726, {8, 35, 41}},
        {39894, {9, 42}},
        {41348, {10, 45}},
        {35696, {11, 36}},
        {2450, {12, 25, 26}},
        {37433, {13, 38, 40}},
        {2449, {14, 27, 28}},
        {100, {15, 52}},
        {3, {16}},
        {7, {17}},
        {48000, {18, 19, 50}},
        {2447, {20, 21, 22, 32}},
        {40259, {29}},
        {2446, {30, 31}},
        {35928, {37}},
        {48012, {51}},
        {48373, {53}},
    };
    std::map<int32_t, std::set<int>> actual;
    const auto& table = effectTypeTable();
    // Adds one to the index so that the sets hold the same row numbers as the expected list above.
    // Maps and sets are ordered by key, so the order of filling does not matter to the comparison.
    for (size_t i = 0; i < table.size(); ++i)
        actual[table[i].effectTypeId].insert(static_cast<int>(i + 1));
    EXPECT_EQ(actual, expected);
}

// These four are rows 15, 16, 17 and 53, the ones whose expected sections are empty. They must
// still be found by name: having no sections is not the same as being unknown.
TEST(EffectTypeTable, RowsWithoutSectionsCountNothing) {
    for (const char* name :
         {"Lantern Tandem Doubler", "Lantern Insert FX Loop", "Lantern Marlin 2 Looper", "Lantern Tap Tuner"}) {
        SCOPED_TRACE(name);
        const auto* row = findEffectType(name);
        // Leaves the test before the pointer is used if the name is not in the table.
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->sections.empty());
        // The count is 0 for an unknown name as well, as the ParameterCounts test shows, so this
        // function alone cannot tell the two cases apart; findEffectType can.
        EXPECT_EQ(getEffectTypeParameterCount(name), 0);
        // A section that is not there gives -1, which keeps it distinct from a count of 0.
        EXPECT_EQ(getSectionParameterCount(name, "Router"), -1);
    }
}

TEST(EffectTypeTable, FindsEveryFullNameAndNothingElse) {
    // Compares addresses, so the lookup must return the table's own entry and not a copy. It also
    // requires unique full names: if two rows had the same one, a single lookup could not return
    // both addresses, and one of the two checks would fail.
    for (const auto& row : effectTypeTable())
        EXPECT_EQ(findEffectType(row.fullName), &row) << row.fullName;

    // The first name is the beginning of the second, so a lookup that matched by prefix could give
    // one row for both.
    EXPECT_NE(findEffectType("Lantern Perennial Sustainer"), findEffectType("Lantern Perennial Sustainer Reverb"));
    // Near misses of real names: other letter case, a trailing space, a name cut short and a
    // single word of one. None may match, so callers have to pass the full name exactly as the
    // table spells it.
    for (const char* name : {"", "lantern marlin 2 delay", "Lantern Marlin 2 Delay ", "Lantern Marlin 2", "Marlin"})
        EXPECT_EQ(findEffectType(name), nullptr) << name;
}

TEST(EffectTypeTable, SectionNamesCompareExactly) {
    // The same kind of section is spelt "limiter" in rows 8 and 11 but "Limiter" in row 35. Both
    // spellings are tried on rows 8 and 35, and the one the row does not use gives -1. Correcting
    // the letter case in the table would therefore break callers that ask by name.
    EXPECT_EQ(getSectionParameterCount("Lantern Monolith Compressor", "limiter"), 4);
    EXPECT_EQ(getSectionParameterCount("Lantern Monolith Compressor", "Limiter"), -1);
    EXPECT_EQ(getSectionParameterCount("Monolith Compressor", "Limiter"), 4);
    EXPECT_EQ(getSectionParameterCount("Monolith Compressor", "limiter"), -1);
    EXPECT_EQ(getSectionParameterCount("Lantern Garnet Noise Gate", "limiter"), 4);

    // This row's section names carry a number, "Router 1", "Delay 1" and "Modulation 1", and the
    // number is part of the name to ask for. There is no second set, so "Delay 2" finds nothing.
    // findSection reports a miss with a null pointer, where getSectionParameterCount gives -1.
    const auto* triple = findEffectType("Marlin Triple Delay");
    ASSERT_NE(triple, nullptr);
    EXPECT_NE(triple->findSection("Router 1"), nullptr);
    EXPECT_NE(triple->findSection("Modulation 1"), nullptr);
    EXPECT_EQ(triple->findSection("Delay 2"), nullptr);
}

TEST(EffectTypeTable, ParameterCounts) {
    // The sum over the five sections in order, 91. Status parameters are left out: the same
    // sections have 11 + 3 + 3 + 5 + 1 = 23 of them, which would make 114.
    EXPECT_EQ(getEffectTypeParameterCount("Lantern Marlin 2 Delay"), 14 + 27 + 20 + 19 + 11);
    EXPECT_EQ(getEffectTypeParameterCount("5517 Delay"), 44);
    // An unknown effect counts 0 parameters here but gives -1 when a section is asked for, two
    // lines down. A caller checking for failure has to test for a different value with each
    // function.
    EXPECT_EQ(getEffectTypeParameterCount("Unknown"), 0);
    EXPECT_EQ(getSectionParameterCount("Lantern Kismet Octaver", "Octaver"), 64);
    EXPECT_EQ(getSectionParameterCount("Unknown", "Router"), -1);
}

// Rows 43 and 44 are the ones whose Looper has status parameters. It has a single preset
// parameter, so ids 1 to 4 also carry on directly after index 0, as the status ids checked in
// EffectTypeRowsTest.cpp do after 14 and 44 preset parameters.
TEST(EffectTypeTable, LooperStatusParametersNumberFromOne) {
    for (const char* name : {"Marlin 2 Delay", "Marlin 2 V4 Delay"}) {
        // The effect lookup is used without a check, so both names in the loop must be in the
        // table; only the section lookup is tested for null.
        const auto* looper = findEffectType(name)->findSection("Looper");
        ASSERT_NE(looper, nullptr);
        // Guards the four reads below, which index the status parameters without a bounds check of
        // their own.
        ASSERT_EQ(looper->statusParameterCount, 4);
        for (int32_t j = 0; j < 4; ++j)
            EXPECT_EQ(looper->statusParameters[j].id, j + 1);
    }
}

}  // namespace
