/*
 * Sends real protocol bytes to a simulated pedalboard and checks that its database answers and
 * changes as requested. The first fixture serialises one request, hands over the bytes and parses
 * the answer directly. The second puts the application's protocol handler in between: the handler
 * connects, works through its queue, and a hook keeps the latest response of each kind for the
 * test to inspect. In both, a change counts as done only when a later read reports it, because the
 * update's own answer says just that it was accepted.
 */
#include "catalogue/products/CatalogueLookups.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "framework/database/BoardStatus.h"
#include "support/commands/CommandBytes.h"
#include "support/loopback/LoopbackConversation.h"
#include "simulation/SimulatedPedalboard.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace framework::database {
namespace {

using commandProtocol::CommandProtocolBase;
using commandProtocol::ResultCode;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

// Selects the list of initial requests in both fixtures and is the product the loop-back
// conversation is set up with.
constexpr int kPedalboardProduct = 258;

// The application's side of a byte loop-back to a simulated pedalboard.
class SimulatedPedalboardTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // pedalboard that did not start.
    void SetUp() override { ASSERT_TRUE(pedalboard.isReady()); }

    // An empty result means the pedalboard gave no answer, which is different from an answer
    // carrying an error code.
    std::optional<simulation::SimulatedPedalboard::Bytes> send(const CommandProtocolBase& request) {
        return pedalboard.receive(writtenBytes(*request.serializeToBuffer()));
    }

    // Sends the request and reads the answer as its response type.
    template <typename Response>
    std::shared_ptr<Response> exchange(const typename Response::RequestType& request) {
        const auto answer = send(request);
        // Callers check for null before they read the response, so a missing answer fails their
        // test instead of crashing it.
        if (!answer)
            return nullptr;
        auto bytes = receivedBuffer(*answer);
        auto response = std::make_shared<Response>(context, *bytes);
        // A response that reads beyond its bytes or fails to parse is caught here for each
        // exchange. The session id has to come back unchanged, since it ties an answer to its
        // request.
        EXPECT_FALSE(bytes->hasFailed());
        EXPECT_EQ(response->sessionId, request.sessionId);
        return response;
    }

    // Creates a preset and returns the id chosen by the pedalboard, or an empty string if any step
    // fails. Fatal assertions are not possible in a function that returns a value, so the callers
    // test the id themselves.
    std::string createPreset(const std::string& name) {
        datamodel::Sonocraft preset;
        preset.name = name;
        preset.artistId = "factory";
        preset.effectId = 2;
        preset.scData.set(datamodel::SonocraftData{{-1, -1, -1, -1, -1, -1, 300, 20, 45}});
        const auto created =
            exchange<commands::SonocraftCreateResponse>(commands::SonocraftCreateRequest(context, preset));
        if (created == nullptr || created->resultCode != ResultCode::kSuccess || !created->result.hasValue())
            return {};
        return created->result.get();
    }

    const commandProtocol::ContextPtr context = commandProtocol::getProtocolContext();
    simulation::SimulatedPedalboard pedalboard;
};

TEST_F(SimulatedPedalboardTest, AnswersTheInitialRequestsOfAPedalboardProductFromItsDatabase) {
    const auto requests = catalogue::products::getInitialRequestsForProduct(kPedalboardProduct);
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests) {
        SCOPED_TRACE(request->commandId);
        const auto answer = send(*request);
        ASSERT_TRUE(answer.has_value());
        // The initial requests have different response types, so only the header common to them is
        // parsed. It is enough to match the answer to its request and to read the result code.
        const commandProtocol::command::CommandHeader header(context, *receivedBuffer(*answer));
        EXPECT_TRUE(request->isAnsweredBy(header));
        EXPECT_EQ(header.resultCode, ResultCode::kSuccess);
    }

    const auto assigned =
        exchange<commands::AssignedSonocraftReadResponse>(*commands::newAssignedSonocraftReadRequest());
    ASSERT_NE(assigned, nullptr);
    EXPECT_EQ(assigned->result.size(), 18u);  // three boards of six slots

    const auto settings = exchange<commands::SettingsReadResponse>(*commands::makeSettingsReadAllRequest(""));
    ASSERT_NE(settings, nullptr);
    // Starts as false so that a missing SystemState group fails the test just like a wrong board
    // number.
    bool systemStateNamesBoard1 = false;
    for (const auto& group : settings->result)
        if (group.name == "SystemState")
            systemStateNamesBoard1 = group.getSettingIntValue("currentBoard") == 1;
    EXPECT_TRUE(systemStateNamesBoard1);
}

