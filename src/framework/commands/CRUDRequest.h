#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"
#include "framework/commands/BodyValueForms.h"
#include "framework/commands/EntityDescriptor.h"
#include "framework/serializer/SerializerDump.h"

#include <cstdint>
#include <string>
#include <utility>

namespace framework::commands {

// A create/read/update/delete request: after the header, the entity
// descriptor that says which records it concerns, then its argument.
template <int32_t Id, typename Entity, typename Argument>
class CRUDRequest : public commandProtocol::CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = Id;
    static constexpr uint32_t kBufferSizeHint = 256;
    using EntityType = Entity;
    using ArgumentType = Argument;

    // For sending: a new session, the descriptor named with the entity key.
    explicit CRUDRequest(commandProtocol::ContextPtr context, Argument argumentToSend = {})
        : CommandProtocolBase(std::move(context), Id),
          entity(Entity::kEntityKey),
          argument(std::move(argumentToSend)) {}

    // For reading. The header's command id is taken as received: the caller
    // chose this class from a peeked header. Test the serializer's failure
    // flag afterwards.
    CRUDRequest(commandProtocol::ContextPtr context, Serializer& serializer)
        : CommandProtocolBase(std::move(context), Id) {
        deserialize(serializer);
    }

    void deserializeBody(Serializer& serializer) override {
        entity.read(serializer);
        readBodyValue(serializer, argument);
    }

    void serializeBody(Serializer& serializer) const override {
        entity.write(serializer);
        writeBodyValue(serializer, argument);
    }

    uint32_t getBufferSizeHint() const override { return kBufferSizeHint; }

    std::string toStringLimited(uint32_t maxDepth, uint32_t maxItems) const override {
        return dumpBodyValue(argument, maxDepth, maxItems);
    }

    std::string toString() const override {
        return toStringLimited(serializer::SerializerDump::kDefaultMaxDepth,
                               serializer::SerializerDump::kDefaultMaxItems);
    }

    EntityDescriptor entity;
    Argument argument{};
};

}  // namespace framework::commands
