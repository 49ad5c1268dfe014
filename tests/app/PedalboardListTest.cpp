#include "MainContentOverCoreFixture.h"
#include "app/AppCommands.h"
#include "app/BrowseEvents.h"
#include "model/ProductBoards.h"
#include "device/sysex/SysexCommand.h"
#include "events/ApplicationMessages.h"
#include "model/events/BoardRenamedMessage.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "simulation/SimulatedPedalboardDevice.h"
#include "ui/ComponentRendering.h"
#include "ui/dialogs/BoardRenameDialog.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/librarian/CustomListItem.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The main content over a core with a simulated pedalboard plugged in: the
// boards tab of the library lists the pedal's boards, and a board dragged in
// the list goes through the application's controller.
class PedalboardListTest : public MainContentOverCoreTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(pedalboard.isReady());
        // The pedalboard's shape: fourteen boards of six slots, listed as seven A/B rows.
        ASSERT_TRUE(pedalboard.shapeBoards(14, 6));
        prepareStates = [](model::ProductStateList& states) {
            auto* state = states.getState(states.indexOfProduct(kProductId));
            state->slotsPerBoard = 6;
            model::ProductBoards(*state).setBoardCount(14);
        };
        pedalboard.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
        // The boards as the pedal's board list describes them.
        for (int board = 0; board < 14; ++board)
            appModel->setAssignedSonocrafts("Board name " + juce::String(board),
                                            juce::StringArray("", "", "", "", "", ""), board);
        ASSERT_EQ(modelBoard(13), "Board 13");
        openWindow();
        pressBoardsButton();
    }

    juce::String listedBoard(int row) { return list().getRow(row)[librarian::keys::boardId].toString(); }
    juce::String modelBoard(int index) { return appModel->getBoard(index)->id; }
    void drop(int sourceRow, int targetRow, const juce::String& targetBoardId) {
        list().boardDropped(sourceRow, targetRow, librarian::contentTypes::kBoardsList, listedBoard(sourceRow),
                            targetBoardId);
    }

    static constexpr int kProductId = 258;
    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", kProductId};
};

TEST_F(PedalboardListTest, ABoardDroppedOnAnotherMovesThereOnThePedalAndInTheList) {
    const juce::String first = modelBoard(0), second = modelBoard(1), third = modelBoard(2);
    ASSERT_EQ(listedBoard(0), first);
    const int requestsBefore = pedalboard.countReceived(1004);

    drop(0, 2, third);
    EXPECT_EQ(modelBoard(0), second);
    EXPECT_EQ(modelBoard(1), third);
    EXPECT_EQ(modelBoard(2), first);
    EXPECT_EQ(listedBoard(0), second);  // the list shows the new order at once
    EXPECT_EQ(listedBoard(2), first);
    // The pedal learns the boards between the two places in one request.
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1004) > requestsBefore; }));
    EXPECT_EQ(pedalboard.countReceived(1004), requestsBefore + 1);
}

TEST_F(PedalboardListTest, ABoardDroppedBetweenRowsSwapsAndAMismatchedDragChangesNothing) {
    const juce::String first = modelBoard(0), second = modelBoard(1);
    drop(0, 1, {});
    EXPECT_EQ(modelBoard(0), second);
    EXPECT_EQ(modelBoard(1), first);
    EXPECT_EQ(listedBoard(0), second);
    EXPECT_EQ(listedBoard(1), first);

    // A dragged id that is not the board at the source row is refused.
    window->moveBoard(first, 0, 2);
    window->swapBoards("no such board", 1, 2);
    EXPECT_EQ(modelBoard(0), second);
    EXPECT_EQ(modelBoard(1), first);
}

TEST_F(PedalboardListTest, PresetCommandsActOnWhatTheirDialogsHold) {
    juce::String id;
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(id.isNotEmpty());
    const int savedBefore = content.count("onUserSonocraftSaved " + id);

    auto* save = dynamic_cast<ui::TemplateSaveDialog*>(window->getDialogOf(app::commands::showTemplateSaveDialog));
    ASSERT_NE(save, nullptr);
    save->name = {};
    EXPECT_TRUE(ui::invokeApplicationCommand(app::commands::storeUserSonoCraft));  // no name: nothing stored
    EXPECT_EQ(content.count("onUserSonocraftSaved " + id), savedBefore);

    auto* rename =
        dynamic_cast<ui::UserSonocraftRenameDialog*>(window->getDialogOf(app::commands::showUserSonocraftRenameDialog));
    ASSERT_NE(rename, nullptr);
    rename->sonocraftKey = id;
    rename->newName = "Renamed";
    EXPECT_TRUE(ui::invokeApplicationCommand(app::commands::renameUserSonoCraft));
    EXPECT_EQ(appModel->getStorage().getSonocraftById(id)->name, "Renamed");
}

