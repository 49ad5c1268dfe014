/*
 * Holds a conversation with a device in which one request at a time is outstanding. Requests enter
 * through sendCommand, which records, sends, queues or refuses them according to the state;
 * transmit hands the bytes to the listener and starts the response timer. Received bytes enter
 * through handleReceived, where responses are checked against lastSentHeader; the body is then
 * read into a typed command for a hook, and the state moves on to the next request. The version
 * exchange has to come first, since its answer fixes the record layout and starts the initial
 * requests. These paths share the state, the send queue and the request list under re-entrant
 * locks.
 */
#include "framework/commandProtocol/handler/CommandProtocolHandler.h"

#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/serializer/SerializerGeneric.h"

#include <algorithm>
#include <utility>

namespace framework::commandProtocol {

namespace {
using Lock = std::lock_guard<std::recursive_mutex>;

constexpr uint32_t kUnsetVersion = serializer::SerializerBuffer::kUnsetProtocolVersion;
// The protocol version and the datamodel id must match the device's exactly. The datamodel version
// is settled separately, by taking the lower of the two sides.
constexpr uint32_t kSpokenProtocolVersion = 1;
constexpr uint32_t kSpokenDatamodelId = 1;
// Only queued live-preset updates may be replaced by newer ones.
constexpr int32_t kCoalescableCommandId = commands::LiveSonocraftUpdateRequest::kCommandId;
}  // namespace

// The parameter is moved into the member first, so the later initialisers read the member context,
// which is declared before them. The context must not be null, as its protocol version is read
// here.
CommandProtocolHandler::CommandProtocolHandler(ContextPtr contextToUse, TimerServiceIf& timerService,
                                               const InitialRequestSourceIf& requestSource,
                                               const ConnectionStateIf& connection)
    : context(std::move(contextToUse)),
      scratchContext(std::make_shared<ContextObj>()),
      timers(timerService),
      initialRequestSource(requestSource),
      connectionState(connection),
      lastSentHeader(context),
      agreedProtocolVersion(kUnsetVersion),
      ownProtocolVersion(context->protocolVersion) {
    // The callback captures this, so it must not outlive the handler; the destructor clears it.
    timers.setCallback([this](int timerId) { timerCallback(timerId); });
}

CommandProtocolHandler::~CommandProtocolHandler() {
    // The timer service and the context live on after the handler. The callback is cleared so that
    // no timer reaches a destroyed object, and the context gets its own version back, or its next
    // user would write in the layout of a device that is gone.
    timers.stopTimer(kInitialPhaseTimerId);
    timers.stopTimer(kResponseTimerId);
    timers.setCallback({});
    restoreProtocolVersion();
}

// Neither this nor deliver takes a lock for the pointer, so the listener must not be exchanged
// while another thread may be delivering events.
void CommandProtocolHandler::setListener(CommandProtocolEventSinkIf* newListener) {
    listener = newListener;
}

bool CommandProtocolHandler::isInitialPhase() const {
    const Lock stateGuard(stateLock);
    return state == kInitialPhase || state == kInitialPhaseWaiting;
}

int32_t CommandProtocolHandler::getState() const {
    // The mutex is re-entrant, so this also works for callers that already hold it, as when
    // sendCommand runs nested inside handleMatchedResponse.
    const Lock stateGuard(stateLock);
    return state;
}

uint32_t CommandProtocolHandler::getAgreedProtocolVersion() const {
    const Lock stateGuard(stateLock);
    return agreedProtocolVersion;
}

//==============================================================================
bool CommandProtocolHandler::sendCommand(const SerializerPtr& command) {
    if (command == nullptr)
        return false;

    const command::CommandHeader header(context, *command);
    if (!header.isComplete())
        return false;

    const int32_t currentState = getState();

    if (currentState == kNoConversation) {
        // The version request reaches the device inside the discovery probe,
        // so it is only recorded here.
        if (header.commandId != command::VersionRequest::kCommandId)
            return false;

        // The header is recorded as well, because the version response is matched against it like
        // any other answer. The result is false although the request was taken, since nothing was
        // sent from here.
        const Lock queueGuard(sendQueueLock);
        const Lock stateGuard(stateLock);
        lastSentHeader = header;
        state = kAwaitingVersion;
        sendQueue.push_back({command, header.commandId, std::nullopt});
        return false;
    }

    if (header.isResponse())
        return false;

    if (currentState == kInitialPhase || currentState == kReady) {
        // The request counts as outstanding before it leaves, so whatever a
        // listener does while it is being sent finds it in place.
        const Lock queueGuard(sendQueueLock);
        const Lock stateGuard(stateLock);
        lastSentHeader = header;
        // Element 0 of the queue stands for the outstanding request: resendHead repeats it and
        // handleReceived removes it, hence the insertion at the front. The state changes before
        // transmit, so an answer arriving inside that call already finds a waiting state.
        sendQueue.insert(sendQueue.begin(), {command, header.commandId, std::nullopt});
        state = currentState == kInitialPhase ? kInitialPhaseWaiting : kWaiting;
        transmit(command);
        return true;
    }

    if (currentState == kWaiting) {
        const Lock queueGuard(sendQueueLock);
        QueuedCommand queued{command, header.commandId, std::nullopt};
        if (header.commandId == kCoalescableCommandId) {
            // An update whose body cannot be read has no shape. It is queued as it is, replaces
            // nothing and is not replaced by later ones.
            queued.shape = shapeOfQueuedUpdate(header, command->getProtocolVersion());
            // Example: the queue holds X (outstanding), an update of shape A, Y, and an update of
            // shape B. A new update of shape A removes the old one and joins the end, leaving X,
            // Y, B, A. The newer update does not inherit the place of the one it replaces.
            if (queued.shape.has_value() && !sendQueue.empty()) {
                // Element 0 is outstanding and stays.
                sendQueue.erase(std::remove_if(sendQueue.begin() + 1, sendQueue.end(),
                                               [&queued](const QueuedCommand& waiting) {
                                                   return waiting.commandId == queued.commandId &&
                                                          waiting.shape == queued.shape;
                                               }),
                                sendQueue.end());
            }
        }
        sendQueue.push_back(std::move(queued));
        // False means "not sent yet" here: the command leaves once the requests ahead of it have
        // been answered.
        return false;
    }

    // Awaiting the version, or an initial request is outstanding.
    return false;
}

// Reads the complete update just to learn its shape. The protocol version is set before the body
// is read, because the layout of the records depends on it.
std::optional<LiveUpdateShape> CommandProtocolHandler::shapeOfQueuedUpdate(const command::CommandHeader& header,
                                                                           uint32_t protocolVersion) const {
    auto& bytes = *header.bytes;
    bytes.setProtocolVersion(protocolVersion);
    const commands::LiveSonocraftUpdateRequest update(scratchContext, bytes);
    if (bytes.hasFailed())
        return std::nullopt;
    return LiveUpdateShape::of(update.argument);
}

//==============================================================================
bool CommandProtocolHandler::handleReceived(const SerializerPtr& bytes) {
    if (bytes == nullptr)
        return false;

    const command::CommandHeader header(context, *bytes);
    if (!header.isComplete())
        return false;

    const int32_t currentState = getState();

    if (!header.isResponse()) {
        // Requests from the device are taken in normal operation only.
        if (currentState != kReady && currentState != kWaiting)
            return false;

        // A request from the device leaves the outstanding one alone: the queue head,
        // lastSentHeader and the response timer are not touched here. Any answer is up to the
        // hook, through sendResponse.
        dispatchReceived(*bytes, header.commandId);
        return true;
    }

    // lastSentHeader keeps its value after its answer has come, so a repeated answer would still
    // match it. With nothing outstanding, as in kReady, this state check is what turns the repeat
    // away.
    if (currentState != kAwaitingVersion && currentState != kInitialPhaseWaiting && currentState != kWaiting)
        return false;

    // Only the answer to the outstanding request counts, a "not now" included:
    // answers to earlier or foreign requests must not trigger resends.
    if (!matchesOutstanding(header))
        return false;

    // The request stays at the head of the queue and the state is unchanged, so the answer to the
    // repeat is matched by the same header. The repeat starts the response watch again from its
    // first wait.
    if (header.resultCode == ResultCode::kNotAcceptedNow) {
        timers.stopTimer(kResponseTimerId);
        resendHead();
        return false;
    }

    {
        // The answered request has to be gone before handleMatchedResponse looks at the front of
        // the queue for the next one, or it would be sent a second time.
        const Lock queueGuard(sendQueueLock);
        if (!sendQueue.empty() && sendQueue.front().commandId == lastSentHeader.commandId)
            sendQueue.erase(sendQueue.begin());
    }
    timers.stopTimer(kResponseTimerId);

    handleMatchedResponse(*bytes, header);
    // True says that the response matched. Its body may still have been dropped by readAndCall,
    // and the conversation moves on regardless in the two waiting states.
    return true;
}

bool CommandProtocolHandler::matchesOutstanding(const command::CommandHeader& header) const {
    const Lock stateGuard(stateLock);
    return header.sessionId == lastSentHeader.sessionId && lastSentHeader.isAnsweredBy(header);
}

// In the two waiting states the hook runs before the state advances. A request that a hook passes
// to sendCommand is therefore queued in kWaiting but refused in kInitialPhaseWaiting, where hooks
// have to use appendInitialRequest instead.
void CommandProtocolHandler::handleMatchedResponse(Serializer& bytes, const command::CommandHeader& header) {
    switch (getState()) {
        case kAwaitingVersion:
            if (header.commandId == command::VersionResponse::kCommandId) {
                // The application loads the product's initial requests while
                // handling this, before the version response is dispatched.
                if (listener != nullptr && !connectionState.isDeviceConnected())
                    deliver(CommandProtocolEvent::midiDeviceConnected());
                dispatchReceived(bytes, header.commandId);
            }
            return;

        case kInitialPhaseWaiting: {
            const Lock requestsGuard(initialRequestsLock);
            // A reset from another thread may have ended the phase since the
            // state was read; while this lock is held it cannot end it.
            if (getState() != kInitialPhaseWaiting)
                return;
            // The outstanding initial request is the last list element. It is removed before the
            // hook runs, because the hook may append. Example: with A, B, C in the list, C is
            // outstanding; its answer removes C, the hook appends D, and D is sent next, before B
            // and A.
            int32_t answeredId = 0;
            if (!initialRequests.empty()) {
                answeredId = initialRequests.back()->commandId;
                initialRequests.pop_back();
            }

            dispatchReceived(bytes, header.commandId);

            const auto isPresetRead = [](const CommandProtocolBase::Ptr& request) {
                return request->commandId == commands::SonocraftReadRequest::kCommandId;
            };
            // Checked after the hook, so that preset reads the hook has just appended count as
            // still to come. The event follows the answer to a preset read when no other one is
            // left in the list.
            if (answeredId == commands::SonocraftReadRequest::kCommandId &&
                std::none_of(initialRequests.begin(), initialRequests.end(), isPresetRead)) {
                boardsContentReported = true;
                deliver(CommandProtocolEvent::of(CommandProtocolEventType::boardsContentReady));
            }

            // Sending the next request takes the queue lock as well.
            const Lock queueGuard(sendQueueLock);
            const Lock stateGuard(stateLock);
            if (initialRequests.empty()) {
                finishInitialPhase();
            } else {
                // sendCommand accepts a request in kInitialPhase and refuses it in
                // kInitialPhaseWaiting, so the state has to step back first. sendCommand then sets
                // the waiting state again.
                state = kInitialPhase;
                sendNextInitialRequest();
            }
            return;
        }

        case kWaiting: {
            dispatchReceived(bytes, header.commandId);

            const Lock queueGuard(sendQueueLock);
            const Lock stateGuard(stateLock);
            // A reset from another thread may have ended the conversation
            // while the hook ran.
            if (state != kWaiting)
                return;
            // The state is still kWaiting during this event, so a command the listener sends while
            // handling it is queued, and the check of the queue below picks it up.
            deliver(CommandProtocolEvent::enableUserInterface(true));
            state = kReady;
            if (!sendQueue.empty()) {
                // The next request stays in the queue as element 0 while it is outstanding. Its
                // header is read again from its bytes, so that the answer is matched against this
                // request's session and command id.
                const auto next = sendQueue.front().bytes;
                lastSentHeader = command::CommandHeader(context, *next);
                state = kWaiting;
                transmit(next);
            }
            return;
        }

        default:
            return;
    }
}

// Ends the initial phase in a reported state. BoardsContentReady is reported
// also when no preset had to be read, so nobody waits for it in vain.
void CommandProtocolHandler::finishInitialPhase() {
    // Both callers hold all three locks here, so the events are delivered and the state is changed
    // without another thread coming in between.
    if (!boardsContentReported) {
        boardsContentReported = true;
        deliver(CommandProtocolEvent::of(CommandProtocolEventType::boardsContentReady));
    }
    deliver(CommandProtocolEvent::of(CommandProtocolEventType::initialRequestsHandled));
    state = kReady;
}

//==============================================================================
void CommandProtocolHandler::onVersionResponse(const command::VersionResponse& response) {
    // Reported before the check below, so the application learns the versions of a refused device
    // too.
    deliver(CommandProtocolEvent::protocolVersion({response.commandProtocolVersion, response.datamodelId,
                                                   response.datamodelVersion, response.commandHandlerVersion}));

    if (response.commandProtocolVersion != kSpokenProtocolVersion || response.datamodelId != kSpokenDatamodelId) {
        // Refused: the handler stays out of the conversation until reset, but
        // the application must not keep its user interface waiting for it.
        deliver(CommandProtocolEvent::of(CommandProtocolEventType::syncError));
        deliver(CommandProtocolEvent::enableUserInterface(true));
        return;
    }

    // Sending the first initial request takes the queue lock as well.
    const Lock requestsGuard(initialRequestsLock);
    const Lock queueGuard(sendQueueLock);
    const Lock stateGuard(stateLock);
    // The version is agreed before the first initial request is serialised and sent further down.
    handleVersionAgreed(response.datamodelVersion);
    state = kInitialPhase;

    boardsContentReported = false;
    // Without initial requests the phase ends at once: the time limit is not started and the user
    // interface is not disabled.
    if (initialRequests.empty()) {
        finishInitialPhase();
        return;
    }

    deliver(CommandProtocolEvent::enableUserInterface(false));
    timers.startTimer(kInitialPhaseTimerId, kInitialPhaseLimitMs);
    sendNextInitialRequest();
}

// From now on every command of this connection is written and read in the
// record layout the device agreed to; never newer than our own.
void CommandProtocolHandler::handleVersionAgreed(uint32_t datamodelVersion) {
    // Restoring first matters when a version was already adopted. Example: our own version is 5
    // and an earlier device agreed on 3. If the next one offers 4, the result is 4; without the
    // restore, 3 would pass for our own version and cap the result.
    restoreProtocolVersion();
    ownProtocolVersion = context->protocolVersion;
    // The lower version wins: own 5 and device 3 give 3, own 3 and device 5 give 3 as well.
    agreedProtocolVersion = std::min(ownProtocolVersion, datamodelVersion);
    context->protocolVersion = agreedProtocolVersion;
}

// The unset value doubles as the mark for "nothing adopted". A second call, such as the
// destructor's after a reset, therefore leaves the context alone.
void CommandProtocolHandler::restoreProtocolVersion() {
    if (agreedProtocolVersion == kUnsetVersion)
        return;

    context->protocolVersion = ownProtocolVersion;
    agreedProtocolVersion = kUnsetVersion;
}

//==============================================================================
void CommandProtocolHandler::loadInitialRequests(int productId) {
    // The lookup runs before the lock is taken. No result leaves the present list as it is,
    // whereas an empty one clears it, and the initial phase then ends as soon as the version is
    // accepted.
    auto requests = initialRequestSource.findInitialRequests(productId);
    if (!requests.has_value())
        return;

    const Lock requestsGuard(initialRequestsLock);
    initialRequests.clear();
    for (auto& request : *requests)
        if (isSendableRequest(request))
            initialRequests.push_back(std::move(request));
}

void CommandProtocolHandler::appendInitialRequest(CommandProtocolBase::Ptr request) {
    if (!isSendableRequest(request))
        return;

    const Lock requestsGuard(initialRequestsLock);
    initialRequests.push_back(std::move(request));
}

bool CommandProtocolHandler::isSendableRequest(const CommandProtocolBase::Ptr& request) {
    return request != nullptr && !request->isResponse();
}

// Delivered directly and not through transmit, since an answer expects no answer: starting the
// response timer here would restart the watch over our own outstanding request.
void CommandProtocolHandler::sendResponse(const CommandProtocolBase& response) {
    deliver(CommandProtocolEvent::sendSerialized(response.serializeToBuffer()));
}

// All three locks are held to the end, so a thread that takes them sees either the old
// conversation or none. lastSentHeader keeps its old value, which does no harm because
// kNoConversation accepts no responses.
void CommandProtocolHandler::reset() {
    const Lock requestsGuard(initialRequestsLock);
    const Lock queueGuard(sendQueueLock);
    const Lock stateGuard(stateLock);
    state = kNoConversation;
    sendQueue.clear();
    initialRequests.clear();
    // Timers of the ended conversation must not disable the user interface
    // or resend into the next one.
    timers.stopTimer(kInitialPhaseTimerId);
    timers.stopTimer(kResponseTimerId);
    restoreProtocolVersion();
}

//==============================================================================
void CommandProtocolHandler::sendNextInitialRequest() {
    // The request remains in the list while it is outstanding; handleMatchedResponse removes it
    // when the answer comes. The state must be kInitialPhase, or sendCommand refuses the request.
    const Lock requestsGuard(initialRequestsLock);
    if (!initialRequests.empty())
        sendCommand(initialRequests.back()->serializeToBuffer());
}

void CommandProtocolHandler::resendHead() {
    // The bytes are repeated unchanged, session id included, so lastSentHeader stays valid and a
    // late answer to the first sending is accepted too.
    const Lock queueGuard(sendQueueLock);
    if (!sendQueue.empty())
        transmit(sendQueue.front().bytes);
}

// Sends (or resends) a request and watches for its answer.
void CommandProtocolHandler::transmit(const SerializerPtr& bytes) {
    // Without a listener nothing leaves, so no answer is watched for either.
    if (listener == nullptr)
        return;

    // The watch starts first: an answer that arrives while the bytes are
    // being handed over stops it again.
    timers.startTimer(kResponseTimerId, kFirstResponseWaitMs);
    deliver(CommandProtocolEvent::sendSerialized(bytes));
}

// May run with the handler's locks held, for instance from transmit. A listener can call back in
// on the same thread, but must not wait for another thread that needs the handler.
void CommandProtocolHandler::deliver(const CommandProtocolEvent& event) {
    if (listener != nullptr)
        listener->handleEvent(event);
}

void CommandProtocolHandler::timerCallback(int timerId) {
    if (timerId == kInitialPhaseTimerId) {
        {
            const Lock requestsGuard(initialRequestsLock);
            // This timer is not stopped when the initial phase ends in time; it then finds the
            // list empty and reports nothing. With requests left it reports the error but changes
            // no state, so the phase carries on.
            if (!initialRequests.empty())
                deliver(CommandProtocolEvent::of(CommandProtocolEventType::syncError));
        }
        timers.stopTimer(kInitialPhaseTimerId);
        return;
    }

    if (timerId != kResponseTimerId)
        return;

    // One timer serves two waits, told apart by their interval. After 150 ms without an answer the
    // user interface is disabled and the 1500 ms wait begins; when that ends, the request is
    // repeated and the interface enabled. The repeat starts at 150 ms again, so a silent device
    // gets the request about every 1650 ms.
    const int interval = timers.getTimerInterval(kResponseTimerId);
    timers.stopTimer(kResponseTimerId);

    if (interval == kFirstResponseWaitMs) {
        deliver(CommandProtocolEvent::enableUserInterface(false));
        timers.startTimer(kResponseTimerId, kResendWaitMs);
        return;
    }

    // The state is checked again because the request may have been answered or the conversation
    // reset in the meantime.
    const int32_t currentState = getState();
    if (interval == kResendWaitMs && (currentState == kInitialPhaseWaiting || currentState == kWaiting)) {
        resendHead();
        deliver(CommandProtocolEvent::enableUserInterface(true));
    }
}

//==============================================================================
template <typename Command, typename Hook>
void CommandProtocolHandler::readAndCall(Serializer& bytes, Hook hook) {
    // Constructing the command reads the body, so the failure check is only meaningful afterwards.
    // The hook is a pointer to a virtual member, so the call reaches a subclass's override.
    const Command command(context, bytes);
    // A body that does not read completely is dropped; its header was
    // already used for matching.
    if (!bytes.hasFailed())
        (this->*hook)(command);
}

// Selects the typed class and hook by command id. An id without a case is skipped silently, yet a
// matched response of that kind still completes its request, and the next one is sent.
void CommandProtocolHandler::dispatchReceived(Serializer& bytes, int32_t commandId) {
    using namespace commands;
    using Self = CommandProtocolHandler;

    // After the version exchange the device writes in the agreed layout.
    if (CommandProtocolBase::hasSequenceFields(commandId))
        bytes.setProtocolVersion(getAgreedProtocolVersion());

    switch (commandId) {
        case command::VersionResponse::kCommandId:
            readAndCall<command::VersionResponse>(bytes, &Self::onVersionResponse);
            break;
        case command::EventResponse::kCommandId:
            readAndCall<command::EventResponse>(bytes, &Self::onEventResponse);
            break;
        case AssignedSonocraftReadResponse::kCommandId:
            readAndCall<AssignedSonocraftReadResponse>(bytes, &Self::onAssignedSonocraftReadResponse);
            break;
        case AssignedSonocraftUpdateRequest::kCommandId:
            readAndCall<AssignedSonocraftUpdateRequest>(bytes, &Self::onAssignedSonocraftUpdateRequest);
            break;
        case AssignedSonocraftUpdateResponse::kCommandId:
            readAndCall<AssignedSonocraftUpdateResponse>(bytes, &Self::onAssignedSonocraftUpdateResponse);
            break;
        case SonocraftReadResponse::kCommandId:
            readAndCall<SonocraftReadResponse>(bytes, &Self::onSonocraftReadResponse);
            break;
        case SonocraftCreateRequest::kCommandId:
            readAndCall<SonocraftCreateRequest>(bytes, &Self::onSonocraftCreateRequest);
            break;
        case SonocraftCreateResponse::kCommandId:
            readAndCall<SonocraftCreateResponse>(bytes, &Self::onSonocraftCreateResponse);
            break;
        case SonocraftUpdateRequest::kCommandId:
            readAndCall<SonocraftUpdateRequest>(bytes, &Self::onSonocraftUpdateRequest);
            break;
        case SonocraftUpdateResponse::kCommandId:
            readAndCall<SonocraftUpdateResponse>(bytes, &Self::onSonocraftUpdateResponse);
            break;
        case SonocraftDeleteResponse::kCommandId:
            readAndCall<SonocraftDeleteResponse>(bytes, &Self::onSonocraftDeleteResponse);
            break;
        case EffectReadResponse::kCommandId:
            readAndCall<EffectReadResponse>(bytes, &Self::onEffectReadResponse);
            break;
        case EffectUpdateResponse::kCommandId:
            readAndCall<EffectUpdateResponse>(bytes, &Self::onEffectUpdateResponse);
            break;
        case SettingsReadResponse::kCommandId:
            readAndCall<SettingsReadResponse>(bytes, &Self::onSettingsReadResponse);
            break;
        case SettingsUpdateRequest::kCommandId:
            readAndCall<SettingsUpdateRequest>(bytes, &Self::onSettingsUpdateRequest);
            break;
        case SettingsUpdateResponse::kCommandId:
            readAndCall<SettingsUpdateResponse>(bytes, &Self::onSettingsUpdateResponse);
            break;
        case MidiPCMappingReadResponse::kCommandId:
            readAndCall<MidiPCMappingReadResponse>(bytes, &Self::onMidiPCMappingReadResponse);
            break;
        case MidiPCMappingUpdateResponse::kCommandId:
            readAndCall<MidiPCMappingUpdateResponse>(bytes, &Self::onMidiPCMappingUpdateResponse);
            break;
        case MidiPCMappingDeleteResponse::kCommandId:
            readAndCall<MidiPCMappingDeleteResponse>(bytes, &Self::onMidiPCMappingDeleteResponse);
            break;
        case MidiCCMappingReadResponse::kCommandId:
            readAndCall<MidiCCMappingReadResponse>(bytes, &Self::onMidiCCMappingReadResponse);
            break;
        case LiveSonocraftReadResponse::kCommandId:
            readAndCall<LiveSonocraftReadResponse>(bytes, &Self::onLiveSonocraftReadResponse);
            break;
        case LiveSonocraftUpdateRequest::kCommandId:
            readAndCall<LiveSonocraftUpdateRequest>(bytes, &Self::onLiveSonocraftUpdateRequest);
            break;
        case LiveSonocraftUpdateResponse::kCommandId:
            readAndCall<LiveSonocraftUpdateResponse>(bytes, &Self::onLiveSonocraftUpdateResponse);
            break;
        default:
            break;  // requests the application does not take, and unknown ids
    }
}

}  // namespace framework::commandProtocol
