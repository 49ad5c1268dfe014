/*
 * Checks how the core reacts to board events: JSON records arriving from the pedal, and local
 * moves and renames. The tests hand messages straight to the core or push them through the
 * simulated pedal, then look at three places: the stored boards in the model, the calls noted in
 * `content`, and the requests that went out. Load progress and list refreshes are not counted
 * right after a message. A test first runs the pending work on the clock or waits with `runUntil`,
 * and the order of those steps decides which calls are merged.
 */
#include "ApplicationCoreFixture.h"

#include "app/BoardEventHandlers.h"
#include "app/PedalSenderIf.h"

#include "device/events/AsyncDataReceivedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "framework/commands/CRUDCommands.h"
#include "model/events/BoardMovedMessage.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/SonocraftRenamedMessage.h"
#include "support/appcommands/BoardRecords.h"

#include <gtest/gtest.h>

namespace {

class BoardEventHandlersTest : public PedalboardCoreFixture {
protected:
    juce::String boardId(int index) {
        const juce::ScopedLock locked(appModel->getLock());
        const auto* board = appModel->getBoard(index);
        return board != nullptr ? board->id : "<none>";
    }

    // One board record as the pedal words it, with the SonoCraft id of every slot.
    static juce::String boardRecord(int seqNum, int seqTot, const juce::String& id, int index, const juce::String& rest,
                                    const juce::StringArray& scids) {
        // Each id becomes an object such as {"Scid": "abc"}, and an empty id still yields an
        // entry, so the number of slots is kept.
        juce::StringArray slotTexts;
        for (const auto& scid : scids)
            slotTexts.add(R"({"Scid": ")" + scid + R"("})");
        // The texts are spliced in without escaping, so ids must not contain quotes. `rest` lands
        // directly behind the Index number and must bring its own leading comma, as in `, "PCnum":
        // 2`; an empty `rest` leaves the record without a program number.
        return juce::String(R"({"Command": "Board", "SeqNum": )") + juce::String(seqNum) + R"(, "SeqTot": )" +
               juce::String(seqTot) + R"(, "Board": {"Id": ")" + id + R"(", "Name": "Live", "Index": )" +
               juce::String(index) + rest + R"(, "Slots": [)" + slotTexts.joinIntoString(", ") + "]}}";
    }

    // The same with `slots` empty slots.
    static juce::String boardRecord(int seqNum, int seqTot, const juce::String& id, int index, const juce::String& rest,
                                    int slots) {
        // Zero slots give `"Slots": []`, a field that is present but empty, which differs from a
        // record with no Slots field.
        juce::StringArray scids;
        for (int i = 0; i < slots; ++i)
            scids.add({});
        return boardRecord(seqNum, seqTot, id, index, rest, scids);
    }
};

// Keeps what the handlers send, so a request's contents can be read.
class BoardRequestRecorder : public app::PedalSenderIf {
public:
    void sendRequest(framework::commandProtocol::CommandProtocolBase::Ptr request) override {
        // Holding on to the pointer keeps the request alive after the handler returns, so the test
        // can examine it later.
        requests.push_back(std::move(request));
    }
    // Drops the command and its data and only counts it. Returning true tells the caller that the
    // send worked.
    bool sendLegacyCommand(uint8_t, const device::ByteArray&) override {
        ++legacyCommands;
        return true;
    }

