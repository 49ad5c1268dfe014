/*
 * Drives a protocol handler through a whole conversation against a simulated clock, a fake source
 * of initial requests and a recorded event log. A conversation starts with a version exchange,
 * goes on with the initial requests loaded for the product, and then reaches normal operation,
 * where one request at a time is outstanding and others queue behind it. Tests feed in serialized
 * responses and check the handler's state, the events it raised, their times and the hooks it
 * called. Later sections rely on the earlier phases having been passed, so the order of loading,
 * connecting, queueing the version request and answering it matters.
 */
#include "HandlerTestFixture.h"

#include "framework/commandProtocol/EventRequest.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"

#include <vector>

namespace handlerTests {
namespace {
using namespace framework::commands;
using framework::commandProtocol::command::EventRequest;
using Events = std::vector<EventType>;

class CommandProtocolHandlerTest : public HandlerTestFixture {
protected:
    using InitialRequestsList = support::loopback::FakeInitialRequestSource::RequestList;

    // The list has to be in the fake source before the handler is told to load it, and both steps
    // must use the same product id.
    void loadInitialRequests(InitialRequestsList list) {
        requests.requestsByProduct[kProductId] = std::move(list);
        handler.loadInitialRequests(kProductId);
    }
};

//==============================================================================
// Version exchange

TEST_F(CommandProtocolHandlerTest, VersionRequestInStateZeroIsQueuedButNotSent) {
    // The result says whether something was sent, not whether the request was accepted. The change
    // of state shows that it was taken.
    EXPECT_FALSE(handler.sendCommand(versionRequest->serializeToBuffer()));

    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kAwaitingVersion);
    EXPECT_TRUE(events.entries.empty());
}

TEST_F(CommandProtocolHandlerTest, OtherCommandsInStateZeroAreDropped) {
    EXPECT_FALSE(handler.sendCommand(makeEffectReadRequest()->serializeToBuffer()));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kNoConversation);

    // The version request is still taken afterwards.
    queueVersionRequest();
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kAwaitingVersion);
}

// The response carries acceptable versions but is built from a different request, so only the
// session can be the reason for ignoring it.
TEST_F(CommandProtocolHandlerTest, VersionResponseOfAnotherSessionIsIgnored) {
    queueVersionRequest();
    const VersionRequest other(context, 1, 8, 0, 10);

    EXPECT_FALSE(handler.handleReceived(received(VersionResponse(1, 8, 0, other, 0))));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kAwaitingVersion);
    EXPECT_TRUE(events.entries.empty());
}

TEST_F(CommandProtocolHandlerTest, AcceptedVersionWithoutInitialRequestsEndsInNormalOperation) {
    struct Case {
        bool alreadyConnected;
        Events expected;
    };
    // The two rows differ only in the first event: midiDeviceConnected is raised only if the
    // connection was not already marked as connected.
    const Case cases[] = {
        {false,
         {EventType::midiDeviceConnected, EventType::commandProtocolVersion, EventType::boardsContentReady,
          EventType::initialRequestsHandled}},
        {true, {EventType::commandProtocolVersion, EventType::boardsContentReady, EventType::initialRequestsHandled}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.alreadyConnected);
        // One handler and one event log serve both cases, so both are cleared before each round.
        handler.reset();
        events.clear();
        connection.connected = c.alreadyConnected;
        queueVersionRequest();

        EXPECT_TRUE(answerVersion(1, 8));

        EXPECT_EQ(events.types(), c.expected);
        EXPECT_EQ(handler.getState(), CommandProtocolHandler::kReady);
        // Without initial requests the phase completes at once, and nothing is sent on the way to
        // the ready state.
        EXPECT_TRUE(events.sentCommandIds().empty());
        EXPECT_EQ(handler.hookCalls.back(), VersionResponse::kCommandId);
    }
}

