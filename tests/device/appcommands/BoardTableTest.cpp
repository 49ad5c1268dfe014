/*
 * Checks what the application does with the board table it reads while connecting: which presets
 * it fetches, what it stores and which boards reach the model. The tests fill
 * pedalboard.database.assignments before connect(), because the table is read during that call,
 * and inspect the sent frames, the store and the model afterwards. Presets already in the store
 * are not fetched again. A table of the wrong length is dropped whole, whereas a bad slot costs
 * only its own entry and a board out of order ends the walk but keeps what came before.
 */
#include "catalogue/effects/EffectTypeTable.h"
#include "framework/commands/RequestBuilders.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "support/loopback/LoopbackPedalboard.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

namespace device::testing {
namespace {

using framework::commandProtocol::CommandProtocolEventType;
using framework::datamodel::views::AssignedSonocraft;

// Command 1003 answers the board-table read of the initial phase; the reads
// of presets it queues go out in the same phase and their answers are stored.
class BoardTable : public ::testing::Test {
protected:
    static constexpr int kProductId = 258;
    inline static const std::string kEffectTypeName = "Lantern Tandem 2 Doubler";

    void SetUp() override {
        const auto effectId = static_cast<uint32_t>(catalogue::effects::findEffectType(kEffectTypeName)->effectTypeId);
        const auto words = support::appcommands::validPresetWords(kProductId, kEffectTypeName);
        // These three exist only on the pedal and "known" only in the application's store, so a
        // read shows which ids the application found missing.
        for (const std::string id : {"p1", "p2", "p3"})
            pedalboard.database.presets.emplace_back(id, "Preset " + id, words, "artist", effectId);
        loop.store.addPreset("known", "maker", false, kProductId, kEffectTypeName, static_cast<int>(effectId), words);
        // The table read is the sole initial request, so a preset read among the sent frames must
        // have been queued by its answer.
        loop.initialRequests.requestsByProduct[kProductId] = {framework::commands::newAssignedSonocraftReadRequest()};
    }

    // Board b's six slots holding the given ids.
    static void addBoard(std::vector<AssignedSonocraft>& table, uint32_t board, const std::vector<std::string>& ids) {
        // The slot is the position in ids, counted from 0, and nothing is padded: five ids fill
        // slots 0 to 4 and leave slot 5 without an entry.
        for (uint32_t slot = 0; slot < ids.size(); ++slot)
            table.emplace_back(board, slot, ids[slot]);
    }

    // The ids of the preset reads the application sent, in order.
    std::vector<std::string> presetReadsSent() const {
        std::vector<std::string> ids;
        for (const auto& payload : loop.framesToDevice) {
            auto bytes = support::commands::receivedBuffer(payload);
            // Every sent frame is tried as a preset read; the check below discards those that fail
            // to parse or carry another command id.
            framework::commands::SonocraftReadRequest read(pedalboard.context, *bytes);
            if (!bytes->hasFailed() && read.commandId == framework::commands::SonocraftReadRequest::kCommandId)
                ids.push_back(read.entity.getAttributeText("scId"));
        }
        return ids;
    }

