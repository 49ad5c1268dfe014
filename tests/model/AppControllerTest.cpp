/*
 * Runs user actions through the controller on a real model and checks three things: the returned
 * outcome, the state of the model afterwards, and the messages sent to a recording sink. The sink
 * tells posted messages from those delivered directly, and many tests compare the list of posted
 * type numbers as a whole, so an extra or missing message fails. The fixture supplies the model
 * with its presets, the usage log and the database file. Board tests first have to connect a
 * pedalboard and give its boards ids.
 */
#include "ModelTestProducts.h"
#include "model/AppModelFixture.h"

#include "model/AppController.h"
#include "model/events/BoardMovedMessage.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/BoardSwappedMessage.h"
#include "model/events/FavoriteListChangedMessages.h"
#include "model/events/SendSettingToConnectedProductMessage.h"
#include "model/events/SonocraftCopiedMessage.h"
#include "model/events/SonocraftRenamedMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "model/events/UserSonocraftDeletedMessage.h"
#include "pedal/RecordingEventSink.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "storage/LibraryHolder.h"

namespace {

class AppControllerTest : public AppModelFixture {
protected:
    void SetUp() override {
        model = start();
        controller = std::make_unique<model::AppController>(*model, events);
    }

    // Returns the types in the order they were recorded and skips direct deliveries, so an empty
    // list means that nothing was posted, not that nothing was sent.
    std::vector<int> postedTypes() const {
        std::vector<int> types;
        for (const auto& entry : events.getEntries())
            if (entry.posted)
                types.push_back(entry.type);
        return types;
    }

    // Boards 0 to 2 get the ids "Board 0" to "Board 2", which the model derives from the index.
    // The product is connected first because the boards belong to a connected pedalboard.
    void giveBoardsIds() {
        model->setConnectedProduct(true, kPedalboard);
        for (int i = 0; i < 3; ++i)
            model->setAssignedSonocrafts("Board", {"-1", "-1", "-1", "-1", "-1"}, i);
    }

    // The controller is built on the sink and the model, so it is declared last: members are
    // destroyed in reverse order and it goes first.
    support::pedal::RecordingEventSink events;
    std::unique_ptr<model::AppModel> model;
    std::unique_ptr<model::AppController> controller;
};

}  // namespace

TEST_F(AppControllerTest, BoardActionsPostOnlyWhatWasDone) {
    giveBoardsIds();
    controller->swapBoards("", 0, 1);
    // "Board 1" sits at position 1 and "Board 2" at position 2, yet both calls give 0 as the
    // starting position. An id that does not match its position makes the action do nothing and
    // post nothing.
    controller->swapBoards("Board 1", 0, 1);
    controller->moveBoard("Board 2", 0, 2);
    EXPECT_TRUE(postedTypes().empty());

    // Three of these four calls succeed, so three messages are expected, in call order: swap,
    // move, rename. The rename of an unknown board leaves no trace.
    controller->swapBoards("Board 0", 0, 1);
    controller->moveBoard("Board 2", 2, 126);
    controller->renameBoard("no such board", "Name");
    controller->renameBoard("Board 0", "Live");
    EXPECT_EQ(postedTypes(), (std::vector<int>{69, 68, 67}));

    const auto swapped = events.lastPosted<model::BoardSwappedMessage>();
    EXPECT_EQ(swapped->boardId, "Board 0");
    EXPECT_EQ(swapped->firstPosition, 0);
    EXPECT_EQ(swapped->secondPosition, 1);
    const auto moved = events.lastPosted<model::BoardMovedMessage>();
    EXPECT_EQ(moved->secondPosition, 126);
    EXPECT_EQ(events.lastPosted<model::BoardRenamedMessage>()->newName, "Live");
    // The swap took "Board 0" to position 1, so the new name appears there. Renaming goes by id
    // and not by position.
    EXPECT_EQ(model->getBoard(1)->name, "Live");
    // 126 is the last position, as there are 127 boards counted from 0.
    EXPECT_EQ(model->getBoard(126)->id, "Board 2");
}

