#include "ApplicationWindowFixture.h"
#include "ui/ComponentRendering.h"
#include "app/PedalPorts.h"
#include "catalogue/effects/ModelRegistry.h"
#include "simulation/BoardDatabaseFile.h"
#include "simulation/SimulatedLegacyBoards.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <csignal>
#include <string>

namespace {

using namespace windowtest;

// The simulated legacy pedalboard (127 boards of five slots), which keeps its
// boards in the data folder, shown in the Boards tab: one row per board with
// its name, a handle to drag it by and a settings menu.
class LegacyPedalboardWindowTest : public ApplicationWindowFixture {
protected:
    const juce::StringArray arguments{"--simulated-pedal", "legacy", "--simulated-product", "52"};

    // Places in the first-start window.
    static constexpr int kTabY = 735, kBoardsTabX = 341, kLibraryTabX = 114;
    static constexpr int kMenuX = 343, kRenameX = 331, kDragX = 22;
    static constexpr int kDoneX = 633, kDoneY = 513;
    // How long one look for the shade of a preset being sent lasts: a little
    // longer than the shade itself when the pedal does not answer.
    static constexpr int kShadeLookMs = 3000;
    static int rowTop(int row) { return 55 + 65 * row; }
    static int slotsY(int row) { return rowTop(row) + 35; }

    juce::File boardDatabase() const {
        return dataFolder().getChildFile(app::PedalPorts::kLegacyPedalboardDatabaseName);
    }

    // The name of the board at that position (from 1), as the pedal keeps it.
    juce::String storedBoardName(int number) const {
        if (!boardDatabase().existsAsFile())
            return {};
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase().getFullPathName().toStdString());
        return juce::String::fromUTF8(
            file.queryText("SELECT boardName FROM board WHERE boardNumber = " + std::to_string(number) + ";", "")
                .c_str());
    }

