/*
 * Checks two formatters that turn fixed-size binary records of 32-bit words into text with one
 * line per field. Each test builds a record with words(), passes its bytes and length to a
 * formatter and compares the text, either whole or by its start, middle and end. A length other
 * than the exact record size has to give an empty optional, so the tests may dereference the
 * result only for records of the right size.
 */
#include "developer/records/DeviceLogText.h"
#include "developer/records/UsageLogText.h"

#include <gtest/gtest.h>

#include <vector>

using developer::formatDeviceLogRecord;
using developer::formatDuration;
using developer::formatUsageLogRecord;

namespace {

// Packs the values most significant byte first and leaves the remaining words zero. There may be
// no more values than count, because the loop writes without a bounds check.
std::vector<uint8_t> words(std::initializer_list<uint32_t> values, size_t count) {
    std::vector<uint8_t> bytes(count * 4, 0);
    size_t i = 0;
    for (const uint32_t v : values) {
        bytes[i * 4] = static_cast<uint8_t>(v >> 24);
        bytes[i * 4 + 1] = static_cast<uint8_t>(v >> 16);
        bytes[i * 4 + 2] = static_cast<uint8_t>(v >> 8);
        bytes[i * 4 + 3] = static_cast<uint8_t>(v);
        ++i;
    }
    return bytes;
}

}  // namespace

TEST(DeviceLogTextTest, DecodesSixBigEndianFields) {
    const auto record = words({12345, 1234, 1, 1, 1, 1}, 6);
    EXPECT_EQ(formatDeviceLogRecord(record.data(), record.size()),
              juce::String("Serial Number: 12345\nSVN Rev: 1234\nPM Available: 1\nDM Available: 1\n"
                           "SD Available: 1\nSD RAM Mbit: 1"));
}

TEST(DeviceLogTextTest, TopBitIsUnsignedAndZerosGiveSixLines) {
    const auto high = words({0xFFFFFFFF}, 6);
    EXPECT_TRUE(formatDeviceLogRecord(high.data(), high.size())->startsWith("Serial Number: 4294967295\n"));

    const auto zeros = words({}, 6);
    const auto text = *formatDeviceLogRecord(zeros.data(), zeros.size());
    juce::StringArray lines;
    lines.addLines(text);
    ASSERT_EQ(lines.size(), 6);
    for (const auto& line : lines)
        EXPECT_TRUE(line.endsWith(": 0")) << line;
    EXPECT_FALSE(text.endsWithChar('\n'));
}

TEST(DeviceLogTextTest, WrongLengthIsRefused) {
    const auto record = words({}, 7);
    // 23 and 25 lie one byte either side of the record, while 28 is a whole number of words but
    // one too many. The seven-word buffer covers them all.
    for (const size_t size : {size_t{0}, size_t{23}, size_t{25}, size_t{28}})
        EXPECT_FALSE(formatDeviceLogRecord(record.data(), size).has_value()) << size;
    EXPECT_FALSE(formatDeviceLogRecord(nullptr, developer::kDeviceLogRecordSize).has_value());
}

TEST(UsageLogTextTest, DurationTable) {
    // A year counts as 365 days without leap years: 4294967295 s less 136 × 31536000 leaves
    // 6071295 s, which is 70 days and 06:28:15.
    const struct {
        uint32_t seconds;
        const char* text;
    } cases[] = {
        {0, "0 y, 0 d, 00:00:00"},
        {86400 + 3600 + 60 + 1, "0 y, 1 d, 01:01:01"},
        {31536000, "1 y, 0 d, 00:00:00"},
        {31535999, "0 y, 364 d, 23:59:59"},
        {0xFFFFFFFF, "136 y, 70 d, 06:28:15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDuration(c.seconds), juce::String(c.text)) << c.seconds;
}

TEST(UsageLogTextTest, CountersThenBlankLineThenDurations) {
    auto record = words({0xFFFFFFFF, 2}, 32);
    // Bypassed (the first duration) holds one day, one hour, one minute, one second.
    const auto bypassed = words({86400 + 3600 + 60 + 1}, 1);
    // Sixteen counters of four bytes come first, so the durations start at byte 64.
    std::copy(bypassed.begin(), bypassed.end(), record.begin() + 64);

    const auto text = *formatUsageLogRecord(record.data(), record.size());
    EXPECT_TRUE(text.startsWith("E. Power Up: 4294967295\nE. DSP Error: 2\n"));
    EXPECT_TRUE(text.contains("\nE. (unused 15): 0\n\nS. Bypassed: 0 y, 1 d, 01:01:01\nS. UnBypassed: "));
    EXPECT_TRUE(text.contains("\nS. ExpPedal Con 0 y, 0 d, 00:00:00\n"));
    EXPECT_TRUE(text.endsWith("\nS. PowerOn: 0 y, 0 d, 00:00:00"));
    juce::StringArray lines;
    lines.addLines(text);
    EXPECT_EQ(lines.size(), 33);  // 32 fields and the blank line
}

TEST(UsageLogTextTest, WrongLengthIsRefused) {
    const auto record = words({}, 33);
    for (const size_t size : {size_t{0}, size_t{24}, size_t{127}, size_t{129}})
        EXPECT_FALSE(formatUsageLogRecord(record.data(), size).has_value()) << size;
}
