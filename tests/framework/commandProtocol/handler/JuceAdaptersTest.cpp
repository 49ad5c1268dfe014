/*
 * Checks that MessageListenerEventSink passes protocol events to a JUCE MessageListener within the
 * handleEvent call itself, with no message loop running, and that each message carries both the
 * event and its numeric type.
 */
#include "framework/commandProtocol/handler/CommandProtocolEventMessage.h"
#include "framework/commandProtocol/handler/MessageListenerEventSink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using namespace framework::commandProtocol;

struct RecordingListener : juce::MessageListener {
    void handleMessage(const juce::Message& message) override {
        const auto* event = dynamic_cast<const CommandProtocolEventMessage*>(&message);
        ASSERT_NE(event, nullptr);
        types.push_back(event->getType());
        enables.push_back(event->event.enable);
    }

    std::vector<int> types;
    std::vector<bool> enables;
};

TEST(MessageListenerEventSinkTest, DeliversEventsDirectlyWithTheApplicationsTypeIds) {
    RecordingListener listener;
    MessageListenerEventSink sink(listener);

    sink.handleEvent(CommandProtocolEvent::enableUserInterface(true));
    sink.handleEvent(CommandProtocolEvent::of(CommandProtocolEventType::initialRequestsHandled));

    // The numbers are written out so that renumbering the event types shows up here. The second
    // event sets no enable flag and must read as false.
    EXPECT_EQ(listener.types, (std::vector<int>{85, 86}));
    EXPECT_EQ(listener.enables, (std::vector<bool>{true, false}));
}

}  // namespace