    // The pedal as a new one of the five-slot product, set to play that slot
    // (from 0) of the board with that number, made before the application
    // starts on it.
    void preparePedalPlaying(int boardNumber, int slot) const {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase().getFullPathName().toStdString());
        ASSERT_TRUE(file.shapeBoards(127, 5));
        ASSERT_TRUE(file.exec("UPDATE scFxState SET fk_scId = '2';"));
        const auto board = std::to_string(boardNumber);
        ASSERT_TRUE(file.exec("UPDATE systemState SET fk_boardId = " + board + ";"));
        ASSERT_TRUE(file.exec("UPDATE board SET lastSlotEdited = " + std::to_string(slot) +
                              " WHERE pk_boardId = " + board + ";"));
    }

    // The name of the preset a slot of a board holds, as the pedal keeps it; empty for none.
    juce::String storedPresetName(int boardNumber, int slot) const {
        if (!boardDatabase().existsAsFile())
            return {};
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase().getFullPathName().toStdString());
        return juce::String::fromUTF8(
            file.queryText("SELECT s.scName FROM scFxState AS x JOIN board AS b ON b.pk_boardId = x.fk_boardId"
                           " JOIN sonocraft AS s ON s.pk_scId = x.fk_scId WHERE x.fk_scId <> '2' AND b.boardNumber = " +
                               std::to_string(boardNumber) + " AND x.slot = " + std::to_string(slot) + ";",
                           "")
                .c_str());
    }

    // A slot of a row holds a preset: its box is black, where an empty one is drawn dark blue.
    // A filled slot is a black box under its effect's and preset's names:
    // black shows between the letters of any name, where an empty slot has none.
    static bool showsSlotFilled(const juce::Image& image, int row, int slot) {
        if (image.getWidth() < 1000)
            return false;
        int black = 0;
        for (int x = 12 + 65 * slot; x < 62 + 65 * slot; ++x)
            black += isNear(image.getPixelAt(x, rowTop(row) + 23), 0xff000000) ? 1 : 0;
        return black >= 15;
    }

    // The window of a start with the Boards tab chosen and the pedal's boards
    // listed; empty when none came.
    static juce::String showBoards(const support::shell::ApplicationProcess& process, const juce::File& shot) {
        const auto window = showLibraryTab(process, shot);
        return window.isNotEmpty() && clickAndWaitFor(window, kBoardsTabX, kTabY, shot, showsBoardRows)
                   ? window
                   : juce::String();
    }

    // A start against the simulated pedal (the five-slot pedalboard unless
    // `pedal` names another), its window shown by `show`; `shot` keeps the
    // screenshots on the way.
    StartedApplication start(juce::File shot, const StartedApplication::Show& show = showBoards,
                             const juce::StringArray& pedal = {}) const {
        return {root, std::move(shot), pedal.isEmpty() ? arguments : pedal, {}, show};
    }

    // Pixels of a tooltip's grey blue around the point.
    static int tooltipPixelsNear(const juce::Image& image, int x, int y) {
        int count = 0;
        for (int row = std::max(0, y - 40); row < std::min(image.getHeight(), y + 40); ++row)
            for (int column = std::max(0, x - 150); column < std::min(image.getWidth(), x + 150); ++column)
                count += isNear(image.getPixelAt(column, row), 0xff445b65, 4) ? 1 : 0;
        return count;
    }

    // The firmware guide's text in the empty list, light on the column's background.
    static bool showsFirmwareGuide(const juce::Image& image) {
        if (image.getWidth() < 1000)
            return false;
        int light = 0;
        for (int y = 160; y < 200; ++y)
            for (int x = 40; x < 340; x += 2)
                light += image.getPixelAt(x, y).getBrightness() > 0.7f ? 1 : 0;
        return light > 100;
    }

    // A slot of a row names its preset: light text on the line under the
    // effect type, across the slot from `left` over `width` pixels.
    static bool showsSlotName(const juce::Image& image, int row, int left, int width) {
        int light = 0;
        for (int y = rowTop(row) + 34; y < rowTop(row) + 44 && image.getWidth() >= 1000; ++y)
            for (int x = left; x < left + width; ++x)
                light += image.getPixelAt(x, y).getBrightness() > 0.7f ? 1 : 0;
        return light > 10;
    }

    // The white cards of the first rows.
    static bool showsBoardRows(const juce::Image& image) {
        return image.getWidth() >= 1000 && isNear(image.getPixelAt(150, rowTop(0) + 5), 0xffffffff) &&
               isNear(image.getPixelAt(150, rowTop(4) + 5), 0xffffffff);
    }

    // The rename dialog's white body, right of its "Done".
    static bool showsRenameDialog(const juce::Image& image) {
        return image.getWidth() >= 1000 && isNear(image.getPixelAt(752, 494), 0xffffffff);
    }

    // A row's card reaches past its menu button while the row is at rest; its
    // open menu slides it left.
    static bool showsRowAtRest(const juce::Image& image, int row) {
        return image.getWidth() >= 1000 && isNear(image.getPixelAt(352, rowTop(row) + 8), 0xffffffff);
    }

    // The rename dialog of the board in that row, through its settings menu
    // once the row is at rest, Rename clicked once the menu has slid open
    // and stands still.
    void openRenameDialog(const juce::String& window, const juce::File& shot, int row = 0) const {
        const auto atRest = [row](const juce::Image& image) { return showsRowAtRest(image, row); };
        ASSERT_TRUE(waitForScreen(window, shot, atRest, kWindowWaitMs));
        ASSERT_TRUE(giveAndWaitForChange(
            window, shot, [&] { click(window, kMenuX, rowTop(row) + 30); },
            [&](const juce::Image& image) { return !atRest(image); }));
        ASSERT_TRUE(giveAndWaitForChange(
            window, shot, [&] { click(window, kRenameX, rowTop(row) + 30); }, showsRenameDialog));
    }

    // Drags a board by its slots from one row onto another, moved down or
    // up in steps as a hand does.
    static void dragBoard(const juce::String& window, int from, int to) {
        dragFrom(window, {kDragX, slotsY(from)}, slotsY(to));
    }
    // The same from any place of a row, released at the height `toY`.
    static void dragFrom(const juce::String& window, juce::Point<int> from, int toY) {
        const auto x = juce::String(from.x);
        support::shell::runCommand(
            {"xdotool", "mousemove", "--window", window, x, juce::String(from.y), "mousedown", "1"});
        for (int step = 1; step <= 10; ++step)
            support::shell::runCommand(
                {"xdotool", "mousemove", "--window", window, x, juce::String(from.y + step * (toY - from.y) / 10)});
        support::shell::runCommand({"xdotool", "mouseup", "1"});
    }

    // The names of the first six rows, each read from its title line.
    static juce::StringArray rowNames(const juce::Image& image) {
        juce::StringArray names;
        for (int row = 0; row < 6 && image.getWidth() >= 1000; ++row)
            names.add(inkText(image, {100, rowTop(row) + 3, 140, 14},
                              [](juce::Colour colour) { return colour.getBrightness() < 0.4f; }));
        return names;
    }

    // Types the name over the dialog's text and presses "Done": the dialog
    // stays, its line under the title changed to the refusal, which is
    // returned as read. The screenshot is `<shotName>.png`.
    juce::String refuse(const juce::String& window, const juce::String& name, const juce::String& shotName) const {
        const auto shot = artifacts.getChildFile(shotName + ".png");
        EXPECT_TRUE(giveAndWaitForAnother(
            window, shot,
            [&] {
                support::shell::runCommand({"xdotool", "key", "--window", window, "ctrl+a"});
                support::shell::runCommand({"xdotool", "key", "--window", window, "BackSpace"});
                if (name.isNotEmpty())
                    support::shell::runCommand({"xdotool", "type", "--window", window, name});
                click(window, kDoneX, kDoneY);
            },
            messageLine, showsRenameDialog));
        return messageLine(juce::ImageFileFormat::loadFrom(shot));
    }
    // The dialog's line under its title, where a refusal shows, as read.
    static juce::String messageLine(const juce::Image& image) { return lightTextIn(image, {272, 362, 480, 40}); }

    // The detail page of the first preset of the pedal's product, the last
    // in the list, once the window takes clicks again after sending it.
    static bool openPresetOfTheLastProduct(const juce::String& window, const juce::File& shot) {
        // The products scrolled to their end, where the pedal's product, framed
        // as the connected one, is in view. Its place is read once the list is at
        // its end: on the way down the framed row passes by higher up, and a
        // screenshot taken before the window has handled every wheel step would
        // send the click to another product.
        support::shell::runCommand({"xdotool", "mousemove", "--window", window, "190", "400"});
        if (!giveAndWaitForChange(
                window, shot,
                [] {
                    support::shell::runCommand({"xdotool", "click", "--repeat", "30", "5"});
                },
                [](const juce::Image& image) { return listAtItsEnd(image) && connectedRowY(image) >= 0; }))
            return false;
        const int productY = connectedRowY(juce::ImageFileFormat::loadFrom(shot));
        return clickRowsUntilDetail(window, productY, shot) &&
               waitForScreen(
                   window, shot, [](const juce::Image& image) { return showsDetail(image) && !showsBusyShade(image); },
                   kWindowWaitMs);
    }
};