TEST_F(CommandProtocolHandlerTest, VersionEventCarriesTheFourBodyValues) {
    connection.connected = true;
    queueVersionRequest();
    // The event holds the values 1, 7 and 3 given here together with another 1. The last argument,
    // 18, does not appear in it.
    VersionResponse response(1, 7, 3, *versionRequest, 18);
    handler.handleReceived(received(response));

    ASSERT_FALSE(events.entries.empty());
    const auto& event = events.entries.front().event;
    EXPECT_EQ(event.type, EventType::commandProtocolVersion);
    EXPECT_EQ(event.versions, (std::array<uint32_t, 4>{1, 1, 7, 3}));
}

TEST_F(CommandProtocolHandlerTest, RefusedVersionIsReportedAndBlocksFurtherSends) {
    struct Case {
        uint32_t protocolVersion;
        uint32_t datamodelId;
    };
    // Each case has one wrong value: first the data model id is 2, then the protocol version is 2.
    // Either is enough for a refusal.
    for (const auto c : {Case{1, 2}, Case{2, 1}}) {
        handler.reset();
        events.clear();
        connection.connected = true;
        queueVersionRequest();

        // answerVersion() takes the data model id first and the protocol version last, the reverse
        // of the order in Case.
        EXPECT_TRUE(answerVersion(c.datamodelId, 8, c.protocolVersion));

        EXPECT_EQ(events.types(),
                  (Events{EventType::commandProtocolVersion, EventType::syncError, EventType::enableUserInterface}));
        EXPECT_EQ(events.enableFlags(), std::vector<bool>{true});
        // A refusal leaves the handler waiting for a version, so ordinary commands are still
        // turned away, while the interface is enabled again for the user.
        EXPECT_EQ(handler.getState(), CommandProtocolHandler::kAwaitingVersion);
        EXPECT_FALSE(handler.sendCommand(makeEffectReadRequest()->serializeToBuffer()));
        EXPECT_TRUE(events.sentCommandIds().empty());
    }
}

TEST_F(CommandProtocolHandlerTest, AgreedVersionIsTheLowerOneAndIsUsedUntilReset) {
    struct Case {
        uint32_t answered;
        uint32_t agreed;
    };
    // The handler's side speaks version 8, so the agreed version is the smaller of 8 and the
    // answer: 6 gives 6, while 9 gives 8.
    for (const auto c : {Case{7, 7}, Case{6, 6}, Case{8, 8}, Case{9, 8}}) {
        SCOPED_TRACE(c.answered);
        handler.reset();
        connection.connected = true;
        queueVersionRequest();
        answerVersion(1, c.answered);

        EXPECT_EQ(handler.getAgreedProtocolVersion(), c.agreed);
        // The agreed version is written into the shared context, which is what makes later
        // commands of that context use its layout.
        EXPECT_EQ(context->protocolVersion, c.agreed);
        EXPECT_EQ(makeEffectReadRequest()->serializeToBuffer()->getProtocolVersion(), 8u)
            << "commands of other contexts are not affected";

        // After a reset the context must be back at 8. Otherwise the next round would negotiate
        // from the version agreed in the previous one.
        handler.reset();
        EXPECT_EQ(context->protocolVersion, 8u);
        EXPECT_EQ(handler.getAgreedProtocolVersion(), framework::serializer::SerializerBuffer::kUnsetProtocolVersion);
    }
}

// The inner block ends the second handler's life while its agreed version 6 is still in the shared
// context. The check after the block therefore sees the work of the destructor, as reset() is not
// called.
TEST_F(CommandProtocolHandlerTest, DestructionRestoresTheContextVersion) {
    {
        support::loopback::RecordingProtocolHandler other(context, timers, requests, connection);
        other.sendCommand(versionRequest->serializeToBuffer());
        VersionResponse response(1, 6, 0, *versionRequest, 0);
        other.handleReceived(received(response));
        EXPECT_EQ(context->protocolVersion, 6u);
    }
    EXPECT_EQ(context->protocolVersion, 8u);
}

