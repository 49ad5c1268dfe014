#pragma once

#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "framework/commandProtocol/handler/CommandProtocolEventSinkIf.h"
#include "framework/commandProtocol/handler/ConnectionStateIf.h"
#include "framework/commandProtocol/handler/InitialRequestSourceIf.h"
#include "framework/commandProtocol/handler/LiveUpdateShape.h"
#include "framework/commandProtocol/handler/TimerServiceIf.h"
#include "framework/commands/CRUDCommands.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace framework::commandProtocol {

// The application's end of the command protocol with a pedalboard.
//
// A stop-and-wait sender: at most one request is outstanding, later ones wait
// in the send queue. The conversation runs in phases: the version exchange,
// the product's initial requests (sent from the last to the first), then
// normal operation. Responses are matched to the outstanding request by
// session id and command id; a silent device or a "not now" answer (13) gets
// the request again. Every received command is read into its typed class and
// handed to one hook; subclasses override the hooks they need. Everything
// that leaves goes through the listener as an event, delivered synchronously.
//
// Meant for one thread (the application's message thread), but a transport
// may deliver received bytes on a thread of its own. The locks are
// re-entrant, so hooks and listeners may call back in. Where more than one is
// held they are taken in one order: initialRequestsLock, then sendQueueLock,
// then stateLock. Hooks run holding initialRequestsLock at most.
class CommandProtocolHandler {
public:
    using Serializer = CommandProtocolBase::Serializer;
    using SerializerPtr = CommandProtocolBase::SerializerPtr;
    using RequestList = InitialRequestSourceIf::RequestList;

    enum State : int32_t {
        kNoConversation = 0,       // only a version request is accepted
        kAwaitingVersion = 1,      // version request queued, sent by the discovery probe
        kInitialPhase = 2,         // initial requests left, none outstanding
        kInitialPhaseWaiting = 3,  // one initial request outstanding
        kReady = 4,                // normal operation, nothing outstanding
        kWaiting = 5,              // normal operation, one request outstanding
    };

    static constexpr int kInitialPhaseTimerId = 1;
    static constexpr int kResponseTimerId = 2;
    static constexpr int kInitialPhaseLimitMs = 60000;
    static constexpr int kFirstResponseWaitMs = 150;
    static constexpr int kResendWaitMs = 1500;

    // The handler keeps references to the timer service, the request source
    // and the connection state; they must outlive it.
    CommandProtocolHandler(ContextPtr context, TimerServiceIf& timers,
                           const InitialRequestSourceIf& initialRequestSource,
                           const ConnectionStateIf& connectionState);
    virtual ~CommandProtocolHandler();

    CommandProtocolHandler(const CommandProtocolHandler&) = delete;
    CommandProtocolHandler& operator=(const CommandProtocolHandler&) = delete;

    // Not owned; set before the conversation starts.
    void setListener(CommandProtocolEventSinkIf* listener);

    // Offers a serialised request. True when it was sent at once.
    bool sendCommand(const SerializerPtr& command);
    // Offers bytes received from the device. True when they were used.
    bool handleReceived(const SerializerPtr& bytes);
    // Replaces the initial requests by those of the product, when it speaks
    // the command protocol; sends nothing.
    void loadInitialRequests(int productId);
    // Back to no conversation: both queues emptied, timers stopped, the
    // shared context's protocol version restored.
    void reset();

