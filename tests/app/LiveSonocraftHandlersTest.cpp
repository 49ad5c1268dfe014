/*
 * Feeds the core messages of the kind a pedal sends and checks what its handlers do with them.
 * Each test connects first, passes a message straight to core->handleMessage() and reads the
 * outcome in three places: the values in appModel, the calls recorded by content, and the messages
 * counted by pedalboard. Rejected input must leave the checked values as they were. Several tests
 * also require that the parameter flush isn't left suspended, since edits reach the pedal through
 * it.
 */
#include "ApplicationCoreFixture.h"

#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "device/appcommands/onAssignedSonocraftUpdateRequestReceivedMessage.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"

#include <gtest/gtest.h>

namespace {

using framework::datamodel::LiveSonocraftLayer;
using framework::datamodel::SonocraftEffectSection;
using framework::datamodel::SonocraftModifierSection;

// Serves both as the id of a modifier section and as the index into the knob value lists, so the
// two must stay in step.
constexpr int kExpressionInput = 5;

device::LiveSonocraftLayerMessage effectLayer(int slot, const LiveSonocraftLayer& layer) {
    return {device::LiveSonocraftLayerMessage::Layer::effects, slot, layer};
}

device::LiveSonocraftLayerMessage modifierLayer(int slot, const LiveSonocraftLayer& layer) {
    return {device::LiveSonocraftLayerMessage::Layer::modifiers, slot, layer};
}

class LiveSonocraftHandlersTest : public PedalboardCoreFixture {
protected:
    // Pending work runs after each step rather than once at the end, so tick(3) moves the clock by
    // 900 and gives delayed work three chances to run.
    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(300);
            clock.runPending();
        }
    }
};

TEST_F(LiveSonocraftHandlersTest, AnEffectLayerOfTheCurrentSlotChangesTheModelAndIsNotSentBack) {
    connect();
    auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
    ASSERT_NE(slot, nullptr);
    const int current = slot->getParameterValue(0, 0);
    const int other = otherEndOfFirstKnob();
    // If both values were equal, the checks below could not tell an applied layer from an ignored
    // one.
    ASSERT_NE(current, other);
    LiveSonocraftLayer layer;
    layer.effects.push_back(SonocraftEffectSection(0, {{0, other}}));
    // Connecting may already have produced such messages, so only the difference from this count
    // matters.
    const int updatesBefore = pedalboard.countReceived(1014);

    // Another slot: nothing changes.
    const int otherSlot = appModel->getCurrentSlotIndex() + 1;
    core->handleMessage(effectLayer(otherSlot, layer));
    EXPECT_EQ(slot->getParameterValue(0, 0), current);
    EXPECT_EQ(content.count("refreshParameterControl"), 0);

    core->handleMessage(effectLayer(appModel->getCurrentSlotIndex(), layer));
    EXPECT_EQ(slot->getParameterValue(0, 0), other);
    EXPECT_EQ(content.count("refreshParameterControl 0 0"), 1);
    // The same value again refreshes nothing.
    core->handleMessage(effectLayer(appModel->getCurrentSlotIndex(), layer));
    // Counted without arguments, the name takes in the "0 0" entry from before, so 1 means that no
    // further refresh of any parameter was recorded.
    EXPECT_EQ(content.count("refreshParameterControl"), 1);

    // The flush sends with a delay. Without these steps the count would be unchanged simply
    // because nothing had run yet.
    tick(3);
    EXPECT_EQ(pedalboard.countReceived(1014), updatesBefore);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());
}

TEST_F(LiveSonocraftHandlersTest, AnExpressionReadingWithoutAPedalSensedKeepsOnlyThePreviousReading) {
    connect();
    appModel->getSwitchState().setExpressionPedalSense(0);
    // Held by reference, so the reads after each message see what the handler stored.
    auto& knobs = appModel->getKnobInputMapping();
    const int before = knobs.getKnobValues()[kExpressionInput];
    LiveSonocraftLayer layer;
    SonocraftModifierSection section;
    section.id = kExpressionInput;
    section.potmeterValue.set(700);
    layer.modifiers.push_back(section);
    core->handleMessage(modifierLayer(appModel->getCurrentSlotIndex(), layer));
    EXPECT_EQ(knobs.getKnobValues()[kExpressionInput], before);
    // The reading of 700 lands in neither list: the current and the previous value both equal the
    // one from before the message.
    EXPECT_EQ(knobs.getPreviousKnobValues()[kExpressionInput], before);
    EXPECT_EQ(content.count("showPotentiometerPositions"), 0);

    // A knob input is stored and shown; an input the pedal does not have is skipped.
    layer.modifiers.front().id = 0;
    SonocraftModifierSection unknown;
    // An id of -1 would index in front of the knob lists if it weren't skipped. It shares a
    // message with the valid input 0, which must still be stored.
    unknown.id = -1;
    unknown.potmeterValue.set(5);
    layer.modifiers.push_back(unknown);
    core->handleMessage(modifierLayer(appModel->getCurrentSlotIndex(), layer));
    EXPECT_EQ(knobs.getKnobValues()[0], 700);
    EXPECT_EQ(content.count("showPotentiometerPositions"), 1);
}

