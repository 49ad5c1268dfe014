#include "app/CommandHandlerServices.h"
#include "app/RecordingMainContent.h"
#include "framework/datamodel/constants/SharedConstants.h"
#include "model/AppModelFixture.h"

#include <gtest/gtest.h>

namespace {

using storage::TestContentDatabase;

// The pedal's command handler decides from these fields whether the pedal may
// replace a preset's data, so each must come from the stored preset itself.
class CommandHandlerServicesTest : public AppModelFixture {
protected:
    void SetUp() override {
        appModel = start();
        services = std::make_unique<app::CommandHandlerServices>(*appModel, content);
    }

    support::shell::RecordingMainContent content;
    std::unique_ptr<model::AppModel> appModel;
    std::unique_ptr<app::CommandHandlerServices> services;
};

TEST_F(CommandHandlerServicesTest, AContentPresetIsSeenAsAnotherCreatorsWithItsLayout) {
    const auto library = appModel->getStorage().getSonocraftById("f1");
    ASSERT_NE(library, nullptr);
    const auto seen = services->getSonocraftById("f1");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->id, "f1");
    EXPECT_EQ(seen->name, library->name);
    EXPECT_EQ(seen->description, library->description);
    EXPECT_EQ(seen->creatorId, "a1");
    EXPECT_FALSE(seen->isUser);
    EXPECT_EQ(seen->modelId, library->modelId);
    EXPECT_EQ(seen->effectId, library->effectId);
    EXPECT_EQ(seen->effectTypeName, library->sonocraftEffectName);
}

TEST_F(CommandHandlerServicesTest, AUserPresetIsSeenAsTheLocalCreatorsAndUnknownIdsAsNone) {
    juce::String id;
    ASSERT_TRUE(services->createUserSonocraft("Mine", id, juce::MemoryBlock(8), TestContentDatabase::kPedalA,
                                              TestContentDatabase::kEffectA, "Delay", "Notes"));
    const auto seen = services->getSonocraftById(id);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->name, "Mine");
    EXPECT_EQ(seen->description, "Notes");
    EXPECT_EQ(seen->creatorId, framework::datamodel::kLocalCreatorId);
    EXPECT_TRUE(seen->isUser);
    EXPECT_EQ(seen->modelId, TestContentDatabase::kPedalA);
    EXPECT_EQ(seen->effectId, TestContentDatabase::kEffectA);
    EXPECT_EQ(seen->effectTypeName, "Delay");

    EXPECT_FALSE(services->getSonocraftById("no-such-preset").has_value());
    EXPECT_FALSE(services->getSonocraftById({}).has_value());
}

// The board table the pedal reports over the command protocol becomes listed
// boards: each gets an id (a board without one is shown as a blank
// placeholder) and its slots the stored presets' names.
TEST_F(CommandHandlerServicesTest, TheBoardTableBecomesBoardsWithIdsAndPresetNames) {
    constexpr int kPedalboard = 52;  // 127 boards of 5 slots
    appModel->setConnectedProduct(true, kPedalboard);
    services->setAssignedSonocrafts("Read", {"f1", "f2", "", "", ""}, 3);
    services->refreshBoardSlotNames();
    const auto* board = appModel->getBoard(3);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->id, "Board 3");
    EXPECT_EQ(board->name, "Read");
    EXPECT_EQ(board->slots[0]->sonocraftName, "Factory One");
    EXPECT_EQ(board->slots[1]->sonocraftName, "Factory Two");
    EXPECT_EQ(board->slots[2]->sonocraftId, "");
    EXPECT_EQ(services->getBoardName(3), "Read");

    // Out of range or of the wrong width: nothing is stored.
    services->setAssignedSonocrafts("Far", {"f1", "", "", "", ""}, 127);
    services->setAssignedSonocrafts("Narrow", {"f1"}, 4);
    EXPECT_EQ(appModel->getBoard(4)->id, "");
}

}  // namespace