    std::vector<framework::commandProtocol::CommandProtocolBase::Ptr> requests;
    int legacyCommands = 0;
};

TEST_F(BoardEventHandlersTest, AMoveFromPosition4To1AssignsEverySlotOfBoards2To5Anew) {
    connect();
    const int slots = appModel->getSlotsPerBoard();
    // The last slot is addressed as `slots - 1` below, so at least one slot is needed.
    ASSERT_GT(slots, 0);
    ASSERT_GE(appModel->getBoardCount(), 5);
    juce::String id;
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(id.isNotEmpty());
    // Five boards as the pedal reports them; the last slot of the fourth holds the SonoCraft.
    for (int board = 0; board < 5; ++board) {
        juce::StringArray scids;
        for (int slot = 0; slot < slots; ++slot)
            scids.add(board == 3 && slot == slots - 1 ? id : juce::String());
        core->handleMessage(device::AsyncDataReceivedMessage(
            boardRecord(board, 5, "B" + juce::String(board), board, ", \"PCnum\": " + juce::String(board), scids)));
    }
    ASSERT_EQ(appModel->getBoardSlotSonocraftId(3, slots - 1), id);

    // The id has to be read before the move, because afterwards position 4 holds a different
    // board.
    const auto moved = boardId(4);
    // The model is changed first and the handler is told afterwards. The assignments are compared
    // with the model as it stands after the move.
    ASSERT_TRUE(appModel->moveBoard(moved, 4, 1));
    BoardRequestRecorder sender;
    app::BoardEventHandlers(*core, sender).onBoardMoved(moved, 4, 1);

    ASSERT_EQ(sender.requests.size(), 1u);
    EXPECT_EQ(sender.legacyCommands, 0);
    const auto request =
        std::dynamic_pointer_cast<framework::commands::AssignedSonocraftUpdateRequest>(sender.requests[0]);
    ASSERT_NE(request, nullptr);
    const auto& assignments = request->argument;
    // Moving from index 4 to 1 shifts indexes 1, 2 and 3 up by one and puts the moved board at 1,
    // so four boards change and index 0 does not.
    ASSERT_EQ(assignments.size(), static_cast<size_t>(4 * slots));
    for (size_t i = 0; i < assignments.size(); ++i) {
        // Board numbers count from 1 and slot numbers from 0, running slot by slot within a board.
        // With 3 slots, entry 7 is board 2 + 7 / 3 = 4, slot 7 % 3 = 1.
        EXPECT_EQ(assignments[i].boardNumber, 2 + i / static_cast<size_t>(slots)) << i;
        EXPECT_EQ(assignments[i].slotNumber, i % static_cast<size_t>(slots)) << i;
    }
    // Undoes the offset of one, since the model looks boards up from 0.
    for (const auto& each : assignments)
        EXPECT_EQ(juce::String(each.sonocraftId),
                  appModel->getBoardSlotSonocraftId(static_cast<int>(each.boardNumber) - 1,
                                                    static_cast<int>(each.slotNumber)));
    // The board that was at position 3 is now the fifth.
    EXPECT_EQ(juce::String(assignments.back().sonocraftId), id);
}

TEST_F(BoardEventHandlersTest, SeqTot3CompletesOnTheThirdRecordFromThePedal) {
    connect();
    const int slots = appModel->getSlotsPerBoard();
    ASSERT_GT(slots, 0);
    ASSERT_GE(appModel->getBoardCount(), 3);
    // One row per slot, with the rows of a board sharing its id. Three boards' worth of rows must
    // therefore collapse into three records.
    std::vector<framework::commandProtocol::BoardRow> rows;
    for (uint32_t board = 0; board < 3; ++board)
        for (int slot = 0; slot < slots; ++slot) {
            framework::commandProtocol::BoardRow row;
            row.boardId = 100 + board;
            row.name = "Stage " + std::to_string(board);
            row.hasSlot = true;
            row.slotNumber = static_cast<uint32_t>(slot);
            rows.push_back(row);
        }
    const auto records = support::appcommands::makeBoardRecords(rows);
    // Stops the test before the loop below indexes `records` with 0 to 2.
    ASSERT_EQ(records.size(), 3u);

    // The second record twice: a repeated number does not count again.
    const int sends[] = {0, 1, 1, 2};
    int progressReports = 0;
    for (const int record : sends) {
        // Checked before each send, so the transfer must still be open after the repeated record.
        // Counting that one twice would reach 3 too early.
        EXPECT_FALSE(appModel->areAllBoardsReceived()) << record;
        pedalboard.sendSysex(device::sysexCommand::kAsyncData,
                             support::appcommands::boardRecordPayload(records[record]));
        ++progressReports;
        // Waiting for this record's showing before sending the next keeps them from being merged
        // into one. The repeated record brings a showing too, so four sends give four showings.
        ASSERT_TRUE(runUntil([&] { return content.count("showBoardLoadProgress") == progressReports; })) << record;
    }
    EXPECT_TRUE(appModel->areAllBoardsReceived());
    EXPECT_EQ(appModel->getExpectedBoardCount(), 3);
    EXPECT_EQ(content.calls.back(), "showBoardLoadProgress 3 3 0");
    for (int board = 0; board < 3; ++board) {
        EXPECT_EQ(boardId(board), juce::String(100 + board));
        EXPECT_EQ(appModel->getBoardName(board), "Stage " + juce::String(board));
    }
}

// A transfer's records that come together bring one showing of the
// arrival, with the count after the last of them, not one per board.
TEST_F(BoardEventHandlersTest, RecordsThatComeTogetherAreShownOnce) {
    connect();
    const int slots = appModel->getSlotsPerBoard();
    ASSERT_GE(appModel->getBoardCount(), 5);
    for (int record = 0; record < 4; ++record)
        core->handleMessage(device::AsyncDataReceivedMessage(boardRecord(
            record, 5, "B" + juce::String(record), record, R"(, "PCnum": )" + juce::String(record), slots)));
    // The four records are handled before any pending work runs, so their showings merge into one
    // that reports 4 of 5.
    clock.runPending();
    EXPECT_EQ(content.count("showBoardLoadProgress"), 1);
    EXPECT_EQ(content.calls.back(), "showBoardLoadProgress 4 5 0");
    // A record that arrives after the pending work has run gets a showing of its own.
    core->handleMessage(device::AsyncDataReceivedMessage(boardRecord(4, 5, "B4", 4, R"(, "PCnum": 4)", slots)));
    clock.runPending();
    EXPECT_EQ(content.count("showBoardLoadProgress"), 2);
    EXPECT_EQ(content.calls.back(), "showBoardLoadProgress 5 5 0");
}

TEST_F(BoardEventHandlersTest, BoardRecordsThatFailTheirChecksCountButAreNotStored) {
    connect();
    const int slots = appModel->getSlotsPerBoard();
    // A valid record as the counterpart to the refused ones. It has SeqNum 0 but Index 2 and lands
    // at position 2, so the place comes from Index.
    core->handleMessage(device::AsyncDataReceivedMessage(boardRecord(0, 5, "B1", 2, R"(, "PCnum": 2)", slots)));
    ASSERT_EQ(boardId(2), "B1");
    clock.runPending();
    ASSERT_EQ(content.count("showBoardLoadProgress 1 5 0"), 1);
    // Clears the first record's showing, so that any call seen after the loop would come from a
    // refused record.
    content.clear();

    // Each entry breaks a check on the board itself while its sequence fields stay valid.
    // 4294967299 is 2^32 + 3: cut down to 32 bits it would become 3 and pass, so the range must be
    // checked before narrowing.
    const struct {
        const char* what;
        juce::String record;
    } rejected[] = {
        {"program number 128", boardRecord(1, 5, "B2", 3, R"(, "PCnum": 128)", slots)},
        {"no program number", boardRecord(2, 5, "B2", 3, "", slots)},
        {"program number past an int", boardRecord(2, 5, "B2", 3, R"(, "PCnum": 4294967299)", slots)},
        {"no slots", R"({"Command": "Board", "SeqNum": 3, "SeqTot": 5,
                         "Board": {"Id": "B2", "Name": "Live", "Index": 3, "PCnum": 3}})"},
        {"no position", R"({"Command": "Board", "SeqNum": 4, "SeqTot": 5,
                            "Board": {"Id": "B2", "Name": "Live", "PCnum": 3, "Slots": []}})"},
    };
    for (const auto& each : rejected) {
        core->handleMessage(device::AsyncDataReceivedMessage(each.record));
        clock.runPending();
        EXPECT_NE(boardId(3), "B2") << each.what;
    }
    EXPECT_TRUE(content.calls.empty());
    // Six records were handled, but two of the refused ones share SeqNum 2. That leaves the
    // numbers 0 to 4, five in all, which completes the transfer although only one board was
    // stored.
    EXPECT_EQ(appModel->getReceivedBoardIds().size(), 5);
    EXPECT_TRUE(appModel->areAllBoardsReceived());

    // An empty id removes the board at that position.
    core->handleMessage(device::AsyncDataReceivedMessage(boardRecord(0, 1, "", 2, R"(, "PCnum": 2)", slots)));
    EXPECT_EQ(boardId(2), "");
    // A number too long to read refuses the whole record.
    const juce::String overlong = boardRecord(3, 5, "B9", 4, R"(, "PCnum": 4, "Hue": 123456789012345678901234)", slots);
    for (const juce::String& ignored :
         {juce::String("not json"), juce::String(R"({"Command": "Other"})"), juce::String("[]"), overlong})
        core->handleMessage(device::AsyncDataReceivedMessage(ignored));
    clock.runPending();
    EXPECT_NE(boardId(4), "B9");
    // The one showing belongs to the removal record; the four ignored texts add none.
    EXPECT_EQ(content.count("showBoardLoadProgress"), 1);
    EXPECT_EQ(content.count("refreshBoardsList"), 0);
}