TEST_F(SimulatedPedalboardTest, ACreatedPresetReadsBack) {
    const std::string id = createPreset("Round Trip");
    // The length also catches a failed creation, because createPreset then returns an empty string
    // of size 0.
    ASSERT_EQ(id.size(), 32u);

    const auto read = exchange<commands::SonocraftReadResponse>(*commands::makeSonocraftReadRequest(id, false));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->resultCode, ResultCode::kSuccess);
    ASSERT_EQ(read->result.size(), 1u);
    EXPECT_EQ(read->result[0].scId, id);
    EXPECT_EQ(read->result[0].name, "Round Trip");
    EXPECT_EQ(read->result[0].effectId, 2u);
    ASSERT_TRUE(read->result[0].scData.hasValue());
    // The numbers have to survive serialising, storing and reading in the same order and count,
    // negative values included.
    EXPECT_EQ(read->result[0].scData.get().data, (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1, 300, 20, 45}));

    // An unknown id still gets a complete response; the failure is told by the result code and not
    // by silence.
    const auto missing = exchange<commands::SonocraftReadResponse>(*commands::makeSonocraftReadRequest("nope", false));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->resultCode, ResultCode::kNotFound);
}

TEST_F(SimulatedPedalboardTest, ASlotAssignmentIsSeenByLaterReads) {
    const std::string id = createPreset("Moved In");
    ASSERT_FALSE(id.empty());

    // Board numbers start at 1 and slot numbers at 0. Board 2, slot 3 is therefore found below at
    // result[1].slots[3], while result[0].slots[3] on board 1 has to keep its preset "40".
    const auto assigned =
        exchange<commands::AssignedSonocraftUpdateResponse>(*commands::makeSlotAssignmentRequest(2, 3, id));
    ASSERT_NE(assigned, nullptr);
    EXPECT_EQ(assigned->resultCode, ResultCode::kSuccess);

    commands::BoardReadRequest boardRead(context);
    // The slots are requested as a child of the board entity; the checks below rely on each board
    // bringing its slots along.
    boardRead.entity.addChild(datamodel::Slot::kEntityKey);
    const auto boards = exchange<commands::BoardReadResponse>(boardRead);
    ASSERT_NE(boards, nullptr);
    ASSERT_EQ(boards->resultCode, ResultCode::kSuccess);
    ASSERT_EQ(boards->result.size(), 3u);
    ASSERT_EQ(boards->result[1].slots.size(), 6u);
    EXPECT_EQ(boards->result[1].slots[3].scId, id);
    EXPECT_EQ(boards->result[0].slots[3].scId, "40");

    const auto slots = exchange<commands::AssignedSonocraftReadResponse>(*commands::newAssignedSonocraftReadRequest());
    ASSERT_NE(slots, nullptr);
    // Counts over all boards, so an assignment that also landed in a second slot would give 2 and
    // fail.
    int holding = 0;
    for (const auto& slot : slots->result)
        holding += slot.sonocraftId == id ? 1 : 0;
    EXPECT_EQ(holding, 1);

    // A preset a slot holds cannot be deleted; the database keeps it.
    const auto deleted = exchange<commands::SonocraftDeleteResponse>(*commands::makeSonocraftDeleteRequest(id));
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->resultCode, boardStatus::kPresetInUse);

    // A board that does not exist is refused and changes nothing.
    const auto refused =
        exchange<commands::AssignedSonocraftUpdateResponse>(*commands::makeSlotAssignmentRequest(9, 0, id));
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused->resultCode, ResultCode::kSuccess);
}

