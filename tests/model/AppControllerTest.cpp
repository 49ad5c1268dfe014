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

namespace {

class AppControllerTest : public AppModelFixture {
protected:
    void SetUp() override {
        model = start();
        controller = std::make_unique<model::AppController>(*model, events);
    }

    std::vector<int> postedTypes() const {
        std::vector<int> types;
        for (const auto& entry : events.getEntries())
            if (entry.posted)
                types.push_back(entry.type);
        return types;
    }

    void giveBoardsIds() {
        model->setConnectedProduct(true, kPedalboard);
        for (int i = 0; i < 3; ++i)
            model->setAssignedSonocrafts("Board", {"-1", "-1", "-1", "-1", "-1"}, i);
    }

    support::pedal::RecordingEventSink events;
    std::unique_ptr<model::AppModel> model;
    std::unique_ptr<model::AppController> controller;
};

}  // namespace

TEST_F(AppControllerTest, BoardActionsPostOnlyWhatWasDone) {
    giveBoardsIds();
    controller->swapBoards("", 0, 1);
    controller->swapBoards("Board 1", 0, 1);
    controller->moveBoard("Board 2", 0, 2);
    EXPECT_TRUE(postedTypes().empty());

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
    EXPECT_EQ(model->getBoard(1)->name, "Live");
    EXPECT_EQ(model->getBoard(126)->id, "Board 2");
}

TEST_F(AppControllerTest, RenameAndDeleteReportUnknownIds) {
    controller->renameSonocraft("unknown", "New");
    EXPECT_TRUE(postedTypes().empty());
    controller->renameSonocraft("f1", "New name");
    EXPECT_EQ(postedTypes(), (std::vector<int>{62}));
    EXPECT_EQ(model->getSonocraftName("f1"), "New name");

    controller->deleteUserSonocraft("unknown");
    auto deleted = events.lastPosted<model::UserSonocraftDeletedMessage>();
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->wasSuccessful, 0);

    // Factory presets are never deleted.
    controller->deleteUserSonocraft("f1");
    EXPECT_EQ(events.lastPosted<model::UserSonocraftDeletedMessage>()->wasSuccessful, 0);
    EXPECT_EQ(model->getSonocraftName("f1"), "New name");
}

TEST_F(AppControllerTest, CopyThenDeleteTheCopy) {
    juce::String newId;
    controller->copySonocraft("f1", "Copy", newId);
    EXPECT_EQ(newId.length(), 32);
    ASSERT_NE(events.lastPosted<model::SonocraftCopiedMessage>(), nullptr);
    EXPECT_EQ(events.lastPosted<model::SonocraftCopiedMessage>()->sonocraftId, newId);
    EXPECT_EQ(model->getSonocraftName(newId), "Copy");

    controller->deleteUserSonocraft(newId);
    const auto deleted = events.lastPosted<model::UserSonocraftDeletedMessage>();
    EXPECT_EQ(deleted->wasSuccessful, 1);
    EXPECT_EQ(deleted->sonocraftId, newId);
    EXPECT_EQ(model->getSonocraftName(newId), "");

    juce::String none;
    controller->copySonocraft("unknown", "Copy", none);
    EXPECT_EQ(postedTypes(), (std::vector<int>{63, 60}));
}

TEST_F(AppControllerTest, FavouritesPostAlwaysAndReselect) {
    model->getStorage().setCurrentSonocraft("f1");
    controller->addFavorite("f1");
    EXPECT_TRUE(model->getStorage().getCurrentSonocraft()->isFavorite);
    controller->removeFavorite("f1");
    EXPECT_FALSE(model->getStorage().getCurrentSonocraft()->isFavorite);
    controller->addFavorite("unknown");
    EXPECT_EQ(postedTypes(), (std::vector<int>{56, 56, 56}));
}

TEST_F(AppControllerTest, DirectDeliveriesAndStoreUsageEvents) {
    std::vector<int> handledDuringAction;
    events.onEvent = [&](const device::DeviceLinkMessage& event) { handledDuringAction.push_back(event.getType()); };

    controller->sendSettingToConnectedProduct("bypass", "1");
    ASSERT_EQ(handledDuringAction, (std::vector<int>{35}));
    EXPECT_FALSE(events.getEntries().back().posted);

    // The dimensions are those from before the store was handled.
    events.onEvent = [&](const device::DeviceLinkMessage&) { model->getStorage().setCurrentSonocraft("f1"); };
    controller->storeSonocraftToDeviceFromEditor();
    controller->storeSonocraftToDeviceFromDetailView();
    const auto logged = usageLog.getEntries();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].name, "store sonocraft to device from editor");
    EXPECT_EQ(logged[0].parameters["cd4"], "N/A");
    EXPECT_EQ(logged[1].name, "store sonocraft to device from detail view");
    EXPECT_EQ(logged[1].parameters["cd4"], "f1");
    EXPECT_TRUE(postedTypes().empty());
}
