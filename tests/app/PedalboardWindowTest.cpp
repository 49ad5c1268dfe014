#include "ApplicationWindowFixture.h"
#include "app/PedalPorts.h"
#include "app/SonocraftSender.h"
#include "app/WindowWatch.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "catalogue/effects/ModelRegistry.h"
#include "pedal/FullPedalMemory.h"
#include "storage/TestContentDatabase.h"
#include "ui/dialogs/BusyShade.h"
#include "simulation/BoardDatabaseFile.h"
#include "simulation/SimulatedPedalboard.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace windowtest;

// The simulated pedalboard, which keeps its board database in the data
// folder, shown in the Boards tab: seven rows, each with the A and B board of
// its pair side by side.
class PedalboardWindowTest : public ApplicationWindowFixture {
protected:
    // Places in the first-start window.
    static constexpr int kTabY = 735, kLibraryTabX = 114, kBoardsTabX = 341;
    static constexpr int kSlotAX = 97, kSlotBX = 285;
    static constexpr int kStoreButtonX = 650, kStoreButtonY = 718;
    static int rowTop(int row) { return 55 + 65 * row; }
    static int slotCentreY(int row) { return rowTop(row) + 37; }

    juce::File pedalboardDatabase() const {
        return dataFolder().getChildFile(app::PedalPorts::kPedalboardDatabaseName);
    }

    // One text the simulated pedalboard keeps; empty when it has none.
    juce::String queryPedalboard(const std::string& sql) const {
        if (!pedalboardDatabase().existsAsFile())
            return {};
        const simulation::BoardDatabaseFile board(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                  pedalboardDatabase().getFullPathName().toStdString());
        return board.queryText(sql, "");
    }

    // The name of the preset in the slot of the board with that number, as
    // the simulated pedalboard keeps it; empty for none.
    juce::String presetOnBoard(int boardNumber) const {
        return queryPedalboard(
            "SELECT s.scName FROM scFxState AS x JOIN board AS b ON b.pk_boardId = x.fk_boardId"
            " JOIN sonocraft AS s ON s.pk_scId = x.fk_scId WHERE x.fk_scId <> '2' AND x.slot = 0 AND b.boardNumber = " +
            std::to_string(boardNumber) + ";");
    }

    // The name a preset's data carries, from its name field's bytes in hex:
    // the text before the first zero.
    static juce::String nameInData(const juce::String& fieldHex) {
        juce::MemoryBlock field;
        field.loadFromHexString(fieldHex);
        const auto* text = static_cast<const char*>(field.getData());
        return juce::String::fromUTF8(text, static_cast<int>(strnlen(text, field.getSize())));
    }

    // The number of the board the pedalboard plays, as it keeps it.
    juce::String playedBoardNumber() const {
        return queryPedalboard(
            "SELECT b.boardNumber FROM systemState AS s JOIN board AS b ON b.pk_boardId = s.fk_boardId;");
    }

    // The value of one of the pedalboard's settings as it keeps it.
    juce::String settingValue(const std::string& key) const {
        return queryPedalboard("SELECT value FROM settings WHERE pk_settingsId = '" + key + "';");
    }

    juce::String waitForPresetOnBoard(int boardNumber) const {
        support::shell::waitUntil([&] { return presetOnBoard(boardNumber).isNotEmpty(); }, kWindowWaitMs);
        return presetOnBoard(boardNumber);
    }

    // The window of a start with the Boards tab chosen and its seven rows
    // shown; empty when none came.
    static juce::String showBoardsTab(const support::shell::ApplicationProcess& process, const juce::File& shot) {
        const auto window = showLibraryTab(process, shot);
        return window.isNotEmpty() && showBoardsOnceTheyCome(window, shot, 6) ? window : juce::String();
    }

    // The window of a start with the Boards tab shown and slot A of that row
    // filled, as the pedal's presets come; empty when they did not come.
    static StartedApplication::Show boardsWithSlotAFilled(int row) {
        return [row](const support::shell::ApplicationProcess& process, const juce::File& shot) {
            const auto window = showBoardsTab(process, shot);
            const auto filled = [row](const juce::Image& image) { return showsSlotAFilled(image, row); };
            return window.isNotEmpty() && waitForScreen(window, shot, filled, kWindowWaitMs) ? window : juce::String();
        };
    }

    // A start against the simulated pedalboard, given these options as well,
    // with its window shown by `show`; `shot` keeps the screenshots on the way.
    StartedApplication start(juce::File shot, const StartedApplication::Show& show = showLibraryTab,
                             const juce::StringArray& options = {}) const {
        juce::StringArray arguments{"--simulated-pedal", "pedalboard"};
        arguments.addArray(options);
        return {root, std::move(shot), arguments, {}, show};
    }

    // A slot of the row holds a preset: it is drawn as a black card, not as an empty socket.
    static bool showsSlotFilled(const juce::Image& image, int row, bool slotB) {
        return image.getWidth() >= 1000 &&
               isNear(image.getPixelAt(slotB ? kSlotBLeft : kSlotALeft, rowTop(row) + 30), 0xff000000);
    }
    static bool showsSlotAFilled(const juce::Image& image, int row) { return showsSlotFilled(image, row, false); }
    static bool showsSlot3AFilled(const juce::Image& image) { return showsSlotAFilled(image, 2); }

    // Which of the fourteen boards show a preset, row by row, A before B.
    static std::vector<bool> filledSlots(const juce::File& shot) {
        const auto image = juce::ImageFileFormat::loadFrom(shot);
        std::vector<bool> filled;
        for (int row = 0; row < 7; ++row)
            for (const bool slotB : {false, true})
                filled.push_back(showsSlotFilled(image, row, slotB));
        return filled;
    }
    static constexpr int kSlotALeft = 20, kSlotBLeft = 200;

    // The editor of the preset the pedal plays, reached from the detail page
    // a start opens on it; empty when no window came or the editor did not open.
    static juce::String openPlayedPresetInEditor(const support::shell::ApplicationProcess& process,
                                                 const juce::File& shot) {
        const auto window = showLibraryTab(process, shot);
        if (window.isEmpty() || !waitForScreen(window, shot, showsPresetDetail, kWindowWaitMs))
            return {};
        return clickAndWaitFor(window, kEditButtonX, kEditButtonY, shot, showsEditorTitle) ? window : juce::String();
    }

    // The editor's product settings of the preset the pedal plays; empty when they did not show.
    static juce::String showProductSettings(const support::shell::ApplicationProcess& process, const juce::File& shot) {
        const auto window = openPlayedPresetInEditor(process, shot);
        const auto shown = [](const juce::Image& image) {
            for (int index = 0; index < 3; ++index)
                if (!showsSwitch(image, index, true) && !showsSwitch(image, index, false))
                    return false;
            return true;
        };
        return window.isNotEmpty() && clickAndWaitFor(window, kProductSettingsTabX, kEditorTabY, shot, shown)
                   ? window
                   : juce::String();
    }

    // The detail page's panel from its title down, right of the description.
    static bool showsPresetDetail(const juce::Image& image) {
        return image.getWidth() >= 1000 && isPanelColour(image.getPixelAt(700, 60)) &&
               isPanelColour(image.getPixelAt(880, 400));
    }
    // The store button's caption drawn dim, as a disabled button's: its
    // brightest pixel a mid grey, where an enabled caption's is near white.
    static bool showsGreyedStoreButton(const juce::Image& image) {
        float brightest = 0.0f;
        for (int y = kStoreButtonY - 10; y < kStoreButtonY + 10 && image.getWidth() >= 1000; ++y)
            for (int x = kStoreButtonX - 50; x < kStoreButtonX + 50; ++x)
                brightest = juce::jmax(brightest, image.getPixelAt(x, y).getBrightness());
        return brightest > 0.25f && brightest < 0.6f;
    }
    // The editor's title stands on the window's background, above its tabs.
    static bool showsEditorTitle(const juce::Image& image) {
        return image.getWidth() >= 1000 && !isPanelColour(image.getPixelAt(700, 60)) &&
               isPanelColour(image.getPixelAt(700, 110));
    }

