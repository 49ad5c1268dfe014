/*
 * Checks the path from a raw parameter value to its display text and back. A descriptor gives the
 * step and index offset that turn a raw value into an index, the kind that maps the index to a
 * physical value or a label, and the unit, scale and flags that shape the text. The tests enter
 * through formatParameterValueText, through the kind's convert function with a hand-built output
 * cell, or through convertPhysicalValue for the reverse direction. Number texts with prefixes rely
 * on the shared prefix table, which the fixture fills before each test.
 */
#include "framework/values/ParameterValueText.h"

#include "framework/values/EngineeringPrefixTable.h"
#include "framework/values/NumberWithUnit.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueCell.h"
#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueKind.h"
#include "framework/values/ValueMapping.h"
#include "framework/values/ValueStatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace framework::values {
namespace {

// Parameters shaped like the effect catalogue's.
//                                     name              id  min   max  step offset kind               unit altUnit
//                                     labels          scale  offset knee  factor flags
const ValueDescriptor kFeedbackHiCut{"Feedback HiCut", 7,   0,   60,  4,   104, &kKindLog80, &kUnitHz, &kUnitHz,
                                     nullptr,          1.0, 0.0, 0.0, 0.0, 0};
// The index is raw * step + indexOffset and the value 10^(index / 80): raw 104 gives index 0 and 1
// Hz, raw 184 gives index 80 and 10 Hz.
const ValueDescriptor kSpeed{"Speed", 4,   7,   208, 1,   -104, &kKindLog80, &kUnitHz, &kUnitBpm,
                             nullptr, 1.0, 0.0, 0.0, 0.0, 0};
const ValueDescriptor kOutputLevel{"Output Level", 17,      -100, 0,   1,   0,   &kKindLinear, &kUnitDbGain,
                                   &kUnitGain,     nullptr, 1.0,  0.0, 0.0, 0.0, 0x8010};
const ValueDescriptor kInputTrim{"Input Trim", 20,      -240, 240, 1,   0,   &kKindLinear, &kUnitDbGain,
                                 &kUnitDbGain, nullptr, 0.1,  0.0, 0.0, 0.0, 0x8011};
// A linear kind multiplies the index by the scale and adds the offset: raw 20 becomes 20 * 0.5 -
// 50 = -40 dB.
const ValueDescriptor kRefLevel{"Ref Level",  9,       0,   100,   1,   0,   &kKindLinear, &kUnitDbGain,
                                &kUnitDbGain, nullptr, 0.5, -50.0, 0.0, 0.0, 0x8011};
const ValueDescriptor kMix{"FX Chain Mix", 5,   0,   100, 1,   0, &kKindLinear, &kUnitPct, &kUnitNull,
                           nullptr,        1.0, 0.0, 0.0, 0.0, 0};
const ValueDescriptor kDelayTime{"Delay 1",  0,       0,   3000, 1,   0,   &kKindLinear, &kUnitMSec,
                                 &kUnitMSec, nullptr, 1.0, 0.0,  0.0, 0.0, 0x8010};
const ValueDescriptor kDecay{"Decay",   2,       1,    600, 1,   0,   &kKindLinear, &kUnitSec,
                             &kUnitSec, nullptr, 0.01, 0.0, 0.0, 0.0, 0x8012};
const ValueDescriptor kDrive{"Drive", 9,    0,   400, 1,   0, &kKindLinear, &kUnitGain, &kUnitDbGain,
                             nullptr, 0.01, 0.0, 0.0, 0.0, 0};
const ValueDescriptor kDepth{"Depth", 3,   0,   10,  1,   0, &kKindLinear, &kUnitNull, &kUnitNull,
                             nullptr, 1.0, 0.0, 0.0, 0.0, 0};
const ValueDescriptor kKillDry{"Kill Dry", 1,   0,   1,   1,   0, &kKindEnumeration, &kUnitEnum, &kUnitEnum,
                               "Off\nOn",  1.0, 0.0, 0.0, 0.0, 0};
// The groups before and after the form feed run in parallel, so a label added to one needs its
// partner at the same line of the other: index 2 is Parallel in the first and P in the second.
const ValueDescriptor kRouting{"Routing",
                               2,
                               1,
                               3,
                               1,
                               0,
                               &kKindEnumeration,
                               &kUnitEnum,
                               &kUnitEnum,
                               "xxx\nSerial\nParallel\nDual\n\fx\nS\nP\nD",
                               1.0,
                               0.0,
                               0.0,
                               0.0,
                               0};

class ParameterValueTextTest : public ::testing::Test {
protected:
    void SetUp() override { initEngineeringPrefixTable(); }
};

// The stale start text shows that the formatter replaces the string and does not append. EXPECT is
// used because gtest's ASSERT macros cannot appear in a function that returns a value.
std::string text(const ValueDescriptor& descriptor, int32_t raw) {
    std::string out = "stale";
    EXPECT_EQ(formatParameterValueText(descriptor, raw, out), kStatusOk) << descriptor.name << " " << raw;
    return out;
}

struct TextCase {
    const ValueDescriptor* descriptor;
    int32_t raw;
    const char* expected;
};

// Feedback HiCut at raw 60: 60 * 4 + 104 = 344, 10^(344 / 80) is about 19953, and three
// significant digits with a prefix give 20.0 kHz. A descriptor with flags 0 takes the flags of its
// unit.
TEST_F(ParameterValueTextTest, ShowsRawValuesAsNumbersWithUnitsOrLabels) {
    // clang-format off
    const TextCase cases[] = {
        {&kFeedbackHiCut, 0,    "20.0 Hz"},
        {&kFeedbackHiCut, 60,   "20.0 kHz"},
        {&kFeedbackHiCut, 1,    "22.4 Hz"},
        {&kFeedbackHiCut, 34,   "1.00 kHz"},
        {&kSpeed,         104,  "1.00 Hz"},
        {&kSpeed,         184,  "10.0 Hz"},
        {&kSpeed,         7,    "61.5 mHz"},
        {&kOutputLevel,   -12,  "-12 dB"},
        {&kOutputLevel,   0,    "0 dB"},
        {&kInputTrim,     45,   "4.5 dB"},
        {&kInputTrim,     -240, "-24.0 dB"},
        {&kRefLevel,      20,   "-40.0 dB"},
        {&kMix,           50,   "50 %"},       // the unit's own flags: the descriptor has none
        {&kDelayTime,     250,  "250 ms"},
        {&kDecay,         150,  "1.50 s"},
        {&kDrive,         150,  "1.50 "},      // Gain has an empty short label
        {&kDepth,         3,    "3.00 "},      // so has Null
        {&kKillDry,       0,    "Off"},
        {&kKillDry,       1,    "On"},
        {&kKillDry,       2,    "2"},          // beyond the last label
        {&kKillDry,       -1,   "-1"},
        {&kRouting,       1,    "Serial"},     // labels count from 0: the first line is a placeholder
        {&kRouting,       3,    "Dual"},
        {&kRouting,       4,    "4"},          // a trailing line feed starts no further line
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(text(*c.descriptor, c.raw), c.expected) << c.descriptor->name << " " << c.raw;
}

TEST_F(ParameterValueTextTest, CallerBufferVariantWritesTheSameTextWithinItsSize) {
    char out[kValueTextBufferSize];
    EXPECT_EQ(formatParameterValueText(kFeedbackHiCut, 60, out, sizeof out), kStatusOk);
    EXPECT_STREQ(out, "20.0 kHz");

    // The fifth byte lies outside the size of 4 passed below, so it must keep its x. Truncation
    // still counts as success: three characters and the terminator are written.
    char small[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(formatParameterValueText(kFeedbackHiCut, 60, small, 4), kStatusOk);
    EXPECT_STREQ(small, "20.");
    EXPECT_EQ(small[4], 'x');

    EXPECT_EQ(formatParameterValueText(kKillDry, 1, small, 2), kStatusOk);
    EXPECT_STREQ(small, "O");
    EXPECT_EQ(formatParameterValueText(kKillDry, 1, small, 0), kStatusMissingCell);
}

// Succeeds without touching the cell, which brings out the formatter's dash for an empty result.
int32_t convertNothing(const ValueDescriptor&, ValueCell&, const ValueCell&) {
    return kStatusOk;
}

int32_t convertFailing(const ValueDescriptor&, ValueCell& out, const ValueCell&) {
    // Leaves a partial text behind before failing, so the test can tell that the formatter clears
    // it.
    static_cast<char*>(out.data)[0] = 'z';
    return kStatusUnknownMode;
}

TEST_F(ParameterValueTextTest, LeavesADashWhenNothingWasWrittenAndNothingOnFailure) {
    const ValueKind silent{-1, convertNothing, mapLinear};
    const ValueKind failing{-1, convertFailing, mapLinear};
    // A copy, because the shared constant cannot have its kind replaced; the kinds are held by
    // address and must outlive the calls.
    ValueDescriptor descriptor = kDepth;

    descriptor.kind = &silent;
    EXPECT_EQ(text(descriptor, 1), "-");

    std::string out = "stale";
    descriptor.kind = &failing;
    EXPECT_EQ(formatParameterValueText(descriptor, 1, out), kStatusUnknownMode);
    EXPECT_EQ(out, "");

    descriptor.kind = nullptr;
    out = "stale";
    EXPECT_EQ(formatParameterValueText(descriptor, 1, out), kStatusMissingCell);
    EXPECT_EQ(out, "");
}

TEST_F(ParameterValueTextTest, ExtremeDescriptorsStillGiveText) {
    ValueDescriptor wide = kInputTrim;
    // 2^30 * 2^30 + 2^30 is far beyond int32, so the index is held at 2147483647, and times 0.1
    // that is 214748364.7.
    wide.step = 1 << 30;
    wide.indexOffset = 1 << 30;
    EXPECT_EQ(text(wide, 1 << 30), "214748364.7 dB");  // the index clamps at the int32 maximum

    ValueDescriptor zeroScale = kInputTrim;
    zeroScale.scale = 0.0;
    EXPECT_EQ(text(zeroScale, 45), "0.0 dB");

    ValueDescriptor infinite = kInputTrim;
    // 45 * 1e308 exceeds the range of double and becomes infinity, which is still shown as text
    // with an ok status.
    infinite.scale = 1e308;
    EXPECT_EQ(text(infinite, 45), "inf dB");

    ValueDescriptor noUnit = kDepth;
    noUnit.unit = nullptr;
    EXPECT_EQ(text(noUnit, 3), "3.00 ");

    ValueDescriptor log80 = kFeedbackHiCut;
    EXPECT_EQ(text(log80, -2147483647 - 1), "0.00 Hz");  // 10^-26843549 underflows to 0
}

// A text cell for converting a raw value by hand.
struct TextCell {
    char buffer[64] = {};
    ValueCell cell;

    // The cell points into the buffer of the same object, so a copied TextCell would still write
    // to the buffer of the first. For text, representation carries the label style and unit the
    // wanted unit, with null meaning the descriptor's own.
    explicit TextCell(int32_t mode, int32_t style = 0, const Unit* unit = nullptr) {
        cell.data = buffer;
        cell.form = kFormText;
        cell.representation = style;
        cell.mode = mode;
        cell.unit = unit;
        cell.capacity = sizeof buffer;
    }
};

// Calls the kind directly, so tests see what the formatter hides: a text length or an error
// status. The input cell's defaults describe an int32 number, and the address of the by-value
// parameter holds for the duration of the call.
int32_t convertRaw(const ValueDescriptor& descriptor, int32_t raw, ValueCell& out) {
    ValueCell in;
    in.data = &raw;
    return descriptor.kind->convert(descriptor, out, in);
}

TEST_F(ParameterValueTextTest, ShowsValuesInTheAlternativeUnitWithThatUnitsFlags) {
    // -20 dB is 10^(-20 / 20) = 0.1, shown as 100 m. The descriptor's flags apply to its own unit
    // alone; another unit brings its own flags.
    TextCell gain(kModeDisplay, 0, &kUnitGain);
    EXPECT_GE(convertRaw(kOutputLevel, -20, gain.cell), 0);
    EXPECT_STREQ(gain.buffer, "100 m");

    TextCell decibels(kModeDisplay, 0, &kUnitDbGain);
    EXPECT_GE(convertRaw(kOutputLevel, -20, decibels.cell), 0);
    EXPECT_STREQ(decibels.buffer, "-20 dB");

    TextCell bpm(kModeDisplay, 0, &kUnitBpm);
    EXPECT_GE(convertRaw(kSpeed, 104, bpm.cell), 0);
    EXPECT_STREQ(bpm.buffer, "60.0 bpm");

    TextCell period(kModeDisplay, 2, &kUnitMSec);
    EXPECT_GE(convertRaw(kSpeed, 104, period.cell), 0);
    EXPECT_STREQ(period.buffer, "1000 mSec");
}

TEST_F(ParameterValueTextTest, LabelStylesSelectUnitLabelsAndLabelGroups) {
    struct Case {
        const ValueDescriptor* descriptor;
        int32_t raw;
        int32_t style;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {&kDecay,   150, 2, "1.50 Sec"},
        {&kDecay,   150, 3, "1.50 [Sec]"},
        {&kDrive,   150, 2, "1.50 Gain"},
        {&kRouting, 2,   1, "P"},
        {&kRouting, 2,   0, "Parallel"},
        {&kKillDry, 1,   1, "1"},    // no second group: style 1 shows the number
        {&kKillDry, 1,   2, "On"},   // other styles fall back to the first group
    };
    // clang-format on
    for (const auto& c : cases) {
        // For numbers the style picks the unit's label; for enumerations style 1 picks the second
        // label group, so Routing at 2 gives P.
        TextCell out(kModeDisplay, c.style);
        EXPECT_GE(convertRaw(*c.descriptor, c.raw, out.cell), 0);
        EXPECT_STREQ(out.buffer, c.expected) << c.descriptor->name << " style " << c.style;
    }
}

TEST_F(ParameterValueTextTest, ExplicitFlagsAndNoUnitLabel) {
    TextCell out(kModeDisplay);
    // Flags set in the cell win over those of descriptor and unit; here the prefix stays and the
    // unit label goes.
    out.cell.flags = 0x4913;
    EXPECT_GE(convertRaw(kFeedbackHiCut, 60, out.cell), 0);
    EXPECT_STREQ(out.buffer, "20.0 k");

    TextCell fixed(kModeDisplay);
    // Without a prefix the display rounding can be seen: 10^4.3 is about 19952.62, but display
    // mode has already made it 20000.
    fixed.cell.flags = 0x12;
    EXPECT_GE(convertRaw(kFeedbackHiCut, 60, fixed.cell), 0);
    EXPECT_STREQ(fixed.buffer, "20000.00 Hz");
}

TEST_F(ParameterValueTextTest, ConvertsRawValuesToNumbers) {
    double exact = 0.0;
    ValueCell number;
    number.data = &exact;
    number.representation = kRepresentationDouble;
    number.mode = kModeExact;
    EXPECT_EQ(convertRaw(kFeedbackHiCut, 1, number), kStatusOk);
    // Index 1 * 4 + 104 = 108 gives about 22.387 in exact mode; display mode below rounds the
    // number itself to 22.4.
    EXPECT_NEAR(exact, std::pow(10.0, 108 / 80.0), 1e-9);
    EXPECT_EQ(number.unit, &kUnitHz);

    number.mode = kModeDisplay;
    EXPECT_EQ(convertRaw(kFeedbackHiCut, 1, number), kStatusOk);
    EXPECT_NEAR(exact, 22.4, 1e-9);

    int32_t rounded = 0;
    ValueCell integer;
    integer.data = &rounded;
    integer.mode = kModeDisplay;
    EXPECT_EQ(convertRaw(kInputTrim, 45, integer), kStatusOk);
    EXPECT_EQ(rounded, 5);

    double pair[2] = {0.0, 0.0};
    ValueCell pairCell;
    pairCell.data = pair;
    pairCell.representation = kRepresentationDoublePair;
    pairCell.mode = kModeDisplay;
    // Display mode refuses a pair, while raw mode below accepts it and puts the unscaled raw
    // number in the first element.
    EXPECT_EQ(convertRaw(kInputTrim, 45, pairCell), kStatusUnknownRepresentation);
    pairCell.mode = kModeRaw;
    EXPECT_EQ(convertRaw(kInputTrim, 45, pairCell), kStatusOk);
    EXPECT_EQ(pair[0], 45.0);

    TextCell raw(kModeRaw);
    EXPECT_EQ(convertRaw(kFeedbackHiCut, 17, raw.cell), 2);
    EXPECT_STREQ(raw.buffer, "17");

    TextCell unknown(7);
    EXPECT_EQ(convertRaw(kFeedbackHiCut, 17, unknown.cell), kStatusUnknownMode);
}

TEST_F(ParameterValueTextTest, EnumerationsGiveIndicesButNoRawValues) {
    int32_t index = 0;
    ValueCell integer;
    integer.data = &index;
    integer.mode = kModeExact;
    EXPECT_EQ(convertRaw(kRouting, 2, integer), kStatusOk);
    EXPECT_EQ(index, 2);

    integer.mode = kModeRaw;
    EXPECT_EQ(convertRaw(kRouting, 2, integer), kStatusUnknownMode);

    TextCell exact(kModeExact);
    EXPECT_EQ(convertRaw(kRouting, 2, exact.cell), 1);
    EXPECT_STREQ(exact.buffer, "2");

    ValueCell badForm = integer;
    // The copied cell still holds raw mode, which enumerations refuse, so it is reset to leave the
    // form as the only thing to reject.
    badForm.mode = kModeDisplay;
    badForm.form = 4;
    EXPECT_EQ(convertRaw(kRouting, 2, badForm), kStatusWrongForm);
}

TEST_F(ParameterValueTextTest, ConvertsPhysicalValuesToRawValues) {
    struct Case {
        const ValueDescriptor* descriptor;
        double value;
        const Unit* unit;
        int32_t status;
        int32_t raw;
    };
    // clang-format off
    const Case cases[] = {
        {&kFeedbackHiCut, 20000.0, nullptr,      kStatusOk, 60},
        {&kFeedbackHiCut, 1000.0,  &kUnitHz,     kStatusOk, 34},
        {&kFeedbackHiCut, 0.05,    &kUnitSec,    kStatusOk, 0},    // 20 Hz as a period
        {&kSpeed,         60.0,    &kUnitBpm,    kStatusOk, 104},
        {&kInputTrim,     4.5,     nullptr,      kStatusOk, 45},
        {&kInputTrim,     0.5,     &kUnitGain,   kStatusOk, -60},
        {&kInputTrim,     6.0,     &kUnitDbAttn, kStatusOk, -60},
        {&kRefLevel,      -40.0,   nullptr,      kStatusOk, 20},
        {&kKillDry,       1.0,     nullptr,      kStatusUnknownMode, -1},   // an enumeration has no raw output
        {&kFeedbackHiCut, 0.0,     nullptr,      kStatusLogBelowMinimum, -1},
        {&kFeedbackHiCut, 0.0,     &kUnitSec,    kStatusReciprocalTooSmall, -1},
        {&kFeedbackHiCut, 1.0,     &kUnitGain,   kStatusUnrelatedDimensions, -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Starting at -1 shows that a failed conversion writes nothing. Worked backwards, 1000 Hz
        // is index 240, and (240 - 104) / 4 = 34; 0.5 gain is about -6.02 dB, or -60.2 steps of
        // 0.1, rounded to -60.
        int32_t raw = -1;
        ValueCell out;
        out.data = &raw;
        out.mode = kModeRaw;
        EXPECT_EQ(convertPhysicalValue(*c.descriptor, c.value, c.unit, out), c.status)
            << c.descriptor->name << " " << c.value;
        EXPECT_EQ(raw, c.raw) << c.descriptor->name << " " << c.value;
    }

    ValueDescriptor noStep = kInputTrim;
    // With step 0, raw values share one index, so the mapping has no inverse and a raw value
    // cannot be found.
    noStep.step = 0;
    int32_t raw = -1;
    ValueCell out;
    out.data = &raw;
    EXPECT_EQ(convertPhysicalValue(noStep, 4.5, nullptr, out), kStatusNoRawValue);
}

TEST_F(ParameterValueTextTest, FormatWithUnitNeedsATextCell) {
    int32_t integer = 0;
    ValueCell number;
    number.data = &integer;
    EXPECT_EQ(formatWithUnit(kDecay, number, NumberWithUnit{1.0, &kUnitSec}), kStatusWrongForm);

    TextCell out(kModeRaw, 2);  // the label style counts only for physical modes
    // Returns 6, the length of the text; style 2 would have given Sec in a physical mode.
    EXPECT_EQ(formatWithUnit(kDecay, out.cell, NumberWithUnit{1.5, &kUnitSec}), 6);
    EXPECT_STREQ(out.buffer, "1.50 s");
}

}  // namespace
}  // namespace framework::values
