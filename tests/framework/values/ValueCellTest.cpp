/*
 * Checks reading and writing of cells that describe storage owned elsewhere by form,
 * representation and capacity. Reading yields an integer and a double together; writing takes an
 * integer, a physical double or text, and the form decides how the data pointer is treated. Text
 * writes return the length of the stored text, and error statuses report cells that do not match
 * the request.
 */
#include "framework/values/ValueCell.h"

#include "framework/values/ValueStatus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace framework::values {
namespace {

ValueCell numberCell(void* data, int32_t representation) {
    ValueCell cell;
    // Only the pointer is stored, so the caller's variable must match the representation and
    // outlive the cell.
    cell.data = data;
    cell.form = kFormNumber;
    cell.representation = representation;
    return cell;
}

TEST(ValueCellTest, ReadsEachNumberRepresentation) {
    int32_t integer = -7;
    double value = 2.5;
    double scaled = 0.5;
    int32_t b = 0;
    double c = 0.0;

    EXPECT_EQ(readCellNumber(numberCell(&integer, kRepresentationInt32), b, c), kStatusOk);
    EXPECT_EQ(b, -7);
    EXPECT_EQ(c, -7.0);

    EXPECT_EQ(readCellNumber(numberCell(&value, kRepresentationDouble), b, c), kStatusOk);
    // 2.5 rounds half away from zero to 3, while the double output keeps the fraction.
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 2.5);

    EXPECT_EQ(readCellNumber(numberCell(&scaled, kRepresentationScaledDouble), b, c), kStatusOk);
    // The integer is value * 8388608, here 0.5 * 8388608; the double stays unscaled.
    EXPECT_EQ(b, 4194304);
    EXPECT_EQ(c, 0.5);
}

TEST(ValueCellTest, ReadClampsValuesBeyondInt32) {
    double huge = 1e12;
    double nan = std::numeric_limits<double>::quiet_NaN();
    int32_t b = 0;
    double c = 0.0;
    EXPECT_EQ(readCellNumber(numberCell(&huge, kRepresentationScaledDouble), b, c), kStatusOk);
    EXPECT_EQ(b, std::numeric_limits<int32_t>::max());
    huge = -1e12;
    EXPECT_EQ(readCellNumber(numberCell(&huge, kRepresentationDouble), b, c), kStatusOk);
    EXPECT_EQ(b, std::numeric_limits<int32_t>::min());
    // Converting NaN or an out-of-range double to int is undefined in C++, so the reader must
    // settle on 0 or the nearest limit itself.
    EXPECT_EQ(readCellNumber(numberCell(&nan, kRepresentationDouble), b, c), kStatusOk);
    EXPECT_EQ(b, 0);
}

TEST(ValueCellTest, ReadReportsUnusableCells) {
    double value = 1.0;
    int32_t b = 0;
    double c = 0.0;
    EXPECT_EQ(readCellNumber(numberCell(nullptr, kRepresentationInt32), b, c), kStatusMissingCell);
    EXPECT_EQ(readCellNumber(numberCell(&value, kRepresentationDoublePair), b, c), kStatusUnknownRepresentation);
    EXPECT_EQ(readCellNumber(numberCell(&value, 9), b, c), kStatusUnknownRepresentation);
    ValueCell text = numberCell(&value, 0);
    text.form = kFormText;
    EXPECT_EQ(readCellNumber(text, b, c), kStatusWrongForm);
    text.form = 5;
    EXPECT_EQ(readCellNumber(text, b, c), kStatusUnusableCell);
}

TEST(ValueCellTest, WritesIntegersInEveryRepresentation) {
    int32_t integer = 0;
    // Starting at 9.0 shows that the pair write also clears the second element.
    double values[2] = {9.0, 9.0};
    ValueCell cell = numberCell(&integer, kRepresentationInt32);
    EXPECT_EQ(writeCellInteger(cell, 12), kStatusOk);
    EXPECT_EQ(integer, 12);

    ValueCell pair = numberCell(values, kRepresentationDoublePair);
    EXPECT_EQ(writeCellInteger(pair, 12), kStatusOk);
    EXPECT_EQ(values[0], 12.0);
    EXPECT_EQ(values[1], 0.0);

    ValueCell scaled = numberCell(values, kRepresentationScaledDouble);
    EXPECT_EQ(writeCellInteger(scaled, 4194304), kStatusOk);
    EXPECT_EQ(values[0], 0.5);

    ValueCell unknown = numberCell(values, 4);
    EXPECT_EQ(writeCellInteger(unknown, 1), kStatusUnknownRepresentation);
    // Representation 4 is still invalid here, so the status shows that the form is checked first.
    unknown.form = 3;
    EXPECT_EQ(writeCellInteger(unknown, 1), kStatusWrongForm);

    char text[8];
    ValueCell textCell;
    textCell.data = text;
    textCell.form = kFormText;
    textCell.capacity = sizeof text;
    // Of the eleven characters seven fit beside the terminator, and the return value is the stored
    // length.
    EXPECT_EQ(writeCellInteger(textCell, -2147483647 - 1), 7);
    EXPECT_STREQ(text, "-214748");
}

TEST(ValueCellTest, WritesPhysicalValuesRoundedForInt32) {
    int32_t integer = 0;
    ValueCell cell = numberCell(&integer, kRepresentationInt32);
    EXPECT_EQ(writeCellValue(cell, -2.5), kStatusOk);
    EXPECT_EQ(integer, -3);

    double values[2] = {0.0, 0.0};
    ValueCell pair = numberCell(values, kRepresentationDoublePair);
    // Unlike an integer, a physical value cannot go into a pair; a scaled double below takes it
    // unchanged.
    EXPECT_EQ(writeCellValue(pair, 1.0), kStatusUnknownRepresentation);
    ValueCell scaled = numberCell(values, kRepresentationScaledDouble);
    EXPECT_EQ(writeCellValue(scaled, 0.75), kStatusOk);
    EXPECT_EQ(values[0], 0.75);
}

TEST(ValueCellTest, TextStaysWithinTheCapacity) {
    char text[6];
    std::memset(text, 'x', sizeof text);
    ValueCell cell;
    cell.data = text;
    cell.form = kFormText;
    cell.capacity = 4;
    EXPECT_EQ(writeCellText(cell, 0, "abcdef", 6), 3);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(text[4], 'x');
    // Only one z fits from position 2, and the result is the total length 3. Position 10 below is
    // past the end, so it adds nothing.
    EXPECT_EQ(writeCellText(cell, 2, "zz", 2), 3);
    EXPECT_STREQ(text, "abz");
    EXPECT_EQ(writeCellText(cell, 10, "q", 1), 3);
    EXPECT_STREQ(text, "abz");

    cell.capacity = 0;
    EXPECT_EQ(writeCellText(cell, 0, "a", 1), kStatusMissingCell);
}

}  // namespace
}  // namespace framework::values
