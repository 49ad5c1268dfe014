/*
 * Checks lookups in label texts, where a line feed parts the lines and a form feed parts groups of
 * lines. Lookups return pointers into the text, so a group skip can feed a line search, and
 * selectUnitLabel makes its choice by style from the same layout.
 */
#include "framework/values/LabelList.h"

#include <gtest/gtest.h>

#include <string>

namespace framework::values {
namespace {

std::string lineText(const char* line) {
    return line == nullptr ? std::string("<none>") : std::string(line, labelLineLength(line));
}

TEST(LabelListTest, FindsLinesWithinOneGroup) {
    const char* labels = "Off\nOn\n\nLast\n\fAus\nAn";
    struct Case {
        int32_t line;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Off"},    {1, "On"},      {2, ""}, {3, "Last"}, {4, "<none>"},  // a trailing line feed ends the last line
        {5, "<none>"}, {-1, "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineText(findLabelLine(labels, c.line)), c.expected) << c.line;
}

TEST(LabelListTest, SkipsGroupsByFormFeed) {
    const char* labels = "Off\nOn\fAus\nAn";
    EXPECT_EQ(lineText(findLabelLine(skipLabelGroups(labels, 1), 1)), "An");
    // Skipping past the last group stops at the terminator, so a later search stays inside the
    // text.
    EXPECT_EQ(*skipLabelGroups(labels, 2), '\0');
    EXPECT_EQ(skipLabelGroups(labels, 0), labels);
    EXPECT_EQ(skipLabelGroups(labels, -3), labels);
}

TEST(LabelListTest, SelectsUnitLabelsByStyleWithFallbackToTheShortLabel) {
    const char* seconds = "s\ns\nSec\nSeconds\f[Sec]";
    const char* gain = "\n\nGain\f[Gain]";
    const char* null = "\f[Null]";
    struct Case {
        const char* labels;
        int32_t style;
        const char* expected;
    };
    const Case cases[] = {
        {seconds, 0, "s"},          {seconds, 1, "s"},   {seconds, 2, "Sec"},
        {seconds, 3, "[Sec]"},      {seconds, 7, "s"},   {gain, 0, ""},
        {gain, 2, "Gain"},          {gain, 3, "[Gain]"}, {gain, 1, ""},
        {null, 0, "<none>"},        {null, 2, "<none>"}, {null, 3, "[Null]"},
        {"Hz\nHz\nHertz", 3, "Hz"},  // no identifier group: back to line 0
        {nullptr, 0, "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineText(selectUnitLabel(c.labels, c.style)), c.expected)
            << (c.labels ? c.labels : "null") << " style " << c.style;
}

}  // namespace
}  // namespace framework::values