//==============================================================================
// Initial phase

TEST_F(CommandProtocolHandlerTest, InitialRequestsGoOutFromLastToFirstOneAtATime) {
    const auto a = makeEffectReadRequest();
    const auto b = makeMidiPCMappingReadRequest(1);
    const auto c = newMidiCCMappingReadRequest();
    // The list is worked off from its back, so a, b, c goes out as c, b, a.
    loadInitialRequests({a, b, c});
    connection.connected = true;
    queueVersionRequest();
    answerVersion();

    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kInitialPhaseWaiting);
    EXPECT_TRUE(handler.isInitialPhase());
    EXPECT_EQ(events.sentCommandIds(), (std::vector<int32_t>{c->commandId}));
    EXPECT_EQ(lastSent().sessionId, c->sessionId);

    // Nothing else may be sent while an initial request is outstanding.
    EXPECT_FALSE(handler.sendCommand(makeSonocraftDeleteRequest("x")->serializeToBuffer()));

    // Each accepted answer triggers the next request, and the answer to the last one ends the
    // phase.
    EXPECT_TRUE(answerLastSent());
    EXPECT_EQ(lastSent().sessionId, b->sessionId);
    EXPECT_TRUE(answerLastSent());
    EXPECT_EQ(lastSent().sessionId, a->sessionId);
    EXPECT_TRUE(answerLastSent());

    EXPECT_EQ(events.sentCommandIds(), (std::vector<int32_t>{c->commandId, b->commandId, a->commandId}));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kReady);
    EXPECT_FALSE(handler.isInitialPhase());
    EXPECT_EQ(events.types(), (Events{EventType::commandProtocolVersion, EventType::enableUserInterface,
                                      EventType::sendSerializedCommand, EventType::sendSerializedCommand,
                                      EventType::sendSerializedCommand, EventType::boardsContentReady,
                                      EventType::initialRequestsHandled}));
    // The interface is disabled once at the start of the phase, and no enabling event follows. The
    // end of the phase shows in boardsContentReady and initialRequestsHandled instead.
    EXPECT_EQ(events.enableFlags(), std::vector<bool>{false});
}

TEST_F(CommandProtocolHandlerTest, BoardsContentReadyComesOnceWhenTheLastPresetReadIsAnswered) {
    // Sent in the order read 1, read 2, event: 87 follows the second read.
    loadInitialRequests({std::make_shared<EventRequest>(context, 13), makeSonocraftReadRequest("p2", true),
                         makeSonocraftReadRequest("p1", true)});
    connection.connected = true;
    queueVersionRequest();
    answerVersion();

    answerLastSent();
    // The first preset read has been answered here, but the second is still to come, so the event
    // must wait.
    EXPECT_EQ(events.count(EventType::boardsContentReady), 0u);
    answerLastSent();
    EXPECT_EQ(events.count(EventType::boardsContentReady), 1u);
    answerLastSent();

    // The end of the phase must not raise the event a second time, although it does raise it when
    // there were no preset reads at all.
    EXPECT_EQ(events.count(EventType::boardsContentReady), 1u);
    EXPECT_EQ(events.types().back(), EventType::initialRequestsHandled);
}

TEST_F(CommandProtocolHandlerTest, ResponsesOfOtherSessionsOrIdsDoNotEndTheWait) {
    const auto read = makeEffectReadRequest();
    loadInitialRequests({read});
    connection.connected = true;
    queueVersionRequest();
    answerVersion();

    // This response has the right command id and the wrong session. The one after it has the right
    // session and the wrong command id. Both have to match to end the wait.
    const EffectReadRequest stranger(context);
    EXPECT_FALSE(handler.handleReceived(received(EffectReadResponse(stranger, 0))));
    EventRequest sameSession(context, 1);
    // The id is copied over before the response is built, because the response takes its session
    // from the request it is given.
    sameSession.sessionId = read->sessionId;
    EXPECT_FALSE(handler.handleReceived(received(EventResponse(sameSession, 0)))) << "same session, wrong id";
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kInitialPhaseWaiting);

    EXPECT_TRUE(handler.handleReceived(received(EffectReadResponse(*read, 5)))) << "a failure code is still the answer";
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kReady);
}

