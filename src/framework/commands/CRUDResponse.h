#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"
#include "framework/commands/BodyValueForms.h"
#include "framework/serializer/SerializerDump.h"

#include <cstdint>
#include <string>
#include <utility>

namespace framework::commands {

// The answer to a create/read/update/delete request: after the header, the
// typed result; the outcome is the header's resultCode.
template <int32_t Id, typename Request, typename Result>
class CRUDResponse : public commandProtocol::CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = Id;
    static constexpr uint32_t kBufferSizeHint = 256;
    using RequestType = Request;
    using ResultType = Result;

    // The answer to a request: its session, its id + 1. The answering code
    // sets the result.
    CRUDResponse(const Request& request, int32_t resultCode) : CommandProtocolBase(request, resultCode) {}

    // For reading; test the serializer's failure flag afterwards.
    CRUDResponse(commandProtocol::ContextPtr context, Serializer& serializer)
        : CommandProtocolBase(std::move(context)) {
        deserialize(serializer);
    }

    void deserializeBody(Serializer& serializer) override { readBodyValue(serializer, result); }
    void serializeBody(Serializer& serializer) const override { writeBodyValue(serializer, result); }
    uint32_t getBufferSizeHint() const override { return kBufferSizeHint; }

    std::string toStringLimited(uint32_t maxDepth, uint32_t maxItems) const override {
        return dumpBodyValue(result, maxDepth, maxItems);
    }

    std::string toString() const override {
        return toStringLimited(serializer::SerializerDump::kDefaultMaxDepth,
                               serializer::SerializerDump::kDefaultMaxItems);
    }

    Result result{};
};

}  // namespace framework::commands
