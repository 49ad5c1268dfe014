#pragma once

#include <cstdint>

namespace framework::database::boardStatus {

// Status codes of the board-list operations (DBalBoards), shared by all of them.
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kStatementFailed = 1;
constexpr std::int32_t kFilterNotAllowed = 5;  // the filter attributes do not form an allowed combination
constexpr std::int32_t kMissingAttribute = 6;  // a required attribute or write field is missing
constexpr std::int32_t kNoWritableField = 7;   // the write list names no field the operation writes
constexpr std::int32_t kNothingFound = 9;      // nothing found, or nothing changed
constexpr std::int32_t kAllItemsFailed = 10;
constexpr std::int32_t kSomeItemsFailed = 11;
constexpr std::int32_t kEmptyValue = 12;   // a required value is empty
constexpr std::int32_t kPresetInUse = 15;  // a board slot uses the preset
constexpr std::int32_t kIdExists = 16;
constexpr std::int32_t kRequestIncomplete = -1;  // missing child nodes, failed statement, or no id

}  // namespace framework::database::boardStatus
