// Random frames into the application-side protocol handler (in each of its
// phases) and into the device-side dispatcher over the in-memory pedalboard.

#include "framework/commandProtocol/EventRequest.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "support/commands/CommandBytes.h"
#include "support/loopback/FakePedalboardConversation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
using support::loopback::FakePedalboardConversation;
using support::loopback::LoopbackConversation;
using Bytes = std::vector<uint8_t>;

// Brings the handler to a phase chosen by the input: before the version
// exchange, waiting for it, in the initial phase, or in normal operation
// with a request outstanding.
void prepare(FakePedalboardConversation& conversation, uint8_t phase) {
    using namespace framework::commands;
    auto& requests = conversation.initialRequests.requestsByProduct[LoopbackConversation::kProductId];
    conversation.pedalboard.controller.livePresets[0] = framework::datamodel::LiveSonocraft("a", "A");

    switch (phase % 4) {
        case 0:
            return;
        case 1:
            conversation.handler.sendCommand(conversation.versionRequest->serializeToBuffer());
            return;
        case 2:
            requests = {makeEffectReadRequest(), newMidiCCMappingReadRequest()};
            conversation.answersLeft = 1;
            conversation.connect();
            return;
        default:
            requests = {};
            conversation.connect();
            conversation.answersLeft = 0;
            conversation.send(*makeLiveSonocraftModifierSectionUpdateRequest(
                0, 1, framework::datamodel::SonocraftModifiableParameter(1, 1, 2, {0, 0, 0, 0, 0})));
            return;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;

    FakePedalboardConversation conversation(std::make_shared<framework::commandProtocol::ContextObj>());
    prepare(conversation, data[0]);

    // The rest: frames, each a length byte and that many bytes.
    size_t pos = 1;
    while (pos < size) {
        const size_t length = std::min<size_t>(data[pos], size - pos - 1);
        const Bytes frame(data + pos + 1, data + pos + 1 + length);
        pos += 1 + length;

        conversation.handler.handleReceived(support::commands::receivedBuffer(frame));
        conversation.pedalboard.receive(frame);
        conversation.advanceBy(frame.empty() ? 0 : frame.front() * 16);
    }
    return 0;
}