TEST_F(CommandProtocolHandlerTest, LoadingKeepsOnlyRequestsAndIgnoresUnknownProducts) {
    loadInitialRequests(
        {nullptr, std::make_shared<EffectReadResponse>(*makeEffectReadRequest(), 0), makeEffectReadRequest()});
    // Loading for a product without an entry must leave the list loaded before it untouched.
    handler.loadInitialRequests(kProductId + 1);
    connection.connected = true;
    queueVersionRequest();
    answerVersion();

    // Of the three entries, the null pointer and the response are discarded and only the read
    // request is sent.
    EXPECT_EQ(events.sentCommandIds(), (std::vector<int32_t>{EffectReadRequest::kCommandId}));
}

TEST_F(CommandProtocolHandlerTest, InitialPhaseTimerReportsOnlyWhileRequestsAreLeft) {
    loadInitialRequests({makeEffectReadRequest()});
    connection.connected = true;
    queueVersionRequest();
    answerVersion();
    answerLastSent();
    ASSERT_EQ(handler.getState(), CommandProtocolHandler::kReady);

    // The single request was answered before the limit, so passing the full limit must neither
    // report an error nor leave the timer running.
    timers.advanceBy(CommandProtocolHandler::kInitialPhaseLimitMs);

    EXPECT_EQ(events.count(EventType::syncError), 0u);
    EXPECT_FALSE(timers.isRunning(CommandProtocolHandler::kInitialPhaseTimerId));
}

//==============================================================================
// Normal operation

TEST_F(CommandProtocolHandlerTest, SilentDeviceGetsTheRequestEvery1650Ms) {
    reachNormalOperation();
    EXPECT_TRUE(handler.sendCommand(makeEffectReadRequest()->serializeToBuffer()));

    timers.advanceBy(5000);

    // A resend follows each silent period of 1650 ms. The fifth send would be due at 6600 ms,
    // beyond the 5000 ms simulated here.
    EXPECT_EQ(events.timesOf(EventType::sendSerializedCommand), (std::vector<int64_t>{0, 1650, 3300, 4950}));
    // Disabled 150 ms after each send, enabled again at each resend.
    std::vector<int64_t> uiTimes = events.timesOf(EventType::enableUserInterface);
    // The disabling event after the send at 4950 ms would come at 5100 ms, so the list ends with
    // the enabling one.
    EXPECT_EQ(uiTimes, (std::vector<int64_t>{150, 1650, 1800, 3300, 3450, 4950}));
    EXPECT_EQ(events.enableFlags(), (std::vector<bool>{false, true, false, true, false, true}));
}

TEST_F(CommandProtocolHandlerTest, AnswerStopsTheWatchAndSendsTheNextQueuedRequest) {
    reachNormalOperation();
    const auto first = makeEffectReadRequest();
    const auto second = makeSonocraftDeleteRequest("gone");
    EXPECT_TRUE(handler.sendCommand(first->serializeToBuffer()));
    EXPECT_FALSE(handler.sendCommand(second->serializeToBuffer()));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kWaiting);

    // At 100 ms the 150 ms limit has not passed, so the interface was never disabled for this
    // request.
    timers.advanceBy(100);
    EXPECT_TRUE(handler.handleReceived(received(EffectReadResponse(*first, 0))));

    // The enabling event comes before the next send, and it is raised even though no disabling
    // event preceded it.
    EXPECT_EQ(events.types(), (Events{EventType::sendSerializedCommand, EventType::enableUserInterface,
                                      EventType::sendSerializedCommand}));
    EXPECT_EQ(events.enableFlags(), std::vector<bool>{true});
    EXPECT_EQ(lastSent().sessionId, second->sessionId);
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kWaiting);
    EXPECT_EQ(handler.hookCalls.back(), EffectReadResponse::kCommandId);

    // The watch restarted with the second request.
    timers.advanceBy(149);
    // This is 249 ms after the first send, so a watch left over from the first request would
    // already have fired. The count of 1 is the enabling event from the answer.
    EXPECT_EQ(events.count(EventType::enableUserInterface), 1u);
    timers.advanceBy(1);
    // The second event comes exactly 150 ms after the second send and disables the interface.
    EXPECT_EQ(events.count(EventType::enableUserInterface), 2u);

    EXPECT_TRUE(handler.handleReceived(received(SonocraftDeleteResponse(*second, 0))));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kReady);
}

