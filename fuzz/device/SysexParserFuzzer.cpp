// Feeds untrusted bytes to everything that reads what a pedal sends: the
// frame checks and unpacking, the command parser and every hardware-status
// decoder. The first byte picks the command, the rest is the payload.
#include "device/parser/sysexCommandParser.h"
#include "device/status/HardwareStatusPackageParserQuillon.h"
#include "device/status/HardwareStatusPackageParserTesselIC4.h"
#include "device/status/HardwareStatusPackageParserV4.h"
#include "device/status/HardwareStatusPackageParserVesk.h"
#include "device/status/HardwareStatusPackageParserVeskCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskMini.h"
#include "device/status/HardwareStatusPackageParserVeskMiniCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskSqueeze.h"
#include "device/sysex/SevenBitPacking.h"
#include "device/sysex/SysexFrame.h"

#include <cstdlib>

namespace {
// Timers never fire and posted calls are dropped: the fuzzer only looks at
// what one frame does.
class IdleTimer : public device::TimerIf {
public:
    void startTimer(int intervalMs) override { interval = intervalMs; }
    void stopTimer() override { interval = 0; }
    bool isTimerRunning() const override { return interval > 0; }
    int getTimerInterval() const override { return interval; }

private:
    int interval = 0;
};

class IdleMessageThread : public device::MessageThreadIf {
public:
    uint32_t getMillisecondCounter() override { return 0; }
    std::unique_ptr<device::TimerIf> createTimer(std::function<void()>) override {
        return std::make_unique<IdleTimer>();
    }
    void post(std::function<void()>) override {}
    uint32_t sleepUntil(juce::WaitableEvent&, std::optional<uint32_t>) override { return 0; }
};

// Describes every event, so the text forms run over whatever was decoded.
class DescribingSink : public device::EventSinkIf {
public:
    void handleEvent(const device::DeviceLinkMessage& event) override { (void)event.toString(); }
    void postEvent(device::DeviceLinkMessage::Ptr event) override { (void)event->toString(); }
};

struct Fixture {
    Fixture() {
        parser.setListener(&sink);
        for (auto* decoder : decoders())
            decoder->setListeners(&sink);
        vesk.toggleOverride = 4;
    }

    std::vector<device::HardwareStatusPackageParser*> decoders() {
        return {&vesk, &veskMini, &veskMiniCompGate, &veskCompGate, &veskSqueeze, &v4, &tessel, &quillon};
    }

    IdleMessageThread messageThread;
    DescribingSink sink;
    device::sysexCommandParser parser{messageThread};
    device::HardwareStatusPackageParserVesk vesk;
    device::HardwareStatusPackageParserVeskMini veskMini;
    device::HardwareStatusPackageParserVeskMiniCompGate veskMiniCompGate;
    device::HardwareStatusPackageParserVeskCompGate veskCompGate;
    device::HardwareStatusPackageParserVeskSqueeze veskSqueeze;
    device::HardwareStatusPackageParserV4 v4;
    device::HardwareStatusPackageParserTesselIC4 tessel;
    device::HardwareStatusPackageParserQuillon quillon;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    if (size == 0)
        return 0;

    // The whole input as a received frame.
    if (device::isOwnSysexFrame(data, size)) {
        device::ByteArray payload;
        device::unpackFramePayload(payload, data, size);
        (void)device::getMidiId(data, size);
        fixture.parser.dispatchSysexCommand(data[device::kCommandOffset], payload);
    }

    const device::ByteArray payload(data + 1, data + size);
    const auto decoders = fixture.decoders();
    fixture.parser.setStatusParser(decoders[data[0] % decoders.size()]);
    fixture.parser.dispatchSysexCommand(data[0], payload);
    fixture.parser.processQueuedFrames();
    for (auto* decoder : decoders)
        decoder->parseStatus(payload);

    // Packing must undo exactly.
    device::ByteArray packed;
    device::ByteArray unpacked;
    device::pack7Bit(packed, payload);
    device::unpack7Bit(unpacked, packed);
    if (unpacked != payload)
        std::abort();
    return 0;
}
