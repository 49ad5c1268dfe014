/*
 * Checks how a semicolon-separated prefix text becomes a table and how a decimal exponent is
 * turned into a prefix through it. The shared table is filled by initEngineeringPrefixTable and
 * then read through engineeringPrefixTable, while the parser tests fill local tables and look at
 * the status. An exponent that finds no entry falls back to a form such as E+15.
 */
#include "framework/values/EngineeringPrefixTable.h"

#include <gtest/gtest.h>

#include <string>

namespace framework::values {
namespace {

TEST(EngineeringPrefixTableTest, BuiltInTextGivesElevenEntriesAndUnitIndexSix) {
    initEngineeringPrefixTable();
    const EngineeringPrefixTable& table = engineeringPrefixTable();
    // The count is the number of separators consumed, so twelve entries give 11, and the last one,
    // at index 11, can be read but is not counted.
    EXPECT_EQ(table.count, 11);
    EXPECT_EQ(table.unitIndex, 6);
    const char* expected[] = {"a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", ">"};
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_STREQ(table.entry(i), expected[i]) << i;
}

TEST(EngineeringPrefixTableTest, InitialisingAgainRebuildsTheSameTable) {
    initEngineeringPrefixTable();
    // Copied by value, since a reference would see the second initialisation and compare the table
    // with itself.
    const EngineeringPrefixTable first = engineeringPrefixTable();
    initEngineeringPrefixTable();
    const EngineeringPrefixTable& second = engineeringPrefixTable();
    EXPECT_EQ(second.count, first.count);
    EXPECT_EQ(second.unitIndex, first.unitIndex);
    for (int32_t i = 0; i < EngineeringPrefixTable::kMaxEntries; ++i)
        EXPECT_STREQ(second.entry(i), first.entry(i));
}

TEST(EngineeringPrefixTableTest, PrefixForExponentUsesTheTableOrTheExponentForm) {
    initEngineeringPrefixTable();
    const EngineeringPrefixTable& table = engineeringPrefixTable();
    struct Case {
        int32_t exponent;
        const char* prefix;
    };
    // The index is exponent / 3 + unitIndex: -18 gives 0 and 12 gives 10, while -21 gives -1 and
    // 15 gives 11, both outside 0 to count - 1.
    const Case cases[] = {
        {-21, "E-21"},
        {-18, "a"},
        {-15, "f"},
        {-12, "p"},
        {-9, "n"},
        {-6, "u"},
        {-3, "m"},
        {0, ""},
        {3, "k"},
        {6, "M"},
        {9, "G"},
        {12, "T"},
        {15, "E+15"},  // entry 11 (">") lies beyond the
                       // count and is never returned
        {300, "E+300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prefixForExponent(c.exponent, table), c.prefix) << c.exponent;
}

TEST(EngineeringPrefixTableTest, ParseReportsTextsItCannotConsume) {
    struct Case {
        const char* text;
        int32_t status;
        int32_t count;
        int32_t unitIndex;
    };
    const Case cases[] = {
        {"a;f;p;n;u;m;@;k;M;G;T;>", 0, 11, 6},
        {"m;@;k", 0, 2, 1},
        {"", 0, 0, 0},
        {"1;2;3;4;5;6;7;8;9;10;11;12;", 0, 12, 0},    // ends exactly at the twelfth separator
        {"1;2;3;4;5;6;7;8;9;10;11;12;13", -1, 0, 0},  // stops at the twelfth separator
        {nullptr, -1, 0, 0},
    };
    for (const auto& c : cases) {
        EngineeringPrefixTable table;
        EXPECT_EQ(parseEngineeringPrefixTable(table, c.text), c.status) << (c.text ? c.text : "null");
        EXPECT_EQ(table.count, c.count) << (c.text ? c.text : "null");
        EXPECT_EQ(table.unitIndex, c.unitIndex) << (c.text ? c.text : "null");
    }
}

TEST(EngineeringPrefixTableTest, ParseStopsWhenTheBufferIsFull) {
    // The 81 characters do not fit, and the failed parse leaves a count of 0, so even exponent 3
    // gets the exponent form.
    const std::string longText = std::string(40, 'x') + ";" + std::string(40, 'y');
    EngineeringPrefixTable table;
    EXPECT_EQ(parseEngineeringPrefixTable(table, longText.c_str()), -1);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(prefixForExponent(3, table), "E+3");

    // 63 characters including separators still fit.
    const std::string fitting = std::string(31, 'x') + ";" + std::string(31, 'y');
    EXPECT_EQ(parseEngineeringPrefixTable(table, fitting.c_str()), 0);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(std::string(table.entry(1)), std::string(31, 'y'));
}

TEST(EngineeringPrefixTableTest, ACopiedTableStaysValid) {
    EngineeringPrefixTable copy;
    {
        EngineeringPrefixTable original;
        parseEngineeringPrefixTable(original, kEngineeringPrefixText);
        // The copy outlives the original, so its entries must resolve in its own storage and not
        // point into the original's buffer.
        copy = original;
    }
    EXPECT_STREQ(copy.entry(7), "k");
}

}  // namespace
}  // namespace framework::values
