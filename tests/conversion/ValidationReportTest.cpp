/*
 * Pins down the plain text in which validation results are reported. The tests build
 * ValidationIssue values by hand and pass them to the formatting functions, from the padding of
 * one column through headings, rows and single-issue blocks to the full report. Column positions
 * are checked as character offsets, so a changed width shows up in several tests at once. The
 * empty-report test and the last one go through SonocraftValidator instead, which appends finished
 * reports to one growing text.
 */
#include "conversion/SonocraftValidator.h"
#include "conversion/ValidationReport.h"

#include <gtest/gtest.h>

using appdatabase::ValidationIssue;
using namespace conversion::ValidationReport;

namespace {

// Fills the fields that are printed for a row and fixes the product name and effect name, so the
// offsets in the tests can be counted by hand. Detail fields such as effectId or expectedDataSize
// stay unset; a test sets those that belong to its message.
ValidationIssue row(bool passed, const char* message, const juce::String& id, const juce::String& productId,
                    const juce::String& artist, const juce::String& name) {
    ValidationIssue issue;
    issue.isValid = passed;
    issue.message = message;
    issue.sonocraftId = id;
    issue.productId = productId;
    issue.productName = "Marlin 2";
    issue.artistName = artist;
    issue.sonocraftName = name;
    issue.sonocraftEffectName = "Marlin 2 Delay";
    return issue;
}

// StringArray's index operator returns an empty string when n is out of range, so a report that is
// too short fails the comparison instead of reading past the end.
juce::String lineAt(const juce::String& text, int n) {
    return juce::StringArray::fromLines(text)[n];
}

}  // namespace

// The last character of a column is kept as a space, so that neighbouring columns stay apart. With
// n = 6, five characters of text fit: "abcdef" already loses its last one.
TEST(ValidationReport, PadToColumnCutsOrFillsToExactlyN) {
    EXPECT_EQ(padToColumn("abc", 6), "abc   ");
    EXPECT_EQ(padToColumn("abcdef", 6), "abcde ");
    EXPECT_EQ(padToColumn("abcdefgh", 6), "abcde ");
    EXPECT_EQ(padToColumn("", 3), "   ");
}

TEST(ValidationReport, HeadingAndRowColumns) {
    // The columns before the effect name are 10, 12, 28, 20 and 25 characters wide, which puts it
    // at offset 95; its heading has 21 characters, and 95 + 21 = 116. A success message adds no
    // detail headings.
    EXPECT_EQ(formatIssueHeader(ValidationIssue::kSuccess).length(), 116);
    EXPECT_TRUE(
        formatIssueHeader(ValidationIssue::kWrongDataLength).endsWith("         EXPECTED DATA SIZE  ACTUAL DATA SIZE"));

    auto issue = row(false, ValidationIssue::kWrongDataLength, "id", "41403", "a1",
                     "A preset name of thirty chars");  // 29 characters plus one below
    issue.sonocraftName += "!";
    issue.expectedDataSize = "120";
    issue.actualDataSize = "116";
    const auto line = formatIssueRow(issue);
    // The offsets are running sums of the widths: product id at 10, product name at 22, artist at
    // 50, preset name at 70, effect name at 95. The details begin at 116 + 9 = 125, under their
    // headings.
    EXPECT_EQ(line.substring(10, 15), "41403");
    // The name now has 30 characters, so 24 survive and the 25th position is the separating space.
    EXPECT_EQ(line.substring(70, 95), issue.sonocraftName.substring(0, 24) + " ");
    EXPECT_EQ(line.substring(95, 109), "Marlin 2 Delay");
    EXPECT_EQ(line.substring(125, 128), "120");
    // The first detail column is 20 wide, so the second starts at 145. The last value is not
    // padded, which is why the rest of the line equals it exactly.
    EXPECT_EQ(line.substring(145), "116");

    // An empty field leaves its column blank; passed rows print no details.
    issue.productName = {};
    EXPECT_EQ(formatIssueRow(issue).substring(22, 50).trim(), "");
    EXPECT_EQ(formatIssueRow(issue).substring(50, 52), "a1");
    issue.isValid = true;
    // Without details the line stops after the unpadded effect name: 95 + 14 = 109.
    EXPECT_EQ(formatIssueRow(issue).length(), 109);
}