// A name with quotes and one of 255 characters are kept by the pedal and
// shown in the row; an empty name and one of 300 characters are refused,
// each with its own text, and the pedal is told nothing of them.
TEST_F(LegacyPedalboardWindowTest, ABoardRenamedThroughItsRowsMenuIsKeptAndBadNamesAreRefused) {
    auto started = start(artifacts.getChildFile("legacy_boards.png"));
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    ASSERT_EQ(storedBoardName(1), "Board 1");

    const juce::String quoted = "Rock \"n\" Roll 'live'";
    openRenameDialog(window, artifacts.getChildFile("legacy_board_rename.png"));
    ASSERT_TRUE(enterNameInDialog(window, nullptr, quoted, artifacts, "legacy_board_rename_quoted", showsBoardRows,
                                  showsRenameDialog));
    EXPECT_TRUE(support::shell::waitUntil([&] { return storedBoardName(1) == quoted; }, kWindowWaitMs));

    const auto longest = juce::String::repeatedString("L", 254) + "!";
    openRenameDialog(window, artifacts.getChildFile("legacy_board_rename.png"));
    ASSERT_TRUE(enterNameInDialog(window, nullptr, longest, artifacts, "legacy_board_rename_255", showsBoardRows,
                                  showsRenameDialog));
    EXPECT_TRUE(support::shell::waitUntil([&] { return storedBoardName(1) == longest; }, kWindowWaitMs));

    const auto promptShot = artifacts.getChildFile("legacy_board_rename_prompt.png");
    openRenameDialog(window, promptShot);
    const auto prompt = messageLine(juce::ImageFileFormat::loadFrom(promptShot));
    const auto empty = refuse(window, "", "legacy_board_rename_empty");
    const auto tooLong = refuse(window, juce::String::repeatedString("x", 300), "legacy_board_rename_300");
    EXPECT_NE(empty, prompt);
    EXPECT_NE(tooLong, prompt);
    EXPECT_TRUE(giveAndWaitForChange(window, shot, clickAt(window, kDoneX - 245, kDoneY),  // "Cancel"
                                     [](const juce::Image& image) { return !showsRenameDialog(image); }));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);

    // Two renames reached the pedal, the refused names none.
    juce::StringArray lines;
    lines.addLines(simulatorLog().loadFileAsString());
    int renames = 0;
    for (const auto& line : lines)
        renames += line.startsWith("command 62:") ? 1 : 0;
    EXPECT_EQ(renames, 2);
    EXPECT_EQ(storedBoardName(1), longest);
}

