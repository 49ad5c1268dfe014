#pragma once

namespace device {

// An open MIDI input. Messages reach its receiver only between `start` and
// `stop`; once `stop` (or the destructor) returns, no callback runs.
class MidiInputPortIf {
public:
    virtual ~MidiInputPortIf() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace device
