/*
 * Finds lines inside label texts without copying them, so a result points into the caller's text
 * and may end at a separator rather than a zero. Its length has to be measured with
 * labelLineLength before use. The unit label choice is built on the group and line searches.
 */
#include "framework/values/LabelList.h"

namespace framework::values {

namespace {

bool endsGroup(char c) {
    return c == '\0' || c == kLabelGroupSeparator;
}

}  // namespace

const char* skipLabelGroups(const char* labels, int32_t groups) {
    const char* position = labels;
    for (int32_t skipped = 0; skipped < groups && *position != '\0'; ++position) {
        if (*position == kLabelGroupSeparator)
            ++skipped;
    }
    return position;
}

const char* findLabelLine(const char* group, int32_t line) {
    if (group == nullptr || line < 0)
        return nullptr;

    const char* position = group;
    for (int32_t current = 0; current < line; ++current) {
        while (!endsGroup(*position) && *position != kLabelLineSeparator)
            ++position;
        if (endsGroup(*position))
            return nullptr;
        ++position;
    }
    return endsGroup(*position) ? nullptr : position;
}

std::size_t labelLineLength(const char* line) {
    std::size_t length = 0;
    while (!endsGroup(line[length]) && line[length] != kLabelLineSeparator)
        ++length;
    return length;
}

const char* selectUnitLabel(const char* labels, int32_t style) {
    if (labels == nullptr)
        return nullptr;

    const char* selected = nullptr;
    if (style >= 0 && style <= 2)
        selected = findLabelLine(labels, style);
    else if (style == 3)
        selected = findLabelLine(skipLabelGroups(labels, 1), 0);

    if (selected == nullptr || labelLineLength(selected) == 0)
        selected = findLabelLine(labels, 0);
    return selected;
}

}  // namespace framework::values
