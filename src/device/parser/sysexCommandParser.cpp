/*
 * Routes each unpacked frame by its command byte to a handler that checks the payload and turns it
 * into events for the listener. Three results do not go out at once: a changed preset number waits
 * for the debounce timer, effect parameter blocks gather in effectRecords until
 * processQueuedFrames is called, and asynchronous text passes through asyncQueue to the worker
 * thread, which posts it. timerLock guards the pending flag and asyncLock the queue, while the
 * listener pointer is atomic because the worker reads it too.
 */
#include "device/parser/sysexCommandParser.h"

#include "device/events/DeviceDisconnectedRecievedMessage.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/EffectReceivedMessage.h"
#include "device/events/EnterBoardModeAckReceivedMessage.h"
#include "device/events/ExpressionPedalMappingCurvesReceivedMessage.h"
#include "device/events/GainCurvesReceivedMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/PresetChangedMessage.h"
#include "device/events/ProductSettingsPageUpdateMessage.h"
#include "device/events/SerialNumberMessage.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "device/events/SonocraftChangedAckMessage.h"
#include "device/parser/SysexText.h"
#include "device/sysex/PayloadReader.h"
#include "device/sysex/SysexCommand.h"

namespace device {

namespace {

const char kPresetMarker[] = "Preset: ";
constexpr int kPresetDigits = 2;

// Layout of 0x1F: a 32-byte name, a 16-bit count (5 when the five control
// values follow), the values, then an effect parameter block.
constexpr size_t kNameCountOffset = kFixedTextLength;
constexpr size_t kControlValuesOffset = kNameCountOffset + 2;
constexpr uint16_t kControlValueCount = 5;
// With the 32-byte name the count sits at 32, the values at 34 and the block at 34 + 2 * 5 = 44.
constexpr size_t kNamedBlockOffset = kControlValuesOffset + 2 * kControlValueCount;

// An effect parameter block: groupID at 1, algoID at 2, 32-bit values from 4.
constexpr size_t kBlockGroupOffset = 1;
constexpr size_t kBlockAlgoOffset = 2;
constexpr size_t kBlockValuesOffset = 4;
// Blocks of this group are never handed on.
constexpr uint8_t kIgnoredEffectGroup = 1;

// The number in the two characters after the first "Preset: "; 0 when they
// start with no digit, none without the marker.
std::optional<int> readPresetNumber(const juce::String& text) {
    const int marker = text.indexOf(kPresetMarker);
    if (marker < 0)
        return std::nullopt;
    // sizeof counts the closing zero, hence the - 1. "Preset: 07" gives 7, "Preset: 5 x" gives 5
    // and "Preset: 123" gives 12, as just two characters are looked at.
    const auto digits =
        text.substring(marker + static_cast<int>(sizeof(kPresetMarker) - 1)).substring(0, kPresetDigits);
    return digits.initialSectionContainingOnly("0123456789").getIntValue();
}
}  // namespace

// Neither the timer nor the thread runs yet: the first changed preset text starts the one, the
// first asynchronous text the other.
sysexCommandParser::sysexCommandParser(MessageThreadIf& messageThread)
    : juce::Thread("Async sysex data handler thread"),
      presetTimer(messageThread.createTimer([this] { timerCallback(); })) {}

sysexCommandParser::~sysexCommandParser() {
    // The exit flag has to be set before the signal: run() tests it right after waking, and in the
    // other order it could find it unset and go back to sleep for good.
    signalThreadShouldExit();
    asyncWake.signal();
    // Waited for, never killed: a thread killed in its loop takes the process down.
    waitForThreadToExit(-1);
    presetTimer->stopTimer();
}

void sysexCommandParser::setListener(EventSinkIf* sink) {
    listener = sink;
}

// The decoder gets the listener set at this moment, so setListener has to come first; a later
// change there does not reach it.
void sysexCommandParser::setStatusParser(HardwareStatusPackageParser* parser) {
    statusParser = parser;
    if (statusParser != nullptr)
        statusParser->setListeners(listener);
}

// lastSeenPreset stays as it was, so the next preset text is still compared with the last number
// received, not with this one.
void sysexCommandParser::setPresetNumber(int number) {
    lastDeliveredPreset = currentPreset = number;
}

void sysexCommandParser::deliver(const DeviceLinkMessage& event) const {
    // Loaded once, so the null test and the call use the same pointer even if setListener runs in
    // between.
    if (auto* sink = listener.load())
        sink->handleEvent(event);
}

void sysexCommandParser::dispatchSysexCommand(uint8_t command, const ByteArray& payload) {
    namespace cmd = sysexCommand;

    switch (command) {
        case cmd::kSerialNumber:
            handleSerialNumber(payload);
            break;
        case cmd::kHardwareStatus:
            if (statusParser != nullptr)
                statusParser->parseStatus(payload);
            break;
        case cmd::kPresetText:
            handlePresetText(payload);
            break;
        case cmd::kEffectParameters:
            // Blocks that come while a preset change is waiting are dropped, not kept for later.
            // This frame carries no name, so the record's id stays empty.
            if (!isPresetChangePending())
                storeEffectBlock(payload, 0, {});
            break;
        case cmd::kExpressionPedalMappingCurves:
            deliver(ExpressionPedalMappingCurvesReceivedMessage(payload));
            break;
        case cmd::kPresetNameAndParameters:
            handlePresetNameAndParameters(payload);
            break;
        case cmd::kGainCurve0:
        case cmd::kGainCurve1:
        case cmd::kGainCurve2:
            // The event carries the command's distance from kGainCurve0, which is 0 for
            // kGainCurve0 itself.
            deliver(GainCurvesReceivedMessage(payload, command - cmd::kGainCurve0));
            break;
        case cmd::kSonocraftFromId:
            handleSonocraftFromId(payload);
            break;
        case cmd::kProductSettingsPageUpdate:
            if (const auto text = readTextPayload(payload, 0))
                deliver(ProductSettingsPageUpdateMessage(*text));
            break;
        case cmd::kDisabledEffectsList:
            if (const auto text = readTextPayload(payload, 0))
                deliver(DisabledSonocraftEffectsListMessage(*text));
            break;
        case cmd::kSonocraftChangedAck:
            handleSonocraftChangedAck(payload);
            break;
        case cmd::kAsyncData:
            handleAsyncData(payload);
            break;
        case cmd::kEnterBoardModeAck:
            deliver(EnterBoardModeAckReceivedMessage());
            break;
        case cmd::kDeviceDisconnecting:
            deliver(DeviceDisconnectedRecievedMessage());
            break;
        default:
            break;
    }
}

void sysexCommandParser::handleSerialNumber(const ByteArray& payload) {
    if (serialNumberIsText) {
        if (const auto text = readTextPayload(payload, 0))
            deliver(SerialNumberMessage(*text));
        return;
    }

    PayloadReader reader(payload);
    const int32_t number = reader.readInt32BigEndian(0);
    // Tested before the member is written, so a payload too short for the number leaves the former
    // one in place.
    if (!reader.isComplete())
        return;
    serialNumber = number;
    deliver(SerialNumberMessage(juce::String(serialNumber)));
}

void sysexCommandParser::handlePresetText(const ByteArray& payload) {
    const auto text = readTextPayload(payload, 0);
    if (!text)
        return;
    const auto number = readPresetNumber(*text);
    if (!number)
        return;

    currentPreset = *number;
    // Each different number restarts the countdown: after 3, the texts 4 and 5 within two seconds
    // give one event, for 5. A repeated 5 does not prolong the wait.
    if (currentPreset != lastSeenPreset) {
        const juce::ScopedLock scope(timerLock);
        presetChangePending = true;
        presetTimer->startTimer(kPresetDebounceMs);
    }
    lastSeenPreset = currentPreset;
}

// Delivers the newest number, not the one that started the countdown. The timer is stopped at the
// end because it would otherwise fire again at every interval.
void sysexCommandParser::timerCallback() {
    const juce::ScopedLock scope(timerLock);
    if (presetChangePending) {
        presetChangePending = false;
        lastDeliveredPreset = currentPreset;
        deliver(PresetChangedMessage(currentPreset));
    }
    presetTimer->stopTimer();
}

bool sysexCommandParser::isPresetChangePending() const {
    const juce::ScopedLock scope(timerLock);
    return presetChangePending;
}

void sysexCommandParser::handlePresetNameAndParameters(const ByteArray& payload) {
    if (isPresetChangePending() || payload.size() <= kFixedTextLength)
        return;

    const auto name = readFixedWidthText(payload, 0);
    PayloadReader reader(payload);
    // A count other than five drops the whole frame, its effect block included, since the block's
    // offset holds for five values only.
    if (!name || reader.readUInt16BigEndian(kNameCountOffset) != kControlValueCount)
        return;

    int16_t values[kControlValueCount] = {};
    for (size_t index = 0; index < kControlValueCount; ++index)
        values[index] = reader.readInt16BigEndian(kControlValuesOffset + 2 * index);
    if (!reader.isComplete())
        return;

    // The pedal sends three knobs, the squeeze footswitch and the expression pedal.
    deliver(PotentiometerValuesMessage(values[0], values[1], values[2], PotentiometerValuesMessage::kAbsent, values[3],
                                       values[4]));
    // The rest of the payload from byte 44 is the block, stored under the name just read. The knob
    // values have gone out by now, even if the block turns out too short.
    storeEffectBlock(payload, kNamedBlockOffset, *name);
}

// 0x42: a 32-byte SonoCraft id, a 16-bit count N and N 16-bit knob values,
// the disabled-effects text up to its 0x00, and optionally a 32-byte board id
// and a slot byte. The whole frame is checked before anything is delivered.
void sysexCommandParser::handleSonocraftFromId(const ByteArray& payload) {
    if (listener.load() == nullptr)
        return;

    const auto sonocraftId = readFixedWidthText(payload, 0);
    PayloadReader reader(payload);
    const size_t valueCount = reader.readUInt16BigEndian(kFixedTextLength);
    if (!sonocraftId || !reader.isComplete())
        return;

    const size_t valuesOffset = kFixedTextLength + 2;
    // The test above ensured at least 34 bytes, so this unsigned subtraction cannot wrap. A count
    // of 3 needs 6 more bytes.
    if (payload.size() - valuesOffset < 2 * valueCount)
        return;
    std::vector<int16_t> values;
    for (size_t index = 0; index < valueCount; ++index)
        values.push_back(reader.readInt16BigEndian(valuesOffset + 2 * index));

    // With 3 values the text starts at 34 + 6 = 40; if its 0x00 is at 45, the board id starts at
    // 46 and the slot byte is at 78.
    const size_t textOffset = valuesOffset + 2 * valueCount;
    const auto textEnd = findTextEnd(payload, textOffset);
    if (!textEnd)
        return;

    uint8_t slotIndex = SetSonocraftFromIdMessage::kNoSlot;
    juce::String boardId;
    const size_t boardOffset = *textEnd + 1;
    // A frame that ends with the text's 0x00 is complete and keeps kNoSlot and an empty board id.
    // Once a single byte follows, both the id and the slot byte must be there.
    if (boardOffset < payload.size()) {
        const auto board = readFixedWidthText(payload, boardOffset);
        const size_t slotOffset = boardOffset + kFixedTextLength;
        if (!board || slotOffset >= payload.size())
            return;
        boardId = *board;
        slotIndex = payload[slotOffset];
    }

    if (const auto disabledEffects = readTextPayload(payload, textOffset))
        deliver(DisabledSonocraftEffectsListMessage(*disabledEffects));
    deliver(SetSonocraftFromIdMessage(*sonocraftId, values, slotIndex, boardId));
}

void sysexCommandParser::handleSonocraftChangedAck(const ByteArray& payload) {
    // Byte 0 is handed on as a number and the text starts at byte 1, so an empty payload has to be
    // turned away first.
    if (payload.empty())
        return;
    if (const auto text = readTextPayload(payload, 1))
        deliver(SonocraftChangedAckMessage(payload[0], *text));
}

void sysexCommandParser::handleAsyncData(const ByteArray& payload) {
    if (listener.load() == nullptr)
        return;
    const auto text = readUtf8Text(payload, 0);
    if (!text)
        return;

    {
        const juce::ScopedLock scope(asyncLock);
        // The Ptr in the queue takes ownership of the new message by reference count.
        asyncQueue.push_back(new AsyncDataReceivedMessage(*text));
    }
    // Only the first text, or one after the thread has ended, starts it. The event stays signalled
    // until a wait consumes it, so signalling before run() reaches its wait loses nothing.
    if (!isThreadRunning())
        startThread();
    asyncWake.signal();
}

void sysexCommandParser::storeEffectBlock(const ByteArray& payload, size_t offset, juce::String sonocraftId) {
    if (offset > payload.size())
        return;
    // Copied from the offset on, so the block offsets count from 0 for both kinds of frame.
    const ByteArray block(payload.begin() + static_cast<std::ptrdiff_t>(offset), payload.end());

    PayloadReader reader(block);
    EffectRecord record;
    record.sonocraftId = std::move(sonocraftId);
    record.groupID = reader.readUInt8(kBlockGroupOffset);
    record.algoID = reader.readUInt8(kBlockAlgoOffset);
    if (!reader.isComplete() || record.groupID == kIgnoredEffectGroup)
        return;

    // Takes whole 32-bit values only: a block of 14 bytes gives those at 4 and 8, and bytes 12 and
    // 13 are left out.
    for (size_t offsetInBlock = kBlockValuesOffset; offsetInBlock + 4 <= block.size(); offsetInBlock += 4)
        record.values.push_back(reader.readInt32BigEndian(offsetInBlock));

    // One record is kept for each pair of groupID and algoID. A newer block replaces the older one
    // whole but keeps its place in the delivery order.
    for (auto& stored : effectRecords) {
        if (stored.groupID == record.groupID && stored.algoID == record.algoID) {
            stored = std::move(record);
            return;
        }
    }
    effectRecords.push_back(std::move(record));
}

void sysexCommandParser::processQueuedFrames() {
    for (const auto& record : effectRecords)
        deliver(EffectReceivedMessage(record.groupID, record.algoID, record.sonocraftId, record.values));
    effectRecords.clear();
}

// Hands queued asynchronous data to the message thread, one message per
// poll. Nothing is handed over while the queue's lock is held.
// Sleeps until data comes, then hands over everything that has come, in
// order: a pedalboard's hundred boards arrive at once and go on at once.
void sysexCommandParser::run() {
    while (!threadShouldExit()) {
        asyncWake.wait(-1);
        // Tested again because the destructor's signal ends the wait as well; texts still queued
        // then are not posted.
        if (threadShouldExit())
            break;

        auto* sink = listener.load();
        // Without a listener the queue is left untouched, and its texts go out at a later wake
        // that finds one.
        if (sink == nullptr)
            continue;

        std::vector<AsyncDataReceivedMessage::Ptr> arrived;
        {
            const juce::ScopedLock scope(asyncLock);
            // Swapping empties the queue in one short step under the lock. Several signals may
            // merge into one wake, which is why everything is taken; a surplus wake finds an empty
            // list and posts nothing.
            arrived.swap(asyncQueue);
        }
        for (const auto& message : arrived)
            sink->postEvent(message);
    }
}

}  // namespace device
