/*
 * Plays whole conversations between the application's protocol handler and a fake pedalboard, from
 * connecting through initial requests to updates, refusals and silence. A test prepares the fake's
 * database or controller, sends commands, and then compares the recorded events, the hook calls
 * and the final handler state. The afterHook callback stands for the application: it sees received
 * commands and may append requests or answer from there. Time moves under the test's control
 * through advanceBy, so the resend and error times can be compared exactly.
 */
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "support/loopback/FakePedalboardConversation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace framework::commands;
using namespace framework::datamodel;
using framework::commandProtocol::CommandProtocolBase;
using framework::commandProtocol::CommandProtocolHandler;
using framework::datamodel::views::AssignedLiveSonocraft;
using EventType = framework::commandProtocol::CommandProtocolEventType;
using support::loopback::FakePedalboardConversation;
using support::loopback::LoopbackConversation;
using Events = std::vector<EventType>;
using Ids = std::vector<int32_t>;

// A conversation in normal operation: version agreed, no initial requests.
struct ReadyConversation : FakePedalboardConversation {
    explicit ReadyConversation(uint32_t deviceVersion = 8)
        : FakePedalboardConversation(framework::commandProtocol::getProtocolContext(), deviceVersion) {
        // The empty list must be in place before connect, which starts the initial phase. Clearing
        // the records afterwards lets each test count from its own first command instead of from
        // the handshake.
        initialRequests.requestsByProduct[kProductId] = {};
        connect();
        events.clear();
        handler.hookCalls.clear();
    }
};

TEST(LoopbackConversationTest, InitialRequestsGoOutLastFirstWithAppendedReadsNext) {
    FakePedalboardConversation conversation;
    const auto a = makeEffectReadRequest();
    const auto b = newAssignedSonocraftReadRequest();
    const auto c = newMidiCCMappingReadRequest();
    // The list is worked off from its end: c goes first, then b. The read appended while the
    // answer to b is handled lands at the end, so it overtakes a, which has waited since the
    // start.
    conversation.initialRequests.requestsByProduct[LoopbackConversation::kProductId] = {a, b, c};
    // The preset has to exist on the device, or the appended read of p11 would have nothing to
    // return.
    conversation.pedalboard.database.presets.push_back(Sonocraft("p11", "Stored", {-1, -1, -1, -1, -1, -1}, "x", 1));

    // The application reads presets it lacks while handling the assignments.
    conversation.handler.afterHook = [&conversation](const CommandProtocolBase& command) {
        if (command.commandId == AssignedSonocraftReadResponse::kCommandId)
            conversation.handler.appendInitialRequest(makeSonocraftReadRequest("p11", true));
    };

    conversation.connect();

    EXPECT_EQ(conversation.events.sentCommandIds(),
              (Ids{c->commandId, b->commandId, SonocraftReadRequest::kCommandId, a->commandId}));
    // The first three sends are c, b and the appended preset read. The boards count as ready after
    // that preset has arrived, before a is sent, and the closing event follows once a is answered
    // too.
    EXPECT_EQ(
        conversation.events.types(),
        (Events{EventType::midiDeviceConnected, EventType::commandProtocolVersion, EventType::enableUserInterface,
                EventType::sendSerializedCommand, EventType::sendSerializedCommand, EventType::sendSerializedCommand,
                EventType::boardsContentReady, EventType::sendSerializedCommand, EventType::initialRequestsHandled}));
    // Answers reach the hook in the order of the sends, after the command of the version exchange.
    EXPECT_EQ(conversation.handler.hookCalls,
              (Ids{5, MidiCCMappingReadResponse::kCommandId, AssignedSonocraftReadResponse::kCommandId,
                   SonocraftReadResponse::kCommandId, EffectReadResponse::kCommandId}));
    EXPECT_EQ(conversation.handler.getState(), CommandProtocolHandler::kReady);
}

