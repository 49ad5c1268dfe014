#pragma once

#include "appdatabase/storage/ValidationIssue.h"

namespace conversion {

// The fixed-column text of the validator's rows: one block per row and the
// report over all rows with totals and one section per failure message.
namespace ValidationReport {

// The line cut or padded to exactly n characters; it always ends in a blank.
juce::String padToColumn(const juce::String& line, int n);

// The heading line of a message: the common columns and the message's own.
juce::String formatIssueHeader(const juce::String& message);

// The row line: the common fields, then for a failing row its message's fields.
juce::String formatIssueRow(const appdatabase::ValidationIssue& issue);

// True when row a sorts before row b: passed rows first, then by message,
// product id text, effect name, artist and preset name, ignoring case.
bool compareValidationIssues(const appdatabase::ValidationIssue& a, const appdatabase::ValidationIssue& b);

// The text block of one row, as the validator keeps it in lastIssueText.
juce::String formatIssueBlock(const appdatabase::ValidationIssue& issue);

// The lines of one report (each ended by a line feed) over the rows, which are
// sorted stably first, and the per-message failure counts they give.
juce::String formatReport(const juce::String& title, appdatabase::ValidationIssueList& issues);

}  // namespace ValidationReport

}  // namespace conversion
