#include "ApplicationCoreFixture.h"

#include "app/BrowseEvents.h"
#include "app/LibraryEventHandlers.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kLiveSonocraftUpdate = 1014;

// A preset chosen in the library while the edited one has edits not saved:
// nothing replaces the edited preset or the pedal's sound until the user
// answers.
class BrowseEventsTest : public PedalboardCoreFixture {
protected:
    void SetUp() override {
        connect();
        browse = std::make_unique<app::BrowseEvents>(*core, *appModel);
        core->getController().saveUserSonocraft("Edited", edited);
        core->getController().saveUserSonocraft("Other", other);
        ASSERT_TRUE(edited.isNotEmpty() && other.isNotEmpty());
        browse->selectedSonocraftChanged(edited);
        browse->postSendSonocraftToPedal();
        ASSERT_TRUE(runUntil([this] {
            return slot().loadedSonocraftId == edited && pedalboard.countReceived(kLiveSonocraftUpdate) == 1;
        }));
        slot().hasUnsavedEdits = true;
        content.clear();
    }

    model::SlotPresetModel& slot() { return *appModel->getProductStates().getCurrentSlotPresetModel(); }

    // The other preset chosen as a click on its row chooses it: selected, then sent.
    void chooseOther() {
        browse->selectedSonocraftChanged(other);
        browse->postSendSonocraftToPedal();
    }

    std::unique_ptr<app::BrowseEvents> browse;
    juce::String edited, other;
};

TEST_F(BrowseEventsTest, TheChoiceWaitsForTheAnswerAndCancelKeepsTheEdit) {
    const int loadsBefore = pedalboard.countReceived(kLiveSonocraftUpdate);
    chooseOther();
    // The level the browse step builds shows the choice.
    EXPECT_EQ(appModel->getStorage().getCurrentSonocraftId(), other);
    ASSERT_TRUE(runUntil([this] { return content.count("confirmLeavingUnsavedEdits") == 1; }));
    // Asked about the edited preset, which the slot still holds with its edits.
    EXPECT_EQ(appModel->getStorage().getCurrentSonocraftId(), edited);
    EXPECT_EQ(slot().loadedSonocraftId, edited);
    EXPECT_TRUE(slot().hasUnsavedEdits);

    content.leaveAnswer(false);
    EXPECT_EQ(appModel->getStorage().getCurrentSonocraftId(), edited);
    EXPECT_EQ(content.count("returnToEditedSonocraft"), 1);
    EXPECT_TRUE(slot().hasUnsavedEdits);
    EXPECT_FALSE(browse->isChoiceWaiting());
    // A send asked for now goes out alone: no load of the other preset went before it.
    browse->postSendSonocraftToPedal();
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(kLiveSonocraftUpdate) > loadsBefore; }));
    EXPECT_EQ(pedalboard.countReceived(kLiveSonocraftUpdate), loadsBefore + 1);
}

TEST_F(BrowseEventsTest, GoingOnLoadsAndSendsTheChoiceOnce) {
    const int loadsBefore = pedalboard.countReceived(kLiveSonocraftUpdate);
    chooseOther();
    // A second choice while the question waits replaces the first.
    browse->selectedSonocraftChanged(edited);
    browse->selectedSonocraftChanged(other);
    ASSERT_TRUE(runUntil([this] { return content.count("confirmLeavingUnsavedEdits") > 0; }));
    EXPECT_EQ(content.count("confirmLeavingUnsavedEdits"), 1);

    content.leaveAnswer(true);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), other);
    EXPECT_FALSE(slot().hasUnsavedEdits);
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(kLiveSonocraftUpdate) > loadsBefore; }));
    EXPECT_EQ(pedalboard.countReceived(kLiveSonocraftUpdate), loadsBefore + 1);

    // Nothing unsaved: a choice goes through at once.
    browse->selectedSonocraftChanged(edited);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), edited);
    EXPECT_EQ(content.count("confirmLeavingUnsavedEdits"), 1);
}

}  // namespace
