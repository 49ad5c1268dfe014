#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

namespace framework::commandProtocol::command {

// Header-only command, used to look at serialised bytes (received or about to
// be sent) before choosing the typed command that reads them.
class CommandHeader : public CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = 1;

    explicit CommandHeader(ContextPtr context);
    // Peeks at the header of the given bytes. The source's write state is left
    // as it was and its read position is back at the start afterwards.
    CommandHeader(ContextPtr context, Serializer& source);

    void deserializeBody(Serializer&) override {}
    void serializeBody(Serializer&) const override {}
    std::string toString() const override { return headerToString(); }

    // False when the bytes ended before the header did; the fields then hold
    // whatever could be read and must not be trusted.
    bool isComplete() const { return complete; }

    // Private copy of the peeked bytes (empty for a header not made from bytes).
    SerializerPtr bytes;

private:
    bool complete = false;
};

}  // namespace framework::commandProtocol::command
