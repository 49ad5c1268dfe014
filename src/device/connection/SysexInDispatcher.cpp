#include "device/connection/SysexInDispatcher.h"

#include "device/events/RawMidiMessages.h"

namespace device {

SysexInDispatcher::SysexInDispatcher() : juce::Thread("MidiInDispatcher") {}

SysexInDispatcher::~SysexInDispatcher() {
    stopDispatching();
}

void SysexInDispatcher::stopDispatching() {
    signalThreadShouldExit();
    wake.signal();
    // Waited for, never killed: a thread killed in its loop takes the process down.
    waitForThreadToExit(-1);
}

void SysexInDispatcher::addFrame(const juce::MidiMessage& frame) {
    {
        const juce::ScopedLock scope(lock);
        current->push_back(frame);
    }
    wake.signal();
}

bool SysexInDispatcher::isIdle() const {
    const juce::ScopedLock scope(lock);
    return bufferA.empty() && bufferB.empty();
}

void SysexInDispatcher::discardPending() {
    const juce::ScopedLock posting(postLock);
    const juce::ScopedLock scope(lock);
    bufferA.clear();
    bufferB.clear();
}

void SysexInDispatcher::run() {
    while (!threadShouldExit()) {
        // Sleeps until a frame comes or the thread is asked to end (both signal).
        wake.wait(-1);
        if (threadShouldExit())
            break;

        const juce::ScopedLock posting(postLock);
        std::vector<juce::MidiMessage> batch;
        {
            const juce::ScopedLock scope(lock);
            auto* collected = current;
            current = (current == &bufferA) ? &bufferB : &bufferA;
            batch.swap(*collected);
        }

        // Batches are only ever made of frames that arrived; a wake-up
        // without any (a stale signal) posts nothing.
        auto* sink = listener.load();
        if (sink != nullptr && !batch.empty())
            sink->postEvent(new RawMidiMessages(std::move(batch)));
    }
}

}  // namespace device