    support::loopback::LoopbackPedalboard pedalboard;
    support::appcommands::AppCommandsLoopback loop{pedalboard, kProductId};
};

TEST_F(BoardTable, MissingPresetsAreReadOnceEachAndStored) {
    auto& table = pedalboard.database.assignments;
    // Of the 18 entries, p1 fills four and p2 three, yet one read each is expected. Empty ids and
    // "known" cause none.
    addBoard(table, 1, {"p1", "p2", "p1", "known", "", "p1"});
    addBoard(table, 2, {"p2", "p2", "known", "", "", ""});
    addBoard(table, 3, {"p1", "known", "known", "known", "known", "known"});

    loop.connect();

    auto reads = presetReadsSent();
    // Sorted because the order of the reads is not part of what is checked.
    std::sort(reads.begin(), reads.end());
    EXPECT_EQ(reads, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(loop.store.getSonocraftById("p1").has_value());
    EXPECT_TRUE(loop.store.getSonocraftById("p2").has_value());
    // The pedal has p3, but no slot refers to it, so it is not fetched.
    EXPECT_FALSE(loop.store.getSonocraftById("p3").has_value());

    ASSERT_EQ(loop.model.assignments.size(), 3u);
    // The model counts boards from 0, so board 1 of the table becomes index 0.
    EXPECT_EQ(loop.model.assignments[0].boardIndex, 0);
    EXPECT_EQ(loop.model.assignments[0].boardName, "Board 1");
    EXPECT_EQ(loop.model.assignments[0].presetIds, juce::StringArray({"p1", "p2", "p1", "known", "", "p1"}));
    EXPECT_EQ(loop.model.assignments[2].boardIndex, 2);

    EXPECT_EQ(loop.events.count(CommandProtocolEventType::boardsContentReady), 1u);
    EXPECT_EQ(loop.events.count(CommandProtocolEventType::initialRequestsHandled), 1u);
}

TEST_F(BoardTable, WrongEntryCountQueuesNoReads) {
    auto& table = pedalboard.database.assignments;
    addBoard(table, 1, {"p1", "p2", "p3", "p1", "p2", "p3"});
    addBoard(table, 2, {"p1", "p2", "p3", "p1", "p2", "p3"});
    // Three boards of six slots need 18 entries; with 6 + 6 + 5 = 17 not even the two complete
    // boards are used.
    addBoard(table, 3, {"p1", "p2", "p3", "p1", "p2"});  // 17 of 18

    loop.connect();

    EXPECT_TRUE(presetReadsSent().empty());
    EXPECT_TRUE(loop.model.assignments.empty());
    // The one preset left is "known" from SetUp. The initial phase still has to finish, as the
    // next check shows.
    EXPECT_TRUE(loop.store.presets.size() == 1u);
    EXPECT_EQ(loop.events.count(CommandProtocolEventType::initialRequestsHandled), 1u);
}

TEST_F(BoardTable, AnEarlierBoardEndsTheWalk) {
    auto& table = pedalboard.database.assignments;
    addBoard(table, 1, {"known", "known", "known", "known", "known", "p1"});
    addBoard(table, 3, {"known", "known", "known", "known", "known", "p2"});
    // The total is 18, so the length is accepted. Board 2 after board 3 stops the walk: p3 is not
    // read, while p1 and p2, met earlier, still are.
    addBoard(table, 2, {"p3", "p3", "p3", "p3", "p3", "p3"});

    loop.connect();

    auto reads = presetReadsSent();
    std::sort(reads.begin(), reads.end());
    EXPECT_EQ(reads, (std::vector<std::string>{"p1", "p2"}));
    ASSERT_EQ(loop.model.assignments.size(), 2u);
    EXPECT_EQ(loop.model.assignments[0].boardIndex, 0);
    EXPECT_EQ(loop.model.assignments[1].boardIndex, 2);
}

TEST_F(BoardTable, SlotBeyondTheBoardIsSkippedButTheWalkGoesOn) {
    auto& table = pedalboard.database.assignments;
    addBoard(table, 1, {"known", "known", "known", "known", "known"});
    // Stands in for slot 5 and keeps the total at 18, so the slot check is reached instead of the
    // length check.
    table.emplace_back(1, 9, "p3");  // no slot 9
    addBoard(table, 2, {"known", "known", "known", "known", "known", "p1"});
    addBoard(table, 3, {"known", "known", "known", "known", "known", "known"});

    loop.connect();

    // p1 sits in the last slot of board 2, so its read proves the walk went past the bad entry; p3
    // is absent because that entry was skipped.
    EXPECT_EQ(presetReadsSent(), std::vector<std::string>{"p1"});
    ASSERT_EQ(loop.model.assignments.size(), 3u);
    // No valid entry named slot 5 of board 1, so it stays empty in the model.
    EXPECT_EQ(loop.model.assignments[0].presetIds[5], "");
}

}  // namespace
}  // namespace device::testing
