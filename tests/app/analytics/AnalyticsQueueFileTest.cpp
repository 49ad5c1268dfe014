/*
 * Saves analytics events through the queue file in a temporary profile and restores them, checking
 * their order, their fields and what becomes of the file. Saves add to one XML document, and a
 * successful restore hands the events over in saved order and removes the file. Content that is
 * not a queue restores nothing and stays on disk until a later save replaces it.
 */
#include "app/analytics/AnalyticsQueueFile.h"

#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>

using app::AnalyticsEvent;
using app::AnalyticsQueueFile;

namespace {

AnalyticsEvent makeEvent(const juce::String& name, juce::uint32 timestamp) {
    AnalyticsEvent event;
    event.name = name;
    event.timestamp = timestamp;
    event.userID = "client";
    event.parameters.set("cd1", "a b");
    // This key holds a space and is expected to be gone after a save and restore, while the space
    // in the value of cd1 must survive.
    event.parameters.set("bad key", "dropped");
    event.userProperties.set("group", "beta");
    return event;
}

class AnalyticsQueueFileTest : public ::testing::Test {
protected:
    storage::TemporaryProfile profile;
    // Has to follow profile: members are built in declaration order, and this initialiser asks
    // profile for its folder.
    AnalyticsQueueFile queue{profile.getDataFolder().getChildFile(AnalyticsQueueFile::kFileName)};
};

}  // namespace

TEST_F(AnalyticsQueueFileTest, SavedEventsAppendAndRestoreInOrder) {
    ASSERT_TRUE(queue.save({makeEvent("startup", 1)}));
    // 0xFFFFFFF0 is 4294967280, above the signed 32-bit maximum, so the stamp must keep its full
    // unsigned range through the text form.
    ASSERT_TRUE(queue.save({makeEvent("shutdown", 0xFFFFFFF0u)}));

    const auto root = juce::parseXML(queue.getFile());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->hasTagName("events"));
    EXPECT_EQ(root->getNumChildElements(), 2);
    EXPECT_EQ(root->getChildElement(0)->getTagName(), "google_analytics_event");

    std::deque<AnalyticsEvent> restored;
    queue.restore(restored);
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0].name, "startup");
    EXPECT_EQ(restored[1].name, "shutdown");
    EXPECT_EQ(restored[1].timestamp, 0xFFFFFFF0u);
    EXPECT_EQ(restored[0].userID, "client");
    EXPECT_EQ(restored[0].parameters["cd1"], "a b");
    EXPECT_FALSE(restored[0].parameters.containsKey("bad key"));
    EXPECT_EQ(restored[0].userProperties["group"], "beta");
    EXPECT_FALSE(queue.getFile().exists());
}

TEST_F(AnalyticsQueueFileTest, ForeignOrBrokenFilesAreLeftAlone) {
    for (const char* text : {"<other/>", "not xml at all", "<events><unclosed"}) {
        ASSERT_TRUE(queue.getFile().replaceWithText(text));
        std::deque<AnalyticsEvent> restored;
        queue.restore(restored);
        EXPECT_TRUE(restored.empty()) << text;
        EXPECT_TRUE(queue.getFile().existsAsFile()) << text;

        // The next save replaces it with a queue of its own.
        ASSERT_TRUE(queue.save({makeEvent("startup", 1)}));
        // The list is still empty here, so a size of 1 means that nothing of the foreign text was
        // carried over.
        queue.restore(restored);
        EXPECT_EQ(restored.size(), 1u) << text;
    }
}

TEST_F(AnalyticsQueueFileTest, ElementsWithoutChildrenGiveEmptyPairs) {
    std::deque<AnalyticsEvent> events;
    // Neither the tag name x nor the non-numeric type rejects the element: the event is read, with
    // eventType 0.
    ASSERT_TRUE(AnalyticsQueueFile::parse(R"(<events><x name="startup" type="zz"/></events>)", events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "startup");
    EXPECT_EQ(events[0].eventType, 0);
    EXPECT_EQ(events[0].parameters.size(), 0);
}