TEST(LoopbackConversationTest, SilentDeviceIsAskedAgainAndTheSyncErrorComesOnce) {
    FakePedalboardConversation conversation;
    conversation.initialRequests.requestsByProduct[LoopbackConversation::kProductId] = {makeEffectReadRequest()};
    conversation.answersLeft = 1;  // the version request only
    conversation.connect();

    // Twice the 60000 ms at which the sync error is due, so a repeated error would show up in the
    // list below.
    conversation.advanceBy(120000);

    const auto sends = conversation.events.timesOf(EventType::sendSerializedCommand);
    // Stops the test here if too few sends were recorded, since the next line takes an iterator
    // three places in.
    ASSERT_GE(sends.size(), 3u);
    EXPECT_EQ(std::vector<int64_t>(sends.begin(), sends.begin() + 3), (std::vector<int64_t>{0, 1650, 3300}));

    std::vector<int64_t> disabled;
    for (const auto& entry : conversation.events.entries)
        if (entry.event.type == EventType::enableUserInterface && !entry.event.enable)
            disabled.push_back(entry.timeMs);
    ASSERT_GE(disabled.size(), 4u);
    // At the start of the initial phase, then 150 ms after each send.
    EXPECT_EQ(std::vector<int64_t>(disabled.begin(), disabled.begin() + 4), (std::vector<int64_t>{0, 150, 1800, 3450}));

    EXPECT_EQ(conversation.events.timesOf(EventType::syncError), (std::vector<int64_t>{60000}));
    EXPECT_EQ(conversation.handler.getState(), CommandProtocolHandler::kInitialPhaseWaiting);
}

TEST(LoopbackConversationTest, RefusedRequestIsSentAgainAndThenAnswered) {
    ReadyConversation conversation;
    conversation.pedalboard.database.settingsGroups = {SettingsGroup("Tempo"), SettingsGroup("ProductInfo")};
    // Refuses the command once, so the second attempt goes through.
    conversation.pedalboard.controller.refuseCommand(SettingsReadRequest::kCommandId, 1);
    // Names are appended, not replaced, so a response delivered twice would show as a repeated
    // list.
    std::vector<std::string> groups;
    conversation.handler.afterHook = [&groups](const CommandProtocolBase& command) {
        if (const auto* response = dynamic_cast<const SettingsReadResponse*>(&command))
            for (const auto& group : response->result)
                groups.push_back(group.name);
    };

    conversation.send(*makeSettingsReadValuesRequest(""));

    EXPECT_EQ(conversation.events.sentCommandIds(),
              (Ids{SettingsReadRequest::kCommandId, SettingsReadRequest::kCommandId}));
    // The refusal itself does not reach the hook; only the answer to the second attempt does.
    EXPECT_EQ(conversation.handler.hookCalls, Ids{SettingsReadResponse::kCommandId});
    // The database holds just Tempo and ProductInfo; the fake pedalboard supplies the two groups
    // between them when it answers.
    EXPECT_EQ(groups, (std::vector<std::string>{"Tempo", "SystemState", "HardwareStatus", "ProductInfo"}));
    EXPECT_EQ(conversation.handler.getState(), CommandProtocolHandler::kReady);
}

TEST(LoopbackConversationTest, UpdateOfAnUnknownCompletePresetCreatesIt) {
    ReadyConversation conversation;
    // Starts at a value other than the expected 0, so an answer that never arrives cannot pass as
    // success.
    int32_t answer = -100;
    conversation.handler.afterHook = [&answer](const CommandProtocolBase& command) {
        if (command.commandId == SonocraftUpdateResponse::kCommandId)
            answer = command.resultCode;
    };

    conversation.send(
        *makeSonocraftUpdateRequest(Sonocraft("new", "New", {-1, -1, -1, -1, -1, -1, 3}, "artist", 48012), true));

    EXPECT_EQ(answer, 0);
    ASSERT_EQ(conversation.pedalboard.database.presets.size(), 1u);
    EXPECT_EQ(conversation.pedalboard.database.presets.front().scId, "new");
    EXPECT_EQ(conversation.pedalboard.database.artists.front().name, "Placeholder Name");
}