TEST_F(CommandProtocolHandlerTest, NotNowAnswerResendsOnlyWhenItAnswersTheOutstandingRequest) {
    reachNormalOperation();
    const auto request = makeEffectReadRequest();
    handler.sendCommand(request->serializeToBuffer());

    const EffectReadRequest stranger(context);
    // The answer has the same type and result code as the real one below, but it belongs to
    // another session, so no resend may follow.
    EXPECT_FALSE(handler.handleReceived(received(EffectReadResponse(stranger, 13))));
    EXPECT_EQ(events.count(EventType::sendSerializedCommand), 1u);

    timers.advanceBy(100);
    // The matching answer with code 13 is not passed on: the result is false, the request goes out
    // again at 100 ms without waiting for the timer, and it stays outstanding.
    EXPECT_FALSE(handler.handleReceived(received(EffectReadResponse(*request, 13))));
    EXPECT_EQ(events.timesOf(EventType::sendSerializedCommand), (std::vector<int64_t>{0, 100}));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kWaiting);
    // The emptiness check comes first because back() must not be called on an empty list. An
    // earlier hook call, such as the one for the version response, is allowed.
    EXPECT_TRUE(handler.hookCalls.empty() || handler.hookCalls.back() != EffectReadResponse::kCommandId);

    // The watch restarted at the resend.
    timers.advanceBy(149);
    // The time is now 249 ms after the first send but only 149 ms after the resend, so the old
    // limit of 150 ms must no longer count.
    EXPECT_EQ(events.count(EventType::enableUserInterface), 0u);
}

TEST_F(CommandProtocolHandlerTest, ResponsesAreDroppedWhenNothingIsOutstanding) {
    reachNormalOperation();
    const auto request = makeEffectReadRequest();

    // A response is refused in both directions here: as something to send, and as something
    // received with no request waiting for it.
    EXPECT_FALSE(handler.sendCommand(EffectReadResponse(*request, 0).serializeToBuffer()));
    EXPECT_FALSE(handler.handleReceived(received(EffectReadResponse(*request, 0))));
    EXPECT_TRUE(events.entries.empty());
}

TEST_F(CommandProtocolHandlerTest, DeviceRequestsReachTheirHooksOnlyInNormalOperation) {
    const AssignedSonocraftUpdateRequest request(context);

    // The same device request is tried without a conversation, while the version is awaited and in
    // normal operation. Only the last attempt reaches the hook.
    EXPECT_FALSE(handler.handleReceived(received(request)));
    queueVersionRequest();
    EXPECT_FALSE(handler.handleReceived(received(request)));

    connection.connected = true;
    answerVersion();
    EXPECT_TRUE(handler.handleReceived(received(request)));
    EXPECT_EQ(handler.hookCalls.back(), AssignedSonocraftUpdateRequest::kCommandId);

    handler.sendCommand(makeEffectReadRequest()->serializeToBuffer());
    // Device requests are also accepted while a request of our own is outstanding, and they do not
    // end its wait.
    EXPECT_TRUE(handler.handleReceived(received(*newLiveSonocraftUpdateRequest({}))));
    EXPECT_EQ(handler.hookCalls.back(), LiveSonocraftUpdateRequest::kCommandId);

    // Requests the application does not take are used but reach no hook.
    const auto calls = handler.hookCalls.size();
    // The result is true although no hook runs, so a true result does not prove that the
    // application saw the command.
    EXPECT_TRUE(handler.handleReceived(received(*makeEffectReadRequest())));
    EXPECT_EQ(handler.hookCalls.size(), calls);
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kWaiting);
}