TEST_F(PedalboardListTest, SettingsPageTextsAreKeptUntilAnotherProductConnects) {
    window->applyProductSettingsJson(R"({"Command": "LayoutReceived", "Groups": []})");
    window->onDeviceReady();  // the same pedal again
    EXPECT_EQ(settingsPages.size(), 1);
    appModel->setConnectedProduct(false, 0);
    appModel->setConnectedProduct(true, kProductId + 1);
    window->onDeviceReady();
    EXPECT_EQ(settingsPages.size(), 0);
}

// The rename dialog's answer goes through the application's command to the
// controller and the model: a name with quotes and one of 255 characters are
// kept as typed; an empty one and one of 300 characters are refused with the
// dialog's message and leave the board as it was.
TEST_F(PedalboardListTest, ABoardRenamedInItsDialogKeepsTheNameAsTyped) {
    auto* dialog = dynamic_cast<ui::BoardRenameDialog*>(window->getDialogOf(app::commands::boardRenameDialog));
    ASSERT_NE(dialog, nullptr);
    const juce::String board = modelBoard(3);
    const juce::String longest = juce::String::repeatedString("n", 255);
    const struct {
        juce::String typed;
        juce::String name;  // the board's name afterwards
        juce::String message;
    } cases[] = {
        {"\"Live\" 'n' loud", "\"Live\" 'n' loud", {}},
        {longest, longest, {}},
        {"", longest, ui::BoardRenameDialog::kEmptyName},
        {juce::String::repeatedString("n", 300), longest, ui::nameMessages::tooManyCharacters()},
    };
    for (const auto& c : cases) {
        dialog->prepare(appModel->getBoardName(3), board);
        dialog->getTextEditor().setText(c.typed);
        dialog->submit();
        EXPECT_EQ(appModel->getBoardName(3), c.name) << c.typed;
        if (c.message.isNotEmpty()) {
            EXPECT_EQ(dialog->getMessageText(), c.message) << c.typed;
        }
    }
}

