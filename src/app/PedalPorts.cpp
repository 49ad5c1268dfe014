#include "app/PedalPorts.h"

#include "catalogue/effects/ModelRegistry.h"
#include "device/midi/JuceMidiPorts.h"
#include "simulation/SimulatedPedalReports.h"

#include <juce_events/juce_events.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

namespace app {

// Each frame's line is added to the file as the frame arrives, one write
// each, so the file grows as the run goes on and nothing wakes in between.
class PedalPorts::LogWriter {
public:
    LogWriter(simulation::SimulatedLegacyPedal& pedal_, const juce::File& file)
        : pedal(pedal_),
          descriptor(
              ::open(file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {
        if (descriptor < 0) {
            std::fprintf(stderr, "The simulated pedal's log cannot be written to %s: %s\n",
                         file.getFullPathName().toRawUTF8(), std::strerror(errno));
            return;
        }
        pedal.setFrameListener([this](const device::ByteArray& frame) { append(frame); });
    }
    ~LogWriter() {
        if (descriptor < 0)
            return;
        pedal.setFrameListener({});
        ::close(descriptor);
    }

    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

private:
    void append(const device::ByteArray& frame) const {
        const auto line = simulation::SimulatedLegacyPedal::describeFrame(frame);
        // A line that cannot be written is missing from the log; the pedal goes on.
        [[maybe_unused]] const auto written = ::write(descriptor, line.toRawUTF8(), line.getNumBytesAsUTF8());
    }

    simulation::SimulatedLegacyPedal& pedal;
    const int descriptor;
};

namespace {

// 0 nothing asked, 1 unplug, 2 plug in; a signal handler may only set a flag.
std::atomic<int> plugRequest{0};
// The selector position asked for; 0 nothing asked.
std::atomic<int> selectorRequest{0};
// The write end of the pipe through which a handler wakes the message thread;
// -1 while nobody follows the signals.
std::atomic<int> wakeFd{-1};

void wakeMessageThread() {
    const int saved = errno;
    const int fd = wakeFd.load();
    const char byte = 1;
    if (fd >= 0) {
        // A full pipe already holds a wake: a failed write loses nothing.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

extern "C" void onPlugSignal(int signal) {
    plugRequest = signal == SIGUSR1 ? 1 : 2;
    wakeMessageThread();
}

extern "C" void onSelectorSignal(int signal) {
    selectorRequest = signal - SIGRTMIN;
    wakeMessageThread();
}

}  // namespace

// The requests of the signals are taken on the message thread when a handler
// writes to the pipe, so nothing wakes the application while none comes.
class PedalPorts::PlugSignals {
public:
    explicit PlugSignals(PedalPorts& ports_) : ports(ports_) {
        if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
            std::fprintf(stderr, "The plug and selector signals cannot be followed: %s\n", std::strerror(errno));
            return;
        }
        juce::LinuxEventLoop::registerFdCallback(pipeFds[0], [this](int fd) { takeRequests(fd); });
        wakeFd = pipeFds[1];
        std::signal(SIGUSR1, onPlugSignal);
        std::signal(SIGUSR2, onPlugSignal);
        for (int position = 1; position <= kSlotSelectorPositions; ++position)
            std::signal(SIGRTMIN + position, onSelectorSignal);
    }
    ~PlugSignals() {
        if (pipeFds[0] < 0)
            return;
        std::signal(SIGUSR1, SIG_DFL);
        std::signal(SIGUSR2, SIG_DFL);
        for (int position = 1; position <= kSlotSelectorPositions; ++position)
            std::signal(SIGRTMIN + position, SIG_DFL);
        wakeFd = -1;
        juce::LinuxEventLoop::unregisterFdCallback(pipeFds[0]);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    }

    PlugSignals(const PlugSignals&) = delete;
    PlugSignals& operator=(const PlugSignals&) = delete;

private:
    void takeRequests(int fd) {
        char bytes[64];
        while (::read(fd, bytes, sizeof(bytes)) > 0) {
        }
        const int request = plugRequest.exchange(0);
        if (request != 0)
            ports.setPlugged(request == 2);
        const int position = selectorRequest.exchange(0);
        if (position != 0)
            ports.setSlotSelector(position);
    }

    PedalPorts& ports;
    int pipeFds[2] = {-1, -1};
};

void PedalPorts::followPlugSignals() {
    if (simulation != Simulation::none)
        plugSignals = std::make_unique<PlugSignals>(*this);
}

void PedalPorts::setPlugged(bool plugged) {
    if (legacyPedal != nullptr)
        plugged ? legacyPedal->plugIn() : legacyPedal->unplug();
    if (pedalboard != nullptr)
        plugged ? pedalboard->plugIn() : pedalboard->unplug();
}

void PedalPorts::setSlotSelector(int position) {
    if (legacyPedal != nullptr)
        legacyPedal->setSlotSelector(position);
}

void PedalPorts::keepSimulatorLog(const juce::File& file) {
    if (legacyPedal != nullptr)
        logWriter = std::make_unique<LogWriter>(*legacyPedal, file);
}

namespace {
// The value of `option` ("--option value" or "--option=value"); nothing when absent.
std::optional<juce::String> optionValue(const juce::StringArray& arguments, const juce::String& option) {
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option)
            return arguments[i + 1];
        if (arguments[i].startsWith(option + "="))
            return arguments[i].fromFirstOccurrenceOf("=", false, false);
    }
    return std::nullopt;
}

// "major.minor.patch" as a legacy pedal's identity can carry it; nothing otherwise.
std::optional<PedalPorts::FirmwareVersion> parseFirmwareVersion(const juce::String& text) {
    const auto parts = juce::StringArray::fromTokens(text, ".", "");
    const auto isNumber = [](const juce::String& part, int largest) {
        return part.isNotEmpty() && part.length() <= 5 && part.containsOnly("0123456789") &&
               part.getIntValue() <= largest;
    };
    if (parts.size() != 3 || !isNumber(parts[0], 255) || !isNumber(parts[1], 255) || !isNumber(parts[2], 65535))
        return std::nullopt;
    return PedalPorts::FirmwareVersion{parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue()};
}
}  // namespace

std::optional<PedalPorts::Choice> PedalPorts::parseCommandLine(const juce::StringArray& arguments) {
    Choice choice;
    if (const auto value = optionValue(arguments, kOption)) {
        if (*value == "legacy")
            choice.simulation = Simulation::legacy;
        else if (*value == "pedalboard")
            choice.simulation = Simulation::pedalboard;
        else
            return std::nullopt;
    }
    if (const auto value = optionValue(arguments, kProductOption)) {
        const auto* product = value->containsOnly("0123456789") && value->isNotEmpty()
                                  ? catalogue::effects::findProductModel(value->getIntValue())
                                  : nullptr;
        if (choice.simulation != Simulation::legacy || product == nullptr || !product->speaksLegacyProtocol)
            return std::nullopt;
        choice.legacyProductId = product->productId;
    }
    if (const auto value = optionValue(arguments, kFirmwareOption)) {
        choice.firmware = parseFirmwareVersion(*value);
        if (choice.simulation == Simulation::none || !choice.firmware)
            return std::nullopt;
    }
    // Faults only the simulated pedalboard can play.
    const std::pair<const char*, bool Choice::*> pedalboardFaults[] = {
        {kSyncHangsOption, &Choice::syncHangs},
        {kLateStoresOption, &Choice::lateStores},
        {kBoardHangsOption, &Choice::boardHangs},
    };
    for (const auto& [option, fault] : pedalboardFaults) {
        if (!arguments.contains(option))
            continue;
        if (choice.simulation != Simulation::pedalboard)
            return std::nullopt;
        choice.*fault = true;
    }
    return choice;
}

PedalPorts::PedalPorts(Choice choice, const juce::File& dataFolder) : simulation(choice.simulation) {
    if (simulation == Simulation::none) {
        ports = std::make_unique<device::JuceMidiPorts>();
        return;
    }
    // A simulated board product keeps its boards in the data folder; without one, it starts new.
    const auto keptFile = [&dataFolder](const char* name) {
        return dataFolder == juce::File() ? std::string()
                                          : dataFolder.getChildFile(name).getFullPathName().toStdString();
    };
    auto bus = std::make_unique<simulation::LoopbackMidiPorts>();
    loopback = bus.get();
    ports = std::move(bus);
    if (simulation == Simulation::legacy) {
        // The pedal's ports carry its product's name, as a real one's do.
        const auto* product = catalogue::effects::findProductModel(choice.legacyProductId);
        const juce::String portName = choice.legacyProductId == kLegacyProductId || product == nullptr
                                          ? juce::String(kLegacyPortName)
                                          : juce::String(product->productName);
        // A pedal that reports a three-part version reports a current one unless asked otherwise.
        const bool threePartVersion = product != nullptr && product->threePartFirmwareVersion;
        const uint32_t identity = choice.firmware || threePartVersion
                                      ? choice.firmware.value_or(FirmwareVersion{}).packed()
                                      : kLegacyIdentity;
        legacyPedal = std::make_unique<simulation::SimulatedLegacyPedal>(
            *loopback, portName, choice.legacyProductId, identity,
            keptFile(product != nullptr && !product->hasBoards ? kLegacyPedalSlotsName
                                                               : kLegacyPedalboardDatabaseName));
        legacyPedal->setSerialNumber(kLegacySerialNumber);
        legacyPedal->plugIn();
        // A pedal that reports its knobs alone reports them once a second; the decoder
        // turns only changes into events, so a steady report costs the application nothing.
        if (product != nullptr &&
            !simulation::makeHardwareStatusPackage(product->statusParserClassName, {}).has_value())
            legacyPedal->setKnobReport(simulation::makeKnobStatusPackage(
                {std::begin(kSimulatedKnobs), std::end(kSimulatedKnobs)},
                product->toggleSwitchRole == kPlayEditToggleSwitch ? kEditModeSwitchId : 0));
    } else {
        pedalboard = std::make_unique<simulation::SimulatedPedalboardDevice>(
            *loopback, kPedalboardPortName, kPedalboardProductId, keptFile(kPedalboardDatabaseName));
        // The simulated pedal holds as many boards and slots as the product it stands in for.
        if (const auto* product = catalogue::effects::findProductModel(kPedalboardProductId))
            pedalboard->shapeBoards(product->boardCount, product->slotsPerBoard);
        pedalboard->setFirmwareVersion(choice.firmware.value_or(FirmwareVersion{}).text());
        pedalboard->setAnswersAfterVersion(!choice.syncHangs);
        pedalboard->setPresetWriteAnswerDelay(choice.lateStores ? kLateStoreAnswerMs : 0);
        pedalboard->setHangsOnBoardChoice(choice.boardHangs);
        pedalboard->plugIn();
    }
}

PedalPorts::~PedalPorts() {
    // The log stops hearing the pedal, then the simulated devices unplug before their ports go.
    plugSignals.reset();
    logWriter.reset();
    legacyPedal.reset();
    pedalboard.reset();
}

}  // namespace app
