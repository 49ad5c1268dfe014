#pragma once

#include <cstdint>

namespace framework::commandProtocol {

// Result codes that answers of the command protocol carry in their header.
// The version exchange adds its own two (see VersionResponse).
struct ResultCode {
    static constexpr int32_t kSuccess = 0;
    static constexpr int32_t kFailure = 1;  // also: no data
    static constexpr int32_t kSingleBoardReadUnsupported = 2;
    static constexpr int32_t kUnknownCommand = 3;
    static constexpr int32_t kUnsupportedDescriptorChild = 4;
    static constexpr int32_t kBoardReadWithAttributes = 5;
    static constexpr int32_t kBoardUpdateUnsupported = 6;
    static constexpr int32_t kNotFound = 9;  // also: nothing found
    static constexpr int32_t kMissingPresetFields = 12;
    static constexpr int32_t kNotAcceptedNow = 13;  // the requester sends again
    static constexpr int32_t kUnknownEvent = 14;
    static constexpr int32_t kRejected = -1;  // settings update failed, unknown mapping direction
};

}  // namespace framework::commandProtocol
