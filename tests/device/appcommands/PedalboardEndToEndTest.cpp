#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/CatalogueInitialRequestSource.h"
#include "device/events/AsyncDataReceivedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "framework/datamodel/constants/SharedConstants.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "support/appcommands/BoardRecords.h"
#include "support/commands/CommandBytes.h"
#include "simulation/SimulatedPedalboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace device::testing {
namespace {

using framework::commandProtocol::CommandProtocolEventType;
using framework::commandProtocol::ResultCode;
using framework::commandProtocol::command::CommandHeader;

constexpr int kWaitMs = 5000;

// A pedalboard product of the catalogue connects over the loopback in SysEx
// frames (7-bit packed command-protocol payloads) to the simulated
// pedalboard, which answers from its own board database and state stores.
class PedalboardEndToEnd : public ::testing::Test {
protected:
    static constexpr int kProductId = 258;
    inline static const std::string kEffectTypeName = "Lantern Tandem 2 Doubler";

    void SetUp() override {
        ASSERT_TRUE(pedalboard.isReady());
        const auto* type = catalogue::effects::findEffectType(kEffectTypeName);
        ASSERT_NE(type, nullptr);
        effectId = type->effectTypeId;
        ASSERT_TRUE(pedalboard.addEffectType(effectId, kEffectTypeName));
        const auto requests = catalogue::products::CatalogueInitialRequestSource().findInitialRequests(kProductId);
        ASSERT_TRUE(requests.has_value());
        ASSERT_FALSE(requests->empty());
        initialRequestIds.clear();
        for (const auto& request : *requests)
            initialRequestIds.push_back(request->commandId);
        // The application model mirrors the simulated pedalboard's three
        // boards of six slots.
        loop.model.boardCount = 3;
        loop.model.slotsPerBoard = 6;
        loop.model.slotCount = 6;
        loop.initialRequests.requestsByProduct[kProductId] = *requests;
        loop.connect();
    }

    // The header of the answer to the command sent as framesToDevice[i].
    std::optional<CommandHeader> answerTo(size_t i) const {
        const CommandHeader request(pedalboard.context, *support::commands::receivedBuffer(loop.framesToDevice[i]));
        for (const auto& bytes : loop.framesToApplication) {
            const CommandHeader answer(pedalboard.context, *support::commands::receivedBuffer(bytes));
            if (answer.sessionId == request.sessionId && answer.commandId == request.commandId + 1)
                return answer;
        }
        return std::nullopt;
    }

    // The name the pedal's database gives the board with this id.
    std::string storedBoardName(int32_t boardId) {
        framework::database::BoardRow board;
        board.id = -1;
        EXPECT_TRUE(pedalboard.boards.getBoardById(board, boardId));
        return board.name;
    }

    // Lets the device link's parser hand over `count` asynchronous messages.
    std::vector<juce::String> receivedBoardRecords(size_t count) {
        std::vector<juce::String> records;
        while (records.size() < count && loop.messageThread.waitForPosted(kWaitMs)) {
            loop.messageThread.runPending();
            records.clear();
            for (const auto& entry : loop.appEvents.getEntries())
                if (const auto* data = dynamic_cast<const AsyncDataReceivedMessage*>(entry.event.get()))
                    records.push_back(data->json);
        }
        return records;
    }

