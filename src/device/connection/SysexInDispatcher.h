#pragma once

#include "device/services/EventSinkIf.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

namespace device {

// The "MidiInDispatcher" thread: collects the frames of the connected device
// in one buffer while the other is handed on, and posts each batch to the
// listener as one RawMidiMessages event.
class SysexInDispatcher : public juce::Thread {
public:
    SysexInDispatcher();
    ~SysexInDispatcher() override;

    void setListener(EventSinkIf* sink) { listener = sink; }

    // From any thread: queues a copy of the frame and wakes the thread.
    void addFrame(const juce::MidiMessage& frame);

    // True when no frame waits in either buffer.
    bool isIdle() const;

    // Asks the thread to end and waits until it has.
    void stopDispatching();

    void run() override;

private:
    juce::WaitableEvent wake;
    std::vector<juce::MidiMessage> bufferA;
    std::vector<juce::MidiMessage> bufferB;
    std::vector<juce::MidiMessage>* current = &bufferA;
    juce::CriticalSection lock;
    std::atomic<EventSinkIf*> listener{nullptr};
};

}  // namespace device
