#include "MainContentOverCoreFixture.h"
#include "app/AppCommands.h"
#include "app/BoardEventHandlers.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "model/PresetImage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace device::sysexCommand;

// A legacy pedalboard of five or three slots (products 52 and 257) under the
// real main content, connected and past its first answers; it plays the
// first slot of board 1.
class LegacyBoardsOverCoreTest : public MainContentOverCoreTest, public ::testing::WithParamInterface<int> {
protected:
    // The library knows the pedal's product as a board: a page of one of its
    // presets offers "Store in Board".
    LegacyBoardsOverCoreTest() {
        const auto product = lookup.addProduct(model::AppModel::toContentProductId(GetParam()), "Pedalboard");
        product->productType = new appdatabase::BE_ProductType();
        product->productType->name = "Board";
    }

    void SetUp() override {
        const auto* product = catalogue::effects::findProductModel(GetParam());
        ASSERT_NE(product, nullptr);
        boardCount = product->boardCount;
        // Firmware 1.4.0, with board mode.
        pedal = std::make_unique<simulation::SimulatedLegacyPedal>(ports, product->productName, GetParam(), 0x01040000);
        pedal->plugIn();
        // The pages wait for the pedal's first answer: the slot it plays, of which board.
        createCore([](int) { return std::vector<int>{device::SetSonocraftFromIdMessage::kType}; });
        openWindow();
        ASSERT_NO_FATAL_FAILURE(initialiseUntil([this] {
            return appModel->isConnected() && window->isContentEnabled() && !core->isAwaitingInitialResponses();
        }));
    }

    void TearDown() override {
        MainContentOverCoreTest::TearDown();
        pedal.reset();
    }

    // Every board the pedal has is listed with its name.
    bool listsEveryBoard() {
        if (list().getContentType() != librarian::contentTypes::kBoardsList || list().getNumRows() != boardCount)
            return false;
        for (int row = 0; row < list().getNumRows(); ++row)
            if (list().getRow(row)[librarian::keys::boardId].toString().isEmpty())
                return false;
        return true;
    }

    // The Boards tab pressed, and every board listed once the pedal has sent them.
    bool showEveryBoard() {
        pressBoardsButton();
        return runUntil([this] { return listsEveryBoard() && !window->getLibraryPane()->isWaitingForBoards(); });
    }

    // "Mine", a new preset of the user's, chosen in the library, sent to the
    // pedal and stored in the slot it plays.
    void storeMine() {
        ASSERT_TRUE(core->getController().saveUserSonocraft("Mine", mine).saved);
        events->selectedSonocraftChanged(mine);
        events->postSendSonocraftToPedal();
        ASSERT_TRUE(runUntil([this] { return pedal->countReceived(kSonocraftWithDescription) == 1; }));
        mineAsSent = lastPayloadOf(kSonocraftWithDescription);
        core->handleMessage(model::StoreSonocraftToTargetMessage());
        ASSERT_TRUE(runUntil([this] {
            return pedal->countReceived(kPresetData) == 1 && !core->getSonocraftSender().isStoreAwaitingAnswer() &&
                   window->isContentEnabled();
        }));
    }

    device::ByteArray lastPayloadOf(uint8_t command) const {
        device::ByteArray payload;
        for (const auto& frame : pedal->getReceivedFrames())
            if (frame.size() > device::kCommandOffset && frame[device::kCommandOffset] == command) {
                payload.clear();
                EXPECT_GE(device::unpackFramePayload(payload, frame), 0);
            }
        return payload;
    }

    // The store button of the preset page.
    juce::Button& storeButton() { return window->getDetailPage()->getSonocraftView().getStoreButton(); }

    std::unique_ptr<simulation::SimulatedLegacyPedal> pedal;
    int boardCount = 0;
    juce::String mine;
    device::ByteArray mineAsSent;
};

// The Boards tab stays shown while the pedal is unplugged and plugged in
// again: the window asks it for its boards again, and lists every one, not
// the board a store reports alone.
TEST_P(LegacyBoardsOverCoreTest, TheBoardsTabShownOverAReplugListsEveryBoardAgain) {
    ASSERT_TRUE(showEveryBoard());
    ASSERT_EQ(pedal->countReceived(kEnterBoardMode), 1);

    pedal->unplug();
    ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
    pedal->plugIn();
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected() && window->isContentEnabled(); }));
    EXPECT_TRUE(runUntil([this] { return listsEveryBoard() && !window->getLibraryPane()->isWaitingForBoards(); }))
        << list().getNumRows() << " rows, board mode asked " << pedal->countReceived(kEnterBoardMode) << " times";
    EXPECT_EQ(pedal->countReceived(kEnterBoardMode), 2);
    EXPECT_EQ(window->getLibraryPane()->getTopLabel().getText(), "Boards");
}

