#include "framework/commandProtocol/CommandHeader.h"

#include "framework/serializer/SerializerGeneric.h"

#include <algorithm>
#include <utility>

namespace framework::commandProtocol::command {

CommandHeader::CommandHeader(ContextPtr contextToUse) : CommandProtocolBase(std::move(contextToUse), kCommandId) {}

CommandHeader::CommandHeader(ContextPtr contextToUse, Serializer& source)
    : CommandProtocolBase(std::move(contextToUse), kCommandId) {
    // Only the bytes that hold data are copied, never the unused tail of the
    // buffer; the source's write cursor is not touched.
    source.rewind();
    const uint32_t length = source.getReadableLength();
    bytes = std::make_shared<Serializer>(std::max<uint32_t>(length, 1));
    if (length > 0)
        bytes->writeBytes(source.getBuffer(), length);

    // The header is read from the copy, so a short buffer marks only the copy
    // as failed and the source can still be read by the typed command.
    deserialize(*bytes);
    complete = !bytes->hasFailed();
    bytes->rewind();
}

}  // namespace framework::commandProtocol::command
