/*
 * Builds frames and reads their fixed header fields. Outgoing payloads are packed between a plain
 * header and the end byte; incoming ones are unpacked from the same offset. The checks differ in
 * strictness: isOwnSysexFrame tests both ends and the manufacturer id, while the others test only
 * what they need. Each tests the length before it reads a byte.
 */
#include "device/sysex/SysexFrame.h"

#include "device/sysex/SevenBitPacking.h"
#include "device/sysex/SysexCommand.h"

#include <algorithm>

namespace device {

ByteArray makeSysexFrame(int midiId, uint8_t command, const ByteArray& payload) {
    ByteArray packed;
    pack7Bit(packed, payload);

    ByteArray frame;
    frame.reserve(kMinimumFrameLength + packed.size());
    frame.push_back(kSysexStart);
    frame.insert(frame.end(), kManufacturerId.begin(), kManufacturerId.end());
    frame.push_back(getSystemId(midiId));
    frame.push_back(getModelId(midiId));
    frame.push_back(command);
    frame.insert(frame.end(), packed.begin(), packed.end());
    frame.push_back(kSysexEnd);
    return frame;
}

// Appends to raw, which keeps its earlier content. A result of 0 means a frame without payload,
// unlike the -1 for a buffer that is no frame.
int unpackFramePayload(ByteArray& raw, const uint8_t* frame, size_t length) {
    if (length == 0 || frame[0] != kSysexStart)
        return -1;
    // With no byte at the payload offset, the subtraction below could wrap around.
    if (length <= kPayloadOffset)
        return 0;

    // The payload ends before the terminating F7; a buffer without one ends
    // at its last byte.
    const size_t end = frame[length - 1] == kSysexEnd ? length - 1 : length;
    return static_cast<int>(unpack7Bit(raw, frame + kPayloadOffset, end - kPayloadOffset));
}

int unpackFramePayload(ByteArray& raw, const ByteArray& frame) {
    return unpackFramePayload(raw, frame.data(), frame.size());
}

bool hasManufacturerId(const uint8_t* frame, size_t length) {
    return length >= 1 + kManufacturerId.size() && frame[0] == kSysexStart &&
           std::equal(kManufacturerId.begin(), kManufacturerId.end(), frame + 1);
}

// Looks only at the start and command bytes; the manufacturer id and the end byte are not tested.
bool isCommandProtocolSysex(const uint8_t* frame, size_t length) {
    return length > kCommandOffset && frame[0] == kSysexStart &&
           frame[kCommandOffset] == sysexCommand::kCommandProtocol;
}

bool isOwnSysexFrame(const uint8_t* frame, size_t length) {
    return length >= kMinimumFrameLength && hasManufacturerId(frame, length) && frame[length - 1] == kSysexEnd;
}

// Joins the two bytes high first: 01 02 gives 0x0102. A frame that really carries FF FF gives the
// same result as an unusable one.
int getMidiId(const uint8_t* frame, size_t length) {
    if (length <= kCommandOffset || frame[0] != kSysexStart)
        return kNoMidiId;
    return (frame[kMidiIdOffset] << 8) | frame[kMidiIdOffset + 1];
}

int getMidiId(const ByteArray& frame) {
    return getMidiId(frame.data(), frame.size());
}

// Readdresses a finished frame in place. The id lies outside the packed payload, so nothing has to
// be packed again; a frame too short to hold a command stays unchanged.
void setMidiId(ByteArray& frame, uint8_t systemId, uint8_t modelId) {
    if (frame.size() <= kCommandOffset)
        return;
    frame[kMidiIdOffset] = systemId;
    frame[kMidiIdOffset + 1] = modelId;
}

uint8_t getSystemId(int midiId) {
    return static_cast<uint8_t>((midiId >> 8) & 0xFF);
}

uint8_t getModelId(int midiId) {
    return static_cast<uint8_t>(midiId & 0xFF);
}

// The frame holds just 16 bits of id, so the connected id is cut to 16 before comparing. Six bytes
// are enough here, while getMidiId needs the command byte as well.
bool isFromConnectedDevice(const uint8_t* frame, size_t length, int connectedMidiId) {
    return length > kMidiIdOffset + 1 && frame[0] == kSysexStart &&
           ((frame[kMidiIdOffset] << 8) | frame[kMidiIdOffset + 1]) == (connectedMidiId & 0xFFFF);
}

}  // namespace device
