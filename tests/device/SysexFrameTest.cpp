/*
 * Pins the byte layout of a sysex frame: 0xF0, the id bytes 7D 00 00, the two-byte MIDI id with
 * its high byte first, the command, the packed payload and 0xF7. Frames are built, unpacked and
 * changed, and malformed buffers are checked to be refused. Functions that take a pointer and a
 * size go by the size given, which lets a test shorten a frame without copying it.
 */
#include "device/sysex/SysexFrame.h"

#include <gtest/gtest.h>

namespace device {
namespace {

// Gives the byte list a type: a bare braced list would be split at its commas by the EXPECT
// macros.
ByteArray frameOf(std::initializer_list<uint8_t> bytes) {
    return ByteArray(bytes);
}

TEST(SysexFrame, EmptyPayloadGivesEightBytes) {
    EXPECT_EQ(makeSysexFrame(0x1234, 0x05, {}), frameOf({0xF0, 0x7D, 0x00, 0x00, 0x12, 0x34, 0x05, 0xF7}));
}

TEST(SysexFrame, PayloadIsPackedBetweenCommandAndEnd) {
    // The third and fourth bytes have their top bit set, which gives the header 0x18.
    EXPECT_EQ(makeSysexFrame(0x000A, 0x09, {0x01, 0x7F, 0xFF, 0xFF}),
              frameOf({0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0x09, 0x18, 0x01, 0x7F, 0x7F, 0x7F, 0xF7}));
}

TEST(SysexFrame, UnpackFramePayload) {
    ByteArray raw;
    // -1 means the bytes are no frame, while 0 is a frame without payload, accepted even if its
    // end byte is missing.
    EXPECT_EQ(unpackFramePayload(raw, frameOf({0x00, 0x7D})), -1);
    EXPECT_EQ(unpackFramePayload(raw, ByteArray{}), -1);
    EXPECT_EQ(unpackFramePayload(raw, frameOf({0xF0, 0x7D, 0, 0, 0, 1, 0x06})), 0);
    EXPECT_EQ(unpackFramePayload(raw, frameOf({0xF0, 0x7D, 0, 0, 0, 1, 0x06, 0xF7})), 0);
    // The same buffer went through all the calls above, so neither refused nor empty frames add to
    // it.
    EXPECT_TRUE(raw.empty());

    // A partial last group gives exactly its raw bytes; F7 is never payload.
    const auto frame = makeSysexFrame(0x0001, 0x68, {1, 2, 3, 4, 5, 6, 7, 0x81, 0x82});
    EXPECT_EQ(unpackFramePayload(raw, frame), 9);
    EXPECT_EQ(raw, frameOf({1, 2, 3, 4, 5, 6, 7, 0x81, 0x82}));
}

TEST(SysexFrame, OwnFrameNeedsStartIdCommandAndEnd) {
    struct Case {
        const char* name;
        ByteArray frame;
        bool own;
    };
    // In "no command" the 0xF7 stands where the command belongs; it must not be taken for one.
    const Case cases[] = {
        {"minimal", {0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0x04, 0xF7}, true},
        {"with payload", {0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0x04, 0x00, 0x01, 0xF7}, true},
        {"foreign id", {0xF0, 0x7D, 0x00, 0x01, 0x00, 0x0A, 0x04, 0xF7}, false},
        {"no start", {0xF1, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0x04, 0xF7}, false},
        {"no command", {0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0xF7}, false},
        {"six bytes", {0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A}, false},
        {"no end", {0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0x04, 0x00}, false},
        {"empty", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOwnSysexFrame(c.frame.data(), c.frame.size()), c.own) << c.name;
}

TEST(SysexFrame, MidiIdAccessors) {
    auto frame = makeSysexFrame(0xFFFF, 0x03, {});
    // The MIDI id is stored as two plain bytes, not packed, so even 0xFFFF comes back unchanged.
    EXPECT_EQ(getMidiId(frame), 0xFFFF);
    setMidiId(frame, 0x01, 0x23);
    EXPECT_EQ(getMidiId(frame), 0x0123);
    EXPECT_EQ(getSystemId(0x0123), 0x01);
    EXPECT_EQ(getModelId(0x0123), 0x23);
    EXPECT_TRUE(isFromConnectedDevice(frame.data(), frame.size(), 0x0123));
    EXPECT_FALSE(isFromConnectedDevice(frame.data(), frame.size(), 0x0124));

    // Both id bytes are there but the command is missing: reading gives kNoMidiId, and writing
    // leaves the bytes alone.
    auto tooShort = frameOf({0xF0, 0x7D, 0x00, 0x00, 0x12, 0x34});
    EXPECT_EQ(getMidiId(tooShort), kNoMidiId);
    setMidiId(tooShort, 9, 9);
    EXPECT_EQ(tooShort, frameOf({0xF0, 0x7D, 0x00, 0x00, 0x12, 0x34}));
    EXPECT_EQ(getMidiId(frameOf({0x00, 0x7D, 0x00, 0x00, 0x12, 0x34, 0x05})), kNoMidiId);
}

TEST(SysexFrame, ManufacturerAndCommandProtocolChecks) {
    const auto frame = makeSysexFrame(1, 0x68, {1});
    EXPECT_TRUE(hasManufacturerId(frame.data(), frame.size()));
    EXPECT_TRUE(isCommandProtocolSysex(frame.data(), frame.size()));
    // Three bytes end before the last id byte, and six, in the next check, end just before the
    // command at offset 6.
    EXPECT_FALSE(hasManufacturerId(frame.data(), 3));
    EXPECT_FALSE(isCommandProtocolSysex(frame.data(), 6));

    const auto other = makeSysexFrame(1, 0x06, {});
    EXPECT_FALSE(isCommandProtocolSysex(other.data(), other.size()));
}

}  // namespace
}  // namespace device