TEST(ValidationReport, IssueBlockOfAFailingRow) {
    auto issue = row(false, ValidationIssue::kUnknownEffectId, "id", "41403", "a1", "Name");
    issue.effectId = "77";
    const auto lines = juce::StringArray::fromLines(formatIssueBlock(issue));
    // The block starts and ends with a line break, so splitting it gives an empty entry at both
    // ends, around the title, message, heading and row.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Sonocraft validation failed!");
    EXPECT_EQ(lines[2], "Unknown effect id (category)");
    // The detail headings depend on the issue's message; this one has a single column.
    EXPECT_EQ(lines[3], formatIssueHeader("") + "         EFFECT ID");
    EXPECT_EQ(lines[4].substring(125), "77");
    EXPECT_EQ(lines[5], "");
    EXPECT_TRUE(formatIssueBlock(row(true, ValidationIssue::kSuccess, "id", "1", "a", "n"))
                    .startsWith("\nSonocraft validation was a succes!\n"));
}

TEST(ValidationReport, SortsPassedFirstThenByFieldsIgnoringCaseAndStably) {
    // This row has the later artist, "b" against "a", so comparing artists before ids would turn
    // the first result round.
    const auto a = row(false, ValidationIssue::kWrongDataLength, "1", "10", "b", "x");
    const auto b = row(false, ValidationIssue::kWrongDataLength, "2", "9", "a", "x");
    EXPECT_TRUE(compareValidationIssues(a, b));  // "10" before "9": compared as text
    // The flag is compared before the texts, and the reverse call must give false, as a sort needs
    // a strict order.
    EXPECT_TRUE(compareValidationIssues(row(true, ValidationIssue::kSuccess, "", "", "", ""), a));
    EXPECT_FALSE(compareValidationIssues(a, row(true, ValidationIssue::kSuccess, "", "", "", "")));
    EXPECT_TRUE(compareValidationIssues(row(false, "m", "", "1", "alice", ""), row(false, "m", "", "1", "Bob", "")));
    // Artists that differ in case alone count as equal, and neither may come before the other; a
    // stable sort then leaves such rows in the order in which they were added.
    EXPECT_FALSE(compareValidationIssues(row(false, "m", "", "1", "ab", ""), row(false, "m", "", "1", "AB", "")));
}

TEST(ValidationReport, EmptyReportShowsTheSuccessLineAndTwelveSections) {
    conversion::SonocraftValidator validator;
    validator.writeReport("Nothing");
    const auto lines = juce::StringArray::fromLines(validator.getReportText());
    // Without failures the success line is at 6 and a blank at 7, which moves the totals to 8; in
    // the golden text below they start at 6.
    EXPECT_EQ(lines[4], "! Nothing !");
    EXPECT_TRUE(lines[6].contains("GREAT SUCCES!"));
    EXPECT_EQ(lines[8], "Total number of sonocrafts tested:     0");
    for (int k = 1; k <= 12; ++k) {
        const auto section = lines[8 + 4 + 2 * (k - 1)];
        EXPECT_TRUE(section.startsWith("0 sonocrafts failed test " + juce::String(k) + "/12 due to \"")) << section;
        EXPECT_EQ(lines[8 + 5 + 2 * (k - 1)], "");
    }
}