    // The light thumb of the product settings' switch with that index (from
    // the top) at its upper caption (on) or at its lower one (off).
    static bool showsSwitch(const juce::Image& image, int index, bool on) {
        const int upper = 138 + kSwitchStep * index, lower = upper + 32;
        const auto thumbAt = [&](int y) { return isNear(image.getPixelAt(kThumbX, y), 0xffe2e2e2); };
        return image.getWidth() >= 1000 && thumbAt(on ? upper : lower) && !thumbAt(on ? lower : upper);
    }
    // The bypass, kill-dry and pot-grabbing switches in the positions given.
    static std::function<bool(const juce::Image&)> showsSwitches(bool bypass, bool killDry, bool grabbing) {
        return [=](const juce::Image& image) {
            return showsSwitch(image, 0, bypass) && showsSwitch(image, 1, killDry) && showsSwitch(image, 2, grabbing);
        };
    }

    // The text of slot A of a row: the preset's name under its effect's.
    static juce::String slotAText(const juce::Image& image, int row) {
        return lightTextIn(image, {kSlotALeft, rowTop(row) + 31, 160, 12});
    }
    static juce::String slotAText(const juce::File& shot, int row) {
        return slotAText(juce::ImageFileFormat::loadFrom(shot), row);
    }

    // The data of the user preset "Edge of Breakup" as the library keeps it,
    // and as the pedal keeps it, in hex.
    juce::String libraryRow() const {
        return storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                   appdatabase::ContentDatabaseKey::deriveDefault(),
                                                   "SELECT hex(data) FROM sonocraft WHERE id = '30';");
    }
    juce::String pedalRow() const { return queryPedalboard("SELECT hex(scData) FROM sonocraft WHERE pk_scId = '30';"); }

    // A knob of the editor's first row dragged up by the pointer.
    static void dragKnobUp(const juce::String& window, int x) { dragUp(window, x, kKnobY); }
    // The same until the editor's title and knobs show a change from
    // `opened`, as a shaded window refuses it; `shot` keeps the last look.
    static bool dragKnobUntilShown(const juce::String& window, int x, const juce::File& shot,
                                   const juce::Image& opened) {
        return giveUntilTaken(
            window, shot, [&] { dragKnobUp(window, x); },
            [&] {
                return waitForScreen(
                    window, shot,
                    [&](const juce::Image& image) {
                        return showsEditorTitle(image) &&
                               editorTitleAndFirstValues(image) != editorTitleAndFirstValues(opened);
                    },
                    kPageWaitMs);
            });
    }
    // What a user does to the waiting window: a knob dragged, "Save
    // SonoCraft", and a click where its dialog's Overwrite sits.
    static void clickAtTheWaitingWindow(const juce::String& window) {
        dragKnobUp(window, kSpeedKnobX);
        click(window, kSaveButtonX, kSaveButtonY);
        click(window, kOverwriteX, kDialogButtonY);
    }
    // Closes each notice that shows with its OK until the screen shows what
    // `done` accepts; false when it did not within the time.
    static bool closeNoticesUntil(const juce::String& window, const juce::File& shot,
                                  const std::function<bool(const juce::Image&)>& done) {
        // A save's store and a board move the pedal both answers late, each
        // told as overdue and then as done after all, and the news of the save.
        constexpr int kMostNotices = 5;
        const auto notice = [](const juce::Image& image) { return showsANotice(image) || tellsASave(image); };
        for (int shownBefore = 0; shownBefore <= kMostNotices; ++shownBefore) {
            if (!waitForScreen(
                    window, shot, [&](const juce::Image& image) { return done(image) || notice(image); },
                    kWindowWaitMs))
                return false;
            const auto shown = juce::ImageFileFormat::loadFrom(shot);
            if (!notice(shown))
                return true;
            // Gone, or the next notice with its own text.
            const auto text = noticeText(shown);
            if (!giveAndWaitForChange(
                    window, shot, clickAt(window, kNoticeOkX, kDialogButtonY),
                    [&](const juce::Image& image) { return !notice(image) || noticeText(image) != text; }))
                return false;
        }
        return false;
    }
    // A notice's message, under its title.
    static juce::String noticeText(const juce::Image& image) { return lightTextIn(image, {272, 330, 480, 90}); }
    // The window waits for the pedal, saying what for and until when, with no dialog over it.
    static bool showsTheWait(const juce::Image& image) {
        return showsBusyShade(image) && showsShadePanel(image) && !showsADialog(image);
    }
    // The text of the shade's panel.
    static juce::String shadePanel(const juce::File& shot) {
        const auto image = juce::ImageFileFormat::loadFrom(shot);
        return lightTextIn(image, ui::BusyShade::textPanel(image.getWidth()));
    }

    // The preset id the pedal keeps in the slot of the board with that number; "2" for none.
    juce::String presetIdOnBoard(int boardNumber) const {
        return queryPedalboard(
            "SELECT x.fk_scId FROM scFxState AS x JOIN board AS b ON b.pk_boardId = x.fk_boardId"
            " WHERE x.slot = 0 AND b.boardNumber = " +
            std::to_string(boardNumber) + ";");
    }

    // The Templates tab, the pedal's product (the row with the connected
    // frame), and the template of the effect in that row of its effects,
    // counted from the top, or from the first row the list shows scrolled to
    // its end. The tab shows its products, or the product's effects where it
    // was left.
    static bool openTemplate(const juce::String& window, const juce::File& shot, int effectRow,
                             bool fromTheEnd = false) {
        if (!clickAndWaitFor(window, kTemplatesTabX, kTabY, shot,
                             [](const juce::Image& image) { return showsTab(image, 2); }))
            return false;
        const auto templates = juce::ImageFileFormat::loadFrom(shot);
        if (!showsBackButton(templates)) {
            const int productY = connectedRowY(templates);
            if (productY < 0 || !clickAndWaitFor(window, 190, productY, shot, showsBackButton))
                return false;
        }
        // Each effect has one template, whose page opens at once.
        if (!fromTheEnd)
            turnWheel(window, kWheelUp);
        else if (!scrollToTheEnd(window, shot))
            return false;
        // The row marked too: the page of the preset the pedal plays may show already.
        return clickAndWaitFor(window, 190, rowTop(effectRow) + 30, shot, [effectRow](const juce::Image& image) {
            return showsPresetDetail(image) && markedRow(image) == effectRow;
        });
    }

    // The library column's list turned by steps of the wheel, up or down;
    // thirty take it to either end.
    static constexpr const char *kWheelUp = "4", *kWheelDown = "5";
    static void turnWheel(const juce::String& window, const char* direction, int steps = 30) {
        support::shell::moveTo(window, 190, 400);
        support::shell::runCommand({"xdotool", "click", "--repeat", juce::String(steps), direction});
    }
    // The list scrolled to its end.
    static bool scrollToTheEnd(const juce::String& window, const juce::File& shot) {
        return giveUntilTaken(
            window, shot, [&] { turnWheel(window, kWheelDown); },
            [&] {
                return waitForScreen(
                    window, shot,
                    [](const juce::Image& image) { return listAtItsEnd(image) && !showsBusyShade(image); },
                    kPageWaitMs);
            });
    }

    // A new pedalboard of the product, kept in the data folder for the
    // application's start, its memory filled with presets to the end.
    bool makeFullPedalboard() const {
        constexpr int productId = app::PedalPorts::kPedalboardProductId;
        const auto* product = catalogue::effects::findProductModel(productId);
        simulation::SimulatedPedalboard pedal(simulation::SimulatedPedalboard::kLiveSlots,
                                              simulation::SimulatedPedalboard::kProtocolVersion,
                                              pedalboardDatabase().getFullPathName().toStdString());
        return product != nullptr && pedal.isReady() &&
               pedal.shapeBoards(product->boardCount, product->slotsPerBoard) && pedal.stockPresets(productId) &&
               support::pedal::fillPedalMemory(pedal.file);
    }

    // The sky-blue frame of the chosen half of a row.
    static std::function<bool(const juce::Image&)> showsChosen(int x, int row) {
        return [x, row](const juce::Image& image) {
            return image.getWidth() >= 1000 && isNear(image.getPixelAt(x, rowTop(row) + 20), 0xff67c7ea);
        };
    }
    // The window of a start with the board at that half of the row chosen
    // in the Boards tab; empty when it was not.
    static StartedApplication::Show boardChosen(int x, int row) {
        return [x, row](const support::shell::ApplicationProcess& process, const juce::File& shot) {
            const auto window = showBoardsTab(process, shot);
            if (window.isEmpty())
                return juce::String();
            return clickAndWaitFor(window, x, slotCentreY(row), shot, showsChosen(x, row)) ? window : juce::String();
        };
    }

    // That template's "Store in Board" clicked until the window took it; false when its page did not open.
    static bool storeTemplate(const juce::String& window, const juce::File& shot, int effectRow) {
        return openTemplate(window, shot, effectRow) && clickStore(window, shot, [] { return false; });
    }

    // "Store in Board" clicked until the window took it: a store taken holds
    // the window under the shade's panel until the pedal's word, asks or
    // tells in a dialog, or, answered at once, has put the preset in the
    // pedal (`stored`).
    static bool clickStore(const juce::String& window, const juce::File& shot, const std::function<bool()>& stored) {
        return clickUntil(window, kStoreButtonX, kStoreButtonY, shot, [&] {
            return waitForScreen(
                window, shot,
                [&](const juce::Image& image) {
                    return (showsBusyShade(image) && showsShadePanel(image)) || showsADialog(image) || stored();
                },
                kPageWaitMs);
        });
    }

    // The notice's "OK"; true once the notice has gone.
    // The two buttons of a question's card, and the one of a notice's.
    static constexpr int kQuestionCancelX = 389, kQuestionAnswerX = 633, kDialogButtonY = 488, kNoticeOkX = 512;
    // The effects of the pedal's product from the top: the template of an
    // effect the pedal knows; and from the end, of one its firmware lacks.
    static constexpr int kCopperVibeRow = 1, kQuasarPhaserRowFromTheEnd = 4;
    static constexpr int kTemplatesTabX = 190;
    static constexpr int kEditButtonX = 990, kEditButtonY = 88;
    static constexpr int kUserTabX = 38;
    static constexpr int kProductSettingsTabX = 900, kEditorTabY = 72;
    static constexpr int kThumbX = 420, kSwitchStep = 180;
    // The save dialog's Overwrite, in the middle of its three buttons; the
    // editor's first row of knobs (Speed, Intensity of the vibe).
    static constexpr int kOverwriteX = 512;
    static constexpr int kKnobY = 180, kSpeedKnobX = 477, kIntensityKnobX = 620;
};