// The board the pedal plays is chosen through its system state: the update
// is answered as taken, a read reports the new board with the slot last
// played there, and product settings in the same request are stored alike.
// A board the pedal lacks is refused and the pedal stays where it was.
TEST_F(SimulatedPedalboardTest, ASystemStateUpdateChoosesTheBoardThePedalPlays) {
    // Asks the pedal itself on each call, so the result reflects stored state and not what the
    // test last sent. The pair -1, -1 stands for an unusable answer and matches none of the
    // expected boards.
    const auto currentBoard = [this] {
        const auto read =
            exchange<commands::SettingsReadResponse>(*commands::makeSettingsReadValuesRequest("SystemState"));
        if (read == nullptr || read->result.empty() || !read->result.back().hasSetting("currentSlot"))
            return std::pair<int, int>{-1, -1};
        return std::pair<int, int>{read->result.back().getSettingIntValue("currentBoard"),
                                   read->result.back().getSettingIntValue("currentSlot")};
    };
    // The boards are reshaped first so that 12, 3 and 5 exist and 15 does not. The next line fixes
    // the starting point at board 1, slot 0.
    ASSERT_TRUE(pedalboard.shapeBoards(14, 1));
    ASSERT_EQ(currentBoard(), (std::pair<int, int>{1, 0}));

    struct Case {
        const char* name;
        commands::SettingPairs systemState;
        int32_t expected;
        std::pair<int, int> playing;
    };
    // The order matters, because the cases share one pedalboard. The refused board 15 expects 3, 0
    // only because the case before it moved the pedal there; a partly applied update would show up
    // as a different pair.
    const Case cases[] = {
        {"board alone", {{"currentBoard", "12"}}, ResultCode::kSuccess, {12, 0}},
        {"board and slot", {{"currentBoard", "3"}, {"currentSlot", "0"}}, ResultCode::kSuccess, {3, 0}},
        {"board the pedal lacks", {{"currentBoard", "15"}}, ResultCode::kRejected, {3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = exchange<commands::SettingsUpdateResponse>(
            *commands::makeSettingsUpdateRequest("SystemState", c.systemState));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->resultCode, c.expected);
        EXPECT_EQ(currentBoard(), c.playing);
    }

    auto both = commands::makeSettingsUpdateRequest("SystemState", {{"currentBoard", "5"}});
    // Adds a second settings group to the same request, so one answer covers both. The system
    // state is then read over the protocol and the product setting straight from the settings
    // table.
    both->argument.emplace_back("ProductSettings", std::vector<datamodel::Setting>{{"killDry", "1"}});
    const auto answer = exchange<commands::SettingsUpdateResponse>(*both);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->resultCode, ResultCode::kSuccess);
    EXPECT_EQ(currentBoard(), (std::pair<int, int>{5, 0}));
    EXPECT_EQ(pedalboard.file.queryText("SELECT value FROM settings WHERE pk_settingsId = 'killDry';"), "1");
}

// The application's protocol handler and the simulated pedalboard joined by
// the byte loop-back: a pedalboard product connects, then works on the
// pedal's database through the handler's queue.
class SimulatedPedalboardLoopbackTest : public ::testing::Test {
protected:
    using Slots = std::map<std::pair<std::uint32_t, std::uint32_t>, std::string>;

    // The request list and the hook have to be in place before connect, because connecting already
    // sends the initial requests and runs the hook for their answers.
    void SetUp() override {
        ASSERT_TRUE(pedalboard.isReady());
        initialRequests = catalogue::products::getInitialRequestsForProduct(kPedalboardProduct);
        ASSERT_FALSE(initialRequests.empty());
        conversation.initialRequests.requestsByProduct[kPedalboardProduct] = initialRequests;
        // Keeps a copy of the latest response of each listed type; a newer one overwrites the
        // older, and other commands pass by unrecorded. The hook gets a plain reference to the
        // base type, so the casts find out which response it is.
        conversation.handler.afterHook = [this](const CommandProtocolBase& command) {
            if (const auto* created = dynamic_cast<const commands::SonocraftCreateResponse*>(&command))
                lastCreated = *created;
            else if (const auto* read = dynamic_cast<const commands::SonocraftReadResponse*>(&command))
                lastRead = *read;
            else if (const auto* slots = dynamic_cast<const commands::AssignedSonocraftReadResponse*>(&command))
                lastSlots = *slots;
            else if (const auto* assigned = dynamic_cast<const commands::AssignedSonocraftUpdateResponse*>(&command))
                lastAssigned = *assigned;
        };
        conversation.connect();
    }

    // The slots as the pedal reports them now.
    Slots readSlots() {
        // The answer has to have passed through the hook by the time send returns, because
        // lastSlots is read on the next lines. The map is keyed by board and slot, which makes two
        // readings comparable whatever order the entries arrive in.
        conversation.send(*commands::newAssignedSonocraftReadRequest());
        Slots slots;
        for (const auto& entry : lastSlots->result)
            slots[{entry.boardNumber, entry.slotNumber}] = entry.sonocraftId;
        return slots;
    }

    // Declared before the conversation, which is given the pedalboard while it is being
    // constructed.
    simulation::SimulatedPedalboard pedalboard;
    support::loopback::LoopbackConversation conversation{pedalboard, commandProtocol::getProtocolContext(),
                                                         kPedalboardProduct};
    std::vector<CommandProtocolBase::Ptr> initialRequests;
    // Empty until a response of that type arrives, so a test asserts has_value before it looks
    // inside.
    std::optional<commands::SonocraftCreateResponse> lastCreated;
    std::optional<commands::SonocraftReadResponse> lastRead;
    std::optional<commands::AssignedSonocraftReadResponse> lastSlots;
    std::optional<commands::AssignedSonocraftUpdateResponse> lastAssigned;
};