TEST_F(AppControllerTest, RenameAndDeleteReportUnknownIds) {
    using Refusal = appdatabase::StoreOutcome::Refusal;
    EXPECT_EQ(controller->renameSonocraft("unknown", "New").getRefusal(), Refusal::missing);
    // A refused rename posts nothing, unlike a refused delete, which posts a message with
    // wasSuccessful set to 0. Listeners can therefore rely on hearing about a delete either way.
    EXPECT_TRUE(postedTypes().empty());
    EXPECT_TRUE(controller->renameSonocraft("f1", "New name").isStored());
    EXPECT_EQ(postedTypes(), (std::vector<int>{62}));
    EXPECT_EQ(model->getSonocraftName("f1"), "New name");

    EXPECT_EQ(controller->deleteUserSonocraft("unknown").getRefusal(), Refusal::missing);
    auto deleted = events.lastPosted<model::UserSonocraftDeletedMessage>();
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->wasSuccessful, 0);

    // Factory presets are never deleted.
    EXPECT_FALSE(controller->deleteUserSonocraft("f1").isStored());
    EXPECT_EQ(events.lastPosted<model::UserSonocraftDeletedMessage>()->wasSuccessful, 0);
    // The name given by the earlier rename is still there, which shows that the preset itself
    // survived the refused delete.
    EXPECT_EQ(model->getSonocraftName("f1"), "New name");
}

TEST_F(AppControllerTest, CopyThenDeleteTheCopy) {
    juce::String newId;
    // The new id comes back through the last argument and must be the one in the message, since
    // listeners use it to find the copy.
    EXPECT_TRUE(controller->copySonocraft("f1", "Copy", newId).isStored());
    EXPECT_EQ(newId.length(), 32);
    ASSERT_NE(events.lastPosted<model::SonocraftCopiedMessage>(), nullptr);
    EXPECT_EQ(events.lastPosted<model::SonocraftCopiedMessage>()->sonocraftId, newId);
    EXPECT_EQ(model->getSonocraftName(newId), "Copy");

    // A copy of a factory preset is a user preset, so it can be deleted although its source
    // cannot.
    EXPECT_TRUE(controller->deleteUserSonocraft(newId).isStored());
    const auto deleted = events.lastPosted<model::UserSonocraftDeletedMessage>();
    EXPECT_EQ(deleted->wasSuccessful, 1);
    EXPECT_EQ(deleted->sonocraftId, newId);
    EXPECT_EQ(model->getSonocraftName(newId), "");

    juce::String none;
    EXPECT_EQ(controller->copySonocraft("unknown", "Copy", none).getRefusal(),
              appdatabase::StoreOutcome::Refusal::missing);
    // The refused copy adds no third entry: copying posts only on success.
    EXPECT_EQ(postedTypes(), (std::vector<int>{63, 60}));
}

TEST_F(AppControllerTest, FavouritesPostAlwaysAndReselect) {
    model->getStorage().setCurrentSonocraft("f1");
    EXPECT_TRUE(controller->addFavorite("f1").isStored());
    EXPECT_TRUE(model->getStorage().getCurrentSonocraft()->isFavorite);
    EXPECT_TRUE(controller->removeFavorite("f1").isStored());
    EXPECT_FALSE(model->getStorage().getCurrentSonocraft()->isFavorite);
    // Marking an unknown id is stored and posted too; neither the store nor the message depends on
    // the preset being present.
    EXPECT_TRUE(controller->addFavorite("unknown").isStored());
    EXPECT_EQ(postedTypes(), (std::vector<int>{56, 56, 56}));
}

