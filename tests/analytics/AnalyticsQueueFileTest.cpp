/*
 * Saves events to the queue file, restores them and checks what survives. A save adds to a queue
 * already there, and a restore hands the events over in order and removes the file. A file that
 * cannot be read as a queue yields no events and stays until the next save replaces it. The later
 * tests give bytes straight to parse to pin down which markup and encodings it refuses.
 */
#include "analytics/AnalyticsQueueFile.h"

#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>

#include <cstring>

using analytics::AnalyticsEvent;
using analytics::AnalyticsQueueFile;

namespace {

AnalyticsEvent makeEvent(const juce::String& name, juce::uint32 timestamp) {
    AnalyticsEvent event;
    event.name = name;
    event.timestamp = timestamp;
    event.userID = "client";
    event.parameters.set("cd1", "a b");
    // A key with a space in it is not kept; the first test checks that it is missing after the
    // restore.
    event.parameters.set("bad key", "dropped");
    event.userProperties.set("group", "beta");
    return event;
}

class AnalyticsQueueFileTest : public ::testing::Test {
protected:
    // Declared before the queue, whose path is made from this profile's folder.
    storage::TemporaryProfile profile;
    AnalyticsQueueFile queue{profile.getDataFolder().getChildFile(AnalyticsQueueFile::kFileName)};
};

}  // namespace

TEST_F(AnalyticsQueueFileTest, SavedEventsAppendAndRestoreInOrder) {
    ASSERT_TRUE(queue.save({makeEvent("startup", 1)}));
    // This timestamp is above the largest signed 32-bit number, so it comes back unchanged only if
    // it is handled as unsigned throughout.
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
    // Restoring takes the events out of the file, so a second restore would not deliver them
    // twice.
    EXPECT_FALSE(queue.getFile().exists());
}

TEST_F(AnalyticsQueueFileTest, ForeignOrBrokenFilesAreLeftAlone) {
    // A well-formed file with another root, plain text, and a queue cut off in the middle.
    for (const char* text : {"<other/>", "not xml at all", "<events><unclosed"}) {
        ASSERT_TRUE(queue.getFile().replaceWithText(text));
        std::deque<AnalyticsEvent> restored;
        queue.restore(restored);
        EXPECT_TRUE(restored.empty()) << text;
        EXPECT_TRUE(queue.getFile().existsAsFile()) << text;

        // The next save replaces it with a queue of its own.
        ASSERT_TRUE(queue.save({makeEvent("startup", 1)}));
        queue.restore(restored);
        // The refused restore added nothing, so the one event here is the one just saved.
        EXPECT_EQ(restored.size(), 1u) << text;
    }
}

TEST_F(AnalyticsQueueFileTest, ValuesWithMarkupCharactersRoundTrip) {
    AnalyticsEvent event = makeEvent("startup", 1);
    // Holds the markup characters, both kinds of quote, a trailing space and characters of two and
    // three UTF-8 bytes. XML reads a raw line break or tab in an attribute as a space, so those
    // two need care to come back.
    const juce::String awkward = juce::String("a<b>&c\"d'e\nf\tg ") + juce::String::fromUTF8("\xc3\xa9\xe2\x82\xac");
    event.parameters.set("cd5", awkward);
    ASSERT_TRUE(queue.save({event}));
    std::deque<AnalyticsEvent> restored;
    queue.restore(restored);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].parameters["cd5"], awkward);
}

TEST_F(AnalyticsQueueFileTest, MarkupTheWriterNeverProducesIsRefused) {
    // In turn: a processing instruction, a document type, a comment, a character reference without
    // its semicolon, one to the zero character, an undefined entity, and a reference just past the
    // last Unicode code point, 10FFFF.
    for (const char* text :
         {R"(<events><e name="a">x<?pi?>y</e></events>)", R"(<!DOCTYPE events><events/>)",
          R"(<events><!-- note --></events>)", R"(<events>&#xF</events>)", R"(<events>&#0;</events>)",
          R"(<events>&unknown;</events>)", R"(<events>&#x110000;</events>)"}) {
        std::deque<AnalyticsEvent> events;
        EXPECT_FALSE(AnalyticsQueueFile::parse(juce::MemoryBlock(text, std::strlen(text)), events)) << text;
    }
}

TEST_F(AnalyticsQueueFileTest, BytesThatAreNotUtf8TextAreRefused) {
    // The byte fe never occurs in UTF-8, and c3 has to be followed by a continuation byte but
    // meets a quote.
    const char invalid[] = "<events><e name=\"\xfe\xc3\"/></events>";
    const char withNul[] = "<events>\0<e/></events>";
    // The sizes come from sizeof less the terminator, because strlen would stop at the zero byte
    // inside the second text, after 8 bytes.
    for (const auto& bytes :
         {juce::MemoryBlock(invalid, sizeof(invalid) - 1), juce::MemoryBlock(withNul, sizeof(withNul) - 1)}) {
        std::deque<AnalyticsEvent> events;
        EXPECT_FALSE(AnalyticsQueueFile::parse(bytes, events));
        ASSERT_TRUE(queue.getFile().replaceWithData(bytes.getData(), bytes.getSize()));
        queue.restore(events);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(queue.getFile().existsAsFile());
        // A refused file does not block saving, and the next round overwrites this queue with its
        // own bytes.
        ASSERT_TRUE(queue.save({makeEvent("startup", 1)}));
    }
}

TEST_F(AnalyticsQueueFileTest, ElementsWithoutChildrenGiveEmptyPairs) {
    std::deque<AnalyticsEvent> events;
    // The tag "x" is accepted as an event although saved ones carry another tag, and a type that
    // is not a number reads as 0.
    const juce::String text = R"(<events><x name="startup" type="zz"/></events>)";
    ASSERT_TRUE(AnalyticsQueueFile::parse(juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()), events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "startup");
    EXPECT_EQ(events[0].eventType, 0);
    EXPECT_EQ(events[0].parameters.size(), 0);
}