// The whole report text of a few rows: heading width, columns, section order and totals.
TEST(ValidationReport, GoldenReport) {
    auto length = row(false, ValidationIssue::kWrongDataLength, "s2", "41403", "zed", "Second");
    length.expectedDataSize = "120";
    length.actualDataSize = "116";
    auto length2 = row(false, ValidationIssue::kWrongDataLength, "s1", "41403", "Amy", "First");
    length2.expectedDataSize = "728";
    length2.actualDataSize = "0";
    auto range = row(false, ValidationIssue::kParameterOutOfRange, "s3", "26104", "a1", "Third");
    range.effectId = "0";
    range.parameterId = "4";
    range.parameterValue = "101";
    range.parameterRange = "0/100";

    appdatabase::ValidationIssueList rows;
    // The rows go in unsorted. Two share a message, to show the order within a section, and the
    // passed one counts in the totals but is listed in no section.
    rows.add(length, row(true, ValidationIssue::kSuccess, "ok", "41403", "a1", "Good"), range, length2);
    const auto text = formatReport("Golden", rows);

    const juce::String eq132 = juce::String::repeatedString("=", 132);
    const juce::String base =
        "SC-ID     PRODUCT ID  PRODUCT NAME                ARTIST NAME         SONOCRAFT NAME           SONOCRAFT "
        "EFFECT NAME";
    // Sections follow the fixed numbering of the tests, not the sorted order of the messages:
    // "Wrong data length" comes first although its rows sort after the parameter range one. In
    // section 4 the details start at 125, 140, 155 and 175. The closing empty entry plus the added
    // break leave two line breaks after the last rule.
    const juce::String expected =
        juce::StringArray{
            "",
            eq132,
            "=================================================== SONOCRAFT VALIDATION RESULTS "
            "===================================================",
            "",
            "! Golden !",
            "",
            "Total number of sonocrafts tested:     4",
            "Number of sonocrafts failing the test: 3",
            "Number of sonocrafts passing the test: 1",
            "",
            "2 sonocrafts failed test 1/12 due to \"Wrong data length\"",
            base + "         EXPECTED DATA SIZE  ACTUAL DATA SIZE",
            "s1        41403       Marlin 2                    Amy                 First                    Marlin 2 "
            "Delay "
            "               728                 0",
            "s2        41403       Marlin 2                    zed                 Second                   Marlin 2 "
            "Delay "
            "               120                 116",
            "",
            "0 sonocrafts failed test 2/12 due to \"A modifier is set to control an effect that is not visible in the "
            "editor\"",
            "",
            "0 sonocrafts failed test 3/12 due to \"A modifier is set to control a parameter that is not visible in "
            "the "
            "editor\"",
            "",
            "1 sonocrafts failed test 4/12 due to \"A parameter is set to a value that exceeds the min/max range\"",
            base + "         EFFECT ID      PARAM ID       PARAM STEP VAL      PARAM MIN/MAX",
            "s3        26104       Marlin 2                    a1                  Third                    Marlin 2 "
            "Delay "
            "               0              4              101                 0/100",
            "",
            "0 sonocrafts failed test 5/12 due to \"Unknown effect id (category)\"",
            "",
            "0 sonocrafts failed test 6/12 due to \"An effect id is higher than the number of fxs\"",
            "",
            "0 sonocrafts failed test 7/12 due to \"Could not get sonocraft recipe data\"",
            "",
            "0 sonocrafts failed test 8/12 due to \"Artist pointer is nullptr\"",
            "",
            "0 sonocrafts failed test 9/12 due to \"A parameter id is higher than the number of parameters for the "
            "effect "
            "it belongs to\"",
            "",
            "0 sonocrafts failed test 10/12 due to \"A parameter that controls the visiblity of an(other) effect does "
            "not "
            "have a boolean value\"",
            "",
            "0 sonocrafts failed test 11/12 due to \"A parameter that controls the visiblity of an(other) effect is "
            "visible in the editor\"",
            "",
            "0 sonocrafts failed test 12/12 due to \"A modifier has an assigned parameter which has a curvepoint set "
            "to a "
            "value that exceeds the min/max range\"",
            "",
            "",
            "======================================================== END OF VALIDATION "
            "=========================================================",
            eq132,
            "",
        }
            .joinIntoString("\n") +
        "\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(lineAt(text, 2).length(), 132);
    // Sorted in place: passed first, then by message and the other fields.
    EXPECT_EQ(rows[0].sonocraftId, "ok");
    // "A parameter is set..." sorts before "Wrong data length", so the range row comes right after
    // the passed one.
    EXPECT_EQ(rows[1].sonocraftId, "s3");
}

TEST(ValidationReport, WriteReportAppendsAndResetsTheRows) {
    conversion::SonocraftValidator validator;
    validator.appendReportLine("before");
    validator.writeReport("First");
    validator.writeReport("Second");
    const auto text = validator.getReportText();
    // The appended line brings one break, and the report's own empty first line the second.
    EXPECT_TRUE(text.startsWith("before\n\n"));
    EXPECT_EQ(text.indexOf("! First !") < text.indexOf("! Second !"), true);
    // The list has to be empty after a report, so that the next run's totals start from zero.
    EXPECT_TRUE(validator.getIssues().isEmpty());
}