TEST_F(BoardEventHandlersTest, TheSignalChainDirectionIsStoredOnlyWhileConnectedAndAlwaysReported) {
    const juce::String leftToRightOff =
        R"({"Command": "ChainDirection", "boardSignalChainDirectionIsLeftToRight": false})";
    // The core starts with no pedal plugged in, so the first record arrives while disconnected.
    startCore();
    core->handleMessage(device::AsyncDataReceivedMessage(leftToRightOff));
    clock.runPending();
    EXPECT_EQ(content.count("refreshBoardsList"), 1);
    // None of the product states may have taken the false flag, even though the refresh was
    // reported.
    auto& states = appModel->getProductStates();
    for (int i = 0; i < states.getStateCount(); ++i)
        EXPECT_TRUE(states.getState(i)->signalChainLeftToRight);

    pedalboard.plugIn();
    ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
    // Drops the calls made while connecting, so the refresh count below starts from zero.
    content.clear();
    auto* state = appModel->getCurrentProductState();
    ASSERT_NE(state, nullptr);
    core->handleMessage(device::AsyncDataReceivedMessage(leftToRightOff));
    EXPECT_FALSE(state->signalChainLeftToRight);
    // A missing flag reads as left to right.
    core->handleMessage(device::AsyncDataReceivedMessage(R"({"Command": "ChainDirection"})"));
    EXPECT_TRUE(state->signalChainLeftToRight);
    clock.runPending();
    // Two records give two refreshes although the pending work ran only once: these are not merged
    // as load progress is.
    EXPECT_EQ(content.count("refreshBoardsList"), 2);
}

