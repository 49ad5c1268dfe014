#pragma once

#include <cstdint>

namespace device {

// Where the pedal's answers to the application's own writes go, each with the
// session id of the request it answers and the pedal's result code: a stored
// preset (command 35) and presets put in slots (command 1005).
class PedalWriteAnswersIf {
public:
    virtual ~PedalWriteAnswersIf() = default;

    virtual void onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode) = 0;
    virtual void onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode) = 0;
};

}  // namespace device