// Board 2 dragged by its handle onto board 5: the pedal keeps the new order,
// and the next start lists the boards so.
TEST_F(LegacyPedalboardWindowTest, Board2DraggedOnto5KeepsTheNewOrderOverARestart) {
    juce::StringArray moved;
    {
        auto started = start(artifacts.getChildFile("legacy_board_drag.png"));
        ASSERT_TRUE(started.isUp());
        auto& [process, window, shot] = started;
        // Pressed on the row's slots, released on row 5, the pointer then
        // away: the rows in their new order, and the row it was dropped on
        // drawn as the row above it, where the look of a drag over it would
        // differ (the drawing alone is judged there, pixel by pixel).
        EXPECT_TRUE(giveAndWaitForAnother(
            window, shot,
            [&] {
                dragBoard(window, 1, 4);
                support::shell::runCommand({"xdotool", "mousemove", "--window", window, "700", "400"});
            },
            rowNames,
            [](const juce::Image& image) {
                return showsBoardRows(image) && image.getPixelAt(60, slotsY(4)) == image.getPixelAt(60, slotsY(3));
            }));
        EXPECT_TRUE(support::shell::waitUntil([this] { return storedBoardName(5) == "Board 2"; }, kWindowWaitMs));
        EXPECT_EQ(storedBoardName(2), "Board 3");
        EXPECT_EQ(storedBoardName(4), "Board 5");
        moved = rowNames(juce::ImageFileFormat::loadFrom(shot));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    auto againStarted = start(artifacts.getChildFile("legacy_board_drag_restarted.png"));
    ASSERT_TRUE(againStarted.isUp());
    auto& [again, window, shot] = againStarted;
    EXPECT_EQ(storedBoardName(5), "Board 2");
    // The rows show the boards in the order they were left.
    EXPECT_TRUE(waitForScreen(
        window, shot, [&](const juce::Image& image) { return rowNames(image) == moved; }, kWindowWaitMs));
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// The pedalboards of five and of three slots: board 2 dragged by the ⇕
// handle at the right end of its row's title line onto board 4. The pedal
// keeps the new order and the rows show it: the second row shows what the
// third did, the third the fourth's, the fourth the board dragged.
class BoardHandleWindowTest : public LegacyPedalboardWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardHandleWindowTest, ABoardDraggedByItsHandleTakesItsNewPlace) {
    const auto name = "legacy_board_handle_" + juce::String(GetParam());
    auto started = start(artifacts.getChildFile(name + ".png"), showBoards,
                         {"--simulated-pedal", "legacy", "--simulated-product", juce::String(GetParam())});
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    const auto before = rowNames(juce::ImageFileFormat::loadFrom(shot));
    // The handle's middle, eight pixels wide and ten high at 319, 5 in its
    // row; the pointer then away, so that no row shows it over it.
    EXPECT_TRUE(giveAndWaitForAnother(
        window, artifacts.getChildFile(name + "_dragged.png"),
        [&] {
            dragFrom(window, {323, rowTop(1) + 9}, slotsY(3));
            support::shell::runCommand({"xdotool", "mousemove", "--window", window, "700", "400"});
        },
        rowNames,
        [&before](const juce::Image& image) {
            const auto names = rowNames(image);
            return showsBoardRows(image) && names[1] == before[2] && names[2] == before[3] && names[3] == before[1];
        }));
    EXPECT_TRUE(support::shell::waitUntil([this] { return storedBoardName(4) == "Board 2"; }, kWindowWaitMs));
    EXPECT_EQ(storedBoardName(2), "Board 3");
    EXPECT_EQ(storedBoardName(3), "Board 4");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

INSTANTIATE_TEST_SUITE_P(FiveAndThreeSlots, BoardHandleWindowTest, ::testing::Values(52, 257));

// Board 2's menu open, board 1 dragged to the third place: the rows are read
// anew and every menu closes, so no row shows a menu its board did not open.
// The menu opened on the second row, which shows board 3 now, renames board 3:
// the board under the menu is the one the pedal renames.
TEST_F(LegacyPedalboardWindowTest, ADragClosesAnOpenMenuAndRenameActsOnTheBoardShown) {
    auto started = start(artifacts.getChildFile("legacy_board_menu_drag.png"));
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    ASSERT_TRUE(waitForScreen(
        window, shot, [](const juce::Image& image) { return showsRowAtRest(image, 1); }, kWindowWaitMs));
    ASSERT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_board_menu_open.png"), clickAt(window, kMenuX, rowTop(1) + 30),
        [](const juce::Image& image) { return !showsRowAtRest(image, 1) && showsRowAtRest(image, 0); }));

    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_board_menu_dragged.png"),
        [&] {
            dragBoard(window, 0, 2);
            support::shell::runCommand({"xdotool", "mousemove", "--window", window, "700", "400"});
        },
        [](const juce::Image& image) {
            for (int row = 0; row < 5; ++row)
                if (!showsRowAtRest(image, row))
                    return false;
            return true;
        }));
    ASSERT_TRUE(support::shell::waitUntil([this] { return storedBoardName(3) == "Board 1"; }, kWindowWaitMs));
    EXPECT_EQ(storedBoardName(1), "Board 2");
    EXPECT_EQ(storedBoardName(2), "Board 3");

    openRenameDialog(window, artifacts.getChildFile("legacy_board_menu_rename.png"), 1);
    ASSERT_TRUE(enterNameInDialog(window, nullptr, "Lead", artifacts, "legacy_board_menu_renamed", showsBoardRows,
                                  showsRenameDialog));
    EXPECT_TRUE(support::shell::waitUntil([this] { return storedBoardName(2) == "Lead"; }, kWindowWaitMs));
    EXPECT_EQ(storedBoardName(1), "Board 2");
    EXPECT_EQ(storedBoardName(3), "Board 1");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A library preset of the pedal's product stored with the detail page's
