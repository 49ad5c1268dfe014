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

    // Drops every frame not yet posted. Once it returns, no frame added before
    // it reaches the listener after whatever the caller posts next: the frames
    // of a pedal that went never reach the one plugged in after it.
    void discardPending();

    // Asks the thread to end and waits until it has.
    void stopDispatching();

    void run() override;

private:
    juce::WaitableEvent wake;
    std::vector<juce::MidiMessage> bufferA;
    std::vector<juce::MidiMessage> bufferB;
    std::vector<juce::MidiMessage>* current = &bufferA;
    juce::CriticalSection lock;
    // Held from taking a batch until it is posted.
    juce::CriticalSection postLock;
    std::atomic<EventSinkIf*> listener{nullptr};
};

}  // namespace device