TEST_F(LiveSonocraftHandlersTest, BoardAndSlotReportsOutsideTheProductChangeNothing) {
    connect();
    const int slots = appModel->getCurrentProductSlotCount();
    const int before = appModel->getCurrentSlotIndex();
    // Slots count from 0, so the number of slots is itself the first invalid one: with four slots,
    // 0 to 3 exist and 4 must be refused.
    for (const auto& [board, slot] : std::vector<std::pair<int, int>>{{0, 255}, {0, -1}, {0, slots}})
        core->handleMessage(device::onSystemStateCurrentBoardAndSlotReceivedMessage(board, slot));
    EXPECT_EQ(appModel->getCurrentSlotIndex(), before);
    EXPECT_EQ(content.count("showDetailOrEmpty"), 0);

    // A slot of the product becomes current; the editor is rebuilt and the
    // page shows what the slot holds: here nothing, so the notice.
    core->handleMessage(device::onSystemStateCurrentBoardAndSlotReceivedMessage(0, slots - 1));
    EXPECT_EQ(appModel->getCurrentSlotIndex(), slots - 1);
    EXPECT_EQ(content.count("createEditorContent"), 1);
    EXPECT_EQ(content.count("showDetailOrEmpty 0"), 1);
    EXPECT_EQ(content.count("refreshBoardsList"), 1);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());
}

TEST_F(LiveSonocraftHandlersTest, AssignmentsOutsideTheBoardsOrForUnknownSonocraftsAreIgnored) {
    connect();
    juce::String id;
    // A preset that really exists makes the board or slot the only reason to refuse the first four
    // rows below.
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(id.isNotEmpty());
    const int boards = appModel->getBoardCount();
    const int slots = appModel->getCurrentProductSlotCount();
    // Boards count from 1 in this message but slots from 0: with three boards, 0 and 4 are
    // outside, while slot 0 is valid.
    for (const auto& [board, slot, presetId] : std::vector<std::tuple<int, int, juce::String>>{
             {boards + 1, 0, id}, {0, 0, id}, {1, slots, id}, {1, 255, id}, {1, 0, "unknown"}, {1, 0, ""}})
        core->handleMessage(device::onAssignedSonocraftUpdateRequestReceivedMessage(board, slot, presetId));
    EXPECT_EQ(content.count("onAssignedSonocraftChanged"), 0);
    // The model counts boards from 0. Looking at each board catches an assignment that a wrong
    // offset put on a neighbour.
    for (int board = 0; board < boards; ++board)
        EXPECT_NE(appModel->getBoardSlotSonocraftId(board, 0), id);
}

// The pedal assigns the slot it plays a preset the library keeps but this
// program cannot edit, its effect one it does not know: the page says so, as
// for a preset the library does not know, and the flush goes on, so an edit
// made afterwards still reaches the pedal.
TEST_F(LiveSonocraftHandlersTest, AnAssignedPresetThatCannotBeEditedIsToldAndLaterEditsStillGoOut) {
    connect();
    juce::String later;
    ASSERT_TRUE(appModel->getStorage()
                    .createUserSonocraft("Of a later version", later, juce::MemoryBlock(64, true), kPedalboard, 9999,
                                         "Effect Of A Later Version", {})
                    .isStored());
    // The model's board index becomes the message's number by adding one, so index 0 is sent as
    // board 1. The slot goes unchanged.
    core->handleMessage(device::onAssignedSonocraftUpdateRequestReceivedMessage(
        appModel->getCurrentBoardIndex() + 1, appModel->getCurrentSlotIndex(), later));
    EXPECT_EQ(content.count("onAssignedSonocraftChanged"), 0);
    EXPECT_EQ(content.count("showDetailOrEmpty 0"), 1);
    EXPECT_EQ(appModel->getNoticeText(), app::DeviceEventHandlers::kUnknownSonocraftNotice);
    // Stops the test here, because the wait at the end depends on a flush that is running.
    ASSERT_FALSE(core->getParameterFlush().isSuspended());

    const int updatesBefore = pedalboard.countReceived(1014);
    ASSERT_TRUE(appModel->getProductStates().setParameterValue(0, 0, otherEndOfFirstKnob()));
    // Setting the value changes the model first and the message follows later, so the test runs
    // the core until the count grows.
    EXPECT_TRUE(runUntil([&] { return pedalboard.countReceived(1014) > updatesBefore; }));
}

}  // namespace