// button while the pedal plays the third slot of board 3: the pedal keeps it
// there, and its row shows the slot filled (the preset's name is the slot's
// tooltip), every other slot empty.
TEST_F(LegacyPedalboardWindowTest, ALibraryPresetIsStoredInTheSlotThePedalPlays) {
    WindowManager windowManager;  // tooltips show in the focused window only
    ASSERT_TRUE(windowManager.started);
    preparePedalPlaying(3, 2);
    auto started = start(artifacts.getChildFile("legacy_store.png"), showLibraryTab);
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    // The products of the library, scrolled to the end and back by two
    // steps: the five-slot pedalboard's product is in the middle then.
    support::shell::moveTo(window, 190, 400);
    ASSERT_TRUE(giveAndWaitForChange(
        window, shot,
        [] {
            support::shell::runCommand({"xdotool", "click", "--repeat", "30", "5"});
        },
        listAtItsEnd));
    ASSERT_TRUE(giveAndWaitForChange(
        window, shot,
        [] {
            support::shell::runCommand({"xdotool", "click", "--repeat", "2", "4"});
        },
        [](const juce::Image& image) { return !listAtItsEnd(image); }));
    ASSERT_TRUE(clickRowsUntilDetail(window, 310, shot));  // from the pedalboard's product
    // The preset chosen (again) goes to the pedal, and the window shows that
    // it waits for the pedal's answer, and what it sends, until it takes
    // clicks again. "Store in Board" clicked in that time is either taken
    // once the wait is over or not at all, and then the shade said why.
    // The shade lasts only until the pedal answers, and a screenshot on a
    // busy machine can come after that: the preset is chosen again until
    // one picture catches the shade.
    const auto busy = artifacts.getChildFile("legacy_store_busy.png");
    bool sawBusyShade = false;
    for (int attempt = 0; attempt < 5 && !sawBusyShade; ++attempt)
        sawBusyShade = giveAndWaitForChange(
            window, busy, clickAt(window, 190, 85),
            [](const juce::Image& image) { return showsBusyShade(image) && showsShadePanel(image); }, kShadeLookMs);
    EXPECT_TRUE(sawBusyShade);
    click(window, 650, 718);  // "Store in Board"
    // Once the pedal has had its time for it, the window takes clicks again;
    // a store the shade refused is asked for again then.
    const int stores = countOnceCaughtUp(
        simulatorLog(), [this] { return countLogLines(simulatorLog().loadFileAsString(), {"command 02:"}); });
    ASSERT_TRUE(waitForScreen(
        window, shot, [](const juce::Image& image) { return showsDetail(image) && !showsBusyShade(image); },
        kWindowWaitMs));
    if (stores == 0)
        click(window, 650, 718);
    EXPECT_TRUE(support::shell::waitUntil([this] { return storedPresetName(3, 2).isNotEmpty(); }, kWindowWaitMs));
    EXPECT_EQ(storedPresetName(3, 2), "Quiet Serenade");
    EXPECT_EQ(storedPresetName(3, 1), "");
    EXPECT_EQ(storedPresetName(1, 0), "");

    // The window waits for the pedal's answers to the store, then takes clicks again.
    ASSERT_TRUE(waitForScreen(
        window, shot, [](const juce::Image& image) { return showsDetail(image) && !showsBusyShade(image); },
        kWindowWaitMs));
    const auto storedTitle = detailTitle(juce::ImageFileFormat::loadFrom(shot));
    const auto boards = artifacts.getChildFile("legacy_store_boards.png");
    ASSERT_TRUE(giveAndWaitForChange(window, boards, clickAt(window, kBoardsTabX, kTabY),
                                     [](const juce::Image& image) { return showsSlotFilled(image, 2, 2); }));
    const auto image = juce::ImageFileFormat::loadFrom(boards);
    for (int row = 0; row < 5; ++row) {
        for (int slot = 0; slot < 5; ++slot) {
            if (row != 2 || slot != 2) {
                EXPECT_FALSE(showsSlotFilled(image, row, slot)) << "board " << row + 1 << " slot " << slot;
            }
        }
    }
    // The slot names its preset under its effect type.
    EXPECT_TRUE(showsSlotName(image, 2, 8 + 64 * 2, 54));
    EXPECT_FALSE(showsSlotName(image, 2, 8 + 64 * 1, 54));
    // The slot is too small for the preset's name: the mouse resting on it shows it.
    const int slotX = 12 + 65 * 2 + 20;
    const int before = tooltipPixelsNear(image, slotX, slotsY(2));
    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_store_slot_name.png"),
        [&] {
            for (const int x : {slotX, slotX + 1})
                support::shell::runCommand(
                    {"xdotool", "mousemove", "--window", window, juce::String(x), juce::String(slotsY(2))});
        },
        [=](const juce::Image& shown) { return tooltipPixelsNear(shown, slotX, slotsY(2)) > before + 400; }));

    // Another preset opened in the library, a click on the board the pedal
    // plays opens the preset of its played slot again.
    const auto other = artifacts.getChildFile("legacy_store_other_preset.png");
    ASSERT_TRUE(giveAndWaitForChange(window, other, clickAt(window, kLibraryTabX, kTabY),
                                     [](const juce::Image& image) { return litTab(image) == 1; }));
    ASSERT_TRUE(giveAndWaitForChange(
        window, other, clickAt(window, 190, 150), detailTitle, [&storedTitle](const juce::Image& image) {
            return showsDetail(image) && !showsBusyShade(image) && detailTitle(image) != storedTitle;
        }));
    // The other preset goes to the pedal under a shade that can come just
    // after its page shows, and takes no click: the tab is clicked once the
    // pedal has had it.
    EXPECT_TRUE(waitUntilCaughtUp(simulatorLog()));
    ASSERT_TRUE(clickAndWaitFor(window, kBoardsTabX, kTabY, boards,
                                [](const juce::Image& image) { return showsSlotFilled(image, 2, 2); }));
    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_store_played_slot_opened.png"), clickAt(window, kDragX, slotsY(2)),
        [&storedTitle](const juce::Image& image) { return showsDetail(image) && detailTitle(image) == storedTitle; }));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The three-slot pedalboard, new, plays the first slot of board 1: a library
