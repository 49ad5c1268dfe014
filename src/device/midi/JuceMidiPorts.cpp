/*
 * Lists and opens the computer's MIDI ports through JUCE, wrapping each opened device in a small
 * port object that forwards calls and, for inputs, hands messages to the receiver. On Linux it
 * also probes the ALSA sequencer: listing the inputs logs when the system goes missing or returns,
 * and setChangeListener places an inotify watch on the device folders while it is missing. The
 * watch probes again when a relevant node appears and calls the listener once. Elsewhere the probe
 * reports true and the watch is a stub.
 */
#include "device/midi/JuceMidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>

#if JUCE_LINUX
#include <alsa/asoundlib.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace device {

namespace {

#if JUCE_LINUX
// ALSA writes every failed open of its sequencer to stderr, and the ports are
// looked at twice a second: its own complaints are dropped, ours go to the log.
void dropAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}
#endif

void quietenPlatformComplaints() {
#if JUCE_LINUX
    // A function-local static runs its initialiser once, even with several threads, so repeated
    // calls cost only a check.
    static const bool quietened = [] {
        snd_lib_error_set_handler(&dropAlsaComplaint);
        return true;
    }();
    juce::ignoreUnused(quietened);
#endif
}

std::vector<MidiPortInfo> toPortInfos(const juce::Array<juce::MidiDeviceInfo>& devices) {
    std::vector<MidiPortInfo> ports;
    for (const auto& device : devices)
        ports.push_back({device.name, device.identifier});
    return ports;
}

class JuceMidiInputPort : public MidiInputPortIf, private juce::MidiInputCallback {
public:
    // The receiver is declared before the input, so it is already bound when openDevice gets this
    // object as its callback. A failed open leaves the input null; start and stop must not be
    // called then.
    JuceMidiInputPort(const juce::String& identifier, MidiInputReceiverIf& receiverToUse)
        : receiver(receiverToUse), input(juce::MidiInput::openDevice(identifier, this)) {}

    // openInput also destroys ports that failed to open, hence the null check.
    ~JuceMidiInputPort() override {
        if (input != nullptr)
            input->stop();
    }

    bool isOpen() const { return input != nullptr; }

    void start() override { input->start(); }
    void stop() override { input->stop(); }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override {
        receiver.handleIncomingMidiMessage(message);
    }

    MidiInputReceiverIf& receiver;
    std::unique_ptr<juce::MidiInput> input;
};

class JuceMidiOutputPort : public MidiOutputPortIf {
public:
    explicit JuceMidiOutputPort(std::unique_ptr<juce::MidiOutput> openOutput) : output(std::move(openOutput)) {}

    void sendMessageNow(const juce::MidiMessage& message) override { output->sendMessageNow(message); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};
}  // namespace

#if JUCE_LINUX
// The sequencer's device node, and the folders it appears in.
class JuceMidiPorts::ArrivalWatch {
public:
    static constexpr const char* kDeviceFolder = "/dev";
    static constexpr const char* kSoundFolder = "snd";
    static constexpr const char* kSequencer = "seq";

    // `arrived` runs once, on the message thread, when the system can be opened.
    explicit ArrivalWatch(std::function<void()> arrived_)
        : arrived(std::move(arrived_)), descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // On failure watching stays false, so setChangeListener drops the watch; the destructor
        // still closes a valid descriptor.
        if (descriptor < 0 || inotify_add_watch(descriptor, kDeviceFolder, IN_CREATE | IN_MOVED_TO) < 0)
            return;
        watchSoundFolder();
        juce::LinuxEventLoop::registerFdCallback(descriptor, [this](int) { readEvents(); });
        watching = true;
    }
    ~ArrivalWatch() {
        // Unregister before closing, or the event loop would keep polling a number the system may
        // give to another file.
        if (watching)
            juce::LinuxEventLoop::unregisterFdCallback(descriptor);
        if (descriptor >= 0)
            ::close(descriptor);
    }

    // The registered callback holds this object's address and the descriptor is owned, so a copy
    // would close it twice.
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    // Waiting for the system, which has not come yet.
    bool isWaiting() const { return watching && !hasArrived; }

