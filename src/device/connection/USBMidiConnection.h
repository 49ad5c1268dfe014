#pragma once

#include "device/connection/DiscoveryProbe.h"
#include "device/connection/SysexInDispatcher.h"
#include "device/midi/MidiPortsIf.h"
#include "device/services/EventSinkIf.h"
#include "device/services/MessageThreadIf.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace device {

// Finds a supported pedal among the MIDI port pairs by sending each
// registered product's probe, keeps the connection (device check, keep-alive)
// and carries frames both ways: out through the "MidiTx" thread, in through
// the "MidiInDispatcher" thread.
//
// Public operations and timers run on the message thread; the input callback
// runs on the MIDI input's thread.
class USBMidiConnection : public juce::Thread, private MidiInputReceiverIf {
public:
    USBMidiConnection(MidiPortsIf& ports, MessageThreadIf& messageThread);
    ~USBMidiConnection() override;

    // Adds the probe of one product; the port name and protocol flags come
    // from the product's catalogue record. An empty frame registers nothing.
    void registerProbe(uint16_t productId, ByteArray frame);

    // Receives the connection events and the dispatcher's batches.
    void setListener(EventSinkIf* sink);

    void restartDiscovery();

    // Frames `payload` for the connected device and queues it; false while
    // not connected.
    bool sendCommand(uint8_t command, const ByteArray& payload);

    // Queues a finished frame with the connected device's MidiID written
    // into it; false while not connected or when it is no frame.
    bool queuePrebuiltFrame(ByteArray frame);

    // The MidiID of the device being spoken to; kNoMidiId when none.
    int getCurrentMidiId() const { return midiId.load(); }

    // Sends what is queued at once, on the calling thread: a close drops
    // what "MidiTx" has not sent yet.
    void sendQueuedNow();
    void closeConnection();
    void markConnected();
    void setSerialNumberKnown();
    void setDeviceSaysDisconnected();
    void suspendDiscovery();
    void resumeDiscovery();

    // The "MidiTx" thread.
    void run() override;

    // How often the port lists are read for a pedal plugged in or out, from
    // the first probe on until discovery is suspended. Reading them opens the
    // platform's MIDI service each time, so they are not read at the probes'
    // pace; ports that tell every change are read only when they tell one.
    static constexpr int kPortWatchIntervalMs = 500;

private:
    static constexpr int kDefaultProbeIntervalMs = 10;
    static constexpr int kWatchdogIntervalMs = 2000;
    static constexpr int kDevicePollIntervalMs = 1000;
    static constexpr int kKeepAliveIntervalMs = 500;

    void handleIncomingMidiMessage(const juce::MidiMessage& message) override;
    void handleFrameBeforeConnection(const juce::MidiMessage& message);

    void probeTimerCallback();
    void watchdogTimerCallback();
    void portWatchTimerCallback();
    // The ports told of a change (message thread).
    void onPortsChanged();

    void refreshDeviceCounts();
    void checkDeviceList();
    bool openFirstUsablePair();
    void moveToNextPortPair();
    void sendNextProbe();
    void switchToNextInput();

    void openInput(int index);
    void openOutput(int index);
    void deleteInput();
    void deleteOutput();

    void queueFrame(const ByteArray& frame);
    void clearSendQueue();
    void drainSendQueue();
    // Both at the counter value `now`, on "MidiTx".
    void sendKeepAliveWhenDue(uint32_t now);
    // When "MidiTx" next has a keep-alive to send; none while no legacy product is connected.
    std::optional<uint32_t> nextKeepAliveDue(uint32_t now) const;
    void startSendThread();
    void stopSendThread();

    const DiscoveryProbe* findProbe(int productId) const;
    // Remembers whether the device being spoken to speaks the command
    // protocol (and so gets no keep-alive).
    void copyProtocolFlags(const DiscoveryProbe* probe);

    MidiPortsIf& ports;
    MessageThreadIf& messageThread;

    // Destroyed last: the other members may still hand it frames while they go.
    std::unique_ptr<SysexInDispatcher> dispatcher;
    EventSinkIf* listener = nullptr;
    std::vector<DiscoveryProbe> probes;

    std::atomic<int> midiId;
    std::atomic<bool> connectedSpeaksCommandProtocol{false};

    int inputCount = 0;
    int outputCount = 0;
    int previousInputCount = 0;
    int previousOutputCount = 0;

    // Replaced only under sendLock, so "MidiTx" never writes to an output
    // that is being deleted.
    std::unique_ptr<MidiOutputPortIf> output;
    std::unique_ptr<MidiInputPortIf> input;

    std::atomic<bool> connected{false};
    bool discovering = false;
    // Discovery was started once: from then on port changes are looked at.
    bool discoveryStarted = false;
    bool cycleDone = false;
    bool deviceSaysDisconnected = false;

    int probeIntervalMs = kDefaultProbeIntervalMs;
    std::unique_ptr<TimerIf> probeTimer;
    std::unique_ptr<TimerIf> watchdogTimer;
    std::unique_ptr<TimerIf> devicePollTimer;
    std::unique_ptr<TimerIf> portWatchTimer;

    int outputCursor = 0;
    int inputCursor = 0;
    size_t probeCursor = 0;

    std::atomic<bool> serialNumberKnown{false};

    std::vector<juce::MidiMessage> sendQueue;
    juce::CriticalSection sendLock;

    // Used by "MidiTx" only.
    uint32_t lastKeepAliveMs = 0;
    bool keepAliveFirstHalfNext = true;

    juce::WaitableEvent txWake;
    juce::String outputName;
    juce::String inputName;

    // Calls posted to the message thread run only while this object lives.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace device
