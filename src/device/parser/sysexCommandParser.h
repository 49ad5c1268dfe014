#pragma once

#include "device/events/AsyncDataReceivedMessage.h"
#include "device/parser/EffectRecord.h"
#include "device/services/EventSinkIf.h"
#include "device/services/MessageThreadIf.h"
#include "device/status/HardwareStatusPackageParser.h"
#include "device/sysex/ByteArray.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <vector>

namespace device {

// Turns every received frame that is not a command-protocol frame into
// events for the application: most at once on the calling (message) thread,
// a changed preset number after 2000 ms of quiet, and asynchronous data, in
// order and as soon as it comes, from the "Async sysex data handler thread",
// handed over to the message thread.
class sysexCommandParser : private juce::Thread {
public:
    static constexpr int kPresetDebounceMs = 2000;

    explicit sysexCommandParser(MessageThreadIf& messageThread);
    ~sysexCommandParser() override;

    void setListener(EventSinkIf* sink);

    // The decoder of the connected platform (not owned), or none; it gets
    // the current listener for all its events.
    void setStatusParser(HardwareStatusPackageParser* parser);

    void setSerialNumberIsText(bool isText) { serialNumberIsText = isText; }

    // The application learnt the preset number itself.
    void setPresetNumber(int number);

    // Handles one frame: its command byte and its unpacked payload. Unknown
    // commands and payloads too short for their fields are dropped.
    void dispatchSysexCommand(uint8_t command, const ByteArray& payload);

    // Delivers the effect parameter blocks gathered from a batch of frames.
    void processQueuedFrames();

private:
    void run() override;
    void timerCallback();

    void deliver(const DeviceLinkMessage& event) const;

    void handleSerialNumber(const ByteArray& payload);
    void handlePresetText(const ByteArray& payload);
    void handlePresetNameAndParameters(const ByteArray& payload);
    void handleSonocraftFromId(const ByteArray& payload);
    void handleSonocraftChangedAck(const ByteArray& payload);
    void handleAsyncData(const ByteArray& payload);

    bool isPresetChangePending() const;
    void storeEffectBlock(const ByteArray& payload, size_t offset, juce::String sonocraftId);

    bool serialNumberIsText = false;
    std::atomic<EventSinkIf*> listener{nullptr};
    HardwareStatusPackageParser* statusParser = nullptr;

    int lastDeliveredPreset = -1;
    int lastSeenPreset = -1;
    int currentPreset = -1;
    int serialNumber = 0;

    juce::CriticalSection timerLock;
    bool presetChangePending = false;
    std::unique_ptr<TimerIf> presetTimer;

    std::vector<EffectRecord> effectRecords;

    juce::CriticalSection asyncLock;
    std::vector<AsyncDataReceivedMessage::Ptr> asyncQueue;
    juce::WaitableEvent asyncWake;
};

}  // namespace device