TEST(LoopbackConversationTest, OlderDeviceIsSpokenToInItsOwnLayout) {
    for (const uint32_t deviceVersion : {6u, 7u}) {
        SCOPED_TRACE(deviceVersion);
        {
            // The inner block ends the conversation before the shared context is checked at the
            // bottom of the loop.
            ReadyConversation conversation(deviceVersion);
            EXPECT_EQ(conversation.handler.getAgreedProtocolVersion(), deviceVersion);
            LiveSonocraft live("live", "Live");
            live.updateType = 3;  // travels from version 8 only
            conversation.pedalboard.controller.livePresets[0] = live;

            // Section 2 does not exist in the stored preset yet. The update must create it with
            // parameter 4 at 77 in livePresets[0], seen here in layer 1 and, through the read
            // further down, in layer 2 as well.
            conversation.send(*makeLiveSonocraftEffectSectionUpdateRequest(0, 2, SonocraftParameter(4, 77)));
            ASSERT_EQ(conversation.pedalboard.controller.calls.back(), "applyLivePreset");
            EXPECT_EQ(conversation.pedalboard.controller.livePresets[0]
                          .getLayer(kLayer1)
                          .findEffectSection(2)
                          ->findPresetParameter(4)
                          ->value,
                      77);

            std::vector<AssignedLiveSonocraft> read;
            conversation.handler.afterHook = [&read](const CommandProtocolBase& command) {
                if (const auto* response = dynamic_cast<const LiveSonocraftReadResponse*>(&command))
                    read = response->result;
            };
            conversation.send(*makeLiveSonocraftReadRequest());

            ASSERT_EQ(read.size(), 1u);
            EXPECT_EQ(read.front().liveSonocraft.name, "Live");
            // The device holds 3, but its layout has no room for the field, so the application
            // sees the default.
            EXPECT_EQ(read.front().liveSonocraft.updateType, 0u);
            EXPECT_EQ(read.front().liveSonocraft.getLayer(kLayer2).findEffectSection(2)->findPresetParameter(4)->value,
                      77);
        }
        // The conversation ran on the process-wide context. Its version must be 8 again once the
        // conversation is gone, or later users of that context would write the older layout.
        EXPECT_EQ(framework::commandProtocol::getProtocolContext()->protocolVersion, 8u);
    }
}

TEST(LoopbackConversationTest, UnknownCommandIsRefusedOnceInsteadOfResentForEver) {
    ReadyConversation conversation;
    framework::commandProtocol::command::EventRequest unknown(conversation.appContext, 1);
    // Replaces the id after construction, which gives a well-formed command with an id the device
    // does not know.
    unknown.commandId = 300;

    conversation.send(unknown);
    // Long enough for several resends at the 1650 ms spacing seen with the silent device, so a
    // single send shows that the refusal ended the matter.
    conversation.advanceBy(10000);

    EXPECT_EQ(conversation.events.sentCommandIds(), Ids{300});
    EXPECT_EQ(conversation.handler.getState(), CommandProtocolHandler::kReady);
}

TEST(LoopbackConversationTest, DeviceRequestsReachTheApplicationWhichAnswersDirectly) {
    ReadyConversation conversation;
    // Here the roles are swapped: the device asks, and the application builds its response from
    // the received request and sends it from within the hook, without changing the handler's ready
    // state.
    conversation.handler.afterHook = [&conversation](const CommandProtocolBase& command) {
        if (const auto* request = dynamic_cast<const AssignedSonocraftUpdateRequest*>(&command))
            conversation.handler.sendResponse(AssignedSonocraftUpdateResponse(*request, 0));
    };

    // Built on the pedalboard's own context, as a command from the device's side would be.
    conversation.sendFromDevice(AssignedSonocraftUpdateRequest(conversation.pedalboard.context));

    EXPECT_EQ(conversation.handler.hookCalls, Ids{AssignedSonocraftUpdateRequest::kCommandId});
    EXPECT_EQ(conversation.pedalboard.receivedResponses.size(), 1u);
    EXPECT_EQ(conversation.handler.getState(), CommandProtocolHandler::kReady);
}

}  // namespace
