/*
 * Names the command byte that tells a frame's receiver how to read its payload. The values are
 * grouped by direction and ascend within each group, with no value used twice. They all stay below
 * 0x80, which a new one must do too, because makeSysexFrame writes the command without packing it.
 */
#pragma once

#include <cstdint>

namespace device::sysexCommand {

// Command bytes (offset 6 of a frame), host to pedal.
constexpr uint8_t kPresetData = 0x02;
constexpr uint8_t kLegacyProbe = 0x03;
// The list follows the values, not the order of the halves: the first half has the higher value,
// 0x09.
constexpr uint8_t kKeepAliveSecondHalf = 0x05;
constexpr uint8_t kKeepAliveFirstHalf = 0x09;
constexpr uint8_t kParameterChange = 0x0D;
constexpr uint8_t kStatusToggleFollowUp = 0x11;
constexpr uint8_t kEraseUserPage = 0x18;
constexpr uint8_t kRetransmitDspCoefficients = 0x1C;
constexpr uint8_t kSonocraftSent = 0x1E;
// makePresetChunkFrames puts this in place of the long frame's own command.
constexpr uint8_t kPresetChunk = 0x28;
constexpr uint8_t kCalibrateHallSensor = 0x36;
constexpr uint8_t kCalibrateHallIdle = 0x3A;
constexpr uint8_t kCalibrateAllHallIdle = 0x3B;
constexpr uint8_t kCalibrateExpressionPedal = 0x40;
// The payload comes from makeSonocraftWithDescriptionPayload.
constexpr uint8_t kSonocraftWithDescription = 0x41;
constexpr uint8_t kUserSonocraftDeleted = 0x43;
constexpr uint8_t kSonocraftRenamed = 0x44;
constexpr uint8_t kEnterBoardMode = 0x60;
constexpr uint8_t kBoardRenamed = 0x62;
// The payload is an id and two positions, the same layout as for kBoardsSwapped, so only the
// command byte tells a move from a swap.
constexpr uint8_t kBoardMoved = 0x63;
constexpr uint8_t kLeaveBoardMode = 0x64;
constexpr uint8_t kBoardsSwapped = 0x65;

// Both directions.
constexpr uint8_t kCommandProtocol = 0x68;

// Pedal to host.
constexpr uint8_t kIdentityReply = 0x04;
constexpr uint8_t kSerialNumber = 0x06;
constexpr uint8_t kHardwareStatus = 0x08;
constexpr uint8_t kPresetText = 0x0F;
constexpr uint8_t kEffectParameters = 0x12;
constexpr uint8_t kExpressionPedalMappingCurves = 0x1B;
constexpr uint8_t kPresetNameAndParameters = 0x1F;
constexpr uint8_t kGainCurve0 = 0x32;
constexpr uint8_t kGainCurve1 = 0x33;
constexpr uint8_t kGainCurve2 = 0x34;
// Lies between the host's 0x41 and 0x43, so direction cannot be told from a value range.
constexpr uint8_t kSonocraftFromId = 0x42;
constexpr uint8_t kProductSettingsPageUpdate = 0x45;
constexpr uint8_t kDisabledEffectsList = 0x46;
constexpr uint8_t kSonocraftChangedAck = 0x47;
// Not to be confused with kCommandProtocol, 0x68, which isCommandProtocolSysex looks for.
constexpr uint8_t kAsyncData = 0x48;
constexpr uint8_t kEnterBoardModeAck = 0x61;
constexpr uint8_t kDeviceDisconnecting = 0x70;

// Payload of the first keep-alive half.
constexpr uint8_t kKeepAliveFirstHalfPayload[] = {0x01, 0x7F, 0xFF, 0xFF};

}  // namespace device::sysexCommand
