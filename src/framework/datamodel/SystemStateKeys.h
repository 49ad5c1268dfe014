#pragma once

namespace framework::datamodel {

// Entity and field keys of the system state, which request descriptors name
// although no record carries them.
struct SystemStateKeys {
    static constexpr const char* kEntityKey = "systemState";
    static constexpr const char* kCurrentBoard = "currentBoard";
    static constexpr const char* kBypassMode = "bypassMode";
    static constexpr const char* kExprPedalInserted = "exprPedalInserted";
    static constexpr const char* kExtLoopInserted = "extLoopInserted";
    static constexpr const char* kMonoStereoMode = "monoStereoMode";
};

}  // namespace framework::datamodel