TEST_F(BoardEventHandlersTest, AMoveSendsOneAssignmentRequestAndRenamesGoOutOnlyForKnownSonocrafts) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    startCore();
    ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
    ASSERT_GE(appModel->getBoardCount(), 2);
    // Taken once the device is ready, so requests sent while connecting do not count towards the
    // move.
    const int movesBefore = pedalboard.countReceived(1004);
    core->handleMessage(model::BoardMovedMessage("Board 1", 1, 0));
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1004) > movesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(1004), movesBefore + 1);

    // A board rename has no request of its own; an unknown SonoCraft's rename sends nothing.
    const int updatesBefore = pedalboard.countReceived(34);
    core->handleMessage(model::BoardRenamedMessage("Board 1", "Rock"));
    core->handleMessage(model::SonocraftRenamedMessage("unknown", "New"));
    // The rename is still passed on to the content, even though the id is unknown and no request
    // follows.
    EXPECT_EQ(content.count("onSonocraftRenamed unknown New"), 1);
    juce::String id;
    // Saving makes the SonoCraft known and fills in `id`, which the rename below needs in order to
    // be sent.
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(id.isNotEmpty());
    core->handleMessage(model::SonocraftRenamedMessage(id, "Renamed"));
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(34) > updatesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(34), updatesBefore + 1);
}

}  // namespace