// preset of its product stored there shows in that slot by its name under
// its effect type. Its selector turned to the second position, the pedal
// plays slot 2 (the window shows its empty slot), and the next preset stored
// lands there.
TEST_F(LegacyPedalboardWindowTest, AThreeSlotBoardStoresInTheSlotItsSelectorChose) {
    const juce::StringArray threeSlots{"--simulated-pedal", "legacy", "--simulated-product", "257"};
    auto started = start(artifacts.getChildFile("legacy_three_slots_store.png"), showLibraryTab, threeSlots);
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    ASSERT_TRUE(openPresetOfTheLastProduct(window, shot));
    const auto storeAndWait = [&](int slot) {
        // The opened preset's own send shades the window a moment after its
        // page shows, and a click under that shade is not taken: it ends first.
        EXPECT_TRUE(waitUntilCaughtUp(simulatorLog()));
        EXPECT_TRUE(waitForScreen(
            window, shot, [](const juce::Image& image) { return showsDetail(image) && !showsBusyShade(image); },
            kWindowWaitMs));
        click(window, 650, 718);  // "Store in Board"
        EXPECT_TRUE(support::shell::waitUntil([&] { return storedPresetName(1, slot).isNotEmpty(); }, kWindowWaitMs));
        return waitForScreen(
            window, shot, [](const juce::Image& image) { return showsDetail(image) && !showsBusyShade(image); },
            kWindowWaitMs);
    };
    ASSERT_TRUE(storeAndWait(0));
    const auto first = storedPresetName(1, 0);

    ASSERT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_selector_empty_slot.png"),
        [&] { EXPECT_TRUE(process.sendSignal(SIGRTMIN + 2)); },
        [](const juce::Image& image) { return image.getWidth() >= 1000 && !showsDetail(image); }));
    ASSERT_TRUE(
        giveAndWaitForChange(window, shot, clickAt(window, 190, 150),  // the second preset of the list
                             [](const juce::Image& image) { return showsDetail(image) && !showsBusyShade(image); }));
    ASSERT_TRUE(storeAndWait(1));
    EXPECT_EQ(storedPresetName(1, 0), first);
    EXPECT_NE(storedPresetName(1, 1), first);
    EXPECT_EQ(storedPresetName(1, 2), "");

    // The library's rows have light text where the slots' names go: the boards' white cards tell the tab.
    const auto boards = artifacts.getChildFile("legacy_three_slots_boards.png");
    ASSERT_TRUE(giveAndWaitForChange(
        window, boards, [&] { click(window, kBoardsTabX, kTabY); },
        [](const juce::Image& image) {
            return showsBoardRows(image) && showsSlotName(image, 0, 8, 96) && showsSlotName(image, 0, 8 + 107, 96);
        }));
    EXPECT_FALSE(showsSlotName(juce::ImageFileFormat::loadFrom(boards), 0, 8 + 214, 96));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A pedalboard whose firmware is older than the boards need: a start says
// so, and the Boards tab shows the firmware guide in place of boards the
// pedal does not report.
TEST_F(LegacyPedalboardWindowTest, AnOutdatedPedalboardShowsTheFirmwareGuideOnItsBoardsTab) {
    auto outdated = arguments;
    outdated.addArray({"--simulated-firmware", "1.2.0"});
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, outdated);
    ASSERT_TRUE(process.isStarted());
    const auto shot = artifacts.getChildFile("legacy_firmware.png");
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(process.waitForPaintedWindow(window, shot, kWindowWaitMs));
    // After the notes of a first start, the message that the pedal needs an update.
    ASSERT_TRUE(
        waitForDialogAfterTheNotes(window, artifacts.getChildFile("legacy_firmware_message.png"), kWindowWaitMs));
    // On a busy machine the pedal can answer before the content is ready:
    // the notes then come after the message, and are closed as they show.
    ASSERT_TRUE(
        giveAndWaitForChange(window, shot, clickAt(window, 389, 488),  // its "OK"
                             [](const juce::Image& image) { return !showsADialog(image) || showsWhatsNew(image); }));
    ASSERT_TRUE(waitForNoDialogClosingTheNotes(window, shot, kWindowWaitMs));
    // The library's rows have light text where the guide's is: the Boards tab lit tells the guide.
    const auto guide = artifacts.getChildFile("legacy_firmware_guide.png");
    EXPECT_TRUE(giveAndWaitForChange(
        window, guide, [&] { click(window, kBoardsTabX, kTabY); },
        [](const juce::Image& image) { return litTab(image) == 4 && showsFirmwareGuide(image); }));
    EXPECT_FALSE(showsBoardRows(juce::ImageFileFormat::loadFrom(guide)));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The pedalboards of five and of three slots, their boards listed, the