    std::vector<int32_t> initialRequestIds;
    int32_t effectId = 0;
    simulation::SimulatedPedalboard pedalboard;
    support::appcommands::AppCommandsLoopback loop{pedalboard, kProductId};
};

TEST_F(PedalboardEndToEnd, InitialRequestsAreAllAnswered) {
    EXPECT_EQ(loop.handler.getState(), framework::commandProtocol::CommandProtocolHandler::kReady);
    EXPECT_EQ(loop.events.count(CommandProtocolEventType::syncError), 0u);
    EXPECT_EQ(loop.events.count(CommandProtocolEventType::midiDeviceConnected), 1u);
    EXPECT_EQ(loop.events.count(CommandProtocolEventType::initialRequestsHandled), 1u);

    // Every request the application sent (the version request, the initial
    // requests and the reads of presets it lacks) has its answer.
    std::vector<int32_t> sentIds;
    for (size_t i = 0; i < loop.framesToDevice.size(); ++i) {
        const CommandHeader request(pedalboard.context, *support::commands::receivedBuffer(loop.framesToDevice[i]));
        sentIds.push_back(request.commandId);
        SCOPED_TRACE(request.commandId);
        EXPECT_TRUE(answerTo(i).has_value());
    }
    for (const int32_t id : initialRequestIds)
        EXPECT_EQ(std::count(sentIds.begin(), sentIds.end(), id),
                  std::count(initialRequestIds.begin(), initialRequestIds.end(), id))
            << "request " << id;

    // The pedal's board table and settings reached the model.
    ASSERT_EQ(loop.model.assignments.size(), 3u);
    EXPECT_EQ(loop.model.assignments[0].presetIds.size(), 6);
    EXPECT_FALSE(loop.model.settingsGroups.empty());
}

// The pedal is asked for the effect types it holds before anything else it
// is asked as it connects, and every type its database knows reaches the
// model, the one added for the test among them. A read of one effect type
// later tells nothing of the others.
TEST_F(PedalboardEndToEnd, TheEffectTypesThePedalHoldsReachTheModelFirst) {
    const CommandHeader first(pedalboard.context, *support::commands::receivedBuffer(loop.framesToDevice.at(1)));
    EXPECT_EQ(first.commandId, framework::commands::EffectReadRequest::kCommandId);

    std::vector<framework::datamodel::Effect> held;
    ASSERT_EQ(pedalboard.boardList.getEffects(
                  held, framework::commands::EntityDescriptor(framework::datamodel::Effect::kEntityKey)),
              ResultCode::kSuccess);
    std::vector<int> heldIds;
    for (const auto& effect : held)
        heldIds.push_back(static_cast<int>(effect.id));
    ASSERT_TRUE(loop.model.pedalEffectTypes.has_value());
    EXPECT_EQ(*loop.model.pedalEffectTypes, heldIds);
    EXPECT_NE(std::find(heldIds.begin(), heldIds.end(), effectId), heldIds.end());

    const auto one = framework::commands::newRequest<framework::commands::EffectReadRequest>();
    one->entity.addIntAttribute("id", effectId);
    loop.send(*one);
    const auto answer = answerTo(loop.framesToDevice.size() - 1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->resultCode, ResultCode::kSuccess);
    EXPECT_EQ(*loop.model.pedalEffectTypes, heldIds);
}

TEST_F(PedalboardEndToEnd, PresetWrittenFromTheApplicationIsReadBackFromThePedalsDatabase) {
    const auto words = support::appcommands::validPresetWords(kProductId, kEffectTypeName);
    const framework::datamodel::Sonocraft preset("written-here", "Written here", words, "local",
                                                 static_cast<uint32_t>(effectId));

    // As the application stores a preset to the device.
    loop.send(*framework::commands::makeSonocraftUpdateRequest(preset, true));
    const auto stored = answerTo(loop.framesToDevice.size() - 1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->resultCode, ResultCode::kSuccess);

    std::vector<framework::datamodel::Sonocraft> inDatabase;
    framework::commands::EntityDescriptor byId(framework::datamodel::Sonocraft::kEntityKey);
    byId.addAttribute("scId", "written-here");
    byId.addChild("scData");
    ASSERT_EQ(pedalboard.boardList.getSonocraft(inDatabase, byId), 0);
    ASSERT_EQ(inDatabase.size(), 1u);
    EXPECT_EQ(inDatabase[0].name, "Written here");
    ASSERT_TRUE(inDatabase[0].scData.hasValue());
    EXPECT_EQ(inDatabase[0].scData.get().data, words);

    // Read back over the wire into the application's library.
    loop.send(*framework::commands::makeSonocraftReadRequest("written-here", true));
    const auto readBack = loop.store.getSonocraftById("written-here");
    ASSERT_TRUE(readBack.has_value());
    EXPECT_EQ(readBack->name, "Written here");
    EXPECT_EQ(loop.store.wordsOf("written-here"), words);
}

// The pedal's answers to the application's writes of a preset, of slots and
// of the board it plays reach the application with the session of their
// request and the pedal's result: a preset of an effect type the pedal does
// not know, and a slot or a board it does not have, are refused.
TEST_F(PedalboardEndToEnd, AnswersToWritesOfPresetsSlotsAndBoardsCarryTheirSessionAndResult) {
    using Of = support::appcommands::AppCommandsLoopback::WriteAnswer::Of;
    const auto playBoard = [](int number) {
        return framework::commands::makeSettingUpdateRequest(
            framework::datamodel::kSystemStateGroup, framework::datamodel::kCurrentBoardKey, std::to_string(number));
    };
    const auto words = support::appcommands::validPresetWords(kProductId, kEffectTypeName);
    const auto* unknown = catalogue::effects::findEffectType("Lantern Halcyon Chorus");
    ASSERT_NE(unknown, nullptr);
    const struct {
        const char* what;
        framework::commandProtocol::CommandProtocolBase::Ptr request;
        Of of;
        int32_t resultCode;
    } cases[] = {
        {"known effect",
         framework::commands::makeSonocraftUpdateRequest(
             {"kept-here", "Kept here", words, "local", static_cast<uint32_t>(effectId)}, true),
         Of::preset, ResultCode::kSuccess},
        {"unknown effect",
         framework::commands::makeSonocraftUpdateRequest(
             {"not-kept", "Not kept", words, "local", static_cast<uint32_t>(unknown->effectTypeId)}, true),
         Of::preset, ResultCode::kFailure},
        {"slot of board 2", framework::commands::makeSlotAssignmentRequest(2, 0, "kept-here"), Of::slots,
         ResultCode::kSuccess},
        {"slot of board 9", framework::commands::makeSlotAssignmentRequest(9, 0, "kept-here"), Of::slots,
         ResultCode::kFailure},
        {"board 2 played", playBoard(2), Of::settings, ResultCode::kSuccess},
        {"board 9 played", playBoard(9), Of::settings, ResultCode::kRejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loop.writeAnswers.clear();
        loop.send(*c.request);
        ASSERT_EQ(loop.writeAnswers.size(), 1u);
        EXPECT_EQ(loop.writeAnswers[0].of, c.of);
        EXPECT_EQ(loop.writeAnswers[0].sessionId, c.request->sessionId);
        EXPECT_EQ(loop.writeAnswers[0].resultCode, c.resultCode);
    }
}

TEST_F(PedalboardEndToEnd, BoardRenamedOnThePedalReachesTheApplicationInItsBoardRecords) {
    // The pedal's own rename, then its board records (command 0x48).
    ASSERT_TRUE(pedalboard.boards.renameBoard(2, "Rock"));
    std::vector<framework::commandProtocol::BoardRow> rows;
    ASSERT_TRUE(pedalboard.store.readBoardRows(rows, true));
    const auto records = support::appcommands::makeBoardRecords(rows);
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records)
        loop.sendFrameFromDevice(
            loop.sysexFrame(sysexCommand::kAsyncData, support::appcommands::boardRecordPayload(record)));

    // The device link hands each record to the application in order.
    const auto received = receivedBoardRecords(records.size());
    ASSERT_EQ(received.size(), records.size());
    const auto second = juce::JSON::parse(received[1]);
    EXPECT_EQ(second["Command"].toString(), "Board");
    EXPECT_EQ(static_cast<int>(second["SeqTot"]), 3);
    EXPECT_EQ(second["Board"]["Id"].toString(), "2");
    EXPECT_EQ(second["Board"]["Name"].toString(), "Rock");
    EXPECT_EQ(second["Board"]["Slots"].size(), 6);
}

TEST_F(PedalboardEndToEnd, BoardUpdateRequestIsRefusedAndLeavesThePedalsBoardsAlone) {
    // A command-protocol product takes no board rename from the application:
    // the board update request is answered "not supported".
    framework::datamodel::Board renamed;
    renamed.id = 2;
    renamed.number = 2;
    renamed.name = "Rock";
    const std::string before = storedBoardName(2);

    loop.send(framework::commands::BoardUpdateRequest(loop.appContext, {renamed}));

    const auto answer = answerTo(loop.framesToDevice.size() - 1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->resultCode, ResultCode::kBoardUpdateUnsupported);
    EXPECT_EQ(storedBoardName(2), before);
    EXPECT_EQ(loop.handler.getState(), framework::commandProtocol::CommandProtocolHandler::kReady);
}

}  // namespace
}  // namespace device::testing
