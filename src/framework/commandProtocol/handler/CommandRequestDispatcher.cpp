/*
 * Turns the bytes of a received request into the response to send back. The header is read first
 * and its command id selects the request type; answerWith then reads the body and passes it to the
 * matching answer overload of the request handler. Requests with an unreadable body or an unknown
 * id get a refusal, so the requester is not left waiting. Bytes without a complete header, and
 * responses, produce nothing.
 */
#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"

#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/serializer/SerializerGeneric.h"

#include <type_traits>
#include <utility>

namespace framework::commandProtocol {

namespace {
// The body of a version response that answers something it cannot: protocol
// 1, datamodel 0, so a requester never takes it for an agreement.
std::shared_ptr<command::VersionResponse> makeRefusal(const CommandProtocolBase& request, int32_t resultCode) {
    // Takes the base type, so that a typed version request and a bare header can both be refused
    // through here.
    return std::make_shared<command::VersionResponse>(0, 0, 0, request, resultCode);
}
}  // namespace

CommandRequestDispatcher::CommandRequestDispatcher(ContextPtr contextToUse, CommandRequestHandler& requestHandler)
    : context(std::move(contextToUse)), handler(requestHandler) {}

// The request type settles everything else at compile time: which answer overload is called and,
// through that overload's return type, which response class carries a failure. A new request type
// therefore needs an answer overload in the handler and a case in dispatch.
template <typename Request>
CommandProtocolBase::Ptr CommandRequestDispatcher::answerWith(Serializer& bytes) {
    // The constructor reads the body, so a failure shows only afterwards. The request object is
    // still used then, as the one the failure response refers to.
    const Request request(context, bytes);
    if (!bytes.hasFailed())
        return handler.answer(request);

    // A request cut short or malformed gets a failure, so its sender stops
    // waiting instead of resending it for ever.
    using Response = typename decltype(handler.answer(request))::element_type;
    // The version response takes three more arguments than the other responses, so the generic
    // construction below would not compile for it. The branch not chosen is discarded for each
    // request type.
    if constexpr (std::is_same_v<Response, command::VersionResponse>)
        return makeRefusal(request, ResultCode::kFailure);
    else
        return std::make_shared<Response>(request, ResultCode::kFailure);
}

// The layout version is taken from the context on every call, not remembered here, so a change to
// the context applies from the next request on. An empty result means that there is nothing to
// answer.
CommandProtocolBase::Ptr CommandRequestDispatcher::dispatch(Serializer& bytes) {
    using namespace commands;

    const command::CommandHeader header(context, bytes);
    // Responses are turned away as well as incomplete headers: answering a response could make two
    // ends reply to each other without end.
    if (!header.isComplete() || header.isResponse())
        return {};

    // The body is read in the record layout agreed in the version exchange.
    if (CommandProtocolBase::hasSequenceFields(header.commandId))
        bytes.setProtocolVersion(context->protocolVersion);

    // Each case only names the type; reading, the failure check and the call of the handler are
    // the same for all and live in answerWith.
    switch (header.commandId) {
        case command::VersionRequest::kCommandId:
            return answerWith<command::VersionRequest>(bytes);
        case command::EventRequest::kCommandId:
            return answerWith<command::EventRequest>(bytes);
        case SonocraftCreateRequest::kCommandId:
            return answerWith<SonocraftCreateRequest>(bytes);
        case SonocraftReadRequest::kCommandId:
            return answerWith<SonocraftReadRequest>(bytes);
        case SonocraftUpdateRequest::kCommandId:
            return answerWith<SonocraftUpdateRequest>(bytes);
        case SonocraftDeleteRequest::kCommandId:
            return answerWith<SonocraftDeleteRequest>(bytes);
        case BoardReadRequest::kCommandId:
            return answerWith<BoardReadRequest>(bytes);
        case BoardUpdateRequest::kCommandId:
            return answerWith<BoardUpdateRequest>(bytes);
        case SettingsReadRequest::kCommandId:
            return answerWith<SettingsReadRequest>(bytes);
        case SettingsUpdateRequest::kCommandId:
            return answerWith<SettingsUpdateRequest>(bytes);
        case MidiPCMappingReadRequest::kCommandId:
            return answerWith<MidiPCMappingReadRequest>(bytes);
        case MidiPCMappingUpdateRequest::kCommandId:
            return answerWith<MidiPCMappingUpdateRequest>(bytes);
        case MidiPCMappingDeleteRequest::kCommandId:
            return answerWith<MidiPCMappingDeleteRequest>(bytes);
        case MidiCCMappingReadRequest::kCommandId:
            return answerWith<MidiCCMappingReadRequest>(bytes);
        case LiveSonocraftReadRequest::kCommandId:
            return answerWith<LiveSonocraftReadRequest>(bytes);
        case LiveSonocraftUpdateRequest::kCommandId:
            return answerWith<LiveSonocraftUpdateRequest>(bytes);
        case EffectReadRequest::kCommandId:
            return answerWith<EffectReadRequest>(bytes);
        case EffectUpdateRequest::kCommandId:
            return answerWith<EffectUpdateRequest>(bytes);
        case AssignedSonocraftReadRequest::kCommandId:
            return answerWith<AssignedSonocraftReadRequest>(bytes);
        case AssignedSonocraftUpdateRequest::kCommandId:
            return answerWith<AssignedSonocraftUpdateRequest>(bytes);
        default:
            // Answered in the request's own session and with its id + 1, so
            // the requester can match the refusal and stop waiting.
            return makeRefusal(header, ResultCode::kUnknownCommand);
    }
}

// An empty response stays an empty pointer, so the caller has to check for it before sending.
CommandRequestDispatcher::SerializerPtr CommandRequestDispatcher::dispatchSerialized(Serializer& request) {
    const auto response = dispatch(request);
    return response == nullptr ? SerializerPtr{} : response->serializeToBuffer();
}

}  // namespace framework::commandProtocol