// editor open on "Mine", a preset of the user's that the pedal plays in the
// first slot of board 1, with an edit the pedal plays too.
class EditedLegacyBoardWindowTest : public LegacyPedalboardWindowTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr const char* kMine = "Mine";
    static constexpr const char* kMineId = "0123456789abcdef0123456789abcd01";
    // The edit button of a preset of the user's, a knob of the editor's first
    // row, and the question's answers along its foot.
    static constexpr int kEditButtonX = 990, kEditButtonY = 88, kKnobX = 477, kKnobY = 180;
    static constexpr int kCancelX = 348, kDiscardX = 512, kSaveX = 674, kAnswerY = 488;

    juce::File shot(const juce::String& name) const {
        return artifacts.getChildFile("legacy_edit_" + juce::String(GetParam()) + "_" + name + ".png");
    }
    juce::StringArray pedalArguments() const {
        return {"--simulated-pedal", "legacy", "--simulated-product", juce::String(GetParam())};
    }
    juce::File library() const { return dataFolder().getChildFile("databaseV1.sqlite3"); }

    // The library of a first start, with Mine copied from a preset of the
    // product, and a new pedal of the product holding Mine in the slot it plays.
    bool prepareMineInThePlayedSlot() const {
        const auto* product = catalogue::effects::findProductModel(GetParam());
        if (product == nullptr || !installLibrary(root, shot("first_start")) ||
            !addUserPresets(library(), 1, "'" + juce::String(kMineId) + "'", "'" + juce::String(kMine) + "'",
                            GetParam()))
            return false;
        const auto effect = storage::TestContentDatabase::query(
            library(), appdatabase::ContentDatabaseKey::deriveDefault(),
            ("SELECT effectId FROM sonocraft WHERE id = '" + juce::String(kMineId) + "'").toRawUTF8());
        simulation::SimulatedLegacyBoards boards(product->boardCount, product->slotsPerBoard,
                                                 boardDatabase().getFullPathName().toStdString());
        return effect.isNotEmpty() && boards.isReady() &&
               boards.storeInCurrentSlot({kMineId, kMine, "local", "Local User", effect.getIntValue(), {}});
    }

    // Mine's data as the library keeps it, and as the pedal does, in hex.
    juce::String libraryRow() const {
        return storage::TestContentDatabase::query(
            library(), appdatabase::ContentDatabaseKey::deriveDefault(),
            ("SELECT hex(data) FROM sonocraft WHERE id = '" + juce::String(kMineId) + "'").toRawUTF8());
    }
    juce::String pedalRow() const {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase().getFullPathName().toStdString());
        return juce::String(
            file.queryText("SELECT hex(scData) FROM sonocraft WHERE pk_scId = '" + std::string(kMineId) + "';", ""));
    }
    // The presets the pedal was sent to play, as its log has them.
    int presetsSent() const { return countLogLines(simulatorLog().loadFileAsString(), {"command 41:"}); }

    // The editor's title: Mine's name, marked while an edit is not saved.
    static bool showsEditedMine(const juce::Image& image) { return showsEditorTitled(image, editedTitle(kMine)); }
    static bool showsEditedMineAlone(const juce::Image& image) {
        return !showsADialog(image) && showsEditedMine(image);
    }
    static bool asksAboutMine(const juce::Image& image) { return asksAboutTheEditOf(image, kMine); }

    // The editor opened on Mine from its page, unmarked; what it reads then.
    juce::String openMine(const juce::String& window, const juce::String& step) const {
        const auto editor = shot(step + "_editor");
        if (!clickAndWaitFor(window, kEditButtonX, kEditButtonY, editor,
                             [](const juce::Image& image) { return showsEditorTitled(image, kMine); }))
            return {};
        return editorTitleAndFirstValues(juce::ImageFileFormat::loadFrom(editor));
    }
    // A knob of the open editor dragged until the title shows the edit.
    bool editMine(const juce::String& window, const juce::String& step) const {
        return giveAndWaitForChange(
            window, shot(step + "_edited"), [&] { dragUp(window, kKnobX, kKnobY); }, showsEditedMine);
    }
};

