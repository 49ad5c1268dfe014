#pragma once

#include <cstdint>

namespace device {

// Where the pedal's answers to the application's own writes go, each with the
// session id of the request it answers and the pedal's result code: a stored
// preset (command 35), presets put in slots (command 1005) and settings
// written (command 95), the board the pedal plays among them.
class PedalWriteAnswersIf {
public:
    virtual ~PedalWriteAnswersIf() = default;

    virtual void onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode) = 0;
    virtual void onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode) = 0;
    virtual void onSettingsWriteAnswered(uint32_t sessionId, int32_t resultCode) = 0;
};

}  // namespace device