// A preset of the pedalboard's product, found through the Library tab and
// stored with the detail page's button while board 3A is the chosen one:
// the pedal holds it in board 3, the slot names it, and every board shows
// the same when the application and the pedal start again.
TEST_F(PedalboardWindowTest, ALibraryPresetStoredInSlot3AIsShownThereAndKeptOverARestart) {
    juce::String stored;
    std::vector<bool> left;
    {
        auto started = start(artifacts.getChildFile("pedalboard_store_3a.png"), showBoardsTab);
        ASSERT_TRUE(started.isUp());
        auto& [process, window, shot] = started;
        // A new pedalboard holds a preset on board 1, none on board 3.
        ASSERT_TRUE(waitForScreen(
            window, shot, [](const juce::Image& image) { return showsSlotAFilled(image, 0); }, kWindowWaitMs));
        EXPECT_FALSE(showsSlot3AFilled(juce::ImageFileFormat::loadFrom(shot)));
        ASSERT_TRUE(clickAndWaitFor(window, kSlotAX, slotCentreY(2), shot, showsChosen(kSlotAX, 2)));
        ASSERT_TRUE(clickAndWaitFor(window, kLibraryTabX, kTabY, shot, [](const juce::Image& image) {
            return showsTheLibraryUndimmed(image) && !showsSlotAFilled(image, 0) && !showsBackButton(image);
        }));
        // The products of the library, scrolled to the end and back by two
        // steps: the pedalboard's product is in the middle of the list then.
        ASSERT_TRUE(scrollToTheEnd(window, shot));
        ASSERT_TRUE(giveAndWaitForChange(
            window, shot, [&] { turnWheel(window, kWheelUp, 2); },
            [](const juce::Image& image) { return !listAtItsEnd(image) && !showsBusyShade(image); }));
        ASSERT_TRUE(clickAndWaitFor(window, 190, 375, shot, showsBackButton));
        ASSERT_TRUE(clickFirstRowsUntilDetail(window, shot));
        ASSERT_TRUE(clickStore(window, shot, [this] { return presetOnBoard(3).isNotEmpty(); }));
        stored = waitForPresetOnBoard(3);
        EXPECT_EQ(stored, "Wild Riff");
        EXPECT_TRUE(clickAndWaitFor(window, kBoardsTabX, kTabY, shot, [](const juce::Image& image) {
            return showsSlot3AFilled(image) && !showsBusyShade(image);
        }));
        EXPECT_EQ(presetOnBoard(4), "");
        // Boards 1, 2 and 3 hold a preset, every other board none.
        left = filledSlots(shot);
        EXPECT_EQ(std::count(left.begin(), left.end(), true), 3);
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    auto againStarted = start(artifacts.getChildFile("pedalboard_store_3a_restarted.png"), showBoardsTab);
    ASSERT_TRUE(againStarted.isUp());
    auto& [again, window, shot] = againStarted;
    EXPECT_TRUE(waitForScreen(window, shot, showsSlot3AFilled, kWindowWaitMs));
    EXPECT_EQ(filledSlots(shot), left);
    EXPECT_EQ(presetOnBoard(3), stored);
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// A click on the right half of row 5 chooses board 5B: the pedal plays it
// (its system state names the board after the seven A halves), the sky-blue
// frame of the chosen half moves there, and the next start frames 5B again.
TEST_F(PedalboardWindowTest, AClickOnTheRightHalfOfRow5MakesThePedalPlayBoard5B) {
    const auto framed = [](int x, int row) {
        return [x, row](const juce::Image& image) {
            return image.getWidth() >= 1000 && isNear(image.getPixelAt(x, rowTop(row) + 20), 0xff67c7ea);
        };
    };
    {
        auto started = start(artifacts.getChildFile("pedalboard_select_5b.png"), showBoardsTab);
        ASSERT_TRUE(started.isUp());
        auto& [process, window, shot] = started;
        ASSERT_TRUE(waitForScreen(window, shot, framed(kSlotAX, 0), kWindowWaitMs));
        EXPECT_EQ(playedBoardNumber(), "1");
        EXPECT_TRUE(clickAndWaitFor(window, kSlotBX, slotCentreY(4), shot, framed(kSlotBX, 4)));
        EXPECT_FALSE(framed(kSlotAX, 4)(juce::ImageFileFormat::loadFrom(shot)));
        EXPECT_FALSE(framed(kSlotAX, 0)(juce::ImageFileFormat::loadFrom(shot)));
        EXPECT_EQ(playedBoardNumber(), "12");
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    auto againStarted = start(artifacts.getChildFile("pedalboard_select_5b_restarted.png"), showBoardsTab);
    ASSERT_TRUE(againStarted.isUp());
    auto& [again, window, shot] = againStarted;
    EXPECT_TRUE(waitForScreen(window, shot, framed(kSlotBX, 4), kWindowWaitMs));
    EXPECT_FALSE(framed(kSlotAX, 0)(juce::ImageFileFormat::loadFrom(shot)));
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// The pedalboard's product settings: a switch for each of its settings as
// the pedal reports them. A flipped switch is kept by the pedal, and the next
// start shows it so.
TEST_F(PedalboardWindowTest, TheProductSettingsShowThePedalsSwitchesAndAFlippedOneIsKept) {
    {
        auto started = start(artifacts.getChildFile("pedalboard_product_settings.png"), showProductSettings);
        ASSERT_TRUE(started.isUp());
        auto& [process, window, shot] = started;
        // A new pedalboard: true bypass, kill-dry off, pot grabbing off.
        ASSERT_TRUE(waitForScreen(window, shot, showsSwitches(false, false, false), kWindowWaitMs));
        EXPECT_EQ(settingValue("bypassMode"), "0");

        // The bypass switch; once taken, the pedal keeps it flipped.
        EXPECT_TRUE(clickUntil(window, kThumbX + 10, 150, shot, [&] {
            return waitForScreen(
                window, shot,
                [this](const juce::Image& image) {
                    return showsSwitch(image, 0, true) || settingValue("bypassMode") == "1";
                },
                kPageWaitMs);
        }));
        EXPECT_TRUE(support::shell::waitUntil([this] { return settingValue("bypassMode") == "1"; }, kWindowWaitMs));
        EXPECT_TRUE(waitForScreen(window, artifacts.getChildFile("pedalboard_buffered_bypass.png"),
                                  showsSwitches(true, false, false), kWindowWaitMs));
        EXPECT_EQ(settingValue("killDry"), "0");
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    auto againStarted = start(artifacts.getChildFile("pedalboard_product_settings_restarted.png"), showProductSettings);
    ASSERT_TRUE(againStarted.isUp());
    auto& [again, window, shot] = againStarted;
    EXPECT_TRUE(waitForScreen(window, shot, showsSwitches(true, false, false), kWindowWaitMs));
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// The preset in slot A of boards 1 and 2 renamed from the User tab: both
// slots name it anew as soon as the Boards tab shows again, and the pedal
// keeps the new name.
TEST_F(PedalboardWindowTest, ARenamedPresetIsNamedAnewInItsSlotsAtOnce) {
    auto started = start(artifacts.getChildFile("pedalboard_rename_slot.png"), boardsWithSlotAFilled(1));
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    const auto before = slotAText(shot, 0);
    ASSERT_EQ(before, slotAText(shot, 1));

    // The User tab: the pedal's product, its effect, then the preset's row menu.
    ASSERT_TRUE(clickAndWaitFor(window, kUserTabX, kTabY, shot, [](const juce::Image& image) {
        return showsTheLibraryUndimmed(image) && !showsSlotAFilled(image, 1);
    }));
    for (int level = 0; level < 2; ++level) {
        // A level down shows other rows.
        const auto rows = listNames(juce::ImageFileFormat::loadFrom(shot));
        ASSERT_TRUE(clickAndWaitFor(window, 190, 85, shot, [&rows](const juce::Image& image) {
            return showsBackButton(image) && !showsBusyShade(image) && listNames(image) != rows;
        }));
    }
    ASSERT_TRUE(clickAndWaitFor(window, 362, 85, shot, [](const juce::Image& image) {  // the row's menu
        return showsTheWholeMenu(image, 0) && !showsBusyShade(image);
    }));
    ASSERT_TRUE(clickAndWaitFor(window, 232, 85, shot, showsADialog));  // its "Rename"
    ASSERT_TRUE(enterNameInDialog(window, nullptr, "Crunch Rhythm", artifacts, "pedalboard_rename_dialog",
                                  [](const juce::Image& image) { return !showsBusyShade(image); }));

    const auto renamed = artifacts.getChildFile("pedalboard_rename_slot_renamed.png");
    EXPECT_TRUE(clickAndWaitFor(window, kBoardsTabX, kTabY, renamed, [&before](const juce::Image& image) {
        return showsSlotAFilled(image, 0) && !showsBusyShade(image) && slotAText(image, 0) != before;
    }));
    EXPECT_EQ(slotAText(renamed, 0), slotAText(renamed, 1));
    EXPECT_TRUE(support::shell::waitUntil(
        [this] { return queryPedalboard("SELECT scName FROM sonocraft WHERE pk_scId = '30';") == "Crunch Rhythm"; },
        kWindowWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    // The library's data of the preset, which a later store sends, carries the new name too.
    EXPECT_EQ(nameInData(storage::TestContentDatabase::query(
                  dataFolder().getChildFile("databaseV1.sqlite3"), appdatabase::ContentDatabaseKey::deriveDefault(),
                  "SELECT hex(substr(data, 5, 20)) FROM sonocraft WHERE name = 'Crunch Rhythm'")),
              juce::String("Crunch Rhythm"));
}

// A pedalboard whose memory is full, and a template of an effect it holds
// stored while board 5B is the chosen one: the pedal refuses it, the user
// reads why, and the slot stays empty in the window and in the pedal, also
// after a restart.
TEST_F(PedalboardWindowTest, AStoreThePedalRefusesIsToldAndTheSlotStaysAsThePedalHoldsIt) {
    ASSERT_TRUE(makeFullPedalboard());
    const auto framedB5 = showsChosen(kSlotBX, 4);
    {
        auto started = start(artifacts.getChildFile("pedalboard_refused_store.png"), boardChosen(kSlotBX, 4));
        ASSERT_TRUE(started.isUp());
        auto& [process, window, shot] = started;
        ASSERT_EQ(playedBoardNumber(), "12");

        ASSERT_TRUE(storeTemplate(window, shot, kCopperVibeRow));
        const auto notice = artifacts.getChildFile("pedalboard_refused_store_notice.png");
        ASSERT_TRUE(waitForScreen(window, notice, showsANotice, kWindowWaitMs));
        EXPECT_EQ(presetIdOnBoard(12), "2");
        ASSERT_TRUE(answerNotice(window, shot));
        const auto boards = artifacts.getChildFile("pedalboard_refused_store_boards.png");
        ASSERT_TRUE(clickAndWaitFor(window, kBoardsTabX, kTabY, boards, framedB5));
        EXPECT_FALSE(showsSlotFilled(juce::ImageFileFormat::loadFrom(boards), 4, true));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    auto againStarted = start(artifacts.getChildFile("pedalboard_refused_store_restarted.png"), showBoardsTab);
    ASSERT_TRUE(againStarted.isUp());
    auto& [again, window, shot] = againStarted;
    ASSERT_TRUE(waitForScreen(window, shot, framedB5, kWindowWaitMs));
    EXPECT_FALSE(showsSlotFilled(juce::ImageFileFormat::loadFrom(shot), 4, true));
    EXPECT_EQ(presetIdOnBoard(12), "2");
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// The pedal tells, as it connects, that its firmware has no Quasar Phaser,
// though its product has: that template's "Store in Board" is greyed, a click
// on it sends the pedal nothing, and the pointer resting on it brings the
// reason.
TEST_F(PedalboardWindowTest, StoreInBoardOfAnEffectThePedalLacksIsDisabledAndSaysWhyOnHover) {
    const WindowManager windowManager;  // tooltips show in the focused window only
    ASSERT_TRUE(windowManager.started);
    auto started = start(artifacts.getChildFile("pedalboard_lacked_effect.png"), showBoardsTab);
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    const auto presetsBefore = queryPedalboard("SELECT COUNT(*) FROM sonocraft;");
    ASSERT_TRUE(openTemplate(window, shot, kQuasarPhaserRowFromTheEnd, true));
    EXPECT_TRUE(showsGreyedStoreButton(juce::ImageFileFormat::loadFrom(shot)));
    // Away from where the tip is looked for: no tip shows where the pointer was pressed.
    ASSERT_TRUE(giveAndWaitUntilTaken(
        window, artifacts.getChildFile("pedalboard_lacked_effect_away.png"),
        [&window] {
            click(window, kStoreButtonX - 200, kStoreButtonY);
            support::shell::moveTo(window, kStoreButtonX, 30);
        },
        [](const juce::Image& image) { return showsPresetDetail(image) && tooltipWidth(image) < 150; }));
    // A tip is only drawn: its width is all there is to read of it.
    const auto tip = artifacts.getChildFile("pedalboard_lacked_effect_tip.png");
    ASSERT_TRUE(giveAndWaitForChange(
        window, tip,
        [&window] {
            support::shell::moveTo(window, kStoreButtonX, kStoreButtonY);
            support::shell::moveTo(window, kStoreButtonX + 1, kStoreButtonY);
        },
        [](const juce::Image& image) { return tooltipWidth(image) > 200; }));
    EXPECT_FALSE(showsADialog(juce::ImageFileFormat::loadFrom(tip)));
    EXPECT_EQ(queryPedalboard("SELECT COUNT(*) FROM sonocraft;"), presetsBefore);
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A pedalboard that answers the write of a preset after the time for its
// answer: while the window waits nothing is in the slot; the user first reads
// that the store is not confirmed, and that notice, still up when the pedal
// answers, turns into the answer that it was stored after all, nothing
// clicked, the window no longer waiting; once it is closed no other notice
// follows. The pedal holds the preset in board 3A, and the slot shows it.
TEST_F(PedalboardWindowTest, AStoreAnsweredLateIsToldAsNotConfirmedThenAsStoredAfterAll) {
    const auto framed3A = showsChosen(kSlotAX, 2);
    auto started = start(artifacts.getChildFile("pedalboard_late_store.png"), boardChosen(kSlotAX, 2),
                         {"--simulated-late-stores"});
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    ASSERT_EQ(presetIdOnBoard(3), "2");

    ASSERT_TRUE(storeTemplate(window, shot, kCopperVibeRow));
    // Nothing is in the slot while the window waits for the pedal's word.
    ASSERT_TRUE(waitForScreen(window, artifacts.getChildFile("pedalboard_late_store_waiting.png"), showsTheWait,
                              kWindowWaitMs));
    EXPECT_EQ(presetIdOnBoard(3), "2");
    const auto notConfirmed = artifacts.getChildFile("pedalboard_late_store_not_confirmed.png");
    ASSERT_TRUE(waitForScreen(
        window, notConfirmed, [](const juce::Image& image) { return showsANotice(image) && showsBusyShade(image); },
        kWindowWaitMs));
    const auto firstText = noticeText(juce::ImageFileFormat::loadFrom(notConfirmed));

    // Nothing is clicked: the pedal's late answer takes the place of the notice
    // that is up. The slot is the pedal's once the window has sent the
    // assignment that answer asked for; the window then takes clicks again,
    // and the notice it shows, read in two looks in a row, is the answer's: a
    // notice left saying the store is not confirmed fails at once.
    ASSERT_TRUE(support::shell::waitUntil([this] { return presetIdOnBoard(3) != "2"; }, kWindowWaitMs));
    const auto storedAfterAll = artifacts.getChildFile("pedalboard_late_store_after_all.png");
    const auto takesClicks = [](const juce::Image& image) { return showsANotice(image) && !showsBusyShade(image); };
    juce::String answeredText;
    ASSERT_TRUE(support::shell::waitForLooks(
        window, storedAfterAll,
        [&](const juce::Image& previous, const juce::Image& look) {
            if (!previous.isValid() || !takesClicks(previous) || !takesClicks(look) ||
                noticeText(previous) != noticeText(look))
                return false;
            answeredText = noticeText(look);
            return true;
        },
        kWindowWaitMs));
    ASSERT_NE(answeredText, firstText) << "the notice that the store is not confirmed stayed up";
    ASSERT_TRUE(answerNotice(window, shot));
    EXPECT_TRUE(clickAndWaitFor(
        window, kBoardsTabX, kTabY, artifacts.getChildFile("pedalboard_late_store_boards.png"),
        [&](const juce::Image& image) { return framed3A(image) && showsSlot3AFilled(image) && !showsADialog(image); }));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// Board 1A, which the pedal plays, holds "Edge of Breakup": a store asks
// first. Cancel keeps the slot in the window and in the pedal; Replace puts
// the template there, the pedal keeps it, and the slot names it.
TEST_F(PedalboardWindowTest, AnOccupiedSlotIsReplacedOnlyAfterTheUserSaysSo) {
    auto started = start(artifacts.getChildFile("pedalboard_occupied.png"), boardsWithSlotAFilled(0));
    ASSERT_TRUE(started.isUp());
    auto& [process, window, shot] = started;
    const auto before = slotAText(shot, 0);
    ASSERT_EQ(presetOnBoard(1), "Edge of Breakup");

    ASSERT_TRUE(openTemplate(window, shot, kCopperVibeRow));
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        ASSERT_TRUE(clickAndWaitFor(window, kStoreButtonX, kStoreButtonY,
                                    artifacts.getChildFile(replace ? "pedalboard_occupied_question_again.png"
                                                                   : "pedalboard_occupied_question.png"),
                                    showsADialog));
        ASSERT_TRUE(giveAndWaitForChange(window, shot,
                                         clickAt(window, replace ? kQuestionAnswerX : kQuestionCancelX, kDialogButtonY),
                                         [](const juce::Image& image) { return !showsADialog(image); }));
        if (replace) {
            EXPECT_TRUE(
                support::shell::waitUntil([this] { return presetOnBoard(1) != "Edge of Breakup"; }, kWindowWaitMs));
        }
        const auto boards =
            artifacts.getChildFile(replace ? "pedalboard_occupied_replaced.png" : "pedalboard_occupied_kept.png");
        ASSERT_TRUE(clickAndWaitFor(window, kBoardsTabX, kTabY, boards, [](const juce::Image& image) {
            return showsSlotAFilled(image, 0) && !showsBusyShade(image);
        }));
        EXPECT_EQ(slotAText(boards, 0) == before, !replace);
        EXPECT_EQ(presetOnBoard(1) == "Edge of Breakup", !replace);
        if (!replace) {
            ASSERT_TRUE(openTemplate(window, shot, kCopperVibeRow));
        }
    }
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A pedalboard whose firmware is older than the application needs is told
// so with its name once it has told its version.
TEST_F(PedalboardWindowTest, AnOutdatedPedalboardIsToldItNeedsAnUpdate) {
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root,
                                               {"--simulated-pedal", "pedalboard", "--simulated-firmware", "1.2.0"});
    ASSERT_TRUE(process.isStarted());
    const auto window = process.waitForWindow(kWindowWaitMs);
    const auto shot = artifacts.getChildFile("pedalboard_firmware.png");
    ASSERT_TRUE(process.waitForPaintedWindow(window, shot, kWindowWaitMs));
    ASSERT_TRUE(
        waitForDialogAfterTheNotes(window, artifacts.getChildFile("pedalboard_firmware_message.png"), kWindowWaitMs));
    click(window, kQuestionCancelX, kDialogButtonY);  // its "OK"
    EXPECT_TRUE(waitForNoDialogClosingTheNotes(window, shot, kWindowWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// "Download update" where no browser opens the address (the only opener on
// the PATH fails, as one does that finds no browser): the window says so and
// gives the address in a field, the text there selected for copying; OK
// leaves the window as it was.
TEST_F(PedalboardWindowTest, DownloadUpdateWithNoBrowserGivesTheAddressInTheWindow) {
    const FailingAddressOpener opener;
    ASSERT_TRUE(opener.isReady());
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root,
                                               {"--simulated-pedal", "pedalboard", "--simulated-firmware", "1.2.0"},
                                               opener.environment());
    ASSERT_TRUE(process.isStarted());
    const auto window = process.waitForWindow(kWindowWaitMs);
    const auto shot = artifacts.getChildFile("download_update.png");
    ASSERT_TRUE(process.waitForPaintedWindow(window, shot, kWindowWaitMs));
    ASSERT_TRUE(
        waitForDialogAfterTheNotes(window, artifacts.getChildFile("download_update_message.png"), kWindowWaitMs));
    EXPECT_TRUE(giveAndWaitForChange(window, artifacts.getChildFile("download_update_address.png"),
                                     clickAt(window, kQuestionAnswerX, kDialogButtonY),  // "Download update"
                                     showsAddressField));
    const auto given = opener.addressGiven();
    EXPECT_TRUE(given.startsWith("http")) << given;
    click(window, kAddressNoticeOkX, kAddressNoticeOkY);
    EXPECT_TRUE(waitForNoDialogClosingTheNotes(window, shot, kWindowWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// Board 1A plays the user preset "Edge of Breakup", opened in the editor;
// its Intensity is turned and saved with Overwrite, and the pedalboard answers
// the store late. While the window waits, the shade says for what and counts
// down, and a knob dragged, "Save SonoCraft" and a click where Overwrite sits
// are refused, before the notice that the store is not confirmed and after
// it, up to the pedal's late answer, which is the next thing told. The
// library and the pedal keep the row saved, nothing is left unsaved (board 3A
// is chosen without a question), and the preset opened again shows what the
// window showed.
TEST_F(PedalboardWindowTest, ClicksWhileALateStoreWaitsNeverLoseTheSavedEdit) {
    // The late answer comes after the notice, while the window still waits.
    static_assert(app::SonocraftSender::kStoreAnswerLimitMs < app::PedalPorts::kLateStoreAnswerMs &&
                  app::PedalPorts::kLateStoreAnswerMs < app::SonocraftSender::kStoreWaitLimitMs);
    // The window is seen waiting this long after the store began, halfway
    // from the notice to the late answer: a wait that ended early, soon
    // after the notice, is never seen there, however late the looks come.
    constexpr int kSeenWaitingMs =
        (app::SonocraftSender::kStoreAnswerLimitMs + app::PedalPorts::kLateStoreAnswerMs) / 2;
    const auto shot = [this](const char* name) {
        return artifacts.getChildFile(juce::String("pedalboard_store_wait_") + name + ".png");
    };
    auto started = start(shot("editor"), openPlayedPresetInEditor, {"--simulated-late-stores"});
    ASSERT_TRUE(started.isUp());
    auto& [process, window, editorShot] = started;
    const auto original = libraryRow();
    ASSERT_TRUE(original.isNotEmpty());

    // The Intensity turned: the title and the knobs' values change.
    const auto opened = juce::ImageFileFormat::loadFrom(shot("editor"));
    ASSERT_TRUE(dragKnobUntilShown(window, kIntensityKnobX, shot("edited"), opened));
    ASSERT_TRUE(clickAndWaitFor(window, kSaveButtonX, kSaveButtonY, shot("save"), showsADialog));
    const auto storeBegan = juce::Time::getMillisecondCounter();
    click(window, kOverwriteX, kDialogButtonY);
    ASSERT_TRUE(support::shell::waitUntil([&] { return libraryRow() != original; }, kWindowWaitMs));
    const auto saved = libraryRow();

    ASSERT_TRUE(waitForScreen(window, shot("waiting"), showsTheWait, kWindowWaitMs));
    // Until the notice that the store is not confirmed: a knob dragged and
    // Save clicked again and again, the window looked at after each; the
    // command handler resends the write meanwhile, and the pages must not
    // open for any of it. A save dialog let through is answered with Overwrite.
    const support::shell::WindowWatch watch;
    ASSERT_TRUE(watch.isAvailable());
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kWindowWaitMs);
    bool noticed = false;
    int pagesSeenOpen = 0, saveDialogsLetThrough = 0;
    while (!noticed && juce::Time::getMillisecondCounter() < until) {
        dragKnobUp(window, kSpeedKnobX);
        support::shell::runCommand({"xdotool", "mousemove", "--window", window, juce::String(kSaveButtonX),
                                    juce::String(kSaveButtonY), "click", "1"});
        const auto image = watch.grab(window);
        if (!image.isValid()) {
            if (process.hasEnded())
                break;
            continue;
        }
        noticed = showsANotice(image);
        if (!noticed && showsADialog(image)) {
            ++saveDialogsLetThrough;
            click(window, kOverwriteX, kDialogButtonY);
        } else if (!noticed && !showsBusyShade(image)) {
            ++pagesSeenOpen;
        }
    }
    EXPECT_EQ(pagesSeenOpen, 0);
    EXPECT_EQ(saveDialogsLetThrough, 0);
    // The time for the answer is up: the notice lies over the shade, which
    // still says what the window waits for, counted down.
    ASSERT_TRUE(waitForScreen(window, shot("not_confirmed"), showsANotice, kWindowWaitMs));
    EXPECT_NE(shadePanel(shot("waiting")), shadePanel(shot("not_confirmed")));
    const auto firstNotice = noticeText(watch.grab(window));
    click(window, kNoticeOkX, kDialogButtonY);
    // The pedal answers within the wait's fifteen seconds: until its answer
    // is told, every look finds the notice closing or the window waiting,
    // never the window given back to the user (nor a save dialog let
    // through); once the notice has gone, the user tries the window again.
    // The next notice is the pedal's answer: the pedal has the row by then.
    // The first look without the wait ends the looks.
    const auto lookUntil = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kWindowWaitMs);
    bool answerTold = false, triedAgain = false, toldOnceThePedalStored = false;
    int looksWithoutTheWait = 0;
    juce::uint32 lastSeenWaitingMs = 0;
    while (!answerTold && looksWithoutTheWait == 0 && juce::Time::getMillisecondCounter() < lookUntil) {
        const auto lookedAt = juce::Time::getMillisecondCounter();
        const auto image = watch.grab(window);
        if (!image.isValid()) {
            if (process.hasEnded())
                break;
            continue;
        }
        const bool firstNoticeUp = showsANotice(image) && noticeText(image) == firstNotice;
        answerTold = showsANotice(image) && !firstNoticeUp;
        if (answerTold)
            toldOnceThePedalStored = pedalRow() == saved;
        if (answerTold || firstNoticeUp)
            continue;
        if (!showsTheWait(image)) {
            ++looksWithoutTheWait;
            uitest::writeArtifact(image, "pedalboard_store_wait_lapsed.png");
            continue;
        }
        lastSeenWaitingMs = lookedAt - storeBegan;
        if (!triedAgain) {
            clickAtTheWaitingWindow(window);
            triedAgain = true;
        }
    }
    EXPECT_TRUE(answerTold) << "the pedal's late answer was not told";
    EXPECT_EQ(looksWithoutTheWait, 0) << "the window stopped waiting before the pedal's answer";
    EXPECT_TRUE(toldOnceThePedalStored) << "a notice came before the pedal's late answer";
    EXPECT_GE(lastSeenWaitingMs, static_cast<juce::uint32>(kSeenWaitingMs))
        << "the window was last seen waiting " << lastSeenWaitingMs << " ms after the store began";
    EXPECT_TRUE(triedAgain) << "the window was not seen waiting once the notice had gone";
    // The late answer's notice closed, the window waits no more.
    const auto over = shot("over");
    ASSERT_TRUE(closeNoticesUntil(window, over, [](const juce::Image& image) {
        return !showsBusyShade(image) && !showsADialog(image) && showsEditorTitle(image);
    }));
    EXPECT_EQ(libraryRow(), saved);
    EXPECT_EQ(pedalRow(), saved);
    EXPECT_EQ(presetIdOnBoard(1), "30");

    // The pointer away from the knobs, the editor as it stands; then board 3A
    // is chosen without a question, and 1A again opens the preset as saved.
    ASSERT_TRUE(giveAndWaitUntilTaken(
        window, over, [&window] { support::shell::moveTo(window, 700, 650); }, showsEditorTitle));
    ASSERT_TRUE(showBoardsOnceTheyCome(window, shot("boards"), 6));
    ASSERT_TRUE(clickAndWaitFor(window, kSlotAX, slotCentreY(2), shot("board_3a"), showsChosen(kSlotAX, 2)));
    EXPECT_FALSE(showsADialog(juce::ImageFileFormat::loadFrom(shot("board_3a"))));
    EXPECT_TRUE(support::shell::waitUntil([this] { return playedBoardNumber() == "3"; }, kWindowWaitMs));
    ASSERT_TRUE(clickAndWaitFor(window, kSlotAX, slotCentreY(0), shot("reopened"), showsPresetDetail));
    ASSERT_TRUE(clickAndWaitFor(window, kEditButtonX, kEditButtonY, shot("reopened"), showsEditorTitle));
    // The same title and values.
    const auto left = editorTitleAndFirstValues(juce::ImageFileFormat::loadFrom(over));
    ASSERT_TRUE(giveAndWaitUntilTaken(
        window, shot("reopened_editor"), [&window] { support::shell::moveTo(window, 700, 650); },
        [&](const juce::Image& image) { return showsEditorTitle(image) && editorTitleAndFirstValues(image) == left; }));
    EXPECT_EQ(libraryRow(), saved);
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// Speed dragged in the editor of the preset the pedalboard plays, the
// pointer then taken away: once the knob's change has ended the application
// wakes no more than the pedal's own traffic has it wake with the editor
// closed, and one more a second. The pedal takes the edit but does not send
// its preset back, so the change ends with the pulse of its mark.
TEST_F(PedalboardWindowTest, AfterAKnobIsDraggedTheApplicationRestsAsWithTheEditorClosed) {
    const auto shot = [this](const char* name) {
        return artifacts.getChildFile(juce::String("pedalboard_rest_after_edit_") + name + ".png");
    };
    auto started = start(shot("detail"));
    ASSERT_TRUE(started.isUp());
    auto& [process, window, detailShot] = started;
    ASSERT_TRUE(waitForScreen(window, shot("detail"), showsPresetDetail, kWindowWaitMs));
    ASSERT_TRUE(movePointerAway(window));
    const double traffic = trafficWakesPerSecond(process.getPid());

    ASSERT_TRUE(clickAndWaitFor(window, kEditButtonX, kEditButtonY, shot("editor"), showsEditorTitle));
    const auto opened = juce::ImageFileFormat::loadFrom(shot("editor"));
    ASSERT_TRUE(dragKnobUntilShown(window, kSpeedKnobX, shot("dragged"), opened));
    ASSERT_TRUE(movePointerAway(window));

    EXPECT_TRUE(restsThrough(process.getPid(), kRestSpanMs, traffic + 1)) << "with the editor closed " << traffic;
    EXPECT_TRUE(waitForScreen(
        window, shot("rested"),
        [&](const juce::Image& image) {
            return showsEditorTitle(image) && editorTitleAndFirstValues(image) != editorTitleAndFirstValues(opened);
        },
        kWindowWaitMs))
        << "the edit is gone";
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The light text of the shade's panel at the window's top, over the right pane.
bool showsShadeText(const juce::Image& image) {
    int light = 0;
    for (int y = 30; y < 95 && image.getWidth() >= 1000; ++y)
        for (int x = 420; x < 800; x += 2)
            light += image.getPixelAt(x, y).getBrightness() > 0.3f ? 1 : 0;
    return light > 40;
}

// A pedalboard that answers the version exchange and then nothing: the
// window shows that it waits (dimmed, under the wait cursor) and says from
// the first shaded picture what for and for how long; the notes of a first
// start stay above the shade, undimmed, and close at their button. When the
// first answers' time is up it says that the pedal did not answer; once that
// is read the window takes clicks again and the library opens.
TEST_F(PedalboardWindowTest, APedalboardThatNeverAnswersItsFirstSyncIsReportedAndTheWindowStaysUsable) {
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root,
                                               {"--simulated-pedal", "pedalboard", "--simulated-sync-hangs"});
    ASSERT_TRUE(process.isStarted());
    const auto window = process.waitForWindow(kWindowWaitMs);
    const auto shot = artifacts.getChildFile("pedalboard_sync_hangs_busy.png");
    ASSERT_TRUE(process.waitForPaintedWindow(window, shot, kWindowWaitMs));
    ASSERT_TRUE(waitForScreen(window, shot, showsBusyShade, kWindowWaitMs));
    EXPECT_TRUE(showsShadeText(juce::ImageFileFormat::loadFrom(shot)));
    const auto notes = artifacts.getChildFile("pedalboard_sync_hangs_notes.png");
    ASSERT_TRUE(waitForScreen(
        window, notes, [](const juce::Image& image) { return showsWhatsNew(image) && showsBusyShade(image); },
        kWindowWaitMs));
    EXPECT_TRUE(giveAndWaitForChange(window, artifacts.getChildFile("pedalboard_sync_hangs_notes_closed.png"),
                                     clickAt(window, 512, 583),  // "Thanks, got it"
                                     [](const juce::Image& image) {
                                         return !showsWhatsNew(image) && showsBusyShade(image) && showsShadeText(image);
                                     }));

    // The command protocol gives a pedal a minute for its first answers.
    const auto waited = artifacts.getChildFile("pedalboard_sync_hangs_waited.png");
    ASSERT_TRUE(waitForScreen(
        window, waited, [](const juce::Image& image) { return !showsBusyShade(image); }, 2 * kWindowWaitMs + 60000));
    const auto notice = artifacts.getChildFile("pedalboard_sync_hangs_notice.png");
    ASSERT_TRUE(waitForDialogAfterTheNotes(window, notice, kWindowWaitMs));
    ASSERT_TRUE(giveAndWaitForChange(window, shot, clickAt(window, 512, 488),  // the notice's "OK"
                                     [](const juce::Image& image) { return !showsADialog(image); }));
    // The Templates tab shown before: the Library tab lit under its caption tells the click was taken.
    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("pedalboard_sync_hangs_usable.png"), [&] { click(window, kLibraryTabX, kTabY); },
        [](const juce::Image& image) { return showsTab(image, 1) && showsTheLibraryUndimmed(image); }));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The pedal plays board 1A, whose preset of the user's, "Edge of Breakup",
// is edited in the window; board 2B holds a template of another effect.
class EditedBoardWindowTest : public PedalboardWindowTest {
protected:
    static constexpr int kCobaltReverbRow = 0;
    static constexpr int kBoard2BNumber = 9;
    // The question's three buttons, and the editor's MAPPING tab.
    static constexpr int kCancelX = 348, kDiscardX = 512, kSaveX = 674;
    static constexpr int kMappingTabX = 666;
    static constexpr const char* kEdited = "Edge of Breakup";

    juce::File shot(const juce::String& name) const {
        return artifacts.getChildFile("pedalboard_edit_left_" + name + ".png");
    }

    // The MAPPING tab is the one shown: drawn in the panel's colour.
    static bool showsMappingTab(const juce::Image& image) {
        return image.getWidth() >= 1000 && isPanelColour(image.getPixelAt(kMappingTabX, 62));
    }
    // The editor's tab bar, one of its tabs in the panel's colour, the others
    // darker; a detail page is of the panel's colour across.
    static bool showsEditorTabs(const juce::Image& image) {
        int lit = 0;
        for (int x = 390; x < 1000 && image.getWidth() >= 1000; ++x)
            lit += isPanelColour(image.getPixelAt(x, 62)) ? 1 : 0;
        return lit > 0 && lit < 300;
    }

    // The Boards tab's board 1A chosen, its preset opened in the editor, its
    // Speed turned and the MAPPING tab shown; screenshots named after the step.
    bool editBoard1A(const juce::String& window, const juce::String& step) const {
        const auto editor = shot(step + "_editor");
        if (!clickUntil(window, kSlotAX, slotCentreY(0), shot(step + "_1a"),
                        [this] {
                            return support::shell::waitUntil([this] { return playedBoardNumber() == "1"; },
                                                             kPageWaitMs);
                        }) ||
            !clickAndWaitFor(window, kEditButtonX, kEditButtonY, editor, showsEditorTitle))
            return false;
        const auto opened = juce::ImageFileFormat::loadFrom(editor);
        return dragKnobUntilShown(window, kSpeedKnobX, shot(step + "_edited"), opened) &&
               clickAndWaitFor(window, kMappingTabX, kEditorTabY, shot(step + "_mapping"), showsMappingTab);
    }

    static bool asksAboutTheEdit(const juce::Image& image) { return asksAboutTheEditOf(image, kEdited); }
    // The editor opened from the page of the preset shown, its title
    // unmarked; what it reads then, empty when it did not open so.
    juce::String openTheShownPreset(const juce::String& window, const juce::String& step) const {
        const auto editor = shot(step + "_editor");
        if (!clickAndWaitFor(window, kEditButtonX, kEditButtonY, editor,
                             [](const juce::Image& image) { return showsEditorTitled(image, kEdited); }))
            return {};
        return editorTitleAndFirstValues(juce::ImageFileFormat::loadFrom(editor));
    }
};

// Board 2B chosen over the edit on 1A, three times: each time the question
// names the edited preset. Cancel leaves the pedal on
// board 1 and the editor as it was, its title marked, on the MAPPING tab, the
// library and the pedal keeping the preset as stored; Save writes the edit
// over the user's preset in the library and in the pedal, and goes on to
// board 2B once the pedal has answered the store, which it does late here:
// until then the pedal stays on board 1; Discard goes on to 2B and leaves the
// preset as saved.
TEST_F(EditedBoardWindowTest, EachAnswerToTheQuestionAboutAnEditOnBoard1AIsAboutThatPreset) {
    const auto reverbIn2B = [this] { return presetOnBoard(kBoard2BNumber) == "Reverb Starting Point"; };
    {
        auto started = start(shot("2b"), boardChosen(kSlotBX, 1));
        ASSERT_TRUE(started.isUp());
        auto& [process, window, boardShot] = started;
        ASSERT_TRUE(openTemplate(window, shot("template"), kCobaltReverbRow));
        ASSERT_TRUE(clickStore(window, shot("template"), reverbIn2B));
        ASSERT_TRUE(support::shell::waitUntil(reverbIn2B, kWindowWaitMs));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    auto started = start(shot("boards"), showBoardsTab, {"--simulated-late-stores"});
    ASSERT_TRUE(started.isUp());
    auto& [process, window, boardsShot] = started;
    auto kept = libraryRow();
    ASSERT_TRUE(kept.isNotEmpty());
    ASSERT_EQ(pedalRow(), kept);

    const struct {
        const char* name;
        int buttonX;
        bool goesOn, saves;
    } answers[] = {
        {"cancel", kCancelX, false, false},
        {"save", kSaveX, true, true},
        {"discard", kDiscardX, true, false},
    };
    bool editing = false;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const juce::String step(answer.name);
        if (!editing) {
            ASSERT_TRUE(editBoard1A(window, step));
            editing = true;
            EXPECT_LE(std::abs(textWidthOff(juce::ImageFileFormat::loadFrom(shot(step + "_mapping")), editorTitleArea(),
                                            editedTitle(kEdited))),
                      kTextWidthTolerance);
        }
        const auto question = shot(step + "_question");
        ASSERT_TRUE(clickAndWaitFor(window, kSlotBX, slotCentreY(1), question, [](const juce::Image& image) {
            return showsADialog(image) && textWidthIn(image, questionNameLine()) > 100;
        }));
        const int off =
            textWidthOff(juce::ImageFileFormat::loadFrom(question), questionNameLine(), unsavedQuestionLine(kEdited));
        EXPECT_LE(std::abs(off), kTextWidthTolerance) << "the question names another preset: " << off << " pixels off";

        const auto answered = shot(step + "_answered");
        if (!answer.goesOn) {
            ASSERT_TRUE(giveAndWaitForChange(
                window, answered, clickAt(window, answer.buttonX, kDialogButtonY),
                [](const juce::Image& image) { return !showsADialog(image) && showsEditorTabs(image); }));
            const auto image = juce::ImageFileFormat::loadFrom(answered);
            EXPECT_LE(std::abs(textWidthOff(image, editorTitleArea(), editedTitle(kEdited))), kTextWidthTolerance)
                << "the editor's title names another preset";
            EXPECT_TRUE(showsMappingTab(image)) << "the editor left its tab";
            EXPECT_EQ(playedBoardNumber(), "1");
            EXPECT_EQ(libraryRow(), kept);
            EXPECT_EQ(pedalRow(), kept);
            continue;
        }
        editing = false;
        const auto wentOn = [](const juce::Image& image) {
            return !showsADialog(image) && !showsBusyShade(image) && showsPresetDetail(image);
        };
        if (answer.saves) {
            // The edit in the library at once; the pedal's answer to its
            // store is late, and until the window has told that it is not
            // confirmed yet, the pedal has not been sent on to board 2B.
            ASSERT_TRUE(giveAndWaitForChange(window, shot(step + "_waiting"),
                                             clickAt(window, answer.buttonX, kDialogButtonY), showsTheWait));
            EXPECT_NE(libraryRow(), kept);
            ASSERT_TRUE(waitForScreen(window, shot(step + "_not_confirmed"), showsANotice, kWindowWaitMs));
            EXPECT_EQ(playedBoardNumber(), "1") << "the pedal was sent on before it answered the store";
            EXPECT_TRUE(closeNoticesUntil(window, answered, wentOn));
        } else {
            EXPECT_TRUE(
                giveAndWaitForChange(window, answered, clickAt(window, answer.buttonX, kDialogButtonY), wentOn));
        }
        // The pedal plays board 2B once the answer is done, its page shown.
        EXPECT_TRUE(support::shell::waitUntil(
            [&] {
                return playedBoardNumber() == juce::String(kBoard2BNumber) && (libraryRow() != kept) == answer.saves;
            },
            kWindowWaitMs));
        kept = libraryRow();
        EXPECT_TRUE(support::shell::waitUntil([&] { return pedalRow() == kept; }, kWindowWaitMs));
        EXPECT_EQ(presetOnBoard(1), kEdited);
        EXPECT_TRUE(reverbIn2B());
    }
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A pedal that hangs once asked to play a board, its board 1A's preset
// edited: while the title is marked the close asks about the edit. Board 2A
// chosen by its row, or board 2B by its slot, over the edit: the question
// names it and Discard drops it at once, the editor showing the preset's
// stored values under a title without the mark. The window then says that
// the pedal did not confirm the board, or, unplugged right after the
// Discard, that it was unplugged before it did; the pedal still plays board
// 1A as stored, and with nothing unsaved the close ends the application
// without a question.
TEST_F(EditedBoardWindowTest, ADiscardDropsTheEditAtOnceThoughThePedalNeverAnswersTheBoard) {
    const auto showsEditedAlone = [](const juce::Image& image) {
        return !showsADialog(image) && showsEditorTitled(image, editedTitle(kEdited));
    };
    const struct {
        const char* name;
        int x, y;
        bool unplugs;  // right after the Discard
    } clicks[] = {
        {"hangs_row_2a", 12, rowTop(1) + 10, false},
        {"hangs_slot_2b", kSlotBX, slotCentreY(1), true},
    };
    for (const auto& each : clicks) {
        SCOPED_TRACE(each.name);
        const juce::String step(each.name);
        auto started = start(shot(step + "_boards"), showBoardsTab, {"--simulated-board-hangs"});
        ASSERT_TRUE(started.isUp());
        auto& [process, window, boardsShot] = started;
        ASSERT_TRUE(waitForScreen(window, shot(step + "_played"), showsUserPresetDetail, kWindowWaitMs));
        const auto kept = libraryRow();
        ASSERT_TRUE(kept.isNotEmpty());
        ASSERT_TRUE(support::shell::waitUntil([&] { return pedalRow() == kept; }, kWindowWaitMs));
        const auto opened = openTheShownPreset(window, step);
        ASSERT_TRUE(opened.isNotEmpty());
        const auto showsStoredValues = [&opened](const juce::Image& image) {
            return !showsADialog(image) && showsEditor(image) && editorTitleAndFirstValues(image) == opened;
        };
        ASSERT_TRUE(dragKnobUntilShown(window, kSpeedKnobX, shot(step + "_edited"),
                                       juce::ImageFileFormat::loadFrom(shot(step + "_editor"))));
        ASSERT_TRUE(giveAndWaitForChange(
            window, shot(step + "_close_asked"), [&] { process.requestClose(); }, asksAboutTheEdit));
        ASSERT_TRUE(giveAndWaitForChange(window, shot(step + "_close_cancelled"),
                                         clickAt(window, kCancelX, kDialogButtonY), showsEditedAlone));

        ASSERT_TRUE(
            giveAndWaitForChange(window, shot(step + "_question"), clickAt(window, each.x, each.y), asksAboutTheEdit));
        if (each.unplugs) {
            ASSERT_TRUE(giveAndWaitForChange(
                window, shot(step + "_unplugged"),
                [&] {
                    click(window, kDiscardX, kDialogButtonY);
                    process.sendSignal(SIGUSR1);
                },
                showsANotice));
        } else {
            // On a loaded machine the pedal's time may run out before the
            // wait's looks: the notice that its word is overdue then covers
            // the editor, which is read once the notice is answered.
            ASSERT_TRUE(giveAndWaitForChange(
                window, shot(step + "_discarded"), clickAt(window, kDiscardX, kDialogButtonY),
                [&](const juce::Image& image) { return showsStoredValues(image) || showsANotice(image); }));
            // The pedal's word is overdue: the window says so.
            ASSERT_TRUE(waitForScreen(window, shot(step + "_not_confirmed"), showsANotice, kWindowWaitMs));
        }
        ASSERT_TRUE(answerNotice(window, shot(step + "_told")));
        if (!each.unplugs) {
            EXPECT_TRUE(waitForScreen(window, shot(step + "_dropped"), showsStoredValues, kWindowWaitMs));
        }
        EXPECT_EQ(playedBoardNumber(), "1");
        EXPECT_EQ(libraryRow(), kept);
        EXPECT_EQ(pedalRow(), kept);
        ASSERT_TRUE(process.requestClose());
        EXPECT_EQ(process.waitForExit(kShutdownLimitMs), 0);
    }
}

// A pedal that hangs once asked to play a board, and another board chosen
// with nothing edited: while the pedal's word is due, the shade over the
// window says which board it waits for; then the notice says that the pedal
// did not confirm it, and once that is closed the window, no longer dimmed,
// takes the next click though the pedal stays silent.
TEST_F(PedalboardWindowTest, ABoardTheSilentPedalNeverConfirmsIsWaitedForInWordsAndThenLetGo) {
    const auto shot = [this](const juce::String& step) {
        return artifacts.getChildFile("pedalboard_board_hangs_" + step + ".png");
    };
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root,
                                               {"--simulated-pedal", "pedalboard", "--simulated-board-hangs"});
    ASSERT_TRUE(process.isStarted());
    const auto window = showBoardsTab(process, shot("boards"));
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(waitForScreen(window, shot("played"), showsUserPresetDetail, kWindowWaitMs));

    EXPECT_TRUE(giveAndWaitForChange(window, shot("waiting"), clickAt(window, 12, rowTop(1) + 10), showsShadePanel));
    ASSERT_TRUE(waitForScreen(window, shot("not_confirmed"), showsANotice, kWindowWaitMs));
    ASSERT_TRUE(answerNotice(window, shot("told")));
    EXPECT_TRUE(
        giveAndWaitForChange(window, shot("library"), clickAt(window, kLibraryTabX, kTabY),
                             [](const juce::Image& image) { return showsTab(image, 1) && !showsBusyShade(image); }));
    EXPECT_EQ(playedBoardNumber(), "1");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

}  // namespace
