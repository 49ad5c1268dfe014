/*
 * Checks how the core reacts when a sonocraft is deleted, saved or selected. Each test connects,
 * saves sonocrafts through the controller to get real ids, then calls the handlers directly or
 * passes a message to the core. Results are read from the model's selected id, the calls recorded
 * by the content double and what the simulated pedal received. Call counts are mostly compared
 * with a baseline taken just before the step, since the setup may already have raised them.
 */
#include "ApplicationCoreFixture.h"

#include "model/events/SavingUserSonocraftSucceededMessage.h"
#include "model/events/SelectedSonocraftChangedMessage.h"
#include "model/events/UserSonocraftDeletedMessage.h"

#include <gtest/gtest.h>

namespace {

class LibraryEventHandlersTest : public PedalboardCoreFixture {
protected:
    // The controller hands the new id back through its second argument. A failed save is only
    // recorded here, because ASSERT macros need a void function, so callers must assert that the
    // id is not empty before using it.
    juce::String saveUserSonocraft(const juce::String& name) {
        juce::String id;
        EXPECT_TRUE(core->getController().saveUserSonocraft(name, id).saved);
        return id;
    }
};

TEST_F(LibraryEventHandlersTest, DeletingAnotherSonocraftTellsThePedalOnceAndKeepsTheEditor) {
    connect();
    const auto other = saveUserSonocraft("Other");
    const auto edited = saveUserSonocraft("Edited");
    ASSERT_TRUE(other.isNotEmpty() && edited.isNotEmpty());
    core->getLibraryEventHandlers().onSelectedSonocraftChanged(edited);
    ASSERT_EQ(appModel->getSelectedSonocraftId(), edited);

    const int deletesBefore = pedalboard.countReceived(36);
    const int refreshesBefore = content.count("refreshList 1");
    // A refused deletion tells the pedal nothing; the list is read again,
    // which brings back the row its deletion slid away.
    core->handleMessage(model::UserSonocraftDeletedMessage(0, other));
    EXPECT_EQ(content.count("refreshList 1"), refreshesBefore + 1);
    core->handleMessage(model::UserSonocraftDeletedMessage(1, other));
    // The pedal receives on its own time, so wait for the first arrival before checking that
    // exactly one was added.
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(36) > deletesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(36), deletesBefore + 1);
    // One refresh from the refused deletion and one from the successful one.
    EXPECT_EQ(content.count("refreshList 1"), refreshesBefore + 2);
    EXPECT_EQ(content.count("hideEditor"), 0);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), edited);

    core->handleMessage(model::UserSonocraftDeletedMessage(1, edited));
    // Deleting the selected sonocraft, unlike the other one, clears the selection and closes the
    // editor.
    EXPECT_EQ(appModel->getSelectedSonocraftId(), "");
    EXPECT_EQ(content.count("hideEditor"), 1);
    EXPECT_EQ(content.count("showEmptyView"), 1);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());
}

TEST_F(LibraryEventHandlersTest, ASavedSonocraftBecomesTheEditedOneAndAnEmptySelectionChangesNothing) {
    connect();
    const auto id = saveUserSonocraft("Saved");
    ASSERT_TRUE(id.isNotEmpty());
    // The controller's save reports through the bus as well: count from here on.
    appModel->getStorage().setCurrentSonocraft({});
    const int savedBefore = content.count("onUserSonocraftSaved " + id);
    const int refreshesBefore = content.count("refreshList 1");
    core->handleMessage(model::SavingUserSonocraftSucceededMessage(id));
    EXPECT_EQ(appModel->getSelectedSonocraftId(), id);
    EXPECT_EQ(content.count("onUserSonocraftSaved " + id), savedBefore + 1);
    EXPECT_EQ(content.count("refreshList 1"), refreshesBefore + 1);

    // An empty id is ignored rather than clearing the selection.
    core->getLibraryEventHandlers().onSelectedSonocraftChanged({});
    EXPECT_EQ(appModel->getSelectedSonocraftId(), id);
}

TEST_F(LibraryEventHandlersTest, ASelectionOnTheBusReloadsTheEditedSonocraft) {
    connect();
    const auto first = saveUserSonocraft("First");
    const auto second = saveUserSonocraft("Second");
    ASSERT_TRUE(first.isNotEmpty() && second.isNotEmpty());
    core->handleMessage(model::SelectedSonocraftChangedMessage(first));
    EXPECT_EQ(appModel->getSelectedSonocraftId(), first);
    // The ids differ, so this step passes only if the second message moved the selection on from
    // the first.
    core->handleMessage(model::SelectedSonocraftChangedMessage(second));
    EXPECT_EQ(appModel->getSelectedSonocraftId(), second);
    core->handleMessage(model::SelectedSonocraftChangedMessage({}));
    EXPECT_EQ(appModel->getSelectedSonocraftId(), second);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());
}

}  // namespace
