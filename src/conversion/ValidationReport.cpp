/*
 * Lays out validation rows as fixed-width text, singly or as a full report. Tables keyed by the
 * message text decide which details a row shows and how the heading continues, so heading and row
 * have to agree on their positions. Rows are built left to right by padding the line to the next
 * column. The full report sorts the rows, counts failures per message and prints one numbered
 * section for each listed message, including those that did not occur.
 */
#include "conversion/ValidationReport.h"

#include <algorithm>
#include <map>
#include <vector>

namespace conversion::ValidationReport {

using appdatabase::ValidationIssue;

namespace {

// The text is 116 characters long and the suffixes in the table begin with nine spaces, so the
// first detail heading starts at 125, the position of the first detail field. Changing a width
// here means changing the positions too.
const char* const kBaseHeading =
    "SC-ID     PRODUCT ID  PRODUCT NAME                ARTIST NAME         SONOCRAFT NAME           SONOCRAFT EFFECT "
    "NAME";

using Field = juce::String ValidationIssue::*;

// Positions count from 0. The member pointer names the row field to print, so a single loop can
// serve every kind of message.
struct Column {
    int position;
    Field field;
};

// The columns every row line has after the preset id at position 0.
const Column kCommonColumns[] = {
    {10, &ValidationIssue::productId},           {22, &ValidationIssue::productName},
    {50, &ValidationIssue::artistName},          {70, &ValidationIssue::sonocraftName},
    {95, &ValidationIssue::sonocraftEffectName},
};

// The heading suffix and the row fields of the messages that print details.
struct MessageColumns {
    const char* message;
    const char* headingSuffix;
    std::vector<Column> columns;
};

// Built on first use and kept for the rest of the program, so pointers to its entries stay valid.
const std::vector<MessageColumns>& messageColumns() {
    static const std::vector<MessageColumns> table = {
        {ValidationIssue::kUnknownEffectId, "         EFFECT ID", {{125, &ValidationIssue::effectId}}},
        {ValidationIssue::kWrongDataLength,
         "         EXPECTED DATA SIZE  ACTUAL DATA SIZE",
         {{125, &ValidationIssue::expectedDataSize}, {145, &ValidationIssue::actualDataSize}}},
        {ValidationIssue::kEffectIdTooHigh,
         "         EFFECT ID      NUMBER OF EFFECTS PARAM ID  NUMBER OF PARAMETERS",
         {{125, &ValidationIssue::effectId},
          {140, &ValidationIssue::numberOfEffects},
          {157, &ValidationIssue::parameterId},
          {167, &ValidationIssue::numberOfParameters}}},
        {ValidationIssue::kVisibilityControlShown,
         "         EFFECT ID      PARAM ID",
         {{125, &ValidationIssue::effectId}, {140, &ValidationIssue::parameterId}}},
        {ValidationIssue::kModifierOnHiddenParameter,
         "         EFFECT ID      PARAM ID",
         {{125, &ValidationIssue::effectId}, {140, &ValidationIssue::parameterId}}},
        {ValidationIssue::kParameterOutOfRange,
         "         EFFECT ID      PARAM ID       PARAM STEP VAL      PARAM MIN/MAX",
         {{125, &ValidationIssue::effectId},
          {140, &ValidationIssue::parameterId},
          {155, &ValidationIssue::parameterValue},
          {175, &ValidationIssue::parameterRange}}},
        {ValidationIssue::kCurvePointOutOfRange,
         "         EFFECT ID      PARAM ID       PARAM STEP VAL      PARAM MIN/MAX  MOD IDX   ABC PAR IDX    "
         "CURVEPOINT IDX",
         {{125, &ValidationIssue::effectId},
          {140, &ValidationIssue::parameterId},
          {155, &ValidationIssue::parameterValue},
          {175, &ValidationIssue::parameterRange},
          {190, &ValidationIssue::modifierIndex},
          {200, &ValidationIssue::assignedParameterIndex},
          {215, &ValidationIssue::curvePointIndex}}},
        {ValidationIssue::kVisibilityControlNotBoolean,
         "         EFFECT ID      PARAM ID       PARAM STEP VAL",
         {{125, &ValidationIssue::effectId},
          {140, &ValidationIssue::parameterId},
          {155, &ValidationIssue::parameterValue}}},
        {ValidationIssue::kModifierOnHiddenEffect,
         "         EFFECT ID      PARAM ID       PARAM STEP VAL",
         {{125, &ValidationIssue::effectId},
          {140, &ValidationIssue::parameterId},
          {155, &ValidationIssue::parameterValue}}},
    };
    return table;
}

// Messages are matched by their text. Null means that the message has no details to print, and its
// rows keep to the common columns.
const MessageColumns* findMessageColumns(const juce::String& message) {
    for (const auto& entry : messageColumns())
        if (message == entry.message)
            return &entry;
    return nullptr;
}

// The failure messages in the order of the report's sections.
const char* const kSectionOrder[] = {
    ValidationIssue::kWrongDataLength,
    ValidationIssue::kModifierOnHiddenEffect,
    ValidationIssue::kModifierOnHiddenParameter,
    ValidationIssue::kParameterOutOfRange,
    ValidationIssue::kUnknownEffectId,
    ValidationIssue::kEffectIdTooHigh,
    ValidationIssue::kNoRecipe,
    ValidationIssue::kArtistMissing,
    ValidationIssue::kParameterIdTooHigh,
    ValidationIssue::kVisibilityControlNotBoolean,
    ValidationIssue::kVisibilityControlShown,
    ValidationIssue::kCurvePointOutOfRange,
};

juce::String line(char character, int count) {
    return juce::String::repeatedString(juce::String::charToString(static_cast<juce::juce_wchar>(character)), count);
}

}  // namespace

// The result has exactly n characters, for n of at least 1. With n = 5, "abc" gets two spaces,
// while "abcde" and "abcdefg" both become "abcd ": the last place stays blank so that neighbouring
// columns do not run together.
juce::String padToColumn(const juce::String& text, int n) {
    const int length = text.length();
    if (length < n)
        return text + juce::String::repeatedString(" ", n - length);
    return text.substring(0, n - 1) + " ";
}

juce::String formatIssueHeader(const juce::String& message) {
    const auto* columns = findMessageColumns(message);
    return juce::String(kBaseHeading) + (columns != nullptr ? columns->headingSuffix : "");
}

// Each step pads or cuts the whole line so far, which puts the next field at its position. A
// product name starts at 22 and the artist at 50, so a name of 30 characters is cut to 27 and a
// space. The last field is neither padded nor cut.
juce::String formatIssueRow(const ValidationIssue& issue) {
    juce::String text = issue.sonocraftId;
    for (const auto& column : kCommonColumns)
        text = padToColumn(text, column.position) + issue.*(column.field);
    // A passing row has no details to show, so it ends with the common columns.
    if (!issue.isValid)
        if (const auto* columns = findMessageColumns(issue.message))
            for (const auto& column : columns->columns)
                text = padToColumn(text, column.position) + issue.*(column.field);
    return text;
}

bool compareValidationIssues(const ValidationIssue& a, const ValidationIssue& b) {
    // Passing rows sort before failing ones.
    if (a.isValid != b.isValid)
        return a.isValid;
    for (const Field field :
         {&ValidationIssue::message, &ValidationIssue::productId, &ValidationIssue::sonocraftEffectName,
          &ValidationIssue::artistName, &ValidationIssue::sonocraftName})
        if (a.*field != b.*field)
            return (a.*field).compareIgnoreCase(b.*field) < 0;
    return false;
}

// Verdict, message, heading and row each get a line of their own, so the fields stand under their
// headings in a fixed-width font.
juce::String formatIssueBlock(const ValidationIssue& issue) {
    return juce::String(issue.isValid ? "\nSonocraft validation was a succes!" : "\nSonocraft validation failed!") +
           "\n" + issue.message + "\n" + formatIssueHeader(issue.message) + "\n" + formatIssueRow(issue) + "\n";
}

// Works on the caller's list and leaves it sorted; a caller that needs the order of validation has
// to copy it beforehand.
juce::String formatReport(const juce::String& title, appdatabase::ValidationIssueList& issues) {
    if (issues.size() >= 2) {
        std::vector<ValidationIssue> sorted(issues.begin(), issues.end());
        // The stable sort keeps rows that compare as equal in the order in which they were
        // validated.
        std::stable_sort(sorted.begin(), sorted.end(), compareValidationIssues);
        issues.clearQuick();
        for (auto& issue : sorted)
            issues.add(std::move(issue));
    }

    std::map<juce::String, int> failureCounts;
    int passing = 0;
    for (const auto& issue : issues) {
        if (issue.isValid)
            ++passing;
        else
            ++failureCounts[issue.message];
    }
    const int failing = issues.size() - passing;

    juce::StringArray lines;
    lines.add({});
    lines.add(line('=', 132));
    // The rules on both sides are chosen to fill 132 characters: 51 + 30 + 51 here, and 56 + 19 +
    // 57 in the closing line.
    lines.add(line('=', 51) + " SONOCRAFT VALIDATION RESULTS " + line('=', 51));
    lines.add({});
    lines.add("! " + title + " !");
    lines.add({});
    // Depends on the failure count alone, so an empty list gets this banner as well.
    if (failing == 0) {
        lines.add(
            " :D :D :D :D :D ******************* GREAT SUCCES! ALL VALIDATIONS PASSED THE TEST! ******************* "
            ":D :D :D :D :D ");
        lines.add({});
    }
    lines.add("Total number of sonocrafts tested:     " + juce::String(issues.size()));
    lines.add("Number of sonocrafts failing the test: " + juce::String(failing));
    lines.add("Number of sonocrafts passing the test: " + juce::String(passing));
    lines.add({});

    const int sectionCount = static_cast<int>(std::size(kSectionOrder));
    // The place in the list gives the test number: with twelve messages the first reads 1/12. A
    // failure whose message is not in the list still counts in the totals above but gets no
    // section, so a new message has to be added there too.
    for (int k = 0; k < sectionCount; ++k) {
        const juce::String message = kSectionOrder[k];
        // A message that did not occur is created in the map with count 0, and its section is then
        // a single line without a heading.
        const int count = failureCounts[message];
        lines.add(juce::String(count) + " sonocrafts failed test " + juce::String(k + 1) + "/" +
                  juce::String(sectionCount) + " due to \"" + message + "\"");
        if (count >= 1) {
            lines.add(formatIssueHeader(message));
            // The list is already sorted, so the rows within a section keep that order.
            for (const auto& issue : issues)
                if (issue.message == message)
                    lines.add(formatIssueRow(issue));
        }
        lines.add({});
    }

    lines.add({});
    lines.add(line('=', 56) + " END OF VALIDATION " + line('=', 57));
    lines.add(line('=', 132));
    lines.add({});
    return lines.joinIntoString("\n") + "\n";
}

}  // namespace conversion::ValidationReport