TEST_F(CommandProtocolHandlerTest, MalformedInputIsDropped) {
    reachNormalOperation();
    const auto request = makeEffectReadRequest();
    handler.sendCommand(request->serializeToBuffer());

    EXPECT_FALSE(handler.handleReceived(nullptr));
    EXPECT_FALSE(handler.sendCommand(nullptr));
    // A single byte is too short for a header, so it is rejected before any matching takes place
    // and the request stays outstanding.
    EXPECT_FALSE(handler.handleReceived(support::commands::receivedBuffer({0x80})));

    // A matching header with a cut body ends the wait but reaches no hook.
    EffectReadResponse full(*request, 0);
    full.result.resize(3);
    auto bytes = support::commands::writtenBytes(*full.serializeToBuffer());
    // The three result entries make the body long enough that cutting two bytes damages only the
    // body. The header stays whole and still matches the outstanding request.
    bytes.resize(bytes.size() - 2);
    EXPECT_TRUE(handler.handleReceived(support::commands::receivedBuffer(bytes)));
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kReady);
    EXPECT_TRUE(handler.hookCalls.empty() || handler.hookCalls.back() != EffectReadResponse::kCommandId);
}

TEST_F(CommandProtocolHandlerTest, ResetEndsTheConversation) {
    reachNormalOperation();
    const auto request = makeEffectReadRequest();
    handler.sendCommand(request->serializeToBuffer());
    handler.sendCommand(makeSonocraftDeleteRequest("x")->serializeToBuffer());

    handler.reset();

    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kNoConversation);
    EXPECT_FALSE(timers.isRunning(CommandProtocolHandler::kResponseTimerId));
    // Ten seconds would cover several resends at 1650 ms each. The count of 1 shows that the
    // outstanding request is not repeated and the queued one never goes out.
    timers.advanceBy(10000);
    EXPECT_EQ(events.count(EventType::sendSerializedCommand), 1u);
    EXPECT_EQ(events.count(EventType::enableUserInterface), 0u);
    // A late answer to a request from before the reset no longer matches anything.
    EXPECT_FALSE(handler.handleReceived(received(EffectReadResponse(*request, 0))));

    // A new conversation starts with the version request again.
    queueVersionRequest();
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kAwaitingVersion);
}

// A disconnect handled while an answer's hook runs (here the hook itself
// resets) must not be undone by the rest of the answer's handling.
TEST_F(CommandProtocolHandlerTest, ResetWhileAnAnswerIsHandledEndsTheConversation) {
    reachNormalOperation();
    const auto request = makeEffectReadRequest();
    handler.sendCommand(request->serializeToBuffer());
    handler.sendCommand(makeSonocraftDeleteRequest("x")->serializeToBuffer());
    // The hook runs inside handleReceived(), so the handler's state and queue are cleared while
    // the answer is still being processed.
    handler.afterHook = [this](const CommandProtocolBase&) { handler.reset(); };

    EXPECT_TRUE(handler.handleReceived(received(EffectReadResponse(*request, 0))));

    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kNoConversation);
    // Only the original send is in the log. The queued delete request is not sent, and the
    // enabling event that normally follows an answer is missing too.
    EXPECT_EQ(events.types(), Events{EventType::sendSerializedCommand});
    queueVersionRequest();
    EXPECT_EQ(handler.getState(), CommandProtocolHandler::kAwaitingVersion);
}

}  // namespace
}  // namespace handlerTests
