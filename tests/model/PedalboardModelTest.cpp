// The device link's command handler against the real application model and
// the simulated pedalboard over the loopback.
#include "model/AppModelFixture.h"

#include "catalogue/products/CatalogueInitialRequestSource.h"
#include "framework/commands/RequestFactories.h"
#include "model/AppController.h"
#include "model/ProductBoards.h"
#include "model/events/BoardMovedMessage.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "simulation/SimulatedPedalboard.h"

namespace {

using framework::datamodel::views::AssignedSonocraft;

// The tests use this id for the product state, the loopback and the initial requests alike, so all
// three must name the same product.
constexpr int kProductId = 258;
// The simulated pedalboard holds three boards of six slots.
constexpr int kBoards = 3;
constexpr int kSlots = 6;

// SetUp starts the model, marks the product as connected, and then joins the model to the
// pedalboard through the loopback. Each test can then compare two views of the same boards: the
// model's, with boards counted from 0, and the pedalboard's store, with boards counted from 1.
class PedalboardModelTest : public AppModelFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(pedalboard.isReady());
        // The callback is set before start() is called. It cuts the product's state down to the
        // simulated pedalboard's size, so that the loops over kBoards and kSlots fit both sides.
        prepareStates = [](model::ProductStateList& states) {
            auto* state = states.getState(states.indexOfProduct(kProductId));
            state->slotsPerBoard = kSlots;
            model::ProductBoards(*state).setBoardCount(kBoards);
        };
        model = start();
        model->setConnectedProduct(true, kProductId);
        loop = std::make_unique<support::appcommands::AppCommandsLoopback>(
            pedalboard, kProductId, framework::commandProtocol::getProtocolContext(), model.get());
        // The result is optional, and the assertion guards the dereference below.
        const auto requests = catalogue::products::CatalogueInitialRequestSource().findInitialRequests(kProductId);
        ASSERT_TRUE(requests.has_value());
        loop->initialRequests.requestsByProduct[kProductId] = *requests;
        // Connecting comes last, once the loop already holds the initial requests for this
        // product.
        loop->connect();
    }

    // The pedal's slot assignments, board number (from 1) and slot to preset id.
    std::map<std::pair<uint32_t, uint32_t>, std::string> pedalAssignments() {
        std::vector<AssignedSonocraft> assignments;
        framework::commands::EntityDescriptor all("AssignedSonocraft");
        // EXPECT is needed here because gtest's ASSERT macros return without a value, which a
        // function returning a map cannot do. On a failed read the test goes on with whatever was
        // collected.
        EXPECT_EQ(pedalboard.store.readAssignedSonocrafts(assignments, all), 0);
        std::map<std::pair<uint32_t, uint32_t>, std::string> bySlot;
        for (const auto& a : assignments)
            bySlot[{a.boardNumber, a.slotNumber}] = a.sonocraftId;
        return bySlot;
    }

    // What the application does with a moved board on a command-protocol
    // product: the new assignment of every board whose position changed.
    void sendMovedBoards(const model::BoardMovedMessage& moved) {
        std::vector<AssignedSonocraft> assignments;
        // A board can move up or down, so the two positions come in either order. Each board
        // between them shifts by one place, both ends included: a move from 0 to 2 resends boards
        // 0, 1 and 2, which is 3 * 6 = 18 assignments.
        const int lo = std::min<int>(moved.firstPosition, moved.secondPosition);
        const int hi = std::max<int>(moved.firstPosition, moved.secondPosition);
        for (int b = lo; b <= hi; ++b)
            for (int k = 0; k < model->getSlotsPerBoard(); ++k)
                assignments.emplace_back(
                    static_cast<uint32_t>(b + 1), static_cast<uint32_t>(k),
                    model::ProductBoards::toPedalSlotId(model->getBoardSlotSonocraftId(b, k)).toStdString());
        loop->send(*framework::commands::makeAssignedSonocraftUpdateRequest(assignments));
    }

    simulation::SimulatedPedalboard pedalboard;
    std::unique_ptr<model::AppModel> model;
    // The loop is built from the pedalboard and a raw pointer to the model. Declared last, it is
    // destroyed first, while both still exist.
    std::unique_ptr<support::appcommands::AppCommandsLoopback> loop;
};

}  // namespace

TEST_F(PedalboardModelTest, BoardListArrivesInTheModel) {
    const auto onPedal = pedalAssignments();
    ASSERT_FALSE(onPedal.empty());
    for (int b = 0; b < kBoards; ++b) {
        const auto* board = model->getBoard(b);
        ASSERT_NE(board, nullptr) << b;
        EXPECT_EQ(board->id, "Board " + juce::String(b));
        ASSERT_EQ(board->slots.size(), kSlots) << b;
        for (int k = 0; k < kSlots; ++k) {
            // Only the board number is shifted between the two sides; slots count from 0 on both.
            // A slot the pedal has no entry for is expected to be empty.
            const auto found = onPedal.find({static_cast<uint32_t>(b + 1), static_cast<uint32_t>(k)});
            juce::String expected = found != onPedal.end() ? juce::String(found->second) : juce::String();
            // The pedal's empty preset arrives as an empty slot.
            if (model::ProductBoards::isEmptyPresetId(expected))
                expected = {};
            EXPECT_EQ(model->getBoardSlotSonocraftId(b, k), expected) << b << "/" << k;
        }
    }
}

TEST_F(PedalboardModelTest, BoardMovedThroughTheControllerShowsInThePedalsDatabase) {
    const auto before = pedalAssignments();
    // The separator keeps slot borders visible: the ids "ab" and "" give "ab;;" while "a" and "b"
    // give "a;b;".
    const auto contents = [](const std::map<std::pair<uint32_t, uint32_t>, std::string>& bySlot, uint32_t board) {
        std::string all;
        for (uint32_t k = 0; k < kSlots; ++k) {
            const auto found = bySlot.find({board, k});
            all += (found != bySlot.end() ? found->second : std::string()) + ";";
        }
        return all;
    };
    // The boards differ, so the move is seen.
    ASSERT_NE(contents(before, 1), contents(before, 2));
    ASSERT_NE(contents(before, 1), contents(before, 3));
    support::pedal::RecordingEventSink events;
    model::AppController controller(*model, events);
    // The controller takes positions from 0, so this moves the pedal's board 1 to the place of its
    // board 3.
    controller.moveBoard("Board 0", 0, 2);

    const auto moved = events.lastPosted<model::BoardMovedMessage>();
    ASSERT_NE(moved, nullptr);
    // The message carries only the positions, so the new contents are read from the model, which
    // the controller has already reordered.
    sendMovedBoards(*moved);

    // Board 1 now holds what board 2 held, board 2 what board 3 held, board 3 what board 1 held.
    const auto after = pedalAssignments();
    EXPECT_EQ(contents(after, 1), contents(before, 2));
    EXPECT_EQ(contents(after, 2), contents(before, 3));
    EXPECT_EQ(contents(after, 3), contents(before, 1));
}