    bool isInitialPhase() const;
    int32_t getState() const;
    // The datamodel version agreed with the device; unset (the serializer's
    // unset value) before a version response was accepted.
    uint32_t getAgreedProtocolVersion() const;

protected:
    // Hooks, one per received command the application handles. The command
    // lives only during the call.
    virtual void onVersionResponse(const command::VersionResponse& response);
    virtual void onEventResponse(const command::EventResponse&) {}
    virtual void onAssignedSonocraftReadResponse(const commands::AssignedSonocraftReadResponse&) {}
    virtual void onAssignedSonocraftUpdateRequest(const commands::AssignedSonocraftUpdateRequest&) {}
    virtual void onAssignedSonocraftUpdateResponse(const commands::AssignedSonocraftUpdateResponse&) {}
    virtual void onSonocraftReadResponse(const commands::SonocraftReadResponse&) {}
    virtual void onSonocraftCreateRequest(const commands::SonocraftCreateRequest&) {}
    virtual void onSonocraftCreateResponse(const commands::SonocraftCreateResponse&) {}
    virtual void onSonocraftUpdateRequest(const commands::SonocraftUpdateRequest&) {}
    virtual void onSonocraftUpdateResponse(const commands::SonocraftUpdateResponse&) {}
    virtual void onSonocraftDeleteResponse(const commands::SonocraftDeleteResponse&) {}
    virtual void onEffectReadResponse(const commands::EffectReadResponse&) {}
    virtual void onEffectUpdateResponse(const commands::EffectUpdateResponse&) {}
    virtual void onSettingsReadResponse(const commands::SettingsReadResponse&) {}
    virtual void onSettingsUpdateRequest(const commands::SettingsUpdateRequest&) {}
    virtual void onSettingsUpdateResponse(const commands::SettingsUpdateResponse&) {}
    virtual void onMidiPCMappingReadResponse(const commands::MidiPCMappingReadResponse&) {}
    virtual void onMidiPCMappingUpdateResponse(const commands::MidiPCMappingUpdateResponse&) {}
    virtual void onMidiPCMappingDeleteResponse(const commands::MidiPCMappingDeleteResponse&) {}
    virtual void onMidiCCMappingReadResponse(const commands::MidiCCMappingReadResponse&) {}
    virtual void onLiveSonocraftReadResponse(const commands::LiveSonocraftReadResponse&) {}
    virtual void onLiveSonocraftUpdateRequest(const commands::LiveSonocraftUpdateRequest&) {}
    virtual void onLiveSonocraftUpdateResponse(const commands::LiveSonocraftUpdateResponse&) {}

    // For hooks: a request to send next in the initial phase (the list is
    // processed from its end). Responses and empty pointers are ignored.
    void appendInitialRequest(CommandProtocolBase::Ptr request);
    // For hooks: answers a device request at once; answers never queue.
    void sendResponse(const CommandProtocolBase& response);

    const ContextPtr context;

private:
    struct QueuedCommand {
        SerializerPtr bytes;
        int32_t commandId = 0;
        // Set for a queued live update that a newer one of the same shape may replace.
        std::optional<LiveUpdateShape> shape;
    };

    void timerCallback(int timerId);
    void deliver(const CommandProtocolEvent& event);
    void transmit(const SerializerPtr& bytes);
    void sendNextInitialRequest();
    void resendHead();
    void dispatchReceived(Serializer& bytes, int32_t commandId);
    template <typename Command, typename Hook>
    void readAndCall(Serializer& bytes, Hook hook);
    bool matchesOutstanding(const command::CommandHeader& header) const;
    void handleMatchedResponse(Serializer& bytes, const command::CommandHeader& header);
    void finishInitialPhase();
    void handleVersionAgreed(uint32_t datamodelVersion);
    void restoreProtocolVersion();
    std::optional<LiveUpdateShape> shapeOfQueuedUpdate(const command::CommandHeader& header,
                                                       uint32_t protocolVersion) const;
    static bool isSendableRequest(const CommandProtocolBase::Ptr& request);

    // Reading queued updates must not draw session ids from the shared context.
    const ContextPtr scratchContext;
    TimerServiceIf& timers;
    const InitialRequestSourceIf& initialRequestSource;
    const ConnectionStateIf& connectionState;
    CommandProtocolEventSinkIf* listener = nullptr;

    // Guards initialRequests and boardsContentReported.
    mutable std::recursive_mutex initialRequestsLock;
    // Guards sendQueue; lastSentHeader is written holding it and stateLock.
    mutable std::recursive_mutex sendQueueLock;
    // Guards state, lastSentHeader, agreedProtocolVersion and ownProtocolVersion.
    mutable std::recursive_mutex stateLock;

    RequestList initialRequests;
    std::vector<QueuedCommand> sendQueue;
    command::CommandHeader lastSentHeader;
    int32_t state = kNoConversation;
    // Whether BoardsContentReady was reported in the current initial phase.
    bool boardsContentReported = false;
    uint32_t agreedProtocolVersion;
    // The context's version before the device's was adopted, restored on reset.
    uint32_t ownProtocolVersion;
};

}  // namespace framework::commandProtocol
