/*
 * Searches the MIDI port pairs for a registered product by sending probe frames from a timer, then
 * keeps the link alive and moves frames both ways. restartDiscovery opens a pair, sendNextProbe
 * queues one probe at a time, and moveToNextPortPair goes on once the probes are used up. The
 * watchdog starts a finished search over, and checkDeviceList tears the link down when the port
 * counts change. Outgoing frames pass through sendQueue, which run drains under sendLock. Incoming
 * frames take the message thread until connected is set, and the dispatcher afterwards.
 */
#include "device/connection/USBMidiConnection.h"

#include "catalogue/products/ProductModelTable.h"
#include "device/events/MidiDeviceConnectedMessage.h"
#include "device/events/MidiDeviceDisconnectMessage.h"
#include "device/sysex/SevenBitPacking.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"

namespace device {

namespace {
// The identity reply carries one packed group: four raw bytes.
constexpr size_t kIdentityPackedLength = 5;

// Compares the full name and returns the first match, or -1 when no port has it.
int indexOfPortNamed(const std::vector<MidiPortInfo>& portList, const juce::String& name) {
    for (size_t index = 0; index < portList.size(); ++index)
        if (portList[index].name == name)
            return static_cast<int>(index);
    return -1;
}

// The 32-bit identity value, least significant byte first; bytes missing
// from a short reply count as 0.
int readIdentityValue(const uint8_t* frame, size_t length) {
    const size_t payloadEnd = length - 1;
    const size_t packedLength = std::min(kIdentityPackedLength, payloadEnd - kPayloadOffset);

    ByteArray raw;
    unpack7Bit(raw, frame + kPayloadOffset, packedLength);
    // Pads a short reply to four bytes, so the indexing below stays in range.
    raw.resize(4, 0);
    // Bytes 2A 01 00 00 give 0x012A, which is 298. The top byte is cast before its shift because a
    // value of 0x80 or more would run into the sign bit of an int.
    const uint32_t value = raw[0] | (raw[1] << 8) | (raw[2] << 16) | (static_cast<uint32_t>(raw[3]) << 24);
    return static_cast<int>(value);
}

}  // namespace

USBMidiConnection::USBMidiConnection(MidiPortsIf& portsToUse, MessageThreadIf& thread)
    : juce::Thread("MidiTx"),
      ports(portsToUse),
      messageThread(thread),
      dispatcher(std::make_unique<SysexInDispatcher>()),
      midiId(kNoMidiId) {
    refreshDeviceCounts();
    previousInputCount = inputCount;
    previousOutputCount = outputCount;

    probeTimer = messageThread.createTimer([this] { probeTimerCallback(); });
    watchdogTimer = messageThread.createTimer([this] { watchdogTimerCallback(); });
    devicePollTimer = messageThread.createTimer([this] { checkDeviceList(); });
    portWatchTimer = messageThread.createTimer([this] { portWatchTimerCallback(); });
    // The callback itself uses only the captured message thread. Members are touched in the posted
    // call, after the token shows that the object still exists.
    ports.setChangeListener([&thread = messageThread, this, alive = std::weak_ptr<int>(lifetime)] {
        thread.post([this, alive] {
            if (alive.lock() != nullptr)
                onPortsChanged();
        });
    });

    dispatcher->startThread();
}

USBMidiConnection::~USBMidiConnection() {
    // The sources of new work go first: the port listener, then the timers. After that the input,
    // the threads and the queue can be taken down without discovery opening a port again.
    ports.setChangeListener({});
    probeTimer->stopTimer();
    watchdogTimer->stopTimer();
    devicePollTimer->stopTimer();
    portWatchTimer->stopTimer();

    // No input callback may run (and post) once the lifetime token is gone.
    deleteInput();
    lifetime.reset();
    dispatcher->stopDispatching();
    // "MidiTx" may still be running here. sendLock lets a drain in progress finish, and a later
    // one finds no output and returns.
    deleteOutput();
    clearSendQueue();
    stopSendThread();
}

// The order of registration is the order of probing. A product without a catalogue record keeps an
// empty port name and both protocol flags false, so handleFrameBeforeConnection neither connects
// it nor passes its frames on.
void USBMidiConnection::registerProbe(uint16_t productId, ByteArray frame) {
    if (frame.empty())
        return;

    DiscoveryProbe probe;
    probe.productId = productId;
    probe.frame = std::move(frame);
    if (const auto* model = catalogue::products::findProductModel(productId)) {
        probe.deviceName = juce::String::fromUTF8(model->productName.c_str());
        probe.speaksLegacy = model->speaksLegacyProtocol;
        probe.speaksCommandProtocol = model->speaksCommandProtocol;
    }
    probes.push_back(std::move(probe));
}

void USBMidiConnection::setListener(EventSinkIf* sink) {
    listener = sink;
    dispatcher->setListener(sink);
}

//==============================================================================
// Discovery

void USBMidiConnection::refreshDeviceCounts() {
    // The old counts are kept before the lists are read, so a change shows only until the next
    // call: going from 1 to 2 inputs gives 1 and 2, and one more call gives 2 and 2.
    previousInputCount = inputCount;
    previousOutputCount = outputCount;
    inputCount = static_cast<int>(ports.getInputs().size());
    outputCount = static_cast<int>(ports.getOutputs().size());
}

void USBMidiConnection::restartDiscovery() {
    discoveryStarted = true;
    refreshDeviceCounts();

    // A pedal shows up as an input and an output named after the product;
    // the last product in probe order whose name matches exactly wins.
    const auto inputs = ports.getInputs();
    const auto outputs = ports.getOutputs();
    int namedInput = -1;
    int namedOutput = -1;
    for (const auto& probe : probes) {
        if (const int index = indexOfPortNamed(inputs, probe.deviceName); index >= 0)
            namedInput = index;
        if (const int index = indexOfPortNamed(outputs, probe.deviceName); index >= 0)
            namedOutput = index;
    }
    if (namedInput >= 0)
        openInput(namedInput);
    if (namedOutput >= 0)
        openOutput(namedOutput);

    // One name match alone is not enough. openFirstUsablePair then keeps the port that is already
    // open and fills in the missing side.
    bool pairOpen = input != nullptr && output != nullptr;
    if (pairOpen) {
        // Starts with the first product that has the open input's name, so the likeliest one is
        // asked before the others.
        probeCursor = 0;
        for (size_t index = 0; index < probes.size(); ++index) {
            if (probes[index].deviceName == inputName) {
                probeCursor = index;
                break;
            }
        }
    } else {
        pairOpen = openFirstUsablePair();
    }

    if (pairOpen) {
        // The probe is queued before the thread starts; run drains the queue on its first pass,
        // before it sleeps.
        sendNextProbe();
        startSendThread();
        discovering = true;
    }

    // Started even when no pair could be opened, so the search is tried again after
    // kWatchdogIntervalMs.
    watchdogTimer->startTimer(kWatchdogIntervalMs);
}

// The cursors point at the next port to try, not at the open one: if output 0 fails to open and
// output 1 succeeds, outputCursor ends at 2. Ports opened by name do not move them.
bool USBMidiConnection::openFirstUsablePair() {
    outputCursor = inputCursor = 0;
    if (inputCount == 0 || outputCount == 0)
        return false;

    while (output == nullptr) {
        if (outputCursor == outputCount)
            return false;
        openOutput(outputCursor++);
    }
    while (input == nullptr) {
        if (inputCursor == inputCount)
            return false;
        openInput(inputCursor++);
    }
    return true;
}

void USBMidiConnection::sendNextProbe() {
    if (probes.empty())
        return;
    if (probeCursor >= probes.size())
        probeCursor = 0;

    const DiscoveryProbe& probe = probes[probeCursor++];
    const auto* model = catalogue::products::findProductModel(probe.productId);
    // The tick after this probe sends the next one or changes the pair, so the interval is the
    // time this product gets to answer.
    probeIntervalMs = model != nullptr ? model->probeIntervalMs : kDefaultProbeIntervalMs;
    probeTimer->startTimer(probeIntervalMs);
    // From the first probe on, the ports are watched until discovery is suspended.
    if (!portWatchTimer->isTimerRunning() && !ports.tellsEveryChange())
        portWatchTimer->startTimer(kPortWatchIntervalMs);

    // Only a pair whose input and output carry the same name can be a pedal.
    if (outputName != inputName) {
        // No probe is queued for such a pair; the finished cycle makes a later tick move on to the
        // next one.
        probeCursor = 0;
        cycleDone = true;
    } else {
        queueFrame(probe.frame);
    }

    // With three probes the third call leaves the cursor at 3. It goes back to 0, and the pair
    // counts as fully probed.
    if (probeCursor == probes.size()) {
        probeCursor = 0;
        cycleDone = true;
    }
    txWake.signal();
}

void USBMidiConnection::probeTimerCallback() {
    // Connected, or every pair tried: nothing to send until discovery starts
    // again, and the port watch looks for a pedal plugged in or out.
    if (!discovering) {
        probeTimer->stopTimer();
        return;
    }
    // Frames the dispatcher still holds may contain the answer, so the pair is left alone until
    // they have been posted.
    if (!dispatcher->isIdle())
        return;

    if (!cycleDone)
        sendNextProbe();
    else
        moveToNextPortPair();
}

// Tries the remaining inputs against the open output, then takes the next output and starts again
// at input 0. With two inputs and two outputs that all open, the order is output 0 with inputs 0
// and 1, then output 1 with inputs 0 and 1.
void USBMidiConnection::moveToNextPortPair() {
    // Cleared before the branches: when no pair is left they stay false, which stops the probe
    // timer at its next tick and lets the watchdog begin a new round.
    discovering = cycleDone = false;
    serialNumberKnown = false;

    if (inputCursor < inputCount) {
        switchToNextInput();
    } else if (outputCursor < outputCount) {
        dispatcher->stopDispatching();
        deleteOutput();
        while (output == nullptr && outputCursor < outputCount)
            openOutput(outputCursor++);
        dispatcher->startThread();
        inputCursor = 0;
        switchToNextInput();
    } else {
        // Every pair was tried: rest until the watchdog.
        return;
    }

    sendNextProbe();
    discovering = true;
}

void USBMidiConnection::switchToNextInput() {
    // The queue is emptied so that a probe meant for the old pair does not go out during the new
    // one.
    clearSendQueue();
    stopSendThread();
    deleteInput();
    while (input == nullptr && inputCursor < inputCount)
        openInput(inputCursor++);
    // Removes the signal stopSendThread left behind, which could otherwise wake the new thread for
    // nothing.
    txWake.reset();
    startSendThread();
}

void USBMidiConnection::watchdogTimerCallback() {
    // Connected, it rests until a check of the ports finds the pedal gone.
    if (connected) {
        watchdogTimer->stopTimer();
        return;
    }
    if (discovering)
        return;
    // Reached when the round has ended or no pair could be opened. Closing also sets the cursors
    // to 0, so the next round starts from the first ports.
    closeConnection();
    // With nothing to probe, ports that tell their changes start discovery when one comes.
    if (ports.tellsEveryChange() && (inputCount == 0 || outputCount == 0)) {
        watchdogTimer->stopTimer();
        return;
    }
    resumeDiscovery();
}

void USBMidiConnection::portWatchTimerCallback() {
    // Back to the usual pace after a check brought forward; ports that tell
    // their changes need no pace.
    if (ports.tellsEveryChange())
        portWatchTimer->stopTimer();
    else
        portWatchTimer->startTimer(kPortWatchIntervalMs);
    checkDeviceList();
}

void USBMidiConnection::onPortsChanged() {
    if (!discoveryStarted)
        return;
    checkDeviceList();
    // Ports that stopped telling their changes (a MIDI system that arrived) are looked at again.
    if (!ports.tellsEveryChange() && !connected && !watchdogTimer->isTimerRunning())
        watchdogTimer->startTimer(kWatchdogIntervalMs);
}

void USBMidiConnection::checkDeviceList() {
    refreshDeviceCounts();
    // Only the number of ports is compared. deviceSaysDisconnected forces the teardown when the
    // numbers have stayed the same.
    if (inputCount == previousInputCount && outputCount == previousOutputCount && !deviceSaysDisconnected)
        return;

    devicePollTimer->stopTimer();
    // Kept because connected is cleared before the listener is told.
    const bool wasConnected = connected;
    watchdogTimer->stopTimer();
    outputCursor = 0;
    probeCursor = 0;
    cycleDone = deviceSaysDisconnected = false;
    connected = false;
    discovering = false;
    probeIntervalMs = kDefaultProbeIntervalMs;
    watchdogTimer->startTimer(kWatchdogIntervalMs);

    // The input is closed before discardPending, so the old port does not refill the dispatcher
    // after it was emptied.
    deleteInput();
    deleteOutput();
    serialNumberKnown = false;
    // What the pedal that went said and the dispatcher still holds would reach
    // the next connection, parsed as the next pedal's.
    dispatcher->discardPending();

    // Posted after the discard, so no batch the dispatcher was still holding can follow the
    // disconnect event.
    if (listener != nullptr && wasConnected)
        listener->postEvent(new MidiDeviceDisconnectMessage());

    txWake.reset();
    clearSendQueue();
    outputCursor = inputCursor = 0;

    if (inputCount > 0 && outputCount > 0)
        restartDiscovery();
}

void USBMidiConnection::sendQueuedNow() {
    drainSendQueue();
}

void USBMidiConnection::closeConnection() {
    stopSendThread();
    deleteInput();
    deleteOutput();
    outputCursor = inputCursor = 0;
    clearSendQueue();
    probeCursor = 0;
    midiId = kNoMidiId;
}

void USBMidiConnection::markConnected() {
    connected = true;
    discovering = false;
    // midiId was stored when the device's first known frame came in, before the connection was
    // declared.
    copyProtocolFlags(findProbe(midiId));
    // "MidiTx" sleeps without a deadline until then: the keep-alives start.
    txWake.signal();
}

void USBMidiConnection::setSerialNumberKnown() {
    serialNumberKnown = true;
}

void USBMidiConnection::setDeviceSaysDisconnected() {
    // Ports that tell their changes have no port watch running, so one is started just for this
    // check; portWatchTimerCallback stops it again.
    deviceSaysDisconnected = true;
    // Acted on at the next device check, brought forward to the probe pace.
    if (portWatchTimer->isTimerRunning() || (connected && ports.tellsEveryChange()))
        portWatchTimer->startTimer(kDefaultProbeIntervalMs);
}

void USBMidiConnection::suspendDiscovery() {
    discovering = false;
    closeConnection();
    probeTimer->stopTimer();
    watchdogTimer->stopTimer();
    portWatchTimer->stopTimer();
    // The poll runs checkDeviceList, so a changed port count starts discovery again even without a
    // call to resumeDiscovery.
    if (!ports.tellsEveryChange())
        devicePollTimer->startTimer(kDevicePollIntervalMs);
}

void USBMidiConnection::resumeDiscovery() {
    devicePollTimer->stopTimer();
    if (!probes.empty() && !discovering)
        restartDiscovery();
}

const DiscoveryProbe* USBMidiConnection::findProbe(int productId) const {
    for (const auto& probe : probes)
        if (probe.productId == productId)
            return &probe;
    return nullptr;
}

void USBMidiConnection::copyProtocolFlags(const DiscoveryProbe* probe) {
    // A null probe clears the flag, which is how handleFrameBeforeConnection forgets the previous
    // product.
    connectedSpeaksCommandProtocol = probe != nullptr && probe->speaksCommandProtocol;
}

//==============================================================================
// Ports

void USBMidiConnection::openInput(int index) {
    // The old input is closed before the index is checked, so a bad index or a failed open leaves
    // input null. The loops that step through the ports rely on this.
    deleteInput();

    // The list is read afresh and may be shorter than when the index was chosen, hence the range
    // check.
    const auto inputs = ports.getInputs();
    if (index < 0 || index >= static_cast<int>(inputs.size()))
        return;

    inputName = inputs[static_cast<size_t>(index)].name;
    input = ports.openInput(inputs[static_cast<size_t>(index)].identifier, *this);
    if (input != nullptr)
        input->start();
}

void USBMidiConnection::openOutput(int index) {
    const auto outputs = ports.getOutputs();
    if (index < 0 || index >= static_cast<int>(outputs.size())) {
        deleteOutput();
        return;
    }

    outputName = outputs[static_cast<size_t>(index)].name;
    deleteOutput();
    // Opened outside sendLock, so a slow open does not hold up threads that want to queue frames;
    // only the handover needs the lock.
    auto opened = ports.openOutput(outputs[static_cast<size_t>(index)].identifier);
    const juce::ScopedLock scope(sendLock);
    output = std::move(opened);
}

void USBMidiConnection::deleteInput() {
    if (input != nullptr)
        input->stop();
    input.reset();
}

void USBMidiConnection::deleteOutput() {
    const juce::ScopedLock scope(sendLock);
    output.reset();
}

//==============================================================================
// Receiving

void USBMidiConnection::handleIncomingMidiMessage(const juce::MidiMessage& message) {
    const auto* frame = message.getRawData();
    const auto length = static_cast<size_t>(message.getRawDataSize());
    if (!isOwnSysexFrame(frame, length))
        return;

    // Once connected, frames go straight to the dispatcher from the MIDI input's thread, and those
    // with another MidiID are dropped.
    if (connected) {
        if (getMidiId(frame, length) == midiId)
            dispatcher->addFrame(message);
        return;
    }

    // Before that, the frame is handled on the message thread, because discovery state such as
    // discovering is not guarded by a lock.
    messageThread.post([this, alive = std::weak_ptr<int>(lifetime), message] {
        if (alive.lock() != nullptr)
            handleFrameBeforeConnection(message);
    });
}

void USBMidiConnection::handleFrameBeforeConnection(const juce::MidiMessage& message) {
    const auto* frame = message.getRawData();
    const auto length = static_cast<size_t>(message.getRawDataSize());
    if (!isOwnSysexFrame(frame, length))
        return;

    copyProtocolFlags(nullptr);
    const int frameMidiId = getMidiId(frame, length);
    const DiscoveryProbe* probe = findProbe(frameMidiId);
    if (probe == nullptr)
        return;

    // Set before the connection is complete, so the device's id is already there when
    // markConnected looks up its protocol.
    midiId = frameMidiId;
    copyProtocolFlags(probe);

    if (probe->speaksLegacy) {
        // A legacy product connects on its identity reply. A second reply already waiting on the
        // message thread finds connected set and posts no second event.
        if (frame[kCommandOffset] == sysexCommand::kIdentityReply) {
            const int identity = readIdentityValue(frame, length);
            if (listener != nullptr && !connected)
                listener->postEvent(new MidiDeviceConnectedMessage(frameMidiId, identity));
            connected = true;
            discovering = false;
        } else if (connected) {
            // Covers frames that arrived before the connection but are handled after it.
            dispatcher->addFrame(message);
        }
    } else if (probe->speaksCommandProtocol) {
        // Does not set connected: the frame goes to the listener, and the connection stands once
        // markConnected is called.
        dispatcher->addFrame(message);
    }
}

//==============================================================================
// Sending

bool USBMidiConnection::sendCommand(uint8_t command, const ByteArray& payload) {
    if (!connected)
        return false;
    // Keep-alives also come through here, on "MidiTx", and go out in the drain of the same pass.
    queueFrame(makeSysexFrame(midiId, command, payload));
    txWake.signal();
    return true;
}

bool USBMidiConnection::queuePrebuiltFrame(ByteArray frame) {
    if (!connected || frame.size() < kMinimumFrameLength)
        return false;
    // Read once, so the system and model bytes come from the same id even if midiId changes
    // meanwhile.
    const int id = midiId;
    setMidiId(frame, getSystemId(id), getModelId(id));
    queueFrame(frame);
    txWake.signal();
    return true;
}

// Does not wake "MidiTx"; the callers signal txWake after queuing.
void USBMidiConnection::queueFrame(const ByteArray& frame) {
    const auto message = juce::MidiMessage(frame.data(), static_cast<int>(frame.size()), 0.0);
    const juce::ScopedLock scope(sendLock);
    sendQueue.push_back(message);
}

void USBMidiConnection::clearSendQueue() {
    const juce::ScopedLock scope(sendLock);
    sendQueue.clear();
}

void USBMidiConnection::drainSendQueue() {
    // Held while sending, so the output cannot be replaced halfway through the queue. Without an
    // output the frames stay queued.
    const juce::ScopedLock scope(sendLock);
    if (sendQueue.empty() || output == nullptr)
        return;
    for (const auto& message : sendQueue)
        output->sendMessageNow(message);
    sendQueue.clear();
}

void USBMidiConnection::startSendThread() {
    // JUCE does not start a running thread a second time, so discovery may restart while "MidiTx"
    // is still alive, as it can after checkDeviceList.
    startThread();
}

void USBMidiConnection::stopSendThread() {
    // A sleeping thread leaves its loop on this wake without another drain, so queued frames stay
    // in sendQueue.
    signalThreadShouldExit();
    txWake.signal();
    // Waited for, never killed: a thread killed in its loop takes the process down.
    waitForThreadToExit(-1);
}

// Sleeps until a frame is queued or the next keep-alive is due: nothing else
// wakes it. What it sends at a wake goes out before it looks at the clock again.
void USBMidiConnection::run() {
    uint32_t now = messageThread.getMillisecondCounter();
    while (!threadShouldExit()) {
        if (connected && !connectedSpeaksCommandProtocol)
            sendKeepAliveWhenDue(now);
        drainSendQueue();
        now = messageThread.sleepUntil(txWake, nextKeepAliveDue(now));
    }
}

std::optional<uint32_t> USBMidiConnection::nextKeepAliveDue(uint32_t now) const {
    if (!connected || connectedSpeaksCommandProtocol)
        return std::nullopt;
    // Counted from now, as the counter may have wrapped since the last one.
    const uint32_t since = now - lastKeepAliveMs;
    const auto interval = static_cast<uint32_t>(kKeepAliveIntervalMs);
    // The extra 1 matches the strict comparison in sendKeepAliveWhenDue. With the last one at 1000
    // and now at 1200, 200 ms have passed and the result is 1501, the first value more than 500 ms
    // later.
    return since > interval ? now : now + interval + 1 - since;
}

// The keep-alive alternates 0x09 (only once the serial number is known) and
// 0x05, one half every 500 ms.
void USBMidiConnection::sendKeepAliveWhenDue(uint32_t now) {
    if (now - lastKeepAliveMs <= static_cast<uint32_t>(kKeepAliveIntervalMs))
        return;

    // Updated even when the first half is skipped for lack of a serial number. The turn still
    // counts, so 0x05 then goes out on every second turn, about once a second.
    lastKeepAliveMs = now;
    if (keepAliveFirstHalfNext) {
        if (serialNumberKnown)
            sendCommand(sysexCommand::kKeepAliveFirstHalf,
                        ByteArray(std::begin(sysexCommand::kKeepAliveFirstHalfPayload),
                                  std::end(sysexCommand::kKeepAliveFirstHalfPayload)));
        keepAliveFirstHalfNext = false;
    } else {
        sendCommand(sysexCommand::kKeepAliveSecondHalf, {});
        keepAliveFirstHalfNext = true;
    }
}

}  // namespace device
