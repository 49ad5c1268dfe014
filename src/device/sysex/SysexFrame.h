#pragma once

#include "device/sysex/ByteArray.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace device {

// A frame: F0, manufacturer id (3 bytes), MidiID high, MidiID low, command
// byte, 7-bit packed payload, F7.

// The maker's manufacturer id; the only place it is defined.
constexpr std::array<uint8_t, 3> kManufacturerId{0x7D, 0x00, 0x00};

constexpr uint8_t kSysexStart = 0xF0;
constexpr uint8_t kSysexEnd = 0xF7;
constexpr size_t kMidiIdOffset = 4;
constexpr size_t kCommandOffset = 6;
constexpr size_t kPayloadOffset = 7;
constexpr size_t kMinimumFrameLength = 8;

// "No device": also the MidiID of probe templates.
constexpr int kNoMidiId = 0xFFFF;

ByteArray makeSysexFrame(int midiId, uint8_t command, const ByteArray& payload);

// Unpacks the bytes from offset 7 up to the final F7 onto `raw`; -1 when the
// buffer does not start with F0.
int unpackFramePayload(ByteArray& raw, const uint8_t* frame, size_t length);
int unpackFramePayload(ByteArray& raw, const ByteArray& frame);

bool hasManufacturerId(const uint8_t* frame, size_t length);
bool isCommandProtocolSysex(const uint8_t* frame, size_t length);

// A received frame is ours only when it starts with F0, carries our
// manufacturer id, holds a command byte and ends with F7; anything else is
// dropped before any other byte is read.
bool isOwnSysexFrame(const uint8_t* frame, size_t length);

int getMidiId(const uint8_t* frame, size_t length);
int getMidiId(const ByteArray& frame);
void setMidiId(ByteArray& frame, uint8_t systemId, uint8_t modelId);
uint8_t getSystemId(int midiId);
uint8_t getModelId(int midiId);
bool isFromConnectedDevice(const uint8_t* frame, size_t length, int connectedMidiId);

}  // namespace device
