// Feeds what a pedalboard could send into the application's command handler,
// over fakes of the application model, the content storage and the main
// window: command-protocol payloads (requests of the pedal and answers to a
// request of the application), the device link's other SysEx commands, and
// raw frames. The first byte picks the handler's phase.
#include "framework/commands/RequestFactories.h"
#include "device/sysex/SysexCommand.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "support/loopback/LoopbackPedalboard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kProductId = 258;
using Bytes = support::appcommands::AppCommandsLoopback::Bytes;

void prepare(support::appcommands::AppCommandsLoopback& loop, uint8_t phase) {
    switch (phase % 3) {
        case 0:  // before the connection
            return;
        case 1:  // in normal operation
            loop.initialRequests.requestsByProduct[kProductId] = {};
            loop.connect();
            return;
        default:  // a request of the application waits for its answer
            loop.initialRequests.requestsByProduct[kProductId] = {};
            loop.connect();
            loop.answersLeft = 0;
            loop.send(*framework::commands::makeEffectReadRequest());
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    support::loopback::LoopbackPedalboard pedalboard;
    support::appcommands::AppCommandsLoopback loop(pedalboard, kProductId);
    prepare(loop, data[0]);
    loop.framesToDevice.clear();

    // Then frames: a kind byte, a length byte and that many bytes.
    size_t pos = 1;
    while (pos + 2 <= size) {
        const uint8_t kind = data[pos];
        const size_t length = std::min<size_t>(data[pos + 1] * 4u, size - pos - 2);
        const Bytes bytes(data + pos + 2, data + pos + 2 + length);
        pos += 2 + length;

        switch (kind % 3) {
            case 0:
                loop.sendFrameFromDevice(loop.sysexFrame(device::sysexCommand::kCommandProtocol, bytes));
                break;
            case 1:
                loop.sendFrameFromDevice(loop.sysexFrame(static_cast<uint8_t>(kind >> 1), bytes));
                break;
            default:
                loop.sendFrameFromDevice(bytes);
                break;
        }
        loop.pump();
        loop.messageThread.runPending();
        if (kind & 0x80)
            loop.advanceBy(5000);
    }
    return 0;
}