// Another board clicked over the edit: the pedal chooses its boards itself,
// so its notice shows alone, and the edit stays, which the window's close
// asks about. The board the pedal plays clicked: its slot's preset would
// open over the edit, so the question names Mine, and each answer does what
// it says: Cancel keeps the edit; Discard puts Mine back as stored in the
// editor and the pedal; Save writes the edit over Mine in the library and in
// the pedal. With nothing left unsaved the close ends the application at once.
TEST_P(EditedLegacyBoardWindowTest, EachAnswerToAnEditOverABoardClickDoesWhatItSays) {
    ASSERT_TRUE(prepareMineInThePlayedSlot());
    const auto stored = libraryRow();
    ASSERT_TRUE(stored.isNotEmpty());
    auto started = start(shot("boards"), showBoards, pedalArguments());
    ASSERT_TRUE(started.isUp());
    auto& [process, window, boardsShot] = started;
    ASSERT_TRUE(waitForScreen(window, shot("played"), showsUserPresetDetail, kWindowWaitMs));
    const auto opened = openMine(window, "first");
    ASSERT_TRUE(opened.isNotEmpty());
    ASSERT_TRUE(editMine(window, "first"));

    // Board 2: the notice alone; the edit stays.
    ASSERT_TRUE(giveAndWaitForChange(window, shot("other_board"), clickAt(window, kDragX, slotsY(1)), showsADialog));
    ASSERT_TRUE(showsANotice(juce::ImageFileFormat::loadFrom(shot("other_board")))) << "not the board's notice";
    ASSERT_TRUE(answerNotice(window, shot("other_board_notice")));
    EXPECT_TRUE(showsEditedMineAlone(stillLook(window, shot("other_board_told"))));
    ASSERT_TRUE(giveAndWaitForChange(
        window, shot("close_asked"), [&] { process.requestClose(); }, asksAboutMine));
    ASSERT_TRUE(giveAndWaitForChange(window, shot("close_cancelled"), clickAt(window, kCancelX, kAnswerY),
                                     showsEditedMineAlone));
    EXPECT_EQ(storedPresetName(1, 0), kMine);

    const struct {
        const char* name;
        int answerX;
        bool keepsTheEdit, saves;
    } answers[] = {
        {"cancel", kCancelX, true, false},
        {"discard", kDiscardX, false, false},
        {"save", kSaveX, false, true},
    };
    bool edited = true;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const juce::String step(answer.name);
        if (!edited) {
            ASSERT_TRUE(editMine(window, step));
        }
        edited = true;
        const auto before = editorTitleAndFirstValues(stillLook(window, shot(step + "_before")));
        const int sentBefore = presetsSent();
        ASSERT_TRUE(
            giveAndWaitForChange(window, shot(step + "_question"), clickAt(window, kDragX, slotsY(0)), asksAboutMine));
        const auto answered = shot(step + "_answered");
        if (answer.keepsTheEdit) {
            ASSERT_TRUE(giveAndWaitForChange(window, answered, clickAt(window, answer.answerX, kAnswerY),
                                             showsEditedMineAlone));
            EXPECT_EQ(editorTitleAndFirstValues(juce::ImageFileFormat::loadFrom(answered)), before);
            EXPECT_EQ(libraryRow(), stored);
            EXPECT_EQ(presetsSent(), sentBefore);
            continue;
        }
        // The page of Mine, as the pedal plays it, once the pedal has what the
        // answer gave it; a save says first where it went.
        const std::function<bool(const juce::Image&)> showsMine = [](const juce::Image& image) {
            return !showsADialog(image) && !showsBusyShade(image) && showsUserPresetDetail(image);
        };
        ASSERT_TRUE(giveAndWaitForChange(window, answered, clickAt(window, answer.answerX, kAnswerY),
                                         answer.saves ? tellsASave : showsMine));
        if (answer.saves) {
            ASSERT_TRUE(answerNotice(window, answered, tellsASave));
            ASSERT_TRUE(waitForScreen(window, answered, showsMine, kWindowWaitMs));
        }
        if (answer.saves) {
            EXPECT_NE(libraryRow(), stored);
            EXPECT_TRUE(support::shell::waitUntil([&] { return pedalRow() == libraryRow(); }, kWindowWaitMs))
                << "the pedal keeps another row than the library";
        } else {
            EXPECT_EQ(libraryRow(), stored);
            EXPECT_TRUE(support::shell::waitUntil([&] { return presetsSent() > sentBefore; }, kWindowWaitMs))
                << "Mine as stored never went to the pedal";
        }
        // The editor opened again shows Mine unmarked, with the values the library keeps now.
        const auto reopened = openMine(window, step + "_again");
        ASSERT_TRUE(reopened.isNotEmpty());
        edited = false;
        if (answer.saves)
            EXPECT_NE(reopened, opened) << "the editor shows Mine's values from before the save";
        else
            EXPECT_EQ(reopened, opened) << "the editor shows values other than Mine's stored ones";
    }
    // Nothing unsaved: the close asks nothing.
    ASSERT_TRUE(process.requestClose());
    EXPECT_EQ(process.waitForExit(kShutdownLimitMs), 0);
}

INSTANTIATE_TEST_SUITE_P(FiveAndThreeSlots, EditedLegacyBoardWindowTest, ::testing::Values(52, 257));

// The Pedal tab shown while the pedal is unplugged and plugged in again:
// its boards are listed again, every row a board with its name.
TEST_F(LegacyPedalboardWindowTest, TheBoardsListedBeforeAReplugAreListedAgainAfterIt) {
    auto started = start(artifacts.getChildFile("legacy_replug_boards.png"));
    ASSERT_TRUE(started.isUp());
    auto& [process, window, boardsShot] = started;

    ASSERT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_replug_unplugged.png"), [&] { process.sendSignal(SIGUSR1); },
        [](const juce::Image& image) { return image.getWidth() >= 1000 && !showsBoardRows(image); }));
    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("legacy_replug_listed_again.png"), [&] { process.sendSignal(SIGUSR2); },
        [](const juce::Image& image) {
            for (int row = 0; row < 10; ++row)
                if (!showsRowAtRest(image, row))
                    return false;
            return !showsBusyShade(image);
        }));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

}  // namespace
