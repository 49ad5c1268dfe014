// Feeds arbitrary bytes to the header peek and to the reading constructor of
// every command class, in each datamodel version a peer may have agreed on.
// A command that reads cleanly must write back without failing.

#include "framework/commandProtocol/CommandHeader.h"
#include "support/commands/AllCommandTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::command::CommandHeader;
using framework::serializer::SerializerBuffer;
using framework::serializer::SerializerGeneric;

// The first byte picks the version; versions below 8 change the record layouts.
constexpr uint32_t kVersions[] = {5, 6, 7, 8, SerializerBuffer::kUnsetProtocolVersion};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 16)
        return 0;

    const uint32_t version = kVersions[data[0] % (sizeof(kVersions) / sizeof(kVersions[0]))];
    std::vector<uint8_t> bytes(data + 1, data + size);
    auto context = std::make_shared<ContextObj>();

    SerializerGeneric received(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kCopy);
    received.setProtocolVersion(version);
    const CommandHeader header(context, received);
    if (received.hasFailed() || received.getReadPos() != 0)
        std::abort();

    support::commands::AllCommandTypes::forEach([&](auto tag) {
        using Command = typename decltype(tag)::type;
        SerializerGeneric source(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kCopy);
        source.setProtocolVersion(version);
        const Command command(context, source);
        if (!source.hasFailed()) {
            context->protocolVersion = version == SerializerBuffer::kUnsetProtocolVersion ? 8 : version;
            if (command.serializeToBuffer()->hasFailed())
                std::abort();
            command.toString();
        }
    });
    return 0;
}
