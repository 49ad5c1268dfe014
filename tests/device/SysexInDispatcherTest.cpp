/*
 * Checks the queue between arriving MIDI frames and the listener: addFrame stores a frame, and the
 * dispatcher's own thread posts what is waiting as RawMidiMessages batches. How frames are split
 * into batches depends on thread timing, so the tests mark each frame with a byte and wait on the
 * sink with a time limit. Frames can be added while the thread is stopped and stay queued until it
 * starts.
 */
#include "device/connection/SysexInDispatcher.h"

#include "device/events/RawMidiMessages.h"
#include "support/pedal/RecordingEventSink.h"

#include <gtest/gtest.h>

namespace device {
namespace {

// createSysExMessage adds 0xF0 and 0xF7 itself. getSysExData leaves the 0xF0 out, so the marker is
// read back at index 5.
juce::MidiMessage sysex(uint8_t marker) {
    const uint8_t data[] = {0x7D, 0x00, 0x00, 0x00, 0x01, marker};
    return juce::MidiMessage::createSysExMessage(data, sizeof(data));
}

TEST(SysexInDispatcher, PostsFramesInArrivalOrderFromItsThread) {
    support::pedal::RecordingEventSink sink;
    SysexInDispatcher dispatcher;
    dispatcher.setListener(&sink);
    EXPECT_TRUE(dispatcher.isIdle());
    dispatcher.startThread();

    std::vector<uint8_t> markers;
    for (uint8_t marker = 1; marker <= 50; ++marker)
        dispatcher.addFrame(sysex(marker));

    // Batches may split anywhere; together they hold every frame once, in order.
    for (int batch = 1; markers.size() < 50; ++batch) {
        // Waits for one more batch each round. The dispatcher posts nothing else to this sink, so
        // batch number n is entry n - 1.
        ASSERT_TRUE(sink.waitFor(RawMidiMessages::kType, batch, 5000));
        const auto entries = sink.getEntries();
        const auto* messages =
            dynamic_cast<const RawMidiMessages*>(entries.at(static_cast<size_t>(batch - 1)).event.get());
        ASSERT_NE(messages, nullptr);
        ASSERT_FALSE(messages->messages.empty());
        for (const auto& message : messages->messages)
            markers.push_back(message.getSysExData()[5]);
    }

    std::vector<uint8_t> expected;
    for (uint8_t marker = 1; marker <= 50; ++marker)
        expected.push_back(marker);
    EXPECT_EQ(markers, expected);
    EXPECT_TRUE(dispatcher.isIdle());
    EXPECT_EQ(dispatcher.getThreadName(), juce::String("MidiInDispatcher"));
}

TEST(SysexInDispatcher, StopsPromptlyAndCanRestart) {
    support::pedal::RecordingEventSink sink;
    SysexInDispatcher dispatcher;
    dispatcher.setListener(&sink);
    dispatcher.startThread();
    dispatcher.stopDispatching();
    // The thread has already ended when stopDispatching returns.
    EXPECT_FALSE(dispatcher.isThreadRunning());

    dispatcher.addFrame(sysex(7));
    // With the thread stopped nothing takes the frame, so the queue isn't idle; the restart below
    // delivers it.
    EXPECT_FALSE(dispatcher.isIdle());
    dispatcher.startThread();
    ASSERT_TRUE(sink.waitFor(RawMidiMessages::kType, 1, 5000));
    EXPECT_EQ(sink.count(RawMidiMessages::kType), 1);
}

// Frames of a pedal that went, still waiting when it is unplugged, never
// reach the listener; those that come after do.
TEST(SysexInDispatcher, DiscardedFramesAreNeverPosted) {
    support::pedal::RecordingEventSink sink;
    SysexInDispatcher dispatcher;
    dispatcher.setListener(&sink);
    // Added before the thread starts, so both are certain to be waiting when they are discarded.
    dispatcher.addFrame(sysex(1));
    dispatcher.addFrame(sysex(2));
    dispatcher.discardPending();
    EXPECT_TRUE(dispatcher.isIdle());

    dispatcher.startThread();
    dispatcher.addFrame(sysex(3));
    ASSERT_TRUE(sink.waitFor(RawMidiMessages::kType, 1, 5000));
    // Stopping first makes the entries final: no further batch can arrive while they are checked.
    dispatcher.stopDispatching();
    const auto entries = sink.getEntries();
    ASSERT_EQ(entries.size(), 1u);
    const auto* messages = dynamic_cast<const RawMidiMessages*>(entries.front().event.get());
    ASSERT_NE(messages, nullptr);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages.front().getSysExData()[5], 3);
}

}  // namespace
}  // namespace device