private:
    // IN_ATTRIB also catches a node whose permissions change after its creation, when an earlier
    // probe may have failed. Adding the same folder again just updates its watch.
    void watchSoundFolder() {
        const auto folder = juce::File(kDeviceFolder).getChildFile(kSoundFolder);
        if (folder.isDirectory())
            inotify_add_watch(descriptor, folder.getFullPathName().toRawUTF8(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB);
    }

    void readEvents() {
        alignas(inotify_event) char buffer[4096];
        bool relevant = false;
        // The descriptor is non-blocking, so reading ends once the queue is drained instead of
        // holding up the message thread.
        for (ssize_t length; (length = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const juce::String name(event->len > 0 ? event->name : "");
                relevant = relevant || name == kSoundFolder || name == kSequencer;
                // len counts the name with its zero padding: after a 16-byte header and a len of
                // 16, the next event starts 32 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (!relevant || hasArrived)
            return;
        // Watch a newly created sound folder before probing: a sequencer node already there is
        // found by the probe, a later one raises an event.
        watchSoundFolder();
        hasArrived = isMidiSystemAvailable();
        if (hasArrived)
            arrived();
    }

    std::function<void()> arrived;
    const int descriptor;
    bool watching = false;
    bool hasArrived = false;
};
#else
// The probe is true on these platforms, so setChangeListener returns before it would create this.
class JuceMidiPorts::ArrivalWatch {
public:
    explicit ArrivalWatch(std::function<void()>) {}
    bool isWaiting() const { return false; }
};
#endif

JuceMidiPorts::JuceMidiPorts() {
    quietenPlatformComplaints();
}

// Defined here because the unique_ptr needs the complete ArrivalWatch, which the header only
// declares.
JuceMidiPorts::~JuceMidiPorts() = default;

void JuceMidiPorts::setChangeListener(std::function<void()> changed) {
    changeListener = std::move(changed);
    arrivalWatch.reset();
    // The watch hands its events out on the message loop, which must be there.
    if (!changeListener || isMidiSystemAvailable() || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return;
    arrivalWatch = std::make_unique<ArrivalWatch>([this] { changeListener(); });
    // A watch that could not be set up is dropped, so tellsEveryChange is false and the user keeps
    // reading the lists.
    if (!arrivalWatch->isWaiting())
        arrivalWatch.reset();
}

// Once the system is there, its ports come and go untold: the lists are read to notice them.
bool JuceMidiPorts::tellsEveryChange() const {
    return arrivalWatch != nullptr && arrivalWatch->isWaiting();
}

bool JuceMidiPorts::isMidiSystemAvailable() {
    // This is static, so it may run before a constructor has installed the handler.
    quietenPlatformComplaints();
#if JUCE_LINUX
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
#endif
    return true;
}

// Logs changes only: missing, missing, available writes one missing line and one line for the
// return. A system present from the start writes nothing.
void JuceMidiPorts::noteMidiSystemState(bool available) {
    const bool missing = !available;
    if (missing != midiSystemMissing)
        juce::Logger::writeToLog(missing ? kMissingMidiSystemText : kMidiSystemBackText);
    midiSystemMissing = missing;
}

std::vector<MidiPortInfo> JuceMidiPorts::getInputs() {
    auto ports = toPortInfos(juce::MidiInput::getAvailableDevices());
    // Only an empty list can mean a missing system: a found port says it is there.
    noteMidiSystemState(!ports.empty() || isMidiSystemAvailable());
    return ports;
}

std::vector<MidiPortInfo> JuceMidiPorts::getOutputs() {
    return toPortInfos(juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiInputPortIf> JuceMidiPorts::openInput(const juce::String& identifier,
                                                          MidiInputReceiverIf& receiver) {
    // The port must exist before the device opens, since it is the callback; success is therefore
    // checked afterwards.
    auto port = std::make_unique<JuceMidiInputPort>(identifier, receiver);
    if (!port->isOpen())
        return nullptr;
    return port;
}

// Opens first and wraps afterwards, so a JuceMidiOutputPort made here has a device to send to.
std::unique_ptr<MidiOutputPortIf> JuceMidiPorts::openOutput(const juce::String& identifier) {
    auto output = juce::MidiOutput::openDevice(identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<JuceMidiOutputPort>(std::move(output));
}

}  // namespace device
