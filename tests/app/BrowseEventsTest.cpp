#include "ApplicationCoreFixture.h"

#include "app/BrowseEvents.h"
#include "app/LibraryEventHandlers.h"
#include "catalogue/effects/ModelRegistry.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "storage/LibraryHolder.h"
#include "appdatabase/ContentDatabaseKey.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kLiveSonocraftUpdate = 1014;

// A preset chosen in the library while the edited one has edits not saved:
// nothing replaces the edited preset or the pedal's sound until the user
// answers.
class BrowseEventsTest : public PedalboardCoreFixture {
protected:
    void SetUp() override {
        const auto* product = catalogue::effects::findProductModel(kPedalboard);
        ASSERT_NE(product, nullptr);
        ASSERT_TRUE(pedalboard.shapeBoards(product->boardCount, product->slotsPerBoard));
        connect();
        ASSERT_TRUE(runUntil([this, product] {
            const juce::ScopedLock scope(appModel->getLock());
            const auto* last = appModel->getBoard(product->boardCount - 1);
            return last != nullptr && last->id.isNotEmpty();
        }));
        browse = std::make_unique<app::BrowseEvents>(*core, *appModel);
        EXPECT_TRUE(core->getController().saveUserSonocraft("Edited", edited).saved);
        EXPECT_TRUE(core->getController().saveUserSonocraft("Other", other).saved);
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

// Each write the library refuses is told under its own title, with the
// library's reason: a refused description is no favourite.
TEST_F(BrowseEventsTest, EachRefusedWriteIsToldUnderItsOwnTitle) {
    const auto& storage = appModel->getStorage();
    storage::LibraryHolder otherProgram(
        storage.getStorageFolder().getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName()),
        appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(otherProgram.isHeld());
    const juce::String inUse = appdatabase::StoreOutcome::refused(appdatabase::StoreOutcome::Refusal::inUse).describe();
    const struct {
        const char* title;
        std::function<bool()> write;
    } writes[] = {
        {app::MainContentIf::kFavoriteNotChangedTitle, [this] { return browse->addFavorite(other); }},
        {app::MainContentIf::kFavoriteNotChangedTitle, [this] { return browse->removeFavorite(edited); }},
        {app::MainContentIf::kDescriptionNotChangedTitle, [this] { return browse->setSelectedDescription("new"); }},
    };
    for (const auto& each : writes) {
        content.clear();
        EXPECT_FALSE(each.write());
        EXPECT_EQ(content.count("showNotice"), 1);
        EXPECT_EQ(content.count("showNotice " + juce::String(each.title) + " " + inUse), 1);
    }
}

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
    EXPECT_EQ(content.count("showChosenPreset"), 0);
    EXPECT_TRUE(slot().hasUnsavedEdits);
    EXPECT_FALSE(browse->choiceAwaitsAnswer());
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

    EXPECT_EQ(content.count("showChosenPreset"), 0);
    content.leaveAnswer(true);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), other);
    EXPECT_EQ(content.count("showChosenPreset"), 1);
    EXPECT_FALSE(slot().hasUnsavedEdits);
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(kLiveSonocraftUpdate) > loadsBefore; }));
    EXPECT_EQ(pedalboard.countReceived(kLiveSonocraftUpdate), loadsBefore + 1);

    // Nothing unsaved: a choice goes through at once.
    browse->selectedSonocraftChanged(edited);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), edited);
    EXPECT_EQ(content.count("confirmLeavingUnsavedEdits"), 1);
}

TEST_F(BrowseEventsTest, ABoardChosenWhileTheEditIsUnsavedWaitsForTheAnswerToo) {
    ASSERT_GT(appModel->getBoardCount(), 1);
    const auto boardBefore = appModel->getCurrentBoardId();
    juce::String other;
    {
        const juce::ScopedLock locked(appModel->getLock());
        other = appModel->getBoard(appModel->getCurrentBoardIndex() == 1 ? 0 : 1)->id;
    }
    ASSERT_NE(other, boardBefore);
    browse->selectedBoardChanged(other);
    ASSERT_TRUE(runUntil([this] { return content.count("confirmLeavingUnsavedEdits") == 1; }));
    EXPECT_EQ(appModel->getCurrentBoardId(), boardBefore);
    content.leaveAnswer(false);
    EXPECT_EQ(appModel->getCurrentBoardId(), boardBefore);
    EXPECT_TRUE(slot().hasUnsavedEdits);

    browse->selectedBoardChanged(other);
    ASSERT_TRUE(runUntil([this] { return content.count("confirmLeavingUnsavedEdits") == 2; }));
    content.leaveAnswer(true);
    // The choice goes to the pedal, and is the current board once the pedal plays it.
    EXPECT_TRUE(runUntil([&] { return appModel->getCurrentBoardId() == other; }));
    // Dropped: the pedal's answer to the board brings no second question.
    EXPECT_FALSE(slot().hasUnsavedEdits);
}