// A preset's page shows while the Boards tab asks the pedal for its boards:
// Store in Board waits, saying why, until the board the pedal plays has come,
// and takes a click then.
TEST_P(LegacyBoardsOverCoreTest, StoreInBoardWaitsUntilTheBoardThePedalPlaysHasCome) {
    ASSERT_NO_FATAL_FAILURE(storeMine());
    // Mine's page, as the pedal's report of the slot it plays shows it.
    window->showDetailOrEmpty(true);
    ASSERT_EQ(window->getDetailPage()->getSonocraftView().getSonocraftId(), mine);
    ASSERT_TRUE(storeButton().isEnabled()) << storeButton().getButtonText() << ": " << storeButton().getTooltip();

    // Asked now; the pedal's boards come only once the loop runs again.
    pressBoardsButton();
    EXPECT_FALSE(storeButton().isEnabled());
    EXPECT_TRUE(storeButton().getTooltip().startsWith("Waiting for ")) << storeButton().getTooltip();
    EXPECT_TRUE(runUntil([this] { return storeButton().isEnabled(); }));
    EXPECT_GE(appModel->getCurrentBoardIndex(), 0);
    EXPECT_TRUE(storeButton().getTooltip().isEmpty()) << storeButton().getTooltip();

    // Another tab reads no boards: a store does not wait there, nor after
    // an unplug cut the reading short.
    ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::libraryButtonPressed));
    pressBoardsButton();
    ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::libraryButtonPressed));
    EXPECT_TRUE(storeButton().isEnabled());
    pressBoardsButton();
    pedal->unplug();
    ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
    ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::libraryButtonPressed));
    pedal->plugIn();
    ASSERT_TRUE(runUntil([this] {
        return appModel->isConnected() && window->isContentEnabled() && !core->isAwaitingInitialResponses();
    }));
    window->showDetailOrEmpty(true);
    EXPECT_TRUE(storeButton().isEnabled()) << storeButton().getTooltip();
}

INSTANTIATE_TEST_SUITE_P(FiveAndThreeSlots, LegacyBoardsOverCoreTest, ::testing::Values(52, 257));

// As above, with "Mine" stored in the slot the pedal plays, the boards
// listed, and the editor open on Mine with an edit the pedal plays.
class EditedLegacyBoardTest : public LegacyBoardsOverCoreTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LegacyBoardsOverCoreTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(storeMine());
        ASSERT_TRUE(showEveryBoard());
        ASSERT_EQ(appModel->getBoardSlotSonocraftId(0, 0), mine);
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        ASSERT_TRUE(window->isEditorShown());
        stored = libraryRow();
        const int changes = pedal->countReceived(kParameterChange);
        turnKnob();
        ASSERT_TRUE(runUntil([&] { return pedal->countReceived(kParameterChange) > changes; }));
        ASSERT_FALSE(shownRow() == stored);
        ASSERT_EQ(editorPage().getTitleText(), kEditedTitle);
        loads = pedal->countReceived(kSonocraftWithDescription);
    }

    static constexpr const char* kEditedTitle = "Mine (unsaved changes)";

    // Mine's data as the library keeps it, and as the editor's slot holds it, in hex.
    juce::String libraryRow() const {
        const auto kept = appModel->getStorage().getSonocraftById(mine);
        return kept == nullptr
                   ? juce::String()
                   : juce::String::toHexString(kept->data.getData(), static_cast<int>(kept->data.getSize()));
    }
    juce::String shownRow() const {
        const auto data = model::makeSonocraftDataBlock(*appModel->getProductStates().getCurrentSlotPresetModel(),
                                                        appModel->getDeviceVersionWord(), "Mine");
        return juce::String::toHexString(data.getData(), static_cast<int>(data.getSize()));
    }

    bool closesWithoutAsking() { return MainContentOverCoreTest::closesWithoutAsking("Mine"); }

    // The board row clicked, as the list reports it.
    void chooseBoard(int index) { events->selectedBoardChanged(appModel->getBoard(index)->id); }

    juce::String stored;
    int loads = 0;
};

