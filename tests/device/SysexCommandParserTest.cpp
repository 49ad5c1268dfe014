/*
 * Hands unpacked payloads to the parser by command byte and checks which events reach the
 * listener. The fixture's sink turns chosen events into plain values, and a manual clock drives
 * the two-second preset debounce without real waiting. Events take different routes: serial
 * numbers, for instance, arrive during the dispatch, effect blocks wait for processQueuedFrames,
 * and preset changes and async data come through the message thread. A test therefore has to end
 * the batch or run the message thread before it looks for those.
 */
#include "device/parser/sysexCommandParser.h"

#include "device/events/AsyncDataReceivedMessage.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/EffectReceivedMessage.h"
#include "device/events/GainCurvesReceivedMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/PresetChangedMessage.h"
#include "device/events/SerialNumberMessage.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "device/events/SonocraftChangedAckMessage.h"
#include "device/status/HardwareStatusPackageParserVeskMini.h"
#include "support/pedal/ManualMessageThread.h"
#include "support/pedal/RecordingEventSink.h"

#include <gtest/gtest.h>

namespace device {
namespace {

using support::pedal::ManualMessageThread;
using support::pedal::RecordingEventSink;

// Adds no terminating zero; tests that need one push it themselves.
ByteArray textBytes(const std::string& text) {
    return ByteArray(text.begin(), text.end());
}

// A text field of 32 bytes padded with spaces. A longer text would be cut by the resize.
ByteArray fixedText(const std::string& text) {
    auto bytes = textBytes(text);
    bytes.resize(32, ' ');
    return bytes;
}

void append(ByteArray& bytes, const ByteArray& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// High byte first, negative values in two's complement: -2 becomes 0xFF 0xFE.
void appendInt16(ByteArray& bytes, int value) {
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
}

// The ids sit at offsets 1 and 2, and the values follow from offset 4 as 32-bit words, high byte
// first. Bytes 0 and 3 are filled with 0xAA and 0xBB, so a parser reading an id from the wrong
// place would give a wrong number.
ByteArray effectBlock(uint8_t group, uint8_t algo, std::initializer_list<uint32_t> values) {
    ByteArray block{0xAA, group, algo, 0xBB};
    for (const auto value : values)
        for (int shift = 24; shift >= 0; shift -= 8)
            block.push_back(static_cast<uint8_t>(value >> shift));
    return block;
}

// The payload of 0x1F: name, count, the five control values, an effect block.
ByteArray presetNameAndParameters(const std::string& name, int count, const ByteArray& block) {
    auto payload = fixedText(name);
    // The count is the caller's, while five values follow whatever it says, so a test can send a
    // count that doesn't match.
    appendInt16(payload, count);
    for (const int value : {11, 12, 13, 400, 500})
        appendInt16(payload, value);
    append(payload, block);
    return payload;
}

struct RecordedEffect {
    int group;
    int algo;
    juce::String sonocraftId;
    std::vector<int32_t> values;

    // Lets EXPECT_EQ compare whole vectors of effects, order included.
    bool operator==(const RecordedEffect& other) const {
        return group == other.group && algo == other.algo && sonocraftId == other.sonocraftId && values == other.values;
    }
};

class SysexCommandParserTest : public ::testing::Test {
protected:
    SysexCommandParserTest() {
        parser.setListener(&sink);
        // The checks are independent, and an event of another type leaves the lists as they are.
        // Tests for such events read the sink's own entries instead.
        sink.onEvent = [this](const DeviceLinkMessage& event) {
            if (const auto* effect = dynamic_cast<const EffectReceivedMessage*>(&event))
                effects.push_back({effect->groupID, effect->algoID, effect->sonocraftId, effect->values});
            if (const auto* serial = dynamic_cast<const SerialNumberMessage*>(&event))
                texts.push_back(serial->serialNumber);
            // The clock is read on delivery, so a test can check when the event came as well as
            // its number.
            if (const auto* preset = dynamic_cast<const PresetChangedMessage*>(&event))
                presets.push_back({preset->presetNumber, static_cast<int>(messageThread.now())});
            // Keeps what follows the first colon, which is why the expected texts start with a
            // space.
            if (const auto* set = dynamic_cast<const SetSonocraftFromIdMessage*>(&event))
                texts.push_back(set->toString().fromFirstOccurrenceOf(":", false, false));
            // The prefix makes an empty list visible and shows its place among the other texts.
            if (const auto* list = dynamic_cast<const DisabledSonocraftEffectsListMessage*>(&event))
                texts.push_back("disabled=" + list->listOfDisabledSonocraftEffects);
            if (const auto* pot = dynamic_cast<const PotentiometerValuesMessage*>(&event))
                texts.push_back(pot->toString().fromFirstOccurrenceOf(":", false, false));
            if (const auto* curve = dynamic_cast<const GainCurvesReceivedMessage*>(&event))
                texts.push_back("curve " + juce::String(curve->curveIndex) + " bytes " +
                                juce::String((int)curve->curve.size()));
        };
    }

    // Declared first because the sink and the parser are built with it. Members are destroyed in
    // reverse order, so it also outlives both.
    ManualMessageThread messageThread;
    RecordingEventSink sink{&messageThread};
    sysexCommandParser parser{messageThread};

    std::vector<RecordedEffect> effects;
    std::vector<juce::String> texts;
    std::vector<std::pair<int, int>> presets;  // number, time delivered
};

TEST_F(SysexCommandParserTest, SerialNumbers) {
    // The four bytes form a signed number, high byte first: 0x80000001 is -2147483647.
    parser.dispatchSysexCommand(0x06, {0x80, 0x00, 0x00, 0x01});
    // 0x3039 is 12345; the fifth byte is ignored.
    parser.dispatchSysexCommand(0x06, {0x00, 0x00, 0x30, 0x39, 0xFF});
    parser.dispatchSysexCommand(0x06, {0x00, 0x00, 0x30});  // too short: dropped

    // From here the same command is read as text, so five characters are no longer taken for a
    // number.
    parser.setSerialNumberIsText(true);
    parser.dispatchSysexCommand(0x06, textBytes("SN-42"));
    parser.dispatchSysexCommand(0x06, {'S', 0x81});  // not a text: dropped

    EXPECT_EQ(texts, (std::vector<juce::String>{"-2147483647", "12345", "SN-42"}));
}

TEST_F(SysexCommandParserTest, SamePresetTwiceGivesOneEventTwoSecondsAfterTheFirst) {
    parser.dispatchSysexCommand(0x0F, textBytes("Preset: 07"));
    messageThread.advance(500);
    // A repeat of the pending number neither restarts the wait nor adds an event: 500 + 1499 ms is
    // still one short of 2000.
    parser.dispatchSysexCommand(0x0F, textBytes("Preset: 07"));
    messageThread.advance(1499);
    EXPECT_TRUE(presets.empty());

    messageThread.advance(1);
    // Long enough for a second event to show up if the repeat had started a wait of its own.
    messageThread.advance(5000);
    EXPECT_EQ(presets, (std::vector<std::pair<int, int>>{{7, 2000}}));
}

TEST_F(SysexCommandParserTest, ChangedPresetRestartsTheDebounce) {
    parser.dispatchSysexCommand(0x0F, textBytes("Preset: 07"));
    messageThread.advance(500);
    // The marker is found in the middle of the text, and what follows the digits is ignored. The
    // new number restarts the wait at 500 ms, so 8 arrives at 2500 and 7 is never delivered.
    parser.dispatchSysexCommand(0x0F, textBytes("xx Preset: 08 yy"));
    messageThread.advance(5000);
    EXPECT_EQ(presets, (std::vector<std::pair<int, int>>{{8, 2500}}));
}

TEST_F(SysexCommandParserTest, PresetTextForms) {
    struct Case {
        std::string text;
        int expected;  // -1: no event
    };
    // A marker without digits after it reads as preset 0, whereas a text without the full marker,
    // colon included, gives nothing.
    const Case cases[] = {
        {"Preset: 12", 12}, {"Preset: 3", 3}, {"Preset: x9", 0}, {"Preset: ", 0}, {"Preset 12", -1}, {"", -1},
    };
    int lastSeen = 99;  // the previous case's number; start with one no case uses
    for (const auto& c : cases) {
        presets.clear();
        parser.dispatchSysexCommand(0x0F, textBytes(c.text));
        // Lets the wait run out, so that no case leaves a pending change to the next.
        messageThread.advance(2000);
        // A number equal to the last one delivered gives no event. "Preset: x9" and "Preset: "
        // both read as 0, so the second of them stays silent.
        if (c.expected < 0 || c.expected == lastSeen)
            EXPECT_TRUE(presets.empty()) << c.text;
        else
            EXPECT_EQ(presets, (std::vector<std::pair<int, int>>{{c.expected, (int)messageThread.now()}})) << c.text;
        if (c.expected >= 0)
            lastSeen = c.expected;
    }
}

TEST_F(SysexCommandParserTest, EffectBlocksAreHeldUntilTheBatchEnds) {
    parser.dispatchSysexCommand(0x12, effectBlock(3, 4, {1, 2}));
    parser.dispatchSysexCommand(0x12, effectBlock(5, 6, {7}));
    // Same ids as the first block: its values replace the earlier ones, and the pair 3/4 is handed
    // on once.
    parser.dispatchSysexCommand(0x12, effectBlock(3, 4, {0xFFFFFFFF, 9, 10}));
    parser.dispatchSysexCommand(0x12, effectBlock(1, 4, {1}));  // group 1 is never handed on
    parser.dispatchSysexCommand(0x12, {0, 9});                  // too short for its ids
    auto partial = effectBlock(8, 8, {5});
    partial.push_back(0x01);  // a partial last word is ignored
    parser.dispatchSysexCommand(0x12, partial);
    EXPECT_TRUE(effects.empty());

    parser.processQueuedFrames();
    // Words are signed, so 0xFFFFFFFF arrives as -1. Blocks from 0x12 carry no name, hence the
    // empty ids.
    EXPECT_EQ(effects, (std::vector<RecordedEffect>{{3, 4, "", {-1, 9, 10}}, {5, 6, "", {7}}, {8, 8, "", {5}}}));

    effects.clear();
    // Handing on empties the batch, so ending it again must not repeat the effects.
    parser.processQueuedFrames();
    EXPECT_TRUE(effects.empty());
}

TEST_F(SysexCommandParserTest, PresetNameAndParameters) {
    // Of the name only the first word, "Clean", ends up as the effect's sonocraftId.
    parser.dispatchSysexCommand(0x1F, presetNameAndParameters("Clean Boost", 5, effectBlock(2, 3, {42})));
    parser.processQueuedFrames();

    // The five values fill v1 to v3, squeeze1 and expr1. v4 isn't among them and stays -1.
    EXPECT_EQ(texts,
              (std::vector<juce::String>{
                  " PotentiometerValuesMessage:\nv1 = 11\nv2 = 12\nv3 = 13\nv4 = -1\nsqueeze1 = 400\nexpr1 = 500"}));
    EXPECT_EQ(effects, (std::vector<RecordedEffect>{{2, 3, "Clean", {42}}}));
}

TEST_F(SysexCommandParserTest, PresetNameAndParametersThatAreDropped) {
    auto full = presetNameAndParameters("Lead", 5, effectBlock(2, 3, {42}));
    // Name, count and values take 32 + 2 + 10 = 44 bytes, so 43 loses half of the last value. The
    // first case has a sound effect block, yet a wrong count drops that too.
    const ByteArray cases[] = {
        presetNameAndParameters("Lead", 4, effectBlock(2, 3, {42})),  // count is not 5
        ByteArray(full.begin(), full.begin() + 32),                   // 32 bytes or fewer
        ByteArray(full.begin(), full.begin() + 33),                   // count cut off
        ByteArray(full.begin(), full.begin() + 43),                   // control values cut off
    };
    for (const auto& payload : cases)
        parser.dispatchSysexCommand(0x1F, payload);
    parser.processQueuedFrames();
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(effects.empty());
}

TEST_F(SysexCommandParserTest, EffectFramesAreIgnoredWhileAPresetChangeIsPending) {
    parser.dispatchSysexCommand(0x0F, textBytes("Preset: 05"));
    parser.dispatchSysexCommand(0x12, effectBlock(3, 4, {1}));
    parser.dispatchSysexCommand(0x1F, presetNameAndParameters("Lead", 5, effectBlock(2, 3, {42})));
    // Ending the batch shows that the frames were discarded, not held back until the preset change
    // is delivered.
    parser.processQueuedFrames();
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(texts.empty());

    messageThread.advance(2000);
    // The wait ended at 2000 ms, and the same block is now accepted.
    parser.dispatchSysexCommand(0x12, effectBlock(3, 4, {1}));
    parser.processQueuedFrames();
    EXPECT_EQ(effects.size(), 1u);
}

// The layout of 0x42: a 32-byte id, the number of knobs, their values, then the disabled effects
// as text closed by 0x00. A board field of 32 bytes and a slot byte may follow, which the tests
// append themselves.
ByteArray sonocraftFromId(const std::string& id, std::initializer_list<int> knobs, const std::string& disabled) {
    auto payload = fixedText(id);
    appendInt16(payload, static_cast<int>(knobs.size()));
    for (const int knob : knobs)
        appendInt16(payload, knob);
    append(payload, textBytes(disabled));
    payload.push_back(0);
    return payload;
}

TEST_F(SysexCommandParserTest, SonocraftFromId) {
    // Without the board part the event has slotIndex 255 and an empty boardId, and without knobs
    // its text has no line for their values.
    parser.dispatchSysexCommand(0x42, sonocraftFromId("a1b2", {}, ""));

    auto withBoard = sonocraftFromId("a1b2", {100, -2}, "Delay,Reverb");
    append(withBoard, fixedText("board9"));
    withBoard.push_back(3);
    parser.dispatchSysexCommand(0x42, withBoard);

    // For each frame the list of disabled effects comes before the event that sets the sonocraft.
    // The padding of the id and board fields is gone from the texts.
    EXPECT_EQ(texts, (std::vector<juce::String>{
                         "disabled=",
                         " SetSonocraftFromIdMessage: sonocraft id = a1b2\nslotIndex = 255\nboardId = ",
                         "disabled=Delay,Reverb",
                         " SetSonocraftFromIdMessage: sonocraft id = a1b2\nPotentiometervalues = 100,-2\nslotIndex = "
                         "3\nboardId = board9",
                     }));
}

TEST_F(SysexCommandParserTest, SonocraftFromIdThatIsDropped) {
    // A board field without its slot byte drops the whole frame; it isn't treated as a frame
    // without a board.
    auto shortBoard = sonocraftFromId("a1", {}, "x");
    append(shortBoard, fixedText("board"));  // no slot byte

    auto noTerminator = sonocraftFromId("a1", {}, "x");
    noTerminator.pop_back();

    // Announces three values but carries one, so reading by the count would run past the end.
    auto valuesCutOff = fixedText("a1");
    appendInt16(valuesCutOff, 3);
    appendInt16(valuesCutOff, 1);

    for (const auto& payload : {shortBoard, noTerminator, valuesCutOff, fixedText("a1"), ByteArray{}})
        parser.dispatchSysexCommand(0x42, payload);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(sink.getEntries().empty());

    // An invalid disabled-effects text gives no list event, the rest stands.
    parser.dispatchSysexCommand(0x42, sonocraftFromId("a1", {}, "\x90"));
    // Nothing was recorded before, so this is the only event of the last frame.
    EXPECT_EQ(sink.getTypes(), (std::vector<int>{SetSonocraftFromIdMessage::kType}));
}

TEST_F(SysexCommandParserTest, TextCommands) {
    parser.dispatchSysexCommand(0x45, textBytes("page"));
    parser.dispatchSysexCommand(0x46, textBytes("Delay"));
    // The first byte is the ack type, and the text runs up to the 0x00. The 0xFF behind it would
    // not be valid in the text but does no harm, as it isn't read.
    parser.dispatchSysexCommand(0x47, {2, 'o', 'k', 0, 0xFF});
    parser.dispatchSysexCommand(0x45, {'p', 0xC3, 0xA9});  // bytes of 0x80 and above: dropped
    // Without even the ack type there is no event.
    parser.dispatchSysexCommand(0x47, {});

    const auto entries = sink.getEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, juce::String("ProductSettingsPageUpdateMessage"));
    EXPECT_TRUE(entries[1].text.endsWith("listOfDisabledSonocraftEffects = Delay"));
    EXPECT_TRUE(entries[2].text.endsWith(" SonocraftChangedAckMessage:\nackType = 2\njson = ok"));
}

TEST_F(SysexCommandParserTest, SingleByteEventsAndCurves) {
    parser.dispatchSysexCommand(0x61, {});
    parser.dispatchSysexCommand(0x70, {});
    parser.dispatchSysexCommand(0x1B, {1, 2, 3});
    parser.dispatchSysexCommand(0x32, {1});
    parser.dispatchSysexCommand(0x33, {1, 2});
    // An empty curve is still delivered, with zero bytes. The commands 0x32 to 0x34 stand for
    // curve indexes 0 to 2.
    parser.dispatchSysexCommand(0x34, {});
    parser.dispatchSysexCommand(0x99, {1});  // unknown command
    parser.dispatchSysexCommand(0x68, {1});  // command protocol is not ours

    // The types are in dispatch order: 0x61 gives 66, 0x70 gives 82, 0x1B gives 28 and the three
    // curves give 27. The last two commands add nothing.
    EXPECT_EQ(sink.getTypes(), (std::vector<int>{66, 82, 28, 27, 27, 27}));
    EXPECT_EQ(texts, (std::vector<juce::String>{"curve 0 bytes 1", "curve 1 bytes 2", "curve 2 bytes 0"}));
}

TEST_F(SysexCommandParserTest, StatusPackagesGoToTheStatusParserWithOurListener) {
    // Here the low byte comes first, the reverse of appendInt16: {1, 0} reads as 1.
    const ByteArray package{1, 0, 2, 0, 3, 0};
    parser.dispatchSysexCommand(0x08, package);  // no status parser: dropped
    EXPECT_TRUE(sink.getEntries().empty());

    HardwareStatusPackageParserVeskMini decoder;
    parser.setStatusParser(&decoder);
    // Setting the status parser also passes on the listener, which was given to the command parser
    // earlier, in the fixture's constructor.
    EXPECT_EQ(decoder.potentiometerListener, &sink);
    EXPECT_EQ(decoder.expressionPedalSenseListener, &sink);

    parser.dispatchSysexCommand(0x08, package);
    EXPECT_EQ(texts, (std::vector<juce::String>{
                         " PotentiometerValuesMessage:\nv1 = 1\nv2 = 2\nv3 = 3\nv4 = -1\nsqueeze1 = -1\nexpr1 = -1"}));

    // The decoder is a local that ends before the fixture's parser, so the parser must not keep
    // its pointer. Status packages sent afterwards are dropped again.
    parser.setStatusParser(nullptr);
    parser.dispatchSysexCommand(0x08, {9, 0, 9, 0, 9, 0});
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(SysexCommandParserTest, AsyncDataIsHandedToTheMessageThreadInOrder) {
    parser.dispatchSysexCommand(0x48, textBytes("{\"a\":1}"));
    // 0xC3 opens a two-byte character, but 0x28 cannot continue it. Unlike the text commands 0x45
    // to 0x47, this one accepts bytes of 0x80 and above if they form valid UTF-8.
    parser.dispatchSysexCommand(0x48, {0xC3, 0x28});  // invalid UTF-8: dropped
    auto second = textBytes("{\"b\":\xC3\xA9}");
    second.push_back(0);
    second.push_back(0xFF);  // after the 0x00: not read
    parser.dispatchSysexCommand(0x48, second);

    // Nothing reaches the application from the parser's thread directly.
    for (int handed = 0; handed < 2;) {
        // Both texts may be run in one round or in two, so the loop counts them. The time limit
        // turns a missing one into a failure instead of a hang.
        ASSERT_TRUE(messageThread.waitForPosted(5000));
        handed += messageThread.runPending();
    }
    const auto entries = sink.getEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].posted);
    EXPECT_TRUE(entries[0].text.endsWith("\njson = {\"a\":1}"));
    EXPECT_TRUE(entries[1].text.endsWith(juce::String::fromUTF8("\njson = {\"b\":\xC3\xA9}")));
}

TEST(SysexCommandParser, NothingIsDeliveredWithoutAListener) {
    ManualMessageThread messageThread;
    sysexCommandParser parser(messageThread);
    // The four calls cover the async, the direct and the queued route, none of which may fail or
    // deliver when no listener is set.
    parser.dispatchSysexCommand(0x48, textBytes("x"));
    parser.dispatchSysexCommand(0x61, {});
    parser.dispatchSysexCommand(0x12, effectBlock(3, 4, {1}));
    parser.processQueuedFrames();
    messageThread.advance(100);
    EXPECT_EQ(messageThread.runPending(), 0);
}

}  // namespace
}  // namespace device