// Edits the pedal left behind, saved while another program holds the
// library: over their own preset or as a new one, the save is refused with
// the library's reason and nothing is stored; once it is free, both are kept.
TEST_F(AppControllerTest, KeptEditsTheLibraryRefusesAreNotSaved) {
    // The original is 32 zero bytes and the edits are 32 bytes of 7, so comparing the data is
    // enough to tell whether a save went through.
    const juce::MemoryBlock stored(32, true);
    juce::String mine;
    ASSERT_TRUE(model->getStorage().createUserSonocraft("Mine", mine, stored, kMarlin,
                                                        storage::TestContentDatabase::kEffectA, "Marlin V4 Delay", {}));
    model::KeptEdits kept;
    kept.sonocraftId = mine;
    kept.name = "Mine";
    kept.isUser = true;
    kept.productId = kMarlin;
    kept.effectTypeId = storage::TestContentDatabase::kEffectA;
    kept.effectName = "Marlin V4 Delay";
    kept.data = juce::MemoryBlock(32);
    kept.data.fillWith(7);
    // Lists the names of the user presets and marks those whose data differs from the original.
    // One string thus shows both which presets exist and which were overwritten.
    const auto userPresets = [this, &stored] {
        appdatabase::SonocraftList all;
        EXPECT_TRUE(model->getStorage().getAllSonocrafts(all));
        juce::StringArray names;
        for (const auto& each : all)
            if (each->isUser)
                names.add(each->name + (each->data == stored ? "" : " (edited)"));
        return names.joinIntoString(",");
    };

    {
        // The holder keeps the library only while it is in scope. The saves after the closing
        // brace depend on its destructor having released it.
        storage::LibraryHolder otherProgram(databaseFile(), appdatabase::ContentDatabaseKey::deriveDefault());
        ASSERT_TRUE(otherProgram.isHeld());
        for (const juce::String newName : {"", "Kept apart"}) {
            const auto outcome = controller->saveKeptEdits(kept, newName);
            EXPECT_FALSE(outcome.saved) << newName;
            EXPECT_EQ(outcome.reason,
                      appdatabase::StoreOutcome::refused(appdatabase::StoreOutcome::Refusal::inUse).describe());
        }
    }
    EXPECT_EQ(userPresets(), "Mine");

    // Without a new name the edits replace the data of "Mine"; with one they become a second
    // preset. The final list therefore shows two entries, both edited.
    EXPECT_TRUE(controller->saveKeptEdits(kept, {}).saved);
    EXPECT_TRUE(controller->saveKeptEdits(kept, "Kept apart").saved);
    EXPECT_EQ(userPresets(), "Kept apart (edited),Mine (edited)");
}

TEST_F(AppControllerTest, DirectDeliveriesAndStoreUsageEvents) {
    std::vector<int> handledDuringAction;
    // The hook runs inside the controller call, so the type is already in the list when the call
    // returns. That separates a direct delivery from a posted one.
    events.onEvent = [&](const device::DeviceLinkMessage& event) { handledDuringAction.push_back(event.getType()); };

    controller->sendSettingToConnectedProduct("bypass", "1");
    ASSERT_EQ(handledDuringAction, (std::vector<int>{35}));
    EXPECT_FALSE(events.getEntries().back().posted);

    // The dimensions are those from before the store was handled.
    events.onEvent = [&](const device::DeviceLinkMessage&) { model->getStorage().setCurrentSonocraft("f1"); };
    controller->storeSonocraftToDeviceFromEditor();
    controller->storeSonocraftToDeviceFromDetailView();
    const auto logged = usageLog.getEntries();
    // Two entries after three actions: sending a setting logs no usage.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].name, "store sonocraft to device from editor");
    EXPECT_EQ(logged[0].parameters["cd4"], "N/A");
    EXPECT_EQ(logged[1].name, "store sonocraft to device from detail view");
    EXPECT_EQ(logged[1].parameters["cd4"], "f1");
    EXPECT_TRUE(postedTypes().empty());
}