// Another board chosen: the pedal chooses its boards itself, so the window
// tells that alone and asks nothing; the edit stays in the editor and on the
// pedal, and the close asks about it.
TEST_P(EditedLegacyBoardTest, AnotherBoardIsToldAloneAndTheEditStays) {
    const auto shown = shownRow();
    chooseBoard(1);
    advanceAndSettle(300);
    ASSERT_TRUE(window->getDialogQueue().isShown(notice()));
    EXPECT_EQ(notice().getTitleText(), app::BoardEventHandlers::kChooseOnThePedalTitle);
    EXPECT_FALSE(window->getDialogQueue().isShown(question()));
    notice().acknowledge();
    advanceAndSettle(300);
    EXPECT_FALSE(window->getDialogQueue().isDialogVisible());

    EXPECT_EQ(appModel->getCurrentBoardIndex(), 0);
    EXPECT_TRUE(window->isEditorShown());
    EXPECT_EQ(editorPage().getTitleText(), kEditedTitle);
    EXPECT_TRUE(shownRow() == shown) << "the editor lost the edit";
    EXPECT_EQ(pedal->countReceived(kSonocraftWithDescription), loads);
    EXPECT_FALSE(closesWithoutAsking());
}

// The board the pedal plays chosen: its slot's preset would open over the
// edit, so the question names Mine, and each answer does what it says.
TEST_P(EditedLegacyBoardTest, ThePlayedBoardAsksAndEachAnswerDoesWhatItSays) {
    const struct {
        const char* name;
        void (ui::UnsavedChangesDialog::*answer)();
        bool keepsTheEdit, saves;
    } answers[] = {
        {"cancel", &ui::UnsavedChangesDialog::cancel, true, false},
        {"discard", &ui::UnsavedChangesDialog::discard, false, false},
        {"save", &ui::UnsavedChangesDialog::save, false, true},
    };
    for (const auto& each : answers) {
        SCOPED_TRACE(each.name);
        if (!editing->hasUnsavedEdits()) {
            ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
            turnKnob();
        }
        const auto shown = shownRow();
        const auto libraryBefore = libraryRow();
        const int loadsBefore = pedal->countReceived(kSonocraftWithDescription);
        const int storesBefore = pedal->countReceived(kPresetData);
        chooseBoard(0);
        ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(question()); }));
        EXPECT_TRUE(question().getMessageText().startsWith("\"Mine\" has changes")) << question().getMessageText();
        (question().*each.answer)();
        // The editor goes: a notice says where the save went.
        if (each.saves) {
            ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(notice()); }));
            EXPECT_EQ(notice().getTitleText(), ui::editor::EditorContent::kSavedCaption);
            notice().acknowledge();
        }
        ASSERT_TRUE(runUntil([&] {
            return !window->getDialogQueue().isDialogVisible() && !core->getSonocraftSender().isStoreAwaitingAnswer() &&
                   !core->isSendInProgress();
        }));
        advanceAndSettle(300);

        EXPECT_EQ(editing->hasUnsavedEdits(), each.keepsTheEdit);
        EXPECT_EQ(closesWithoutAsking(), !each.keepsTheEdit);
        EXPECT_EQ(appModel->getSelectedSonocraftId(), mine);
        EXPECT_EQ(appModel->getBoardSlotSonocraftId(0, 0), mine);
        if (each.keepsTheEdit) {
            EXPECT_TRUE(window->isEditorShown());
            EXPECT_EQ(editorPage().getTitleText(), kEditedTitle);
            EXPECT_TRUE(shownRow() == shown) << "the editor lost the edit";
            EXPECT_TRUE(libraryRow() == libraryBefore) << "the library changed";
            EXPECT_EQ(pedal->countReceived(kSonocraftWithDescription), loadsBefore);
            continue;
        }
        // Saved: the library and the pedal's slot keep what the editor showed.
        // Dropped: the editor and the pedal have Mine as stored again.
        EXPECT_FALSE(window->isEditorShown());
        EXPECT_TRUE(libraryRow() == (each.saves ? shown : libraryBefore)) << "the library keeps another row";
        EXPECT_TRUE(shownRow() == libraryRow()) << "the editor's slot holds other values than the library";
        EXPECT_EQ(pedal->countReceived(kPresetData), storesBefore + (each.saves ? 1 : 0));
        if (!each.saves) {
            EXPECT_EQ(pedal->countReceived(kSonocraftWithDescription), loadsBefore + 1);
            EXPECT_TRUE(lastPayloadOf(kSonocraftWithDescription) == mineAsSent) << "the pedal got other values";
        }
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        EXPECT_EQ(editorPage().getTitleText(), "Mine");
    }
}

INSTANTIATE_TEST_SUITE_P(FiveAndThreeSlots, EditedLegacyBoardTest, ::testing::Values(52, 257));

}  // namespace
