#pragma once

#include <cstddef>
#include <cstdint>

namespace framework::values {

// Label lists: lines separated by "\n", groups of lines separated by a form
// feed; a trailing "\n" ends the last line rather than starting a new one.
constexpr char kLabelLineSeparator = '\n';
constexpr char kLabelGroupSeparator = '\f';

// The start of the text after `groups` form feeds, or its end.
const char* skipLabelGroups(const char* labels, int32_t groups);

// Line `line` (from 0) of the group starting at group, or nullptr when the
// group ends first or line is negative.
const char* findLabelLine(const char* group, int32_t line);

// Characters of a line up to "\n", a form feed or the end.
std::size_t labelLineLength(const char* line);

// The unit label for a label style: 0 to 2 select line 0 to 2, 3 the line after
// the first form feed, others line 0; a missing or empty line falls back to
// line 0. nullptr when there is none.
const char* selectUnitLabel(const char* labels, int32_t style);

}  // namespace framework::values
