/*
 * Checks that validation issues keep each constructor argument in its own field, that the message
 * constants have their exact wording, and that a list of issues can be filled, sorted and reused
 * after clearing. The two helpers build one failing and one passing row for the list test, while
 * the field test builds its own issue with a different value in every text field.
 */
#include "../JucePrinters.h"
#include "appdatabase/storage/ValidationIssue.h"

#include <gtest/gtest.h>

using appdatabase::ValidationIssue;
using appdatabase::ValidationIssueList;

namespace {

// The last two arguments are the expected and actual data sizes, here 424 and 400.
ValidationIssue wrongLength() {
    return ValidationIssue(false, ValidationIssue::kWrongDataLength, "sc1", "3762", "Marlin V4", "Lead", "a1",
                           "Marlin V4 Delay", "", "", "", "", "", "", "", "", "", "424", "400");
}

ValidationIssue success(const juce::String& id) {
    return ValidationIssue(true, ValidationIssue::kSuccess, id, "3762", "Marlin V4", "Lead", "Artist One",
                           "Marlin V4 Delay", "", "", "", "", "", "", "", "", "", "", "");
}

}  // namespace

TEST(ValidationIssue, FieldsKeepTheirPlaces) {
    // The text arguments all convert alike, so the compiler can't catch two that are swapped;
    // distinct values make a swap show up.
    const ValidationIssue issue(false, ValidationIssue::kCurvePointOutOfRange, "id", "pid", "pname", "sname", "artist",
                                "effect", "e", "n", "p", "np", "v", "0/10", "m", "a", "c", "x", "y");
    const juce::String expected[] = {"id", "pid", "pname", "sname", "artist", "effect", "e", "n", "p",
                                     "np", "v",   "0/10",  "m",     "a",      "c",      "x", "y"};
    // Listed in constructor order, since the loop pairs entries by index; a new field needs an
    // entry in both arrays.
    const juce::String actual[] = {issue.sonocraftId,     issue.productId,
                                   issue.productName,     issue.sonocraftName,
                                   issue.artistName,      issue.sonocraftEffectName,
                                   issue.effectId,        issue.numberOfEffects,
                                   issue.parameterId,     issue.numberOfParameters,
                                   issue.parameterValue,  issue.parameterRange,
                                   issue.modifierIndex,   issue.assignedParameterIndex,
                                   issue.curvePointIndex, issue.expectedDataSize,
                                   issue.actualDataSize};
    // The printed index identifies the misplaced field: 11, for example, is parameterRange,
    // expected to be "0/10".
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(actual[i], expected[i]) << i;
    EXPECT_FALSE(issue.isValid);
    EXPECT_EQ(issue.message,
              "A modifier has an assigned parameter which has a curvepoint set to a value that exceeds the min/max "
              "range");
}

// The comparison is by character, so any change of spelling in a constant fails here.
TEST(ValidationIssue, MessagesReadAsTheReportPrintsThem) {
    EXPECT_STREQ(ValidationIssue::kSuccess, "Validation was a complete Succes");
    EXPECT_STREQ(ValidationIssue::kNoRecipeBassProduct,
                 "Could not get sonocraft recipe data, but it's okay, as it's a bass product");
    EXPECT_STREQ(ValidationIssue::kArtistMissing, "Artist pointer is nullptr");
    EXPECT_STREQ(ValidationIssue::kVisibilityControlShown,
                 "A parameter that controls the visiblity of an(other) effect is visible in the editor");
}

TEST(ValidationIssueList, AddClearAndStableSort) {
    ValidationIssueList list;
    list.add(wrongLength());
    list.add(success("b"));
    // "b" goes in before "a", so sorting by id would give a different result from keeping
    // insertion order.
    list.add(success("a"));
    ASSERT_EQ(list.size(), 3);

    struct ValidFirst {
        static int compareElements(const ValidationIssue& x, const ValidationIssue& y) {
            // Negative puts x first: valid x against invalid y gives 0 - 1 = -1, and equal flags
            // give 0.
            return static_cast<int>(y.isValid) - static_cast<int>(x.isValid);
        }
    } comparator;
    list.sort(comparator, true);
    EXPECT_EQ(list[0].sonocraftId, "b");  // equal rows keep their order
    EXPECT_EQ(list[1].sonocraftId, "a");
    EXPECT_EQ(list[2].sonocraftId, "sc1");

    list.clear();
    EXPECT_TRUE(list.isEmpty());
    list.add(success("next"));
    EXPECT_EQ(list[0].sonocraftId, "next");
}
