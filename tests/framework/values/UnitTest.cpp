/*
 * Pins down the unit and dimension constants and checks convertUnitValue, which scales a value
 * between a unit and the base unit of its dimension. Units point to their dimension and to a
 * reciprocal unit, dimensions point back to a base unit and to their inverse, and the tables
 * compare these links by address. Labels are read through the label list functions, so the tests
 * also fix the line and group layout of the label texts.
 */
#include "framework/values/Unit.h"

#include "framework/values/Dimension.h"
#include "framework/values/LabelList.h"
#include "framework/values/ValueStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework::values {
namespace {

std::vector<std::string> labelLines(const Unit& unit) {
    std::vector<std::string> lines;
    // The loop ends on null, not on an empty line, so kUnitGain yields two empty labels before
    // Gain.
    for (int32_t i = 0; const char* line = findLabelLine(unit.labels, i); ++i)
        lines.emplace_back(line, labelLineLength(line));
    return lines;
}

std::string identifier(const Unit& unit) {
    // The identifier is the first line after the form feed; its length is measured up to the end
    // of that line.
    const char* group = skipLabelGroups(unit.labels, 1);
    return std::string(group, labelLineLength(group));
}

struct UnitRow {
    const Unit* unit;
    const char* identifier;
    std::vector<std::string> lines;
    const Dimension* dimension;
    int32_t isLog;
    double scale;
    int32_t flags;
    const Unit* reciprocal;
};

// Reciprocal links run both ways where present: bpm points to ms and ms to bpm. Percent and the
// enumeration unit have none. The scale counts units per base unit, 60 bpm or 1000 ms, and for
// logarithmic units it is the factor on the base-10 logarithm.
TEST(UnitTest, UnitsCarryTheirLabelsDimensionsScalesAndFlags) {
    // clang-format off
    const UnitRow rows[] = {
        {&kUnitHz,       "[Hz]",      {"Hz", "Hz", "Hertz"},                  &kDimensionFrequency,   0, 1,    0x913, &kUnitSec},
        {&kUnitBpm,      "[Bpm]",     {"bpm", "Bpm", "Beats pr minute"},      &kDimensionFrequency,   0, 60,   0x113, &kUnitMSec},
        {&kUnitDbPerSec, "[dBpS]",    {"dB/s", "dB/Sec", "dB per Sec"},       &kDimensionFrequency,   1, 20,   0x10,  &kUnitSecPerDb},
        {&kUnitSec,      "[Sec]",     {"s", "s", "Sec", "Seconds"},           &kDimensionTime,        0, 1,    0x913, &kUnitHz},
        {&kUnitMSec,     "[mSec]",    {"ms", "ms", "mSec", "miliSeconds"},    &kDimensionTime,        0, 1000, 0x10,  &kUnitBpm},
        {&kUnitSecPerDb, "[SpdB]",    {"s/dB", "Sec/dB", "Sec per dB"},       &kDimensionTime,        1, 20,   0x10,  &kUnitDbPerSec},
        {&kUnitNull,     "[Null]",    {},                                     &kDimensionNull,        0, 1,    0x913, &kUnitNullInv},
        {&kUnitGain,     "[Gain]",    {"", "", "Gain"},                       &kDimensionNull,        0, 1,    0x913, &kUnitAttn},
        {&kUnitDbGain,   "[dBGain]",  {"dB", "dB", "dB Gain"},                &kDimensionNull,        1, 20,   0x10,  &kUnitDbAttn},
        {&kUnitPct,      "[Pct]",     {"%", "%", "percent"},                  &kDimensionNull,        0, 100,  0x10,  nullptr},
        {&kUnitNullInv,  "[NullInv]", {},                                     &kDimensionNullInverse, 0, 1,    0x913, &kUnitNull},
        {&kUnitAttn,     "[Attn]",    {"", "", "Attenuation"},                &kDimensionNullInverse, 0, 1,    0x913, &kUnitGain},
        {&kUnitDbAttn,   "[dBAttn]",  {"dB", "dB", "dB Attenuation"},         &kDimensionNullInverse, 1, 20,   0x10,  &kUnitDbGain},
        {&kUnitEnum,     "[Enum]",    {},                                     nullptr,                0, 1,    0x913, nullptr},
    };
    // clang-format on
    for (const auto& row : rows) {
        const Unit& unit = *row.unit;
        EXPECT_EQ(identifier(unit), row.identifier);
        EXPECT_EQ(labelLines(unit), row.lines) << row.identifier;
        EXPECT_EQ(unit.dimension, row.dimension) << row.identifier;
        EXPECT_EQ(unit.isLog, row.isLog) << row.identifier;
        EXPECT_EQ(unit.scale, row.scale) << row.identifier;
        EXPECT_EQ(unit.offset, 0.0) << row.identifier;
        EXPECT_EQ(unit.flags, row.flags) << row.identifier;
        EXPECT_EQ(unit.reciprocal, row.reciprocal) << row.identifier;
        EXPECT_EQ(unit.marker, -1) << row.identifier;
        EXPECT_EQ(unit.convert, &convertUnitValue) << row.identifier;
    }
}

// Inverses are mutual: frequency leads to time and time back to frequency. The base units have
// scale 1 and no logarithm in the unit table, so a number in one of them is already a base value.
TEST(UnitTest, DimensionsPairWithTheirInverses) {
    struct Row {
        const Dimension* dimension;
        const char* name;
        const char* symbol;
        const Unit* base;
        const Dimension* inverse;
    };
    // clang-format off
    const Row rows[] = {
        {&kDimensionFrequency,   "Frequency",   "T-1", &kUnitHz,      &kDimensionTime},
        {&kDimensionTime,        "Time",        "T1",  &kUnitSec,     &kDimensionFrequency},
        {&kDimensionNull,        "Null",        "1",   &kUnitNull,    &kDimensionNullInverse},
        {&kDimensionNullInverse, "NullInverse", "-1",  &kUnitNullInv, &kDimensionNull},
    };
    // clang-format on
    for (const auto& row : rows) {
        EXPECT_STREQ(row.dimension->name, row.name);
        EXPECT_STREQ(row.dimension->symbol, row.symbol);
        EXPECT_EQ(row.dimension->baseUnit, row.base) << row.name;
        EXPECT_EQ(row.dimension->inverse, row.inverse) << row.name;
        EXPECT_EQ(row.dimension->marker, -1);
    }
}

// Linear units divide by the scale towards the base and multiply away from it: 250 / 1000 = 0.25.
// Logarithmic units raise 10 to value / scale, so 20 dB gives 10, and take scale * log10 the other
// way, so 0.1 gives -20.
TEST(UnitTest, ConvertsToAndFromTheBaseUnit) {
    struct Case {
        const Unit* unit;
        double value;
        int32_t direction;
        double expected;
        int32_t status;
    };
    // clang-format off
    const Case cases[] = {
        {&kUnitMSec,   250.0, kToBaseUnit,   0.25,   kStatusOk},
        {&kUnitMSec,   0.25,  kFromBaseUnit, 250.0,  kStatusOk},
        {&kUnitBpm,    2.0,   kFromBaseUnit, 120.0,  kStatusOk},
        {&kUnitDbGain, 20.0,  kToBaseUnit,   10.0,   kStatusOk},
        {&kUnitDbGain, 0.1,   kFromBaseUnit, -20.0,  kStatusOk},
        {&kUnitDbGain, 0.0,   kFromBaseUnit, -400.0, kStatusLogBelowMinimum},
        {&kUnitDbGain, -10.0, kFromBaseUnit, 20.0,   kStatusLogOfNegative},
        {&kUnitPct,    0.5,   kFromBaseUnit, 50.0,   kStatusOk},
        {&kUnitHz,     1.0,   2,             1.0,    kStatusUnknownDirection},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The value is converted in place, so a copy keeps the table entry intact. For 0 the
        // logarithm stops at -20, giving -400; for -10 the sign is dropped, giving 20; an unknown
        // direction leaves the value alone.
        double value = c.value;
        EXPECT_EQ(convertUnitValue(*c.unit, value, c.direction), c.status) << identifier(*c.unit) << " " << c.value;
        EXPECT_NEAR(value, c.expected, 1e-9) << identifier(*c.unit) << " " << c.value;
    }
}

}  // namespace
}  // namespace framework::values