TEST_F(SimulatedPedalboardLoopbackTest, InitialRequestsOfAPedalboardProductAreAllAnswered) {
    using EventType = commandProtocol::CommandProtocolEventType;
    EXPECT_EQ(conversation.handler.getState(), commandProtocol::CommandProtocolHandler::kReady);
    EXPECT_EQ(conversation.events.count(EventType::syncError), 0u);
    EXPECT_EQ(conversation.events.count(EventType::initialRequestsHandled), 1u);

    // Each initial request went out once and its answer reached its hook.
    std::vector<std::int32_t> expectedHooks{commandProtocol::command::VersionResponse::kCommandId};
    for (auto it = initialRequests.rbegin(); it != initialRequests.rend(); ++it)
        expectedHooks.push_back((*it)->commandId + 1);
    EXPECT_EQ(conversation.handler.hookCalls, expectedHooks);
    // One frame for the version answer plus one per initial request; a repeated or lost answer
    // changes the number. The loop starts at 1 to pass over the version exchange, and frame i in
    // one direction belongs to frame i in the other.
    ASSERT_EQ(conversation.framesToApplication.size(), 1 + initialRequests.size());
    for (size_t i = 1; i < conversation.framesToApplication.size(); ++i) {
        const commandProtocol::command::CommandHeader answer(pedalboard.context,
                                                             *receivedBuffer(conversation.framesToApplication[i]));
        const commandProtocol::command::CommandHeader request(pedalboard.context,
                                                              *receivedBuffer(conversation.framesToDevice[i]));
        SCOPED_TRACE(request.commandId);
        EXPECT_EQ(answer.commandId, request.commandId + 1);
        EXPECT_EQ(answer.sessionId, request.sessionId);
    }
    ASSERT_TRUE(lastSlots.has_value());
    EXPECT_EQ(lastSlots->result.size(), 18u);  // three boards of six slots
}

TEST_F(SimulatedPedalboardLoopbackTest, CreatedPresetReadsBackThroughTheLoopback) {
    datamodel::Sonocraft preset;
    preset.name = "Over The Wire";
    preset.artistId = "factory";
    preset.effectId = 2;
    // Eight values here and nine in the direct test, so the stored length has to follow the data
    // and cannot be a fixed size.
    preset.scData.set(datamodel::SonocraftData{{-1, -1, -1, -1, -1, -1, 12, 34}});
    conversation.send(commands::SonocraftCreateRequest(conversation.appContext, preset));
    // Checked step by step, because the id is taken from two nested optional values: the recorded
    // response and the result within it.
    ASSERT_TRUE(lastCreated.has_value());
    ASSERT_EQ(lastCreated->resultCode, ResultCode::kSuccess);
    ASSERT_TRUE(lastCreated->result.hasValue());
    const std::string id = lastCreated->result.get();

    conversation.send(*commands::makeSonocraftReadRequest(id, false));
    ASSERT_TRUE(lastRead.has_value());
    EXPECT_EQ(lastRead->resultCode, ResultCode::kSuccess);
    ASSERT_EQ(lastRead->result.size(), 1u);
    EXPECT_EQ(lastRead->result[0].name, "Over The Wire");
    ASSERT_TRUE(lastRead->result[0].scData.hasValue());
    EXPECT_EQ(lastRead->result[0].scData.get().data, (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1, 12, 34}));
}

TEST_F(SimulatedPedalboardLoopbackTest, BoardMoveIsSeenByALaterRead) {
    // Taken before anything is sent, because it supplies the ids for the move and is also the
    // reference for the final comparison.
    const Slots before = readSlots();
    ASSERT_EQ(before.size(), 18u);

    // Board 3 moves to the front: as the application does, it sends the new
    // assignment of every board whose position changed.
    const std::map<std::uint32_t, std::uint32_t> newNumberOf{{3, 1}, {1, 2}, {2, 3}};
    std::vector<datamodel::views::AssignedSonocraft> moved;
    for (const auto& [boardAndSlot, id] : before)
        moved.emplace_back(newNumberOf.at(boardAndSlot.first), boardAndSlot.second, id);
    // All assignments travel in one request. The boards trade places, so each id has to come from
    // the earlier reading; looking it up again halfway would find slots that were already
    // overwritten.
    conversation.send(*commands::makeAssignedSonocraftUpdateRequest(moved));
    ASSERT_TRUE(lastAssigned.has_value());
    EXPECT_EQ(lastAssigned->resultCode, ResultCode::kSuccess);

    const Slots after = readSlots();
    // Compares the sizes first, so a slot that was lost or added is reported before the entries
    // are looked up one by one.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [boardAndSlot, id] : before)
        EXPECT_EQ(after.at({newNumberOf.at(boardAndSlot.first), boardAndSlot.second}), id)
            << "board " << boardAndSlot.first << " slot " << boardAndSlot.second;
}

}  // namespace
}  // namespace framework::database
