#include "framework/values/EngineeringFormatter.h"

#include "framework/values/EngineeringPrefixTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace framework::values {
namespace {

std::string format(double value, int32_t flags) {
    char out[512];
    const std::size_t length = formatEngineering(out, sizeof out, value, flags);
    EXPECT_EQ(length, std::string(out).size());
    return out;
}

struct FormatCase {
    double value;
    int32_t flags;
    const char* expected;
};

class EngineeringFormatterTest : public ::testing::Test {
protected:
    void SetUp() override { initEngineeringPrefixTable(); }
};

// The number part, one blank, then the prefix part when there is one.
TEST_F(EngineeringFormatterTest, FormatsNumberAndPrefixForEachMagnitude) {
    // clang-format off
    const FormatCase cases[] = {
        {1234.5,     0x903, "1.23 k"},
        {0.5,        0x903, "500 m"},
        {47000,      0x903, "47.0 k"},
        {0,          0x903, "0.00 "},
        {-0.00012,   0x903, "-120 u"},
        {999.9996,   0x903, "1.00 k"},
        {1.5e15,     0x903, "1.50 E+15"},
        {20,         0x913, "20.0 "},
        {3.3,        0x10,  "3 "},
        {12.5,       0x12,  "12.50 "},
        {42,         0x400, "42.0 "},
        {4700,       0xF03, "4k7 "},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.flags), c.expected) << c.value << " flags " << std::hex << c.flags;
}

TEST_F(EngineeringFormatterTest, CoversThePrefixRangeAndTheExponentFormBeyondIt) {
    // clang-format off
    const FormatCase cases[] = {
        {1.5e-18, 0x903, "1.50 a"},
        {2.5e-15, 0x903, "2.50 f"},
        {3e-12,   0x903, "3.00 p"},
        {4.7e-9,  0x903, "4.70 n"},
        {1e-6,    0x903, "1.00 u"},
        {2e6,     0x903, "2.00 M"},
        {3.3e9,   0x903, "3.30 G"},
        {9.99e12, 0x903, "9.99 T"},
        {1.5e-21, 0x903, "1.50 E-21"},
        {-2e18,   0x903, "-2.00 E+18"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.flags), c.expected) << c.value;
}

TEST_F(EngineeringFormatterTest, DefaultMarkerAndDefaultFieldsBehaveAsTheDefaultFlags) {
    for (double value : {0.0, 1.0, -3.75, 1234.5, 0.000456, 999.9996, 1.5e15, 7e-30}) {
        EXPECT_EQ(format(value, 0x400), format(value, 0x903)) << value;
        EXPECT_EQ(format(value, 0x90F), format(value, 0x903)) << value;
        EXPECT_EQ(format(value, 0x9F3), format(value, 0x903)) << value;
    }
}

TEST_F(EngineeringFormatterTest, StripsTrailingZerosAndKeepsTheLengthWithAWidth) {
    // clang-format off
    const FormatCase cases[] = {
        {100.0,   0x201,  "100 "},     // one decimal, no width: the point goes too
        {100.0,   0x261,  "  100 "},   // width 6: blanks fill in at the start
        {2.5,     0x203,  "2.5 "},
        {4000,    0xF03,  "4k "},      // 4k00: the prefix stays in place of the point
        {1.5e15,  0xF03,  "1.5 E+15"}, // a four-character prefix is appended as usual
        {0.047,   0xB03,  "47 m"},     // a whole number loses its point
        {0.047,   0x903,  "47.0 m"},   // without stripZeros nothing is dropped
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.flags), c.expected) << c.value << " flags " << std::hex << c.flags;
}

TEST_F(EngineeringFormatterTest, PrefixAsPointWithoutDecimalsAppendsThePrefix) {
    // Two significant digits of 47000: "47" has no point to replace.
    EXPECT_EQ(format(47000, 0xD02), "47 k");
}

TEST_F(EngineeringFormatterTest, FieldWidthsPadAndLeftAlign) {
    // Leading blanks go until the text, trailing blank included, is as long as the width.
    EXPECT_EQ(format(3.0, 0x50), "   3 ");    // width 5, no decimals
    EXPECT_EQ(format(3.0, 0xB0), "3     ");   // width -5: left-aligned
    EXPECT_EQ(format(12.5, 0x12), "12.50 ");  // width 1 is shorter than the number
}

TEST_F(EngineeringFormatterTest, NonFiniteValuesPrintAsText) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int32_t flags : {0x903, 0x913, 0x10, 0xF03, 0x12}) {
        EXPECT_EQ(format(inf, flags), "inf ") << std::hex << flags;
        EXPECT_EQ(format(-inf, flags), "-inf ") << std::hex << flags;
        EXPECT_EQ(format(nan, flags), "nan ") << std::hex << flags;
    }
}

TEST_F(EngineeringFormatterTest, ExtremeFiniteValuesStayFinite) {
    EXPECT_EQ(format(4.9e-324, 0x903), "4.94 E-324");
    EXPECT_EQ(format(1e308, 0x903), "100 E+306");
    EXPECT_EQ(format(-1.5e300, 0x903), "-1.50 E+300");
    // Fixed notation of the largest double: all its digits, no overflow.
    EXPECT_EQ(format(std::numeric_limits<double>::max(), 0x10).size(), 310u);
}

TEST_F(EngineeringFormatterTest, WritesNoMoreThanTheBufferHolds) {
    char out[8];
    std::memset(out, 'x', sizeof out);
    const std::size_t length = formatEngineering(out, 5, 1234.5, 0x903);
    EXPECT_EQ(length, 4u);
    EXPECT_STREQ(out, "1.23");
    EXPECT_EQ(out[5], 'x');

    EXPECT_EQ(formatEngineering(out, 0, 1.0, 0x903), 0u);
    EXPECT_EQ(out[0], '1');
    EXPECT_EQ(formatEngineering(nullptr, 10, 1.0, 0x903), 0u);
}

TEST_F(EngineeringFormatterTest, FormatPrefixIsRebuiltOnlyForNewFlags) {
    EngineeringFormatter formatter;
    const std::string& first = formatter.buildFormatPrefix(0x903);
    EXPECT_EQ(first, "%");
    EXPECT_EQ(&formatter.buildFormatPrefix(0x903), &first);
    EXPECT_EQ(formatter.buildFormatPrefix(0x913), "%1");
    EXPECT_EQ(formatter.buildFormatPrefix(0x983), "%-8");
    EXPECT_EQ(formatter.buildFormatPrefix(0x400), "%");  // the default flags have no width
    EXPECT_EQ(formatter.buildFormatPrefix(0x9F3), "%");
}

TEST_F(EngineeringFormatterTest, AnUnparsedPrefixTableGivesTheExponentFormEverywhere) {
    EngineeringPrefixTable empty;
    EngineeringFormatter formatter;
    char out[64];
    formatter.format(out, sizeof out, 1234.5, 0x903, empty);
    EXPECT_STREQ(out, "1.23 E+3");
    formatter.format(out, sizeof out, 20.0, 0x903, empty);
    EXPECT_STREQ(out, "20.0 E+0");
}

}  // namespace
}  // namespace framework::values