// The pedal itself brings up another board while the edit is not saved: the
// edits are kept aside and offered for saving over the user preset they belong to.
TEST_F(BrowseEventsTest, EditsThePedalLeavesAreOfferedForSaving) {
    ASSERT_GT(appModel->getBoardCount(), 1);
    auto& editedSlot = slot();
    const int stored = editedSlot.getParameterValue(0, 0);
    ASSERT_TRUE(editedSlot.setParameterValue(0, 0, stored + 1) || editedSlot.setParameterValue(0, 0, stored - 1));
    const int value = editedSlot.getParameterValue(0, 0);
    const int board = appModel->getCurrentBoardIndex() == 1 ? 0 : 1;
    core->handleMessage(device::onSystemStateCurrentBoardAndSlotReceivedMessage(board, 0));
    ASSERT_EQ(content.count("offerToSaveLeftEdits Edited 0"), 1);
    EXPECT_FALSE(editedSlot.hasUnsavedEdits);

    // Saved over its own user preset: the stored data carries the edit.
    ASSERT_TRUE(content.leftEditsSave({}).saved);
    ASSERT_TRUE(appModel->loadSonocraftForEditing(edited));
    EXPECT_EQ(slot().getParameterValue(0, 0), value);

    // Nothing unsaved: the pedal's next move offers nothing.
    core->handleMessage(device::onSystemStateCurrentBoardAndSlotReceivedMessage(1 - board, 0));
    EXPECT_EQ(content.count("offerToSaveLeftEdits Edited 0"), 1);
}

// A legacy pedal plays each edit as it is made. A preset of another product
// chosen over an unsaved edit cannot play on it: dropping the edit puts the
// pedal back to the edited preset as stored, while saving it leaves the pedal
// with what is stored now.
class LegacyBrowseEventsTest : public ApplicationCoreFixture {
protected:
    static constexpr int kHalcyonMini = 10;
    static constexpr const char* kOtherProductsPreset = "f1";

    ~LegacyBrowseEventsTest() override { core.reset(); }

    void SetUp() override {
        pedal.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
        browse = std::make_unique<app::BrowseEvents>(*core, *appModel);
        ASSERT_TRUE(core->getController().saveUserSonocraft("Edited", edited).saved);
        browse->selectedSonocraftChanged(edited);
        browse->postSendSonocraftToPedal();
        ASSERT_TRUE(runUntil([this] { return presetsSent() == 1; }));
        auto& states = appModel->getProductStates();
        stored = states.getCurrentSlotPresetModel()->getParameterValue(1, 0);
        changed = stored == states.getParameterMaximum(1, 0) ? states.getParameterMinimum(1, 0)
                                                             : states.getParameterMaximum(1, 0);
        ASSERT_TRUE(states.setParameterValue(1, 0, changed));
        states.getCurrentSlotPresetModel()->hasUnsavedEdits = true;
        ASSERT_TRUE(runUntil([this] { return pedalValue() == changed; }));
    }

    int presetsSent() const { return pedal.countReceived(device::sysexCommand::kSonocraftSent); }
    int pedalValue() const { return pedal.getParameterValue(1, 0); }
    int slotValue() const { return appModel->getProductStates().getCurrentSlotPresetModel()->getParameterValue(1, 0); }

    // The other product's preset chosen, and the question answered to go on,
    // the edits saved first (as Save does) or dropped.
    void chooseAndGoOn(bool saveFirst) {
        browse->selectedSonocraftChanged(kOtherProductsPreset);
        ASSERT_TRUE(runUntil([this] { return content.count("confirmLeavingUnsavedEdits") == 1; }));
        if (saveFirst) {
            ASSERT_TRUE(core->getController().saveEditorChangesToCurrentSonocraft().saved);
        }
        content.leaveAnswer(true);
        EXPECT_EQ(appModel->getStorage().getCurrentSonocraftId(), kOtherProductsPreset);
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", kHalcyonMini, 0x00040612};
    std::unique_ptr<app::BrowseEvents> browse;
    juce::String edited;
    int stored = 0, changed = 0;
};

TEST_F(LegacyBrowseEventsTest, DroppedEditsPutThePedalBackToTheEditedPresetAsStored) {
    chooseAndGoOn(false);
    ASSERT_TRUE(runUntil([this] { return presetsSent() == 2 && pedalValue() == stored; }));
    EXPECT_EQ(slotValue(), stored);
    EXPECT_EQ(appModel->getProductStates().getCurrentSlotPresetModel()->loadedSonocraftId, edited);
}

// An edit kept over an unplug and dropped for another product's preset:
// the pedal plugged in again plays its slot's preset as stored, not the
// dropped edit it still holds.
TEST_F(LegacyBrowseEventsTest, AnEditDroppedWhileUnpluggedLeavesThePedalItsSlotsStoredPreset) {
    content.editorShown = true;
    pedal.unplug();
    ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
    ASSERT_TRUE(core->getUnpluggedEdit().isKept());
    chooseAndGoOn(false);
    ASSERT_EQ(pedalValue(), changed);

    const int sentBefore = presetsSent();
    pedal.plugIn();
    EXPECT_TRUE(runUntil([&] { return presetsSent() > sentBefore && pedalValue() == stored; }))
        << "the pedal plugged in again keeps the dropped edit";
    EXPECT_EQ(appModel->getProductStates().getCurrentSlotPresetModel()->loadedSonocraftId, edited);
    EXPECT_EQ(appModel->getStorage().getCurrentSonocraftId(), kOtherProductsPreset);
}

TEST_F(LegacyBrowseEventsTest, SavedEditsStayOnThePedal) {
    chooseAndGoOn(true);
    advanceAndSettle(app::ApplicationCore::kParameterFlushMs);
    EXPECT_EQ(presetsSent(), 1);
    EXPECT_EQ(pedalValue(), changed);
    EXPECT_EQ(slotValue(), changed);
}

}  // namespace
