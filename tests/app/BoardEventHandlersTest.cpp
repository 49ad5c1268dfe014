#include "ApplicationCoreFixture.h"

#include "model/events/BoardMovedMessage.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/SonocraftRenamedMessage.h"
#include "simulation/SimulatedPedalboardDevice.h"

#include <gtest/gtest.h>

namespace {

class BoardEventHandlersTest : public ApplicationCoreFixture {
protected:
    ~BoardEventHandlersTest() override { core.reset(); }

    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", 258};
};

TEST_F(BoardEventHandlersTest, AMoveSendsOneAssignmentRequestAndRenamesGoOutOnlyForKnownSonocrafts) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    startCore();
    ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
    ASSERT_GE(appModel->getBoardCount(), 2);
    const int movesBefore = pedalboard.countReceived(1004);
    core->handleMessage(model::BoardMovedMessage("Board 1", 1, 0));
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1004) > movesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(1004), movesBefore + 1);

    // A board rename has no request of its own; an unknown SonoCraft's rename sends nothing.
    const int updatesBefore = pedalboard.countReceived(34);
    core->handleMessage(model::BoardRenamedMessage("Board 1", "Rock"));
    core->handleMessage(model::SonocraftRenamedMessage("unknown", "New"));
    EXPECT_EQ(content.count("onSonocraftRenamed unknown New"), 1);
    juce::String id;
    core->getController().saveUserSonocraft("Mine", id);
    ASSERT_TRUE(id.isNotEmpty());
    core->handleMessage(model::SonocraftRenamedMessage(id, "Renamed"));
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(34) > updatesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(34), updatesBefore + 1);
}

}  // namespace