// A board row chosen by a click or the keyboard goes to the pedal, and
// becomes the active board once the pedal reports playing it: the model's
// current board, the row the list marks and the frame it paints. A click on
// the second half of a row chooses its B board.
TEST_F(PedalboardListTest, AChosenBoardRowTakesTheActiveFrameOnceThePedalPlaysIt) {
    const auto activeRows = [this] {
        juce::String marks;
        for (int row = 0; row < list().getNumRows(); ++row) {
            const juce::var object = list().getRow(row);
            marks << (static_cast<bool>(object[librarian::keys::isActiveBoard])
                          ? object[librarian::keys::boardABActiveSlot].toString()
                          : juce::String("-"));
        }
        return marks;
    };
    // Rows whose slot bar carries the sky-blue frame of the active half, as
    // painted: "A" or "B" for the framed half.
    const auto framedRows = [this] {
        const auto image = uitest::render(list(), ui::palette::darkest);
        juce::String marks;
        for (int row = 0; row < list().getNumRows(); ++row) {
            auto* item = list().getItemForRow(row);
            juce::String mark = "-";
            for (const int half : {0, 1}) {
                if (item == nullptr)
                    continue;
                const auto box = item->getContent().getBoardSlotBox(half);
                const auto at = list().getLocalPoint(&item->getContent(), box.getTopLeft() + juce::Point<int>(20, 0));
                if (uitest::isNear(image.getPixelAt(at.x, at.y), ui::palette::skyBlue, 12))
                    mark = half == 0 ? "A" : "B";
            }
            marks << mark;
        }
        return marks;
    };
    const auto click = [this](int row, int half) {
        auto* item = list().getItemForRow(row);
        ASSERT_NE(item, nullptr);
        const auto box = item->getContent().getBoardSlotBox(half);
        const auto at = item->getLocalPoint(&item->getContent(), box.getCentre()).toFloat();
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, item, item, juce::Time(), at, juce::Time(), 1, false);
        item->mouseDown(event);
        item->mouseUp(event);
        juce::Desktop::getInstance().beginDragAutoRepeat(0);
    };
    // The arrow moves the keyboard's place, Return chooses the board there;
    // the list hears the keys before its list box, as in the window.
    const auto press = [this](int key) {
        for (const int code : {key, static_cast<int>(juce::KeyPress::returnKey)})
            if (!list().keyPressed(juce::KeyPress(code), list().getListBox()))
                list().getListBox()->keyPressed(juce::KeyPress(code));
    };

    appModel->selectBoardByIndex(0);
    window->refreshBoardsList();
    ASSERT_EQ(activeRows(), "A------");

    const struct {
        std::function<void()> choose;
        const char* active;
        int currentBoard;
    } steps[] = {
        {[&] { click(2, 0); }, "--A----", 2},
        {[&] { press(juce::KeyPress::downKey); }, "---A---", 3},
        {[&] { press(juce::KeyPress::upKey); }, "--A----", 2},
        {[&] { press(juce::KeyPress::upKey); }, "-A-----", 1},
        {[&] { click(5, 0); }, "-----A-", 5},
        {[&] { click(5, 0); }, "-----A-", 5},  // the active row again: nothing changes
        {[&] { click(4, 1); }, "----B--", 11},
        {[&] { click(4, 0); }, "----A--", 4},  // the other half of the selected row
        {[&] { click(4, 1); }, "----B--", 11},
        {[&] { press(juce::KeyPress::downKey); }, "-----A-", 5},
    };
    for (const auto& step : steps) {
        const auto before = activeRows();
        content.clear();
        step.choose();
        EXPECT_EQ(activeRows(), before) << "framed before the pedal plays it: " << step.active;
        // The pedal's report reaches the core, which tells the main content,
        // whose list then frames the board.
        EXPECT_TRUE(runUntil([&] { return content.count("refreshBoardsList") > 0; })) << step.active;
        EXPECT_EQ(pedalboard.getCurrentBoardNumber(), step.currentBoard + 1) << step.active;
        EXPECT_EQ(appModel->getCurrentBoardIndex(), step.currentBoard) << step.active;
        window->refreshBoardsList();
        EXPECT_EQ(activeRows(), step.active);
        EXPECT_EQ(framedRows(), step.active);
    }
}

// A legacy pedalboard shown on the real main content: the Boards tab asks
// the pedal into its board mode once per press and takes no clicks until the
// pedal acknowledges it.
class LegacyPedalboardTabTest : public MainContentOverCoreTest {
protected:
    void SetUp() override {
        pedal.plugIn();
        createCore([](int) { return std::vector<int>{}; });
        openWindow();
        core->initialise(*window);
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected() && !core->isAwaitingInitialResponses(); }));
        ASSERT_FALSE(appModel->connectedProductUsesCommandProtocol());
    }

    // Everything the core sent before this has reached the pedal once it has.
    void waitForEverythingSent() {
        const int renames = pedal.countReceived(device::sysexCommand::kBoardRenamed);
        core->handleMessage(model::BoardRenamedMessage("B1", "Marker"));
        ASSERT_TRUE(runUntil([&] { return pedal.countReceived(device::sysexCommand::kBoardRenamed) > renames; }));
    }

    bool listTakesClicks() {
        bool list = false, rows = false;
        window->getLibraryPane()->getResultList().getListBox()->getInterceptsMouseClicks(list, rows);
        return list;
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Palisade", 52, 0x01040000};  // firmware 1.4.0
};

TEST_F(LegacyPedalboardTabTest, TheBoardsTabTakesClicksOnceThePedalIsInBoardMode) {
    // The pedal's acknowledgement is handled on this thread: until it runs
    // its loop again, the list waits.
    pressBoardsButton();
    EXPECT_TRUE(window->getLibraryPane()->isWaitingForBoards());
    EXPECT_FALSE(listTakesClicks());

    EXPECT_TRUE(runUntil([this] { return !window->getLibraryPane()->isWaitingForBoards(); }));
    EXPECT_TRUE(listTakesClicks());
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kEnterBoardMode), 1);

    // Another tab leaves board mode; the next press asks again, once.
    ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::libraryButtonPressed));
    pressBoardsButton();
    waitForEverythingSent();
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kEnterBoardMode), 2);
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kLeaveBoardMode), 1);
}

}  // namespace
