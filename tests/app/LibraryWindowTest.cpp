#include "ApplicationWindowFixture.h"
#include "app/WindowWatch.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "app/ApplicationCore.h"
#include "app/MainContentIf.h"
#include "app/SingleInstance.h"
#include "storage/FolderFaultSkip.h"
#include "storage/LibraryHolder.h"
#include "storage/TestContentDatabase.h"
#include "appdatabase/storage/LegacyUserSonocraftsFile.h"
#include "appdatabase/storage/StoredPresetUpgrade.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "conversion/OlderParameterOrder.h"
#include "device/sysex/SysexFrame.h"
#include "ui/ComponentRendering.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

// The library column of the running application as a player uses it, against
// the simulated legacy pedal: what each flow shows is read from screenshots,
// what reached the pedal from the simulator's log.
namespace {

using namespace windowtest;
using LibraryWindowTest = ApplicationWindowFixture;

// Places in the first-start window: the library column is 380 pixels wide,
// its rows are 65 high from y 54, its tab bar sits at the bottom.
constexpr int kRowTop = kListRowTop;
constexpr int kRowHeight = kListRowHeight;
constexpr int kRowX = 190;
constexpr int kTabY = 735;
constexpr int kUserTabX = 38;
constexpr int kLibraryTabX = 114;
constexpr int kTemplatesTabX = 190;
constexpr int kFavoritesTabX = 266;
constexpr int kSettingsButtonX = 350;
constexpr int kSettingsButtonY = 26;
constexpr int kBackButtonX = 30;
constexpr int kBackButtonY = 30;
// The settings page: its OK button and the library's and the instrument's radio buttons.
constexpr int kOkButtonX = 356;
constexpr int kOkButtonY = 27;
constexpr int kRadioX = 27;
constexpr int kByProductY = 232;
constexpr int kByArtistY = 272;
// The instrument's radio buttons: All left, Bass right.
constexpr int kInstrumentY = 149;
constexpr int kBassRadioX = 265;
// The simulated pedal's product in the product lists, ninth by name.
constexpr int kConnectedProductRow = 8;
constexpr int kScreenWaitMs = kWindowWaitMs;

int rowY(int row) {
    return kRowTop + row * kRowHeight + kRowHeight / 2;
}

// Pixels of the connected product's outline in the library column.
int connectedOutlinePixels(const juce::Image& image) {
    int count = 0;
    for (int y = kRowTop; y < 690; ++y)
        for (int x = 0; x < kListColumnWidth; x += 2)
            count += isNear(image.getPixelAt(x, y), 0xff67c7ea, 10) ? 1 : 0;
    return count;
}

class LibraryWindow {
public:
    // `product`: the simulated legacy pedal's product; 0 for its own.
    LibraryWindow(const juce::File& root, const juce::String& pedal, juce::File artifacts, int product = 0)
        : process(SONOCRAFT_EXECUTABLE, root, arguments(pedal, product)), shots(std::move(artifacts)) {
        window = process.waitForWindow(kWindowWaitMs);
        // Named after the test: tests of other shards start their windows at
        // the same time. A parameterised test's name has a slash in it.
        const juce::String test =
            juce::String(::testing::UnitTest::GetInstance()->current_test_info()->name()).replaceCharacter('/', '_');
        const auto shot = shots.getChildFile("library_start_" + test + ".png");
        if (window.isNotEmpty() && process.waitForPaintedWindow(window, shot, kWindowWaitMs))
            closeStartNotes(window, shot);
    }

    bool isUp() const { return window.isNotEmpty(); }
    // Waits for the column to show what `shows` wants; the screenshot stays in artifacts.
    bool waitFor(const juce::String& shot, const std::function<bool(const juce::Image&)>& shows) const {
        return waitForScreen(window, shots.getChildFile(shot + ".png"), shows, kScreenWaitMs);
    }
    // Gives the input and waits as giveAndWaitForChange does; the screenshot stays in artifacts.
    ::testing::AssertionResult giveAndWaitFor(const juce::String& shot, const std::function<void()>& give,
                                              const std::function<bool(const juce::Image&)>& shows) const {
        return giveAndWaitForChange(window, shots.getChildFile(shot + ".png"), give, shows);
    }
    template <typename Read>
    ::testing::AssertionResult giveAndWaitFor(const juce::String& shot, const std::function<void()>& give, Read reads,
                                              const std::function<bool(const juce::Image&)>& shows) const {
        return giveAndWaitForChange(window, shots.getChildFile(shot + ".png"), give, reads, shows);
    }
    // Gives the input and waits as giveAndWaitForAnother does; the screenshot stays in artifacts.
    template <typename Read>
    ::testing::AssertionResult giveAndWaitForAnother(
        const juce::String& shot, const std::function<void()>& give, Read reads,
        const std::function<bool(const juce::Image&)>& shows = [](const juce::Image&) { return true; }) const {
        return windowtest::giveAndWaitForAnother(window, shots.getChildFile(shot + ".png"), give, reads, shows);
    }
    // Gives an input that is to leave the column as it was, as giveAndWaitUntilTaken does.
    ::testing::AssertionResult giveAndWaitUntilTaken(const juce::String& shot, const std::function<void()>& give,
                                                     const std::function<bool(const juce::Image&)>& shows) const {
        return windowtest::giveAndWaitUntilTaken(window, shots.getChildFile(shot + ".png"), give, shows);
    }
    // A click on a tab, waited for until that tab is lit, the column shows its
    // lists under its caption and what `shows` wants: the tab bar and the list
    // change in one paint. The Library and Templates tabs list the same
    // products: the caption tells the tab whose list shows.
    ::testing::AssertionResult clickTab(int x, const juce::String& shot,
                                        const std::function<bool(const juce::Image&)>& shows) const {
        const int tab = x * 5 / kListColumnWidth;
        return giveAndWaitFor(
            shot, [this, x] { click(window, x, kTabY); },
            [tab, shows](const juce::Image& image) { return showsTab(image, tab) && shows(image); });
    }
    void clickRow(int row) const { click(window, kRowX, rowY(row)); }
    // The Library tab's products, then the editor of the pedal's product's
    // first preset; screenshots under `shot`. The start shows the Templates
    // tab's products, as many rows: the tab lit tells the Library's.
    bool openConnectedPresetInEditor(const juce::String& shot) const {
        return clickTab(kLibraryTabX, shot + "_products", [](const auto& image) { return listedRows(image) >= 9; }) &&
               windowtest::openConnectedPresetInEditor(window, shots.getChildFile(shot + "_editor.png"));
    }
    void rightClickRow(int row) const { support::shell::rightClick(window, kRowX, rowY(row)); }

    support::shell::ApplicationProcess process;
    juce::String window;

private:
    static juce::StringArray arguments(const juce::String& pedal, int product) {
        juce::StringArray args{"--simulated-pedal", pedal};
        if (product != 0)
            args.addArray({"--simulated-product", juce::String(product)});
        return args;
    }

    const juce::File shots;
};

// Opened on Templates, the library lists every product and, inside the
// connected pedal's product, its templates; opening one sends it to the pedal.
TEST_F(LibraryWindowTest, TheTemplatesListPresetsForEveryProductAndTheConnectedOne) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.waitFor("templates_products", [](const auto& image) { return listedRows(image) >= 9; }));

    EXPECT_TRUE(clickRowsUntilDetail(app.window, rowY(0), artifacts.getChildFile("templates_first_product.png")));

    // The first product's templates can list as many rows: no way back from the products.
    ASSERT_TRUE(app.giveAndWaitFor(
        "templates_products",
        [&app] {
            click(app.window, kTemplatesTabX, kTabY);
            click(app.window, kBackButtonX, kBackButtonY);
        },
        [](const auto& image) { return showsTab(image, 2) && listedRows(image) >= 9 && !showsBackButton(image); }));
    const auto frames = [this] { return framesToThePedal(simulatorLog()); };
    const int sentBefore = countOnceCaughtUp(simulatorLog(), frames);
    ASSERT_TRUE(app.giveAndWaitFor(
        "templates_connected_product", [&app] { app.clickRow(kConnectedProductRow); },
        [](const auto& image) { return listedRows(image) >= 1 && listedRows(image) < 9 && showsBackButton(image); }));
    // The first product's template stays in the detail beside the list until
    // the connected one's title takes its place, its row marked.
    EXPECT_TRUE(app.giveAndWaitForAnother(
        "templates_connected_detail", [&app] { app.clickRow(0); }, detailTitle,
        [](const auto& image) { return markedRow(image) == 0 && showsDetail(image); }));
    EXPECT_TRUE(support::shell::waitUntil([&] { return frames() > sentBefore; }, kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A right-click on a template of the connected product sends nothing and
// marks nothing; a click marks and sends it; Down moves the keyboard's white
// ring, not the mark, and sends nothing; Return sends the ringed one and
// marks it; Backspace goes back to the products.
TEST_F(LibraryWindowTest, ARightClickSendsNothingAndTheKeysMoveOpenAndGoBack) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.waitFor("keys_products", [](const auto& image) { return listedRows(image) >= 9; }));
    ASSERT_TRUE(app.giveAndWaitFor(
        "keys_templates", [&app] { app.clickRow(kConnectedProductRow); },
        [](const auto& image) { return listedRows(image) == 3 && showsBackButton(image); }));
    const auto frames = [this] { return framesToThePedal(simulatorLog()); };
    const int before = countOnceCaughtUp(simulatorLog(), frames);

    EXPECT_TRUE(app.giveAndWaitUntilTaken(
        "keys_right_click", [&app] { app.rightClickRow(1); },
        [](const auto& image) { return listedRows(image) == 3 && markedRow(image) == -1 && !showsDetail(image); }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), before) << "a right-click sends nothing";

    EXPECT_TRUE(app.giveAndWaitFor(
        "keys_clicked", [&app] { app.clickRow(0); },
        [](const auto& image) { return markedRow(image) == 0 && showsDetail(image); }));
    ASSERT_TRUE(support::shell::waitUntil([&] { return frames() > before; }, kWindowWaitMs));
    const int clicked = countOnceCaughtUp(simulatorLog(), frames);

    EXPECT_TRUE(app.giveAndWaitFor(
        "keys_down", [] { pressKeys({"Down"}); },
        [](const auto& image) { return keyboardPlaceRow(image) == 1 && markedRow(image) == 0; }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), clicked) << "moving the place sends nothing";
    EXPECT_TRUE(app.giveAndWaitFor(
        "keys_return", [] { pressKeys({"Return"}); }, [](const auto& image) { return markedRow(image) == 1; }));
    EXPECT_TRUE(support::shell::waitUntil([&] { return frames() > clicked; }, kWindowWaitMs));
    EXPECT_TRUE(app.giveAndWaitFor(
        "keys_back", [] { pressKeys({"BackSpace"}); },
        [](const auto& image) { return showsTab(image, 2) && listedRows(image) >= 9 && !showsBackButton(image); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Back leaves the keyboard where it was. Opened with the keys (Down to the
// fourteenth product, Return) and left with Backspace, the list shows again
// as it was, the white ring on that row, and Down goes on from it rather than
// to the second row at the list's top. Opened with a click further down and
// left with the back arrow, Down rings the row below the opened one.
TEST_F(LibraryWindowTest, BackLeavesTheKeyboardOnTheRowThatWasOpened) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    const auto products = [](const juce::Image& image) {
        return listedRows(image) >= 9 && !showsBackButton(image) && !showsDetail(image);
    };
    ASSERT_TRUE(app.clickTab(kLibraryTabX, "back_place_products", products));
    const auto image = [this](const juce::String& shot) {
        return juce::ImageFileFormat::loadFrom(artifacts.getChildFile(shot + ".png"));
    };
    const int listTop = scrollThumbTop(image("back_place_products"));
    ASSERT_GE(listTop, 0);
    // Where the keyboard is and how far the list is scrolled.
    const auto placeAndScroll = [](const juce::Image& shown) {
        return std::pair{keyboardPlaceTop(shown), scrollThumbTop(shown)};
    };
    // Down moves the ring a row down, or the list by a row under it at the column's foot.
    const auto downFrom = [&](std::pair<int, int> was) {
        return [&placeAndScroll, was](const juce::Image& shown) {
            const auto now = placeAndScroll(shown);
            return now.first >= 0 && (now.first > was.first || now.second > was.second);
        };
    };

    // Each Down waited for until it shows, so the look kept is that of the
    // fourteenth product, not of a key still on its way.
    for (int i = 0; i < 14; ++i) {
        const auto was = settledRead(app.window, artifacts.getChildFile("back_place_keys_down.png"), placeAndScroll);
        ASSERT_TRUE(was.has_value());
        ASSERT_TRUE(app.giveAndWaitFor(
            "back_place_keys_down", [] { pressKeys({"Down"}); }, placeAndScroll, downFrom(*was)))
            << "Down " << i + 1;
    }
    const auto ringed = image("back_place_keys_down");
    ASSERT_GT(scrollThumbTop(ringed), listTop) << "fourteen rows down, the list has scrolled";
    const int place = keyboardPlaceRow(ringed);
    ASSERT_TRUE(app.giveAndWaitFor(
        "back_place_keys_opened", [] { pressKeys({"Return"}); },
        [](const auto& shown) { return showsBackButton(shown); }));
    // The list as the keys left it: the same names in the same places, the ring on the opened row.
    EXPECT_TRUE(app.giveAndWaitFor(
        "back_place_keys_back", [] { pressKeys({"BackSpace"}); },
        [&](const auto& shown) {
            return products(shown) && keyboardPlaceRow(shown) == place && listNames(shown) == listNames(ringed);
        }));
    EXPECT_TRUE(app.giveAndWaitFor(
        "back_place_keys_next", [] { pressKeys({"Down"}); }, downFrom(placeAndScroll(ringed))));

    // Further down with the wheel, by no whole number of rows; a click on the
    // row at the fifth row's height, then the back arrow: no ring until a key.
    support::shell::moveTo(app.window, kRowX, 400);
    // Each step waited for as each Down was, so the look kept is where both took the list.
    for (int step = 0; step < 2; ++step) {
        const auto thumb = settledRead(app.window, artifacts.getChildFile("back_place_wheel.png"), scrollThumbTop);
        ASSERT_TRUE(thumb.has_value());
        ASSERT_TRUE(app.giveAndWaitFor(
            "back_place_wheel",
            [] {
                support::shell::runCommand({"xdotool", "click", "5"});
            },
            scrollThumbTop, [&](const auto& shown) { return products(shown) && scrollThumbTop(shown) > *thumb; }))
            << "wheel step " << step + 1;
    }
    const auto scrolled = image("back_place_wheel");
    const auto asScrolled = [&](const juce::Image& shown) {
        return scrollThumbTop(shown) == scrollThumbTop(scrolled) && listNames(shown) == listNames(scrolled);
    };
    ASSERT_TRUE(app.giveAndWaitFor(
        "back_place_clicked", [&app] { app.clickRow(4); }, [](const auto& shown) { return showsBackButton(shown); }));
    EXPECT_TRUE(app.giveAndWaitFor(
        "back_place_arrow", [&app] { click(app.window, kBackButtonX, kBackButtonY); },
        [&](const auto& shown) { return products(shown) && keyboardPlaceTop(shown) < 0 && asScrolled(shown); }));
    // The opened row reaches down to below the click; the next row starts within a row's height after it.
    EXPECT_TRUE(app.giveAndWaitFor(
        "back_place_arrow_next", [] { pressKeys({"Down"}); },
        [&](const auto& shown) {
            const int top = keyboardPlaceTop(shown);
            return top > rowY(4) - 3 && top <= rowY(4) + kRowHeight + 3 && asScrolled(shown);
        }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Another tab and back leaves the keyboard where it was, as Back does: after
// the click on the Library tab the list has the keyboard in no place, and
// Down three times rings the third product; after the Templates tab and the
// Library tab again the list shows as it was, the third row ringed at once,
// as the keys left it, and Down rings the fourth row, not the first. Moving
// the place sends the pedal nothing.
TEST_F(LibraryWindowTest, AnotherTabAndBackLeaveTheKeyboardWhereItWas) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    const auto image = [this](const juce::String& shot) {
        return juce::ImageFileFormat::loadFrom(artifacts.getChildFile(shot + ".png"));
    };
    const auto products = [](const juce::Image& shown) {
        return listedRows(shown) >= 9 && !showsBackButton(shown) && !showsDetail(shown);
    };
    ASSERT_TRUE(app.clickTab(kLibraryTabX, "tab_place_products", products));
    const auto frames = [this] { return framesToThePedal(simulatorLog()); };
    const int sent = countOnceCaughtUp(simulatorLog(), frames);
    ASSERT_TRUE(app.giveAndWaitFor(
        "tab_place_down",
        [] {
            pressKeys({"Down", "Down", "Down"});
        },
        [](const auto& shown) { return keyboardPlaceRow(shown) == 2; }));
    const auto left = image("tab_place_down");

    ASSERT_TRUE(
        app.clickTab(kTemplatesTabX, "tab_place_templates", [](const auto& shown) { return listedRows(shown) >= 9; }));
    EXPECT_TRUE(app.clickTab(kLibraryTabX, "tab_place_library_again", [&](const auto& shown) {
        return products(shown) && listNames(shown) == listNames(left) && keyboardPlaceRow(shown) == 2;
    }));
    EXPECT_TRUE(app.giveAndWaitFor(
        "tab_place_next", [] { pressKeys({"Down"}); },
        [&](const auto& shown) { return keyboardPlaceRow(shown) == 3 && listNames(shown) == listNames(left); }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), sent) << "moving the place sends nothing";
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Pulling the simulated pedal's cable takes the connected product's outline
// off the library; plugging it in again brings it back. The settings page
// names the connected pedal.
TEST_F(LibraryWindowTest, UnpluggingThePedalClearsItsRowsOutlineAndPluggingInBringsItBack) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    const auto connected = [](const juce::Image& image) {
        return listedRows(image) >= 9 && connectedOutlinePixels(image) > 100;
    };
    ASSERT_TRUE(app.clickTab(kLibraryTabX, "unplug_connected", connected));

    const auto signal = [&app](int number) { return [&app, number] { EXPECT_TRUE(app.process.sendSignal(number)); }; };
    EXPECT_TRUE(app.giveAndWaitFor("unplug_unplugged", signal(SIGUSR1), [](const juce::Image& image) {
        return listedRows(image) >= 9 && connectedOutlinePixels(image) == 0;
    }));
    EXPECT_TRUE(app.giveAndWaitFor("unplug_plugged_in", signal(SIGUSR2), connected));

    EXPECT_TRUE(app.giveAndWaitFor(
        "settings_connected", [&app] { click(app.window, kSettingsButtonX, kSettingsButtonY); },
        chosenRadio(kRadioX, kByProductY)));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_TRUE(queuedEventNames().contains("serial number received")) << queuedEventNames();
}

// A preset of the connected product's shown in its detail is sent again when
// the pedal comes back after being unplugged, so it plays what the page shows.
TEST_F(LibraryWindowTest, APedalPluggedInAgainGetsTheShownPresetAgain) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(
        app.clickTab(kLibraryTabX, "replug_products", [](const auto& image) { return listedRows(image) >= 9; }));
    ASSERT_TRUE(
        clickRowsUntilDetail(app.window, rowY(kConnectedProductRow), artifacts.getChildFile("replug_detail.png")));
    // A preset sent: its mark (command 0x1E), then its values one by one.
    const auto presetsSent = [this] { return countLogLines(simulatorLog().loadFileAsString(), {"command 1e:"}); };
    ASSERT_TRUE(support::shell::waitUntil([&] { return presetsSent() > 0; }, kWindowWaitMs));
    const int shown = countOnceCaughtUp(simulatorLog(), presetsSent);

    const auto signal = [&app](int number) { return [&app, number] { EXPECT_TRUE(app.process.sendSignal(number)); }; };
    EXPECT_TRUE(app.giveAndWaitFor("replug_unplugged", signal(SIGUSR1), [](const juce::Image& image) {
        return showsDetail(image) && connectedOutlinePixels(image) == 0;
    }));
    EXPECT_EQ(presetsSent(), shown);
    EXPECT_TRUE(app.giveAndWaitFor("replug_plugged_in", signal(SIGUSR2), [](const juce::Image& image) {
        return showsDetail(image) && connectedOutlinePixels(image) > 100;
    }));
    EXPECT_TRUE(support::shell::waitUntil([&] { return presetsSent() > shown; }, kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

using Shows = std::function<bool(const juce::Image&)>;

// A library filter chosen in the settings and what the tabs show under it,
// read from screenshots named after the case.
struct FilterCase {
    const char* name;
    juce::Point<int> choice;   // the radio button that sets the filter
    juce::Point<int> undoing;  // the one that sets the filter of a first start again
    Shows templatesRoot;       // the Templates tab once OK is pressed
    Shows templatesLevel;      // after a click on its first row
    Shows libraryRoot;         // the Library tab
    Shows libraryLevel;        // after a click on its first row
};

Shows rowsBetween(int fewest, int most) {
    return
        [fewest, most](const juce::Image& image) { return listedRows(image) >= fewest && listedRows(image) <= most; };
}

Shows withBackButton(bool shown, Shows shows) {
    return [shown, shows](const juce::Image& image) { return showsBackButton(image) == shown && shows(image); };
}

// The clicked first row marked and its preset's detail beside the list.
Shows firstRowsDetail() {
    return [](const juce::Image& image) { return markedRow(image) == 0 && showsDetail(image); };
}

// A filter change in the settings shows on OK, after the Templates tab had
// been left a level down: every tab starts again at its root, goes down a
// level and back, the tabs without content say so; the filter of a first
// start brings the products back. By artist, the Templates tab lists the
// templates' one artist; for bass, whose presets are all of one product, the
// Templates and Library tabs open that product's presets at once.
TEST_F(LibraryWindowTest, AFilterChangeAppliesOnOkAndEveryTabStillNavigates) {
    const auto products = rowsBetween(9, 100);
    const FilterCase cases[] = {
        {"by_artist",
         {kRadioX, kByArtistY},
         {kRadioX, kByProductY},
         withBackButton(false, rowsBetween(1, 1)),
         products,
         withBackButton(false, rowsBetween(10, 100)),
         withBackButton(true, rowsBetween(1, 100))},
        {"bass",
         {kBassRadioX, kInstrumentY},
         {kRadioX, kInstrumentY},
         rowsBetween(3, 3),
         firstRowsDetail(),
         rowsBetween(2, 8),
         firstRowsDetail()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const juce::String shot = juce::String("filter_") + c.name;
        LibraryWindow app(root, "legacy", artifacts);
        ASSERT_TRUE(app.isUp());
        ASSERT_TRUE(app.waitFor(shot + "_templates", products));
        ASSERT_TRUE(app.giveAndWaitFor(
            shot + "_templates_level", [&app] { app.clickRow(0); }, withBackButton(true, rowsBetween(0, 8))));

        const auto clickAt = [&app](juce::Point<int> place) {
            return [&app, place] { click(app.window, place.x, place.y); };
        };
        const auto firstRow = [&app] { app.clickRow(0); };
        const auto back = clickAt({kBackButtonX, kBackButtonY});
        // The settings page covers the tab bar: the Templates tab lit tells the column is back.
        const auto onTemplates = [](const Shows& shows) {
            return [shows](const juce::Image& image) { return litTab(image) == 2 && shows(image); };
        };
        ASSERT_TRUE(app.giveAndWaitFor(shot + "_settings", clickAt({kSettingsButtonX, kSettingsButtonY}),
                                       chosenRadio(c.undoing.x, c.undoing.y)));
        ASSERT_TRUE(
            app.giveAndWaitFor(shot + "_settings_chosen", clickAt(c.choice), chosenRadio(c.choice.x, c.choice.y)));
        ASSERT_TRUE(app.giveAndWaitFor(shot + "_templates_root", clickAt({kOkButtonX, kOkButtonY}),
                                       onTemplates(c.templatesRoot)));
        EXPECT_TRUE(app.giveAndWaitFor(shot + "_templates_first_row", firstRow, c.templatesLevel));
        // Where the level has no way back (bass), the arrow's place answers nothing.
        EXPECT_TRUE(app.giveAndWaitUntilTaken(shot + "_templates_back", back, c.templatesRoot));

        EXPECT_TRUE(app.clickTab(kLibraryTabX, shot + "_library", c.libraryRoot));
        EXPECT_TRUE(app.giveAndWaitFor(shot + "_library_first_row", firstRow, c.libraryLevel));
        EXPECT_TRUE(app.giveAndWaitUntilTaken(shot + "_library_back", back, c.libraryRoot));
        for (const int tab : {kUserTabX, kFavoritesTabX}) {
            EXPECT_TRUE(app.clickTab(tab, shot + "_empty_tab", rowsBetween(0, 0))) << tab;
        }
        EXPECT_TRUE(app.clickTab(kTemplatesTabX, shot + "_templates_again", c.templatesRoot));

        ASSERT_TRUE(app.giveAndWaitFor(shot + "_settings_again", clickAt({kSettingsButtonX, kSettingsButtonY}),
                                       chosenRadio(c.choice.x, c.choice.y)));
        ASSERT_TRUE(
            app.giveAndWaitFor(shot + "_settings_undone", clickAt(c.undoing), chosenRadio(c.undoing.x, c.undoing.y)));
        EXPECT_TRUE(
            app.giveAndWaitFor(shot + "_templates_undone", clickAt({kOkButtonX, kOkButtonY}), onTemplates(products)));
        EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    }
}

// The width between the first and the last light pixel of a row's name.
int nameWidth(const juce::Image& image, int row) {
    const int top = kRowTop + row * kRowHeight + 12;
    int first = kListColumnWidth, last = 0;
    for (int y = top; y < top + 24; ++y)
        for (int x = 40; x < 340; ++x)
            if (image.getPixelAt(x, y).getBrightness() > 0.6f) {
                first = juce::jmin(first, x);
                last = juce::jmax(last, x);
            }
    return juce::jmax(0, last - first);
}

// A preset of the connected pedal saved from the editor under a short name
// and renamed from its row's menu to a long one: the row shows the long name
// at once, shortened to the row's width, and the library keeps it.
TEST_F(LibraryWindowTest, ARenamedUserPresetShowsItsNewNameInItsRowAtOnce) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.clickTab(kLibraryTabX, "rename_library", [](const auto& image) { return listedRows(image) >= 9; }));
    ASSERT_TRUE(openConnectedPresetInEditor(app.window, artifacts.getChildFile("rename_editor.png")));
    ASSERT_TRUE(saveAsUserPreset(app.window, "Dusk", artifacts, "rename_save"));

    ASSERT_TRUE(
        app.clickTab(kUserTabX, "rename_user_products", [](const auto& image) { return listedRows(image) == 1; }));
    const auto oneUserPreset = [](const juce::Image& image) {
        return listedRows(image) == 1 && showsBackButton(image) && nameWidth(image, 0) > 0;
    };
    ASSERT_TRUE(app.giveAndWaitFor(
        "rename_user_list", [&app] { app.clickRow(0); },  // the product with a user preset
        oneUserPreset));
    const int shortName = nameWidth(juce::ImageFileFormat::loadFrom(artifacts.getChildFile("rename_user_list.png")), 0);

    const auto wholeMenu = [](const juce::Image& image) { return showsTheWholeMenu(image, 0); };
    EXPECT_TRUE(app.giveAndWaitFor("rename_menu", clickAt(app.window, 362, rowY(0)), wholeMenu));  // the row's menu
    // The column is narrowest in the smallest window and grows in a wide one: the open menu stays whole in it.
    const int screenWidth = support::shell::runCommand({"xdotool", "getdisplaygeometry"})
                                .upToFirstOccurrenceOf(" ", false, false)
                                .getIntValue();
    const auto startSize = windowGeometry(app.window);
    // Back to the first size last, where the dialog is looked for.
    for (const auto& [width, height, shot] :
         {std::tuple{790, 600, "rename_menu_smallest"}, std::tuple{screenWidth, 768, "rename_menu_widest"},
          std::tuple{startSize["WIDTH"].getIntValue(), startSize["HEIGHT"].getIntValue(), "rename_menu_again"}}) {
        // The window manager's answer tells the resize taken; then the window
        // is laid out anew for the size: the tab bar at the new foot, the
        // column grown only where the window is wider than the first start's.
        support::shell::runCommand({"xdotool", "windowsize", app.window, juce::String(width), juce::String(height)});
        ASSERT_TRUE(waitForWindowWidth(app.window, width)) << shot;
        const bool wide = width > startSize["WIDTH"].getIntValue();
        EXPECT_TRUE(app.waitFor(shot, [&](const juce::Image& image) {
            return showsTheNavigationBarAtItsFoot(image) && (columnWidth(image) > kListColumnWidth) == wide &&
                   wholeMenu(image);
        }));
    }
    EXPECT_TRUE(enterNameInDialog(
        app.window, clickAt(app.window, 232, rowY(0)),  // its "Rename"
        "Dusk over the harbour with a long tail of echoes", artifacts, "rename_dialog",
        [shortName](const auto& image) { return listedRows(image) == 1 && nameWidth(image, 0) > shortName * 3; }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT name FROM sonocraft WHERE isUser = 1"),
              "Dusk over the harbour with a long tail of echoes");
}

// Where a row's name starts: its first near-white pixel from the left (the
// coloured artist pictures and the pedals' dark faces have none there).
int nameStart(const juce::Image& image, int row) {
    const int top = kRowTop + row * kRowHeight + 12;
    for (int x = 40; x < 340; ++x)
        for (int y = top; y < top + 24; ++y) {
            const auto colour = image.getPixelAt(x, y);
            if (colour.getBrightness() > 0.75f && colour.getSaturation() < 0.15f)
                return x;
        }
    return 0;
}

// A pedal whose picture is wide (the second product, a four-switch pedal):
// its presets' rows show the picture whole, the artist's circle right of it
// and the names after the circle, at every size of the window.
TEST_F(LibraryWindowTest, AWidePedalPictureIsNotCoveredByTheArtistsCircle) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(
        app.clickTab(kLibraryTabX, "wide_pedal_products", [](const auto& image) { return listedRows(image) >= 9; }));
    ASSERT_TRUE(app.giveAndWaitFor(
        "wide_pedal_artists", [&app] { app.clickRow(1); }, [](const auto& image) { return showsBackButton(image); }));
    // Beside a narrow pedal a name starts about 105 pixels in; here the
    // picture alone is about that wide.
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const int width = windowSize(app.window).x;
        EXPECT_TRUE(app.waitFor(juce::String("wide_pedal_presets_") + nameOf(size), [width](const auto& image) {
            return image.getWidth() == width && listedRows(image) >= 3 && nameStart(image, 0) > 150 &&
                   nameStart(image, 1) > 150;
        })) << nameOf(size);
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The light pixels of a row's name that differ from those of another row's.
int namesDiffering(const juce::Image& image, int row, int otherRow) {
    const int top = kRowTop + row * kRowHeight + 12, otherTop = kRowTop + otherRow * kRowHeight + 12;
    int differing = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 40; x < columnWidth(image) - 10; ++x)
            differing += (image.getPixelAt(x, top + y).getBrightness() > 0.6f) !=
                                 (image.getPixelAt(x, otherTop + y).getBrightness() > 0.6f)
                             ? 1
                             : 0;
    return differing;
}

// A preset saved under a name too long for its row, then copied from the
// row's menu under the name the copy offers: the two rows read differently
// at every size, the copy's keeping the end of its name.
TEST_F(LibraryWindowTest, ACopyOfALongNamedPresetReadsApartFromItsOriginal) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    constexpr const char* kLongName = "Shimmering cathedral reverb with long and slow swells";
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(
        app.clickTab(kLibraryTabX, "long_name_library", [](const auto& image) { return listedRows(image) >= 9; }));
    ASSERT_TRUE(openConnectedPresetInEditor(app.window, artifacts.getChildFile("long_name_editor.png")));
    ASSERT_TRUE(saveAsUserPreset(app.window, kLongName, artifacts, "long_name_save"));

    ASSERT_TRUE(
        app.clickTab(kUserTabX, "long_name_user_products", [](const auto& image) { return listedRows(image) == 1; }));
    // One row as the products were: the way back tells the presets.
    ASSERT_TRUE(app.giveAndWaitFor(
        "long_name_user_list", [&app] { app.clickRow(0); },  // the product with a user preset
        [](const auto& image) { return listedRows(image) == 1 && showsBackButton(image); }));
    ASSERT_TRUE(app.giveAndWaitFor("long_name_menu", clickAt(app.window, 362, rowY(0)),  // the row's menu
                                   [](const auto& image) { return showsTheWholeMenu(image, 0); }));
    ASSERT_TRUE(app.giveAndWaitFor("long_name_copy_dialog", clickAt(app.window, 297, rowY(0)),  // its "Copy"
                                   showsADialog));
    ASSERT_TRUE(app.giveAndWaitFor("long_name_copied", keysPressed({"Return"}),  // the name it offers
                                   [](const auto& image) { return !showsADialog(image) && listedRows(image) == 2; }));
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const int width = windowSize(app.window).x;
        EXPECT_TRUE(app.waitFor(juce::String("long_name_copied_") + nameOf(size), [width](const auto& image) {
            return image.getWidth() == width && !showsADialog(image) && listedRows(image) == 2 &&
                   namesDiffering(image, 0, 1) > 40;
        })) << nameOf(size);
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT group_concat(name, '|') FROM "
                                                  "(SELECT name FROM sonocraft WHERE isUser = 1 ORDER BY name)"),
              juce::String(kLongName) + "|" + kLongName + " copy");
}

// A library of long paged lists: the shipped library installed by a first
// start, every content preset made a favourite, and on the simulated pedal's
// product 450 presets of an artist who comes first by name and 450 user
// presets, whose names tie in threes. The last user preset by name, then id.
constexpr const char* kLastUserPreset = "paged399";

bool fillWithPagedLists(const juce::File& root, const juce::File& artifacts) {
    if (!installLibrary(root, artifacts.getChildFile("paged_first_start.png")))
        return false;
    const auto database = root.getChildFile("SonoCraft").getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    return storage::TestContentDatabase::exec(database, key, "UPDATE sonocraft SET isFavorite=1 WHERE isUser=0") &&
           addUserPresets(database, 450, "printf('paged%03d', i)", "'Mine ' || (i % 150)") &&
           storage::TestContentDatabase::exec(
               database, key, "INSERT INTO artist (creatorId, name) VALUES ('paged-artist', 'Aaron')") &&
           storage::TestContentDatabase::exec(
               database, key,
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 449) "
               "INSERT INTO sonocraft (id, creatorId, productId, effectId, modelId, sonocraftEffectName, name, "
               "segment, data) SELECT printf('aaron%03d', i), 'paged-artist', productId, effectId, modelId, "
               "sonocraftEffectName, 'Take ' || (i % 150), segment, data FROM n, (SELECT * FROM sonocraft WHERE "
               "isUser=0 AND modelId=10 LIMIT 1)") &&
           storage::TestContentDatabase::query(database, key, "SELECT count(*) FROM sonocraft WHERE isUser=1") == "450";
}

// Presses End until the list has read every page: each press moves the
// keyboard's place to the last row read and scrolls to it, which asks for the
// next page. Once at the end a press changes nothing, so each is waited for
// until the window has taken it, then until the list has drawn the page it
// read. The screenshot after each press stays in artifacts under `shot` and
// the press's number.
void pressEndToTheLastPage(const juce::String& window, const juce::File& artifacts, const juce::String& shot) {
    for (int press = 0; press < 5; ++press) {
        const auto pressed = artifacts.getChildFile(shot + juce::String(press) + ".png");
        ASSERT_TRUE(giveAndWaitUntilTaken(
            window, pressed, [] { pressKeys({"End"}); },
            [](const juce::Image& image) { return keyboardPlaceRow(image) >= 0; }))
            << press;
        ASSERT_TRUE(stillLook(window, pressed).isValid()) << press;
    }
}

// The favourites, an artist's presets and the user's presets are read a page
// at a time: End scrolls on through the pages to the list's last row. The last
// favourite opens its detail; the last user preset, renamed from its row's menu, is the
// last of the user's presets by name, so every page was read in order.
TEST_F(LibraryWindowTest, FavouritesArtistAndUserPresetsScrollThroughTheirPages) {
    ASSERT_TRUE(fillWithPagedLists(root, artifacts));
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    const auto fullColumn = [](const juce::Image& image) { return listedRows(image) >= 9; };
    const auto image = [this](const juce::String& shot) {
        return juce::ImageFileFormat::loadFrom(artifacts.getChildFile(shot + ".png"));
    };

    ASSERT_TRUE(app.clickTab(kFavoritesTabX, "paged_favorites", fullColumn));
    const auto markFirst = [&](const juce::String& shot) {
        return app.giveAndWaitFor(
            shot, [&app] { app.clickRow(0); }, [](const auto& shown) { return markedRow(shown) == 0; });
    };
    ASSERT_TRUE(markFirst("paged_favorite_first"));
    pressEndToTheLastPage(app.window, artifacts, "paged_favorites_end");
    // The first press ends the first page; later ones reach further rows, then the last.
    const auto differ = [&](const juce::String& a, const juce::String& b) {
        return listNames(image(a)) != listNames(image(b));
    };
    EXPECT_TRUE(differ("paged_favorites_end0", "paged_favorites_end4"));
    EXPECT_FALSE(differ("paged_favorites_end3", "paged_favorites_end4"));
    // The first favourite's detail shows already: its title gives way to the last one's.
    EXPECT_TRUE(app.giveAndWaitForAnother(
        "paged_favorite_last_detail", [] { pressKeys({"Return"}); }, detailTitle, showsDetail));

    ASSERT_TRUE(app.clickTab(kLibraryTabX, "paged_library", fullColumn));
    ASSERT_TRUE(app.giveAndWaitFor(
        "paged_artists", [&app] { app.clickRow(kConnectedProductRow); },
        [](const auto& shown) { return showsBackButton(shown); }));
    // The artist first by name, with the most presets: the artists may fill the column as well.
    ASSERT_TRUE(app.giveAndWaitForAnother(
        "paged_artist_presets", [&app] { app.clickRow(0); }, listNames, fullColumn));
    ASSERT_TRUE(markFirst("paged_artist_first"));
    pressEndToTheLastPage(app.window, artifacts, "paged_artist_end");
    EXPECT_TRUE(differ("paged_artist_end0", "paged_artist_end4"));
    EXPECT_FALSE(differ("paged_artist_end3", "paged_artist_end4"));

    ASSERT_TRUE(
        app.clickTab(kUserTabX, "paged_user_products", [](const auto& shown) { return listedRows(shown) >= 1; }));
    ASSERT_TRUE(app.giveAndWaitFor(
        "paged_user_presets", [&app] { app.clickRow(0); },  // the pedal's product, the one with user presets
        [](const auto& shown) { return listedRows(shown) >= 9 && showsBackButton(shown); }));
    ASSERT_TRUE(markFirst("paged_user_first"));
    pressEndToTheLastPage(app.window, artifacts, "paged_user_end");
    const int last = keyboardPlaceRow(image("paged_user_end4"));
    ASSERT_GE(last, 0);
    // Its three captions whole, moved left of the scroll bar; the row's own
    // line below its name reads as words there too.
    ASSERT_TRUE(app.giveAndWaitFor(
        "paged_user_menu", [&] { click(app.window, 343, rowY(last)); },  // the row's menu, left of the scroll bar
        [last](const auto& shown) { return showsTheWholeMenu(shown, last); }));
    ASSERT_TRUE(enterNameInDialog(app.window, clickAt(app.window, 201, rowY(last)),  // its "Rename"
                                  "The last of the list", artifacts, "paged_user_rename",
                                  [](const auto& shown) { return listedRows(shown) >= 9; }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT id FROM sonocraft WHERE name='The last of the list'"),
              kLastUserPreset);
}

// What the library holds of the user's presets and the favourites.
juce::String storedPresets(const juce::File& dataFolder) {
    return storage::TestContentDatabase::query(
        dataFolder.getChildFile("databaseV1.sqlite3"), appdatabase::ContentDatabaseKey::deriveDefault(),
        "SELECT group_concat(name || ':' || isFavorite, ',') FROM sonocraft WHERE isUser = 1 OR isFavorite = 1");
}

// The data folder's faults, made for real.
struct FolderFaultCase {
    const char* name;
    storage::FolderFault::Kind kind;
};

void PrintTo(const FolderFaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class LibraryFaultWindowTest : public LibraryWindowTest, public ::testing::WithParamInterface<FolderFaultCase> {};

// A full disk or a data folder that cannot be written: the star, a rename, a
// copy, a description and a deletion are each refused with a notice that says why, the rows
// stay as they were (the deleted one slides back), and after a restart the
// library is what the window showed.
TEST_P(LibraryFaultWindowTest, WritesTheLibraryRefusesAreToldAndLeaveTheRowsAsTheyWere) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const bool smallDisk = GetParam().kind == storage::FolderFault::Kind::smallDisk;
    const juce::String shot = juce::String("fault_") + GetParam().name;
    const auto shotFile = [this, &shot](const char* name) { return artifacts.getChildFile(shot + name + ".png"); };
    std::optional<storage::FolderFault> fault;
    if (smallDisk) {
        fault.emplace(dataFolder(), storage::FolderFault::Kind::smallDisk);
        ASSERT_TRUE(fault->isActive()) << fault->getError();
    }
    const auto oneUserPreset = [](const juce::Image& image) {
        return listedRows(image) == 1 && showsBackButton(image) && nameWidth(image, 0) > 0;
    };
    {
        LibraryWindow app(root, "legacy", artifacts);
        ASSERT_TRUE(app.isUp());
        ASSERT_TRUE(
            app.clickTab(kLibraryTabX, shot + "_library", [](const auto& image) { return listedRows(image) >= 9; }));
        ASSERT_TRUE(openConnectedPresetInEditor(app.window, shotFile("_editor")));
        ASSERT_TRUE(saveAsUserPreset(app.window, "Mine", artifacts, shot + "_save"));
        EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const juce::String before = storedPresets(dataFolder());
    ASSERT_EQ(before, "Mine:0");
    if (smallDisk) {
        ASSERT_TRUE(fault->fillUp());
    } else {
        fault.emplace(dataFolder(), storage::FolderFault::Kind::readOnly);
        ASSERT_TRUE(fault->isActive()) << fault->getError();
    }

    int nameWidthBefore = 0;
    {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(process.waitForPaintedWindow(window, shotFile("_start"), kWindowWaitMs));
        {
            // The start says that nothing can be kept in a folder that cannot
            // be written, and that where it runs could not be noted on a full disk.
            const juce::String title =
                smallDisk ? app::SingleInstance::kNotNotedTitle : app::ApplicationCore::kChangesNotKeptTitle;
            const auto box = process.waitForWindow(kWindowWaitMs, title);
            ASSERT_TRUE(box.isNotEmpty());
            EXPECT_TRUE(process.waitForPaintedWindow(box, shotFile("_start_message"), kWindowWaitMs));
            ASSERT_TRUE(clickMessageBox(title, box, theOneButton));
        }
        ASSERT_TRUE(closeStartNotes(window, shotFile("_start")));

        // The star of a library preset: it stays unfilled, as the library keeps it.
        ASSERT_TRUE(giveAndWaitForChange(
            window, shotFile("_library"), [&] { click(window, kLibraryTabX, kTabY); },
            [](const juce::Image& image) { return showsTab(image, 1) && listedRows(image) >= 9; }));
        ASSERT_TRUE(clickRowsUntilDetail(window, rowY(0), shotFile("_detail")));
        const auto starFilled = [](const juce::Image& image) { return isLightInk(image.getPixelAt(990, 90)); };
        ASSERT_FALSE(starFilled(juce::ImageFileFormat::loadFrom(shotFile("_detail"))));
        ASSERT_TRUE(giveAndAnswerNotice(window, shotFile("_star_refused"), clickAt(window, 990, 88)));  // the star
        EXPECT_TRUE(waitForScreen(
            window, shotFile("_star_kept"),
            [&](const juce::Image& image) { return showsDetail(image) && !starFilled(image); }, kWindowWaitMs));

        // The user's own preset, renamed and copied from its row's menu.
        ASSERT_TRUE(giveAndWaitForChange(
            window, shotFile("_user"), [&] { click(window, kUserTabX, kTabY); },
            [](const juce::Image& image) { return showsTab(image, 0) && listedRows(image) == 1; }));
        ASSERT_TRUE(giveAndWaitForChange(
            window, shotFile("_user"), [&] { click(window, kRowX, rowY(0)); }, oneUserPreset));
        nameWidthBefore = nameWidth(juce::ImageFileFormat::loadFrom(shotFile("_user")), 0);
        const auto keptRow = [nameWidthBefore](const juce::Image& image) {
            return !showsADialog(image) && listedRows(image) == 1 && nameWidth(image, 0) == nameWidthBefore;
        };
        for (const auto& [caption, x, newName] :
             {std::tuple{"_rename", 232, "Renamed"}, std::tuple{"_copy", 297, "Copied"}}) {
            ASSERT_TRUE(giveAndWaitForChange(window, shotFile(caption), clickAt(window, 362, rowY(0)),  // the menu
                                             [](const auto& image) { return showsTheWholeMenu(image, 0); }));
            ASSERT_TRUE(giveAndWaitForChange(window, shotFile(caption), clickAt(window, x, rowY(0)), showsADialog));
            support::shell::runCommand({"xdotool", "key", "--window", window, "ctrl+a"});
            support::shell::runCommand({"xdotool", "type", "--window", window, newName});
            ASSERT_TRUE(giveAndAnswerNotice(window, shotFile((juce::String(caption) + "_refused").toRawUTF8()),
                                            clickAt(window, 633, 513)));  // "Done"
            EXPECT_TRUE(
                waitForScreen(window, shotFile((juce::String(caption) + "_kept").toRawUTF8()), keptRow, kWindowWaitMs));
        }
        // Its description, written in its detail: the text typed goes back to the stored one.
        // A user preset's detail: the panel, its dark text box and the pencil beside it.
        const auto showsUserDetail = [](const juce::Image& image) {
            return image.getWidth() >= 790 && isPanelColour(image.getPixelAt(700, 60)) &&
                   isNear(image.getPixelAt(500, 400), 0xff0e222c) && isNear(image.getPixelAt(772, 615), 0xff0e222c);
        };
        ASSERT_TRUE(giveAndWaitForChange(
            window, shotFile("_description"), [&] { click(window, kRowX, rowY(0)); }, showsUserDetail));
        // The description's text box, line by line; its pencil stands right of its foot.
        const auto description = [](const juce::Image& image) {
            juce::String lines;
            for (int y = 147; y < 650; y += 18)
                lines << lightTextIn(image, {396, y, 367, 18}) << "| ";
            return lines;
        };
        const auto described = description(juce::ImageFileFormat::loadFrom(shotFile("_description")));
        click(window, 788, 630);  // the pencil
        support::shell::runCommand({"xdotool", "type", "--window", window, "Kept nowhere"});
        ASSERT_TRUE(giveAndAnswerNotice(window, shotFile("_description_refused"),
                                        clickAt(window, 788, 630)));  // the save button in its place
        EXPECT_TRUE(waitForScreen(
            window, shotFile("_description_kept"),
            [&](const juce::Image& image) { return showsUserDetail(image) && description(image) == described; },
            kWindowWaitMs));

        ASSERT_TRUE(giveAndWaitForChange(window, shotFile("_delete"), clickAt(window, 362, rowY(0)),  // the row's menu
                                         [](const auto& image) { return showsTheWholeMenu(image, 0); }));
        ASSERT_TRUE(giveAndWaitForChange(window, shotFile("_delete_asked"), clickAt(window, 362, rowY(0)),  // "Delete"
                                         showsADialog));
        ASSERT_TRUE(giveAndAnswerNotice(window, shotFile("_delete_refused"),
                                        clickAt(window, 632, 488)));  // the question's "Delete"
        EXPECT_TRUE(waitForScreen(window, shotFile("_delete_kept"), keptRow, kWindowWaitMs));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    if (smallDisk)
        EXPECT_TRUE(fault->makeRoom());
    else
        fault.reset();
    EXPECT_EQ(storedPresets(dataFolder()), before);

    // The next start shows the library as it was.
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.clickTab(kUserTabX, shot + "_restarted_products",
                             [](const auto& image) { return listedRows(image) == 1; }));
    EXPECT_TRUE(app.giveAndWaitFor(
        shot + "_restarted", [&app] { app.clickRow(0); },
        [&](const juce::Image& image) { return oneUserPreset(image) && nameWidth(image, 0) == nameWidthBefore; }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, LibraryFaultWindowTest,
                         ::testing::Values(FolderFaultCase{"DiskFull", storage::FolderFault::Kind::smallDisk},
                                           FolderFaultCase{"ReadOnlyFolder", storage::FolderFault::Kind::readOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the library as the application starts: a message
// says so and keeps saying so while it does; once it lets go, Retry fills the
// lists, and nothing of the library was taken for damage or set aside.
TEST_F(LibraryWindowTest, ALibraryHeldAtTheStartFillsTheListsOnceFreeAndRetried) {
    {
        LibraryWindow first(root, "legacy", artifacts);  // installs the library
        ASSERT_TRUE(first.isUp());
        EXPECT_EQ(first.process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const juce::File library = dataFolder().getChildFile("databaseV1.sqlite3");
    auto otherProgram =
        std::make_unique<storage::LibraryHolder>(library, appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(otherProgram->isHeld());

    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    const juce::String title = app::MainContentIf::kLibraryInUseTitle;
    const auto retry = [](int width, int height) { return juce::Point<int>(width / 2 - 35, height - 22); };
    for (const auto* held : {"locked_start_message", "locked_start_message_again"}) {
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty()) << held;
        EXPECT_TRUE(
            process.waitForPaintedWindow(box, artifacts.getChildFile(juce::String(held) + ".png"), kWindowWaitMs));
        EXPECT_TRUE(
            process.waitForPaintedWindow(window, artifacts.getChildFile("locked_start_window.png"), kWindowWaitMs));
        EXPECT_EQ(listedRows(juce::ImageFileFormat::loadFrom(artifacts.getChildFile("locked_start_window.png"))), 0);
        if (juce::String(held).endsWith("again"))
            otherProgram.reset();  // the other program lets go
        ASSERT_TRUE(clickMessageBox(title, box, retry));
    }
    EXPECT_TRUE(closeStartNotes(window, artifacts.getChildFile("locked_start_free.png")));
    // Templates lists as many rows: the tab lit tells the Library's.
    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("locked_start_lists.png"), [&] { click(window, kLibraryTabX, kTabY); },
        [](const juce::Image& image) { return litTab(image) == 1 && listedRows(image) >= 9; }));
    EXPECT_EQ(process.waitForWindow(1000, title), "");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_TRUE(dataFolder().findChildFiles(juce::File::findFiles, false, "*.damaged").isEmpty());
}

// Whether the process has the file open, as its descriptors in /proc tell.
bool hasOpen(pid_t pid, const juce::File& file) {
    for (const auto& descriptor :
         juce::File("/proc/" + juce::String(pid) + "/fd").findChildFiles(juce::File::findFiles, false))
        if (descriptor.getLinkedTarget() == file)
            return true;
    return false;
}

// The other program lets go on its own clock, `holdMs` from now: the hold's
// length is the fault's, not a wait for the application, and a slow
// screenshot does not make it longer. `released` is set once it has let go.
std::thread letGoAfter(storage::LibraryHolder& otherProgram, int holdMs, std::atomic<bool>* released = nullptr) {
    return std::thread([&otherProgram, holdMs, released] {
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        otherProgram.release();
        if (released != nullptr)
            *released = true;
    });
}

// Another program holds the library as the application starts and lets go
// a moment after the application first opened the library, well within the
// time a write waits for it: the start waits it out, asks nothing, and the
// lists fill.
TEST_F(LibraryWindowTest, AHoldOfAMomentAtTheStartIsWaitedOut) {
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("held_moment_first_start.png")));
    const juce::File library = dataFolder().getChildFile("databaseV1.sqlite3");
    storage::LibraryHolder otherProgram(library, appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(otherProgram.isHeld());

    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(support::shell::waitUntil([&] { return hasOpen(process.getPid(), library); }, kWindowWaitMs));
    auto letGo = letGoAfter(otherProgram, storage::aMomentsHoldMs());
    const auto window = process.waitForWindow(kWindowWaitMs);
    letGo.join();
    ASSERT_TRUE(window.isNotEmpty());
    EXPECT_TRUE(closeStartNotes(window, artifacts.getChildFile("held_moment_start.png")));
    EXPECT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("held_moment_lists.png"), [&] { click(window, kLibraryTabX, kTabY); },
        [](const juce::Image& image) { return litTab(image) == 1 && listedRows(image) >= 9; }));
    EXPECT_EQ(process.waitForWindow(1000, app::MainContentIf::kLibraryInUseTitle), "");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// Another program reads the library as a start imports the older
// application's presets: the start opens it, but no write gets through until
// the reader lets go. The import waits from the moment it first meets the
// hold, within the start's one wait, while the window paints: a hold of half
// a second is waited out and the preset comes in with nothing said; a hold
// that lasts until the start has told it is told while it still holds, over
// a painted window, and the older file is kept for the next start, as it is
// when SIGTERM ends the application while it waits, in order and with no
// journal or mark of a run still using the library left behind.
TEST_F(LibraryWindowTest, OlderPresetsWaitForAnotherProgramsReadWithinTheStartsWait) {
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("older_presets_held_first_start.png")));
    const juce::File library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    const juce::File olderFile = appdatabase::LegacyUserSonocraftsFile::getFileIn(dataFolder());
    const juce::String title = app::ApplicationCore::kPresetsNotImportedTitle;
    const support::shell::WindowWatch watch;
    ASSERT_TRUE(watch.isAvailable());
    enum class Then { waitedOut, told, endedWhileWaiting };
    struct Hold {
        const char* name;
        int holdMs;
        Then then;
    };
    // The hold that is told lasts until the message shows (at most the
    // window wait), so no load can end it before the start gives up.
    for (const auto& hold : {Hold{"half_second", 500, Then::waitedOut}, Hold{"until_told", kWindowWaitMs, Then::told},
                             Hold{"three_seconds_sigterm", 3000, Then::endedWhileWaiting}}) {
        SCOPED_TRACE(hold.name);
        const auto shot = [&](const juce::String& what) {
            return artifacts.getChildFile("older_presets_held_" + juce::String(hold.name) + "_" + what + ".png");
        };
        const juce::String presetName = "Older " + juce::String(hold.name);
        const juce::MemoryBlock zeros(16, true);
        ASSERT_TRUE(storage::writeOlderPresets(
            dataFolder(), {{"user_0a_" + juce::String::toHexString(presetName.hashCode64()).paddedLeft('0', 32),
                            presetName + "~|~" + juce::Base64::toBase64(zeros.getData(), zeros.getSize())}}));
        storage::LibraryHolder otherProgram(library, key, storage::LibraryHolder::Kind::shared);
        ASSERT_TRUE(otherProgram.isHeld());

        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        // The moment the import first meets the hold, closely: its tries leave
        // the lock a writer waits with between them.
        const juce::uint32 until = juce::Time::getMillisecondCounter() + kWindowWaitMs;
        bool waited = false;
        while (!(waited = otherProgram.isWaitedForByAWriter()) && juce::Time::getMillisecondCounter() < until)
            juce::Thread::sleep(5);
        ASSERT_TRUE(waited);
        const juce::uint32 met = juce::Time::getMillisecondCounter();
        std::thread letGo;
        if (hold.then != Then::told)
            letGo = letGoAfter(otherProgram, hold.holdMs);
        int status = -1;
        if (hold.then == Then::waitedOut) {
            const auto window = process.waitForWindow(kWindowWaitMs);
            EXPECT_TRUE(closeStartNotes(window, shot("lists")));
            EXPECT_EQ(process.waitForWindow(1000, title), "");
            status = process.terminateAndWait(kShutdownLimitMs);
        } else {
            // Looked at straight from the server, a few milliseconds a look:
            // the window painted while no message has come, and when the
            // message comes.
            juce::Image paintedWhileWaiting;
            juce::uint32 toldAfterMs = 0;
            while (toldAfterMs == 0 && juce::Time::getMillisecondCounter() - met < kWindowWaitMs &&
                   !(hold.then == Then::endedWhileWaiting && paintedWhileWaiting.isValid())) {
                const auto window = watch.findWindow("SonoCraft", process.getPid());
                const auto image = window.isEmpty() ? juce::Image() : watch.grab(window);
                if (watch.findWindow(title, process.getPid()).isNotEmpty())
                    toldAfterMs = juce::Time::getMillisecondCounter() - met;
                else if (!paintedWhileWaiting.isValid() && support::shell::looksPainted(image))
                    paintedWhileWaiting = image;
                juce::Thread::sleep(10);
            }
            EXPECT_TRUE(paintedWhileWaiting.isValid());
            if (paintedWhileWaiting.isValid())
                uitest::writeArtifact(paintedWhileWaiting,
                                      "older_presets_held_" + juce::String(hold.name) + "_waiting.png");
            if (hold.then == Then::endedWhileWaiting) {
                status = process.terminateAndWait(kShutdownLimitMs);
            } else {
                EXPECT_GT(toldAfterMs, 0u) << "the start waited for the other program past its own wait";
                otherProgram.release();
                EXPECT_TRUE(process.waitForPaintedWindow(process.waitForWindow(kWindowWaitMs, title), shot("told"),
                                                         kWindowWaitMs));
                EXPECT_TRUE(process.waitForPaintedWindow(process.waitForWindow(kWindowWaitMs), shot("told_window"),
                                                         kWindowWaitMs));
                status = process.terminateAndWait(kShutdownLimitMs);
            }
        }
        if (letGo.joinable())
            letGo.join();
        EXPECT_EQ(status, 0);
        const bool imported = hold.then == Then::waitedOut;
        EXPECT_EQ(olderFile.existsAsFile(), !imported);
        EXPECT_EQ(storage::TestContentDatabase::query(
                      library, key,
                      ("SELECT count(*) FROM sonocraft WHERE isUser=1 AND name='" + presetName + "'").toRawUTF8()),
                  imported ? "1" : "0");
        for (const auto* left : {"*-journal", "*.in-use"})
            EXPECT_TRUE(dataFolder().findChildFiles(juce::File::findFiles, false, left).isEmpty()) << left;
        olderFile.deleteFile();
    }
}

// A library that a build before the raising of its version mark left, its
// shipped pitch shifter presets in the older order: the start restores them
// and says so once, in the start's message, naming the copy of the library
// it kept (the message is compared with the toolkit's message box drawn
// with the words it must hold); the next start says nothing.
TEST_F(LibraryWindowTest, AnOlderLibrarysUpdateIsToldOnceNamingTheCopyKept) {
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("older_library_first_start.png")));
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    const auto restored = conversiontest::makeLibraryOfOlderOrder(library, key);
    ASSERT_GT(restored.size(), 0);

    appdatabase::StoredPresetUpgrade::Outcome expected;
    expected.rewritten = restored.size();
    expected.copy = juce::File(library.getFullPathName() + appdatabase::StoredPresetUpgrade::kCopySuffix);
    const juce::String title = app::ApplicationCore::kLibraryUpdatedTitle;
    juce::ScopedJuceInitialiser_GUI toolkit;
    const auto reference = drawnMessageBox(title, expected.describe());
    ASSERT_TRUE(uitest::writeArtifact(reference, "older_library_notice_expected.png"));

    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(process.waitForWindow(kWindowWaitMs).isNotEmpty());
    const auto box = process.waitForWindow(kWindowWaitMs, title);
    ASSERT_TRUE(box.isNotEmpty());
    EXPECT_TRUE(boxSays(box, reference, artifacts.getChildFile("older_library_notice.png")));
    ASSERT_TRUE(clickMessageBox(title, box, theOneButton));
    EXPECT_TRUE(expected.copy.existsAsFile());
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "SELECT version FROM databaseInfo"), "2");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);

    // The message comes before the lists: once they show, it would have.
    LibraryWindow again(root, "legacy", artifacts);
    ASSERT_TRUE(again.isUp());
    EXPECT_TRUE(
        support::shell::runCommand({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}).isEmpty());
    EXPECT_EQ(again.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The simulated legacy pedal of the pitch shifter product.
constexpr int kParsecPedal = 42;

// The values of the pitch shifter's traded section in each shipped pitch
// shifter preset the library holds, by id.
std::map<juce::String, std::vector<int32_t>> shippedParsecSections(const juce::File& library) {
    appdatabase::DBal database(library.getFullPathName(), appdatabase::ContentDatabaseKey::deriveDefault());
    appdatabase::SonocraftList all;
    database.getSonocrafts.execute(all, {}, {});
    std::map<juce::String, std::vector<int32_t>> sections;
    for (const auto* preset : all) {
        conversiontest::PresetValues values;
        if (preset->modelId == kParsecPedal && !preset->isUser && conversiontest::readValues(*preset, values))
            sections[preset->id] = values.sections.at(conversiontest::kTradedSection);
    }
    return sections;
}

// The values of one section of the last preset the simulated legacy pedal
// was sent, by parameter: each parameter change is {0, kind 0, section,
// parameter, value as 4 big-endian bytes}.
std::map<int, int32_t> sectionSent(const juce::File& log, int section) {
    std::map<int, int32_t> values;
    for (const auto& line : lastPresetSent(log)) {
        juce::MemoryBlock frame;
        frame.loadFromHexString(line.fromFirstOccurrenceOf(":", false, false));
        device::ByteArray payload;
        if (device::unpackFramePayload(payload, static_cast<const uint8_t*>(frame.getData()), frame.getSize()) < 0 ||
            payload.size() < 8 || payload[1] != 0 || payload[2] != section)
            continue;
        values[payload[3]] = static_cast<int32_t>(uint32_t(payload[4]) << 24 | uint32_t(payload[5]) << 16 |
                                                  uint32_t(payload[6]) << 8 | uint32_t(payload[7]));
    }
    return values;
}

// The traded section's values of the preset the simulated pedal was sent
// last, once it has taken them all; empty when it did not within the time.
std::vector<int32_t> tradedSectionSent(const juce::File& log, size_t sectionSize) {
    std::vector<int32_t> sent;
    if (!support::shell::waitUntil(
            [&] { return sectionSent(log, conversiontest::kTradedSection).size() == sectionSize; }, kWindowWaitMs))
        return sent;
    for (const auto& [parameter, value] : sectionSent(log, conversiontest::kTradedSection))
        sent.push_back(value);
    return sent;
}

// A library an older build left, its shipped pitch shifter presets in the
// older order, in a data folder that cannot be written (its files can, the
// simulator's log among them, but nothing can be made beside them): the
// library cannot be brought up to date, yet its presets open in this
// build's order. The pitch shifter product's first template, opened in the
// editor, reaches the simulated pedal with the values the executable's own
// library gives it, the fine tuning in its own place and not in the hidden
// latency switch's; the start says only that changes are not kept, and the
// library keeps every byte.
TEST_F(LibraryWindowTest, AnOlderLibraryThatCannotBeWrittenOpensItsPresetsInThisOrder) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("older_unwritable_first_start.png")));
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto carried = shippedParsecSections(library);
    const auto changed =
        conversiontest::makeLibraryOfOlderOrder(library, appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_GT(changed.size(), 0);
    juce::MemoryBlock bytes;
    ASSERT_TRUE(library.loadFileAsData(bytes));
    ASSERT_TRUE(simulatorLog().create());
    {
        storage::FolderFault fault(dataFolder(), storage::FolderFault::Kind::readOnlyBesideItsFiles);
        ASSERT_TRUE(fault.isActive()) << fault.getError();
        support::shell::ApplicationProcess process(
            SONOCRAFT_EXECUTABLE, root,
            {"--simulated-pedal", "legacy", "--simulated-product", juce::String(kParsecPedal)});
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty());
        const juce::String title = app::ApplicationCore::kChangesNotKeptTitle;
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(
            process.waitForPaintedWindow(box, artifacts.getChildFile("older_unwritable_message.png"), kWindowWaitMs));
        ASSERT_TRUE(clickMessageBox(title, box, theOneButton));
        ASSERT_TRUE(closeStartNotes(window, artifacts.getChildFile("older_unwritable_start.png")));

        // The Templates tab, shown first, scrolls to the pedal's product.
        int productY = -1;
        ASSERT_TRUE(waitForScreen(
            window, artifacts.getChildFile("older_unwritable_products.png"),
            [&](const juce::Image& image) {
                productY = connectedRowY(image);
                return listedRows(image) >= 9 && productY > 0;
            },
            kWindowWaitMs));
        ASSERT_TRUE(openFirstPresetInEditor(window, productY, artifacts.getChildFile("older_unwritable_editor.png")));
        const auto sent = tradedSectionSent(simulatorLog(), carried.begin()->second.size());
        ASSERT_FALSE(sent.empty());
        juce::String opened;
        for (const auto& [id, values] : carried)
            if (values == sent)
                opened = id;
        EXPECT_TRUE(changed.contains(opened)) << "sent: latency switch " << sent.at(conversiontest::kLatencyMode)
                                              << ", fine tuning " << sent.at(conversiontest::kVoiceOneFine);
        // The first voice's tab, which shows its fine tuning.
        EXPECT_TRUE(giveAndWaitForChange(window, artifacts.getChildFile("older_unwritable_voice_1.png"),
                                         clickAt(window, 536, 72),
                                         [](const juce::Image& image) { return tabLitAt(image, 536); }));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    juce::MemoryBlock after;
    ASSERT_TRUE(library.loadFileAsData(after));
    EXPECT_TRUE(after == bytes);
}

// A shipped pitch shifter preset with its first voice's fine tuning at 0 and
// its latency switch at 1, values that fit either order, as do their
// values traded: the library's mark alone tells them apart. Its data in the
// older order, `values` in this build's; empty when the library has none.
juce::MemoryBlock olderOrderOfEitherFit(const juce::File& library, conversiontest::PresetValues& values) {
    appdatabase::DBal database(library.getFullPathName(), appdatabase::ContentDatabaseKey::deriveDefault());
    appdatabase::SonocraftList all;
    database.getSonocrafts.execute(all, {}, {});
    for (auto* preset : all)
        if (preset->modelId == kParsecPedal && !preset->isUser && conversiontest::readValues(*preset, values)) {
            auto& section = values.sections[conversiontest::kTradedSection];
            section[conversiontest::kLatencyMode] = 1;
            section[conversiontest::kVoiceOneFine] = 0;
            // The preset's own header, then the values.
            const auto blob = conversiontest::makeBlob(values);
            const size_t header = 4 * catalogue::effects::kPresetHeaderWordCount;
            preset->data.setSize(header);
            preset->data.append(static_cast<const char*>(blob.getData()) + header, blob.getSize() - header);
            return conversiontest::inOtherOrder(*preset);
        }
    return {};
}

// From the User tab to the editor of the first preset of its first product,
// through the preset's detail page and its edit button.
bool openFirstUserPresetInEditor(const juce::String& window, const juce::File& shot) {
    return giveAndWaitForChange(
               window, shot, [&window] { click(window, kUserTabX, kTabY); },
               [](const juce::Image& image) { return litTab(image) == 0 && listedRows(image) >= 1; }) &&
           clickFirstRowsUntilDetail(window, shot, showsUserPresetDetail) &&
           clickAndWaitFor(window, 990, 88, shot, showsEditor);
}

// The window of a start once the message with that title it shows has been
// answered and its notes closed; empty when either did not come.
juce::String windowPastItsMessage(const support::shell::ApplicationProcess& process, const juce::String& title,
                                  const juce::File& shot) {
    const auto window = process.waitForWindow(kWindowWaitMs);
    const bool past = window.isNotEmpty() &&
                      clickMessageBox(title, process.waitForWindow(kWindowWaitMs, title), theOneButton) &&
                      closeStartNotes(window, shot);
    return past ? window : juce::String();
}

// An older library whose update the start could not write, its folder read
// only, put right while the application runs. The user's preset of values
// that fit either order, opened in the editor and stored again over itself,
// is kept in the library's older order, so that the next start, which
// updates the library, moves it once: opened again, it reaches the pedal
// with the values it was stored with.
TEST_F(LibraryWindowTest, APresetStoredAgainWhileTheUpdateIsHeldOffOpensAsStoredAfterTheNextStart) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("held_update_first_start.png")));
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    conversiontest::PresetValues values;
    const auto older = olderOrderOfEitherFit(library, values);
    ASSERT_FALSE(older.isEmpty());
    ASSERT_GT(conversiontest::makeLibraryOfOlderOrder(library, key).size(), 0);
    ASSERT_TRUE(addUserPresets(library, 1, "'older'", "'Stored by an older build'", kParsecPedal));
    ASSERT_TRUE(storage::TestContentDatabase::exec(
        library, key,
        ("UPDATE sonocraft SET data=x'" + juce::String::toHexString(older.getData(), older.getSize(), 0) +
         "' WHERE id='older'")
            .toRawUTF8()));
    const auto sectionSize = values.sections[conversiontest::kTradedSection].size();
    ASSERT_TRUE(simulatorLog().create());
    const juce::StringArray pedal{"--simulated-pedal", "legacy", "--simulated-product", juce::String(kParsecPedal)};
    std::vector<int32_t> saved;
    {
        storage::FolderFault fault(dataFolder(), storage::FolderFault::Kind::readOnlyBesideItsFiles);
        ASSERT_TRUE(fault.isActive()) << fault.getError();
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, pedal);
        const auto window = windowPastItsMessage(process, app::ApplicationCore::kChangesNotKeptTitle,
                                                 artifacts.getChildFile("held_update_start.png"));
        ASSERT_TRUE(window.isNotEmpty());
        ASSERT_TRUE(fault.makeWritable());
        ASSERT_TRUE(openFirstUserPresetInEditor(window, artifacts.getChildFile("held_update_editor.png")));
        saved = tradedSectionSent(simulatorLog(), sectionSize);
        ASSERT_EQ(saved, values.sections[conversiontest::kTradedSection]);
        ASSERT_TRUE(giveAndWaitForChange(window, artifacts.getChildFile("held_update_save.png"),
                                         clickAt(window, kSaveButtonX, kSaveButtonY), showsADialog));
        ASSERT_TRUE(giveAndWaitForChange(
            window, artifacts.getChildFile("held_update_saved.png"), clickAt(window, 511, 488),  // "Overwrite"
            [](const juce::Image& image) { return !showsADialog(image) && showsEditor(image); }));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "SELECT version FROM databaseInfo"), "1");

    ASSERT_TRUE(simulatorLog().deleteFile() && simulatorLog().create());
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, pedal);
    const auto window = windowPastItsMessage(process, app::ApplicationCore::kLibraryUpdatedTitle,
                                             artifacts.getChildFile("held_update_next_start.png"));
    ASSERT_TRUE(window.isNotEmpty());
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "SELECT version FROM databaseInfo"), "2");
    ASSERT_TRUE(openFirstUserPresetInEditor(window, artifacts.getChildFile("held_update_reopened.png")));
    EXPECT_EQ(tradedSectionSent(simulatorLog(), sectionSize), saved);
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// An installed library with three presets of the user's, for the simulated pedal.
bool installWithThreeUserPresets(const juce::File& root, const juce::File& artifacts) {
    const auto database = root.getChildFile("SonoCraft").getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    return installLibrary(root, artifacts.getChildFile("held_first_start.png")) &&
           addUserPresets(database, 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)") &&
           storage::TestContentDatabase::query(database, key, "SELECT count(*) FROM sonocraft WHERE isUser=1") == "3";
}

// The note over the foot of the list that another program holds the
// library: its gold edge and its band above the tab bar.
bool showsLibraryInUseNote(const juce::Image& image) {
    const int top = image.getHeight() - 65 - 44;
    return isNear(image.getPixelAt(4, top), 0xffbe9f5c, 8) && isNear(image.getPixelAt(4, top + 20), 0xff35454d, 8);
}

// Another program holds the library for half a second just as the User tab
// is opened: the list waits for it and shows the user's presets, with no
// note, no message and no guide of an empty library at any time.
TEST_F(LibraryWindowTest, AShortHoldDuringATabsFirstReadIsWaitedOut) {
    ASSERT_TRUE(installWithThreeUserPresets(root, artifacts));
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    storage::LibraryHolder otherProgram(dataFolder().getChildFile("databaseV1.sqlite3"),
                                        appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(otherProgram.isHeld());
    // The other program lets go half a second after the click.
    std::atomic<bool> released{false};
    std::thread letGo;
    bool noteSeen = false;
    EXPECT_TRUE(app.giveAndWaitFor(
        "held_short_user",
        [&] {
            click(app.window, kUserTabX, kTabY);
            letGo = letGoAfter(otherProgram, 500, &released);
        },
        [&](const juce::Image& image) {
            noteSeen = noteSeen || showsLibraryInUseNote(image);
            return released && showsTab(image, 0) && listedRows(image) == 1 && !showsLibraryInUseNote(image);
        }));
    if (letGo.joinable())
        letGo.join();
    EXPECT_FALSE(noteSeen);
    EXPECT_TRUE(app.giveAndWaitFor(
        "held_short_user_presets", [&app] { app.clickRow(0); },
        [](const juce::Image& image) { return listedRows(image) == 3 && showsBackButton(image); }));
    EXPECT_EQ(app.process.waitForWindow(1000, app::MainContentIf::kLibraryInUseTitle), "");
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Another program takes the library while the user's presets are shown and
// a deletion, a rename and a copy are refused: one notice tells each, the
// rows stay with a note that the library is in use, and once the program
// lets go they are read again by themselves, without a tab change; nothing
// was deleted, renamed or copied.
TEST_F(LibraryWindowTest, AHoldWhileRunningKeepsTheRowsAndReadsThemAgainOnceFree) {
    ASSERT_TRUE(installWithThreeUserPresets(root, artifacts));
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.clickTab(kUserTabX, "held_user", [](const juce::Image& image) { return listedRows(image) == 1; }));
    const auto threeRows = [](const juce::Image& image) { return listedRows(image) == 3 && showsBackButton(image); };
    ASSERT_TRUE(app.giveAndWaitFor(
        "held_user_presets", [&app] { app.clickRow(0); }, threeRows));

    auto otherProgram = std::make_unique<storage::LibraryHolder>(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                                 appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(otherProgram->isHeld());
    const auto menuOpened = [](const auto& image) { return showsTheWholeMenu(image, 0); };
    ASSERT_TRUE(app.giveAndWaitFor("held_menu", clickAt(app.window, 362, rowY(0)), menuOpened));  // the row's menu
    ASSERT_TRUE(app.giveAndWaitFor("held_delete_asked", clickAt(app.window, 362, rowY(0)), showsADialog));  // "Delete"
    ASSERT_TRUE(giveAndAnswerNotice(app.window, artifacts.getChildFile("held_delete_refused.png"),
                                    clickAt(app.window, 632, 488)));  // the question's "Delete"
    EXPECT_TRUE(app.waitFor("held_rows_kept", [&](const juce::Image& image) {
        return threeRows(image) && showsLibraryInUseNote(image) && !showsADialog(image);
    }));
    EXPECT_EQ(app.process.waitForWindow(1000, app::MainContentIf::kLibraryInUseTitle), "");
    for (const auto& [shot, x] : {std::pair{"held_rename", 232}, std::pair{"held_copy", 297}}) {
        ASSERT_TRUE(app.giveAndWaitFor(juce::String(shot) + "_menu", clickAt(app.window, 362, rowY(0)), menuOpened));
        ASSERT_TRUE(app.giveAndWaitFor(shot, clickAt(app.window, x, rowY(0)), showsADialog));
        support::shell::runCommand({"xdotool", "key", "--window", app.window, "ctrl+a"});
        support::shell::runCommand({"xdotool", "type", "--window", app.window, "Held elsewhere"});
        ASSERT_TRUE(giveAndAnswerNotice(app.window, artifacts.getChildFile(juce::String(shot) + "_refused.png"),
                                        clickAt(app.window, 633, 513)));  // "Done"
        EXPECT_TRUE(app.waitFor(juce::String(shot) + "_rows_kept",
                                [&](const juce::Image& image) { return threeRows(image) && !showsADialog(image); }));
    }

    otherProgram.reset();
    EXPECT_TRUE(app.waitFor(
        "held_released", [&](const juce::Image& image) { return threeRows(image) && !showsLibraryInUseNote(image); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT count(*) FROM sonocraft WHERE isUser=1"),
              "3");
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT count(*) FROM sonocraft WHERE name='Held elsewhere'"),
              "0");
}

// The names of the user's presets the library holds, by name.
juce::String storedUserPresetNames(const juce::File& dataFolder) {
    return storage::TestContentDatabase::query(dataFolder.getChildFile("databaseV1.sqlite3"),
                                               appdatabase::ContentDatabaseKey::deriveDefault(),
                                               "SELECT group_concat(name, '|') FROM "
                                               "(SELECT name FROM sonocraft WHERE isUser = 1 ORDER BY name)");
}

// Whether the library of the running application comes to hold exactly
// these names: a deleted row slides out of the list before its preset is
// deleted, so the list shows the delete before the library has it.
::testing::AssertionResult libraryComesToHold(const juce::File& dataFolder, const juce::String& names) {
    juce::String stored;
    if (support::shell::waitUntil([&] { return (stored = storedUserPresetNames(dataFolder)) == names; }, kWindowWaitMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the library holds \"" << stored << "\", not \"" << names << "\"";
}

// The open row menu's three captions in that row, and the row's name in the
// part of its card still in view, left of the settings button beside them.
bool showsMenuBesideItsName(const juce::Image& image, int row) {
    if (!showsTheWholeMenu(image, row))
        return false;
    const int top = kRowTop + row * kRowHeight + 12;
    int light = 0;
    for (int y = top; y < top + 24; ++y)
        for (int x = 8; x < menuCaptions(image, row)[0].getStart() - 60; ++x)
            light += image.getPixelAt(x, y).getBrightness() > 0.6f ? 1 : 0;
    return light > 40;
}

// The user's presets of the three-preset delay (product 16) worked through
// with the keyboard alone: Down to the first row and on to the second,
// Shift+F10, Rename, a new name, Return; the next Shift+F10 opens the renamed
// row's menu wherever its name sorts it, and its Delete deletes that preset.
// The place then stands on the row before the deleted last one; a copy takes
// it to the copy's row, a second copy of the same preset is offered a name of
// its own; a delete of the first row leaves it on the row that follows. The
// library holds exactly what each menu acted on.
TEST_F(LibraryWindowTest, TheKeyboardsPlaceFollowsThePresetsItsRowMenusActOn) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    constexpr int kTripleDelay = 16;
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("row_keys_first_start.png")));
    ASSERT_TRUE(addUserPresets(dataFolder().getChildFile("databaseV1.sqlite3"), 4, "printf('row-keys-%d', i + 1)",
                               "'Mine ' || (i + 1)", kTripleDelay));
    LibraryWindow app(root, "legacy", artifacts, kTripleDelay);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.clickTab(kUserTabX, "row_keys_products", [](const auto& image) { return listedRows(image) == 1; }));
    const auto rows = [](int count) {
        return [count](const juce::Image& image) {
            return listedRows(image) == count && showsBackButton(image) && !showsADialog(image);
        };
    };
    // The pedal's product: its presets, and the keyboard in the list.
    ASSERT_TRUE(app.giveAndWaitFor(
        "row_keys_presets", [&app] { app.clickRow(0); }, rows(4)));

    // Each step: the keys pressed, then what the screen shows once they are handled.
    int step = 0;
    const auto keys = [&](const juce::StringArray& pressed, const std::function<bool(const juce::Image&)>& shows) {
        return app.giveAndWaitFor(
            "row_keys_" + juce::String(++step) + "_" + pressed.joinIntoString("_").replace("+", ""),
            [&pressed] { pressKeys(pressed); }, shows);
    };
    const auto menuAt = [](int row) {
        return [row](const juce::Image& image) { return showsMenuBesideItsName(image, row); };
    };
    const auto placeAt = [](int row) {
        return [row](const juce::Image& image) { return keyboardPlaceRow(image) == row && !showsADialog(image); };
    };
    const auto typeName = [&](const juce::String& name) {
        support::shell::runCommand({"xdotool", "key", "ctrl+a"});
        support::shell::runCommand({"xdotool", "type", name});
    };
    ASSERT_TRUE(keys({"Down", "Down"}, placeAt(1)));
    ASSERT_TRUE(keys({"shift+F10"}, menuAt(1)));
    ASSERT_TRUE(keys({"Return"}, showsADialog));  // Rename
    typeName("Mine 9");
    ASSERT_TRUE(keys({"Return"}, rows(4)));
    EXPECT_TRUE(keys({"shift+F10"}, menuAt(3))) << "the renamed preset sorts last";
    ASSERT_TRUE(keys({"End", "Return"}, showsADialog));  // Delete, asked
    ASSERT_TRUE(keys({"Tab", "Tab", "space"}, rows(3)));
    EXPECT_TRUE(libraryComesToHold(dataFolder(), "Mine 1|Mine 3|Mine 4"));

    EXPECT_TRUE(keys({"shift+F10"}, menuAt(2))) << "the row before the deleted last one";
    ASSERT_TRUE(keys({"Right", "Return"}, showsADialog));  // Copy
    ASSERT_TRUE(keys({"Return"}, rows(4)));                // under the name offered
    EXPECT_TRUE(keys({"shift+F10"}, menuAt(3))) << "the copy's row";
    ASSERT_TRUE(keys({"Escape", "Up"}, placeAt(2)));
    ASSERT_TRUE(keys({"shift+F10"}, menuAt(2)));
    ASSERT_TRUE(keys({"Right", "Return"}, showsADialog));  // Copy the same preset again
    ASSERT_TRUE(keys({"Return"}, rows(5))) << "a name not taken yet is offered";
    EXPECT_TRUE(keys({"shift+F10"}, menuAt(4))) << "the second copy's row";
    EXPECT_TRUE(libraryComesToHold(dataFolder(), "Mine 1|Mine 3|Mine 4|Mine 4 copy|Mine 4 copy 2"));

    ASSERT_TRUE(keys({"Escape", "Home"}, placeAt(0)));
    ASSERT_TRUE(keys({"shift+F10"}, menuAt(0)));
    ASSERT_TRUE(keys({"End", "Return"}, showsADialog));
    ASSERT_TRUE(keys({"Tab", "Tab", "space"}, rows(4)));
    EXPECT_TRUE(keys({"shift+F10"}, menuAt(0))) << "the row after the deleted one";
    ASSERT_TRUE(keys({"End", "Return"}, showsADialog));
    ASSERT_TRUE(keys({"Tab", "Tab", "space"}, rows(3)));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storedUserPresetNames(dataFolder()), "Mine 4|Mine 4 copy|Mine 4 copy 2");
}

// Fifteen presets of the pedal's product, their rows' menus used with the
// pointer: a click on the second row and Down ring the third; the second
// row's menu, its Copy, a name that sorts last and Return show the copy at
// the list's foot ringed, and Up and Down move the ring from it. The copy's
// menu, its Rename, a name that sorts second and Done ring the renamed row,
// scrolled to the top, and Down goes on to the next. Each wait sees the
// list change from its look before the input.
TEST_F(LibraryWindowTest, ACopyOrRenameWithThePointerRingsItsRowAndTheArrowsGoOnFromIt) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("pointer_menu_first_start.png")));
    ASSERT_TRUE(addUserPresets(dataFolder().getChildFile("databaseV1.sqlite3"), 15, "printf('pointer-menu-%02d', i)",
                               "printf('Mine %02d', i)"));
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(
        app.clickTab(kUserTabX, "pointer_menu_products", [](const auto& image) { return listedRows(image) == 1; }));
    // What the list shows: its rows' names, the mark and the keyboard's place.
    const auto listShown = [](const juce::Image& image) {
        return listNames(image) + juce::String(markedRow(image)) + " " + juce::String(keyboardPlaceTop(image));
    };
    ASSERT_TRUE(app.giveAndWaitFor(
        "pointer_menu_presets", [&] { app.clickRow(0); }, listShown,
        [](const auto& image) { return showsBackButton(image) && listedRows(image) >= 9; }));

    int step = 0;
    const auto give = [&](const juce::String& what, const std::function<void()>& input,
                          const std::function<bool(const juce::Image&)>& shows) {
        return app.giveAndWaitFor("pointer_menu_" + juce::String(++step) + "_" + what, input, listShown, shows);
    };
    const auto lastLook = [&](const juce::String& what) {
        return juce::ImageFileFormat::loadFrom(
            artifacts.getChildFile("pointer_menu_" + juce::String(step) + "_" + what + ".png"));
    };
    const auto ringAt = [](int row) {
        return [row](const juce::Image& image) { return keyboardPlaceRow(image) == row && !showsADialog(image); };
    };
    const auto press = [](const char* key) { return [key] { pressKeys({key}); }; };
    // The row's menu opened by its dots, then the button under the caption `button` (0 RENAME, 1 COPY).
    const auto chooseFromMenu = [&](int row, size_t button) {
        if (!give(
                "menu", [&] { click(app.window, 342, rowY(row)); },
                [row](const juce::Image& image) { return showsMenuBesideItsName(image, row); }))
            return false;
        const auto caption = menuCaptions(lastLook("menu"), row)[button];
        return bool(give(
            "dialog", [&] { click(app.window, (caption.getStart() + caption.getEnd()) / 2, rowY(row)); },
            showsADialog));
    };

    ASSERT_TRUE(give(
        "clicked", [&] { app.clickRow(1); },
        [](const juce::Image& image) { return markedRow(image) == 1 && keyboardPlaceRow(image) < 0; }));
    ASSERT_TRUE(give("down", press("Down"), ringAt(2)));

    ASSERT_TRUE(chooseFromMenu(1, 1));
    support::shell::runCommand({"xdotool", "key", "--window", app.window, "ctrl+a"});
    support::shell::runCommand({"xdotool", "type", "--window", app.window, "zzz2"});
    const auto copiedAtTheFoot = [](const juce::Image& image) {
        return listAtItsEnd(image) && keyboardPlaceRow(image) == 9 && !showsADialog(image);
    };
    EXPECT_TRUE(give("copied", press("Return"), copiedAtTheFoot));
    EXPECT_TRUE(give("up", press("Up"), ringAt(8)));
    EXPECT_TRUE(give("down_again", press("Down"), copiedAtTheFoot));
    juce::StringArray names;
    for (int i = 0; i < 15; ++i)
        names.add(juce::String::formatted("Mine %02d", i));
    ASSERT_TRUE(libraryComesToHold(dataFolder(), names.joinIntoString("|") + "|zzz2"));

    ASSERT_TRUE(chooseFromMenu(9, 0));
    EXPECT_TRUE(enterNameInDialog(app.window, nullptr, "Mine 00b", artifacts, "pointer_menu_rename", ringAt(0)));
    EXPECT_TRUE(give("renamed_down", press("Down"), ringAt(1)));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    names.insert(1, "Mine 00b");
    EXPECT_EQ(storedUserPresetNames(dataFolder()), names.joinIntoString("|"));
}

// The pedal's product listed by artist in the Library tab: the fifth row is
// the group "Multiple sonocrafts by SonoCraft Sound Lab", of two presets.
constexpr int kSoundLabGroupRow = 4;

// The editor and the pedal hold the first preset of the pedal's product; the
// group of another artist's presets opened from the same list marks none of
// its rows, sends nothing and leaves the editor as it was; back in the list
// the mark is on the opened preset's own row, not on the group.
TEST_F(LibraryWindowTest, AGroupOpenedMarksNoneOfItsPresetsWhileAnotherIsOpened) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.openConnectedPresetInEditor("group"));
    ASSERT_TRUE(app.waitFor("group_artists", [](const auto& image) {
        return listedRows(image) > kSoundLabGroupRow && markedRow(image) == 0 && showsEditor(image);
    }));
    const auto frames = [this] { return framesToThePedal(simulatorLog()); };
    const int sent = countOnceCaughtUp(simulatorLog(), frames);

    EXPECT_TRUE(app.giveAndWaitFor(
        "group_opened", [&app] { app.clickRow(kSoundLabGroupRow); },
        [](const auto& image) { return listedRows(image) == 2 && markedRow(image) == -1 && showsEditor(image); }));
    EXPECT_TRUE(
        app.giveAndWaitFor("group_back", clickAt(app.window, kBackButtonX, kBackButtonY), [](const auto& image) {
            return listedRows(image) > kSoundLabGroupRow && markedRow(image) == 0 && showsEditor(image);
        }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), sent) << "opening a group sends nothing";
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The share of the area's pixels that show the earlier screenshot's under the
// dialogs' overlay, which lets four tenths of each colour through.
double shareDimmedFrom(const juce::Image& before, const juce::Image& image, juce::Rectangle<int> area) {
    int dimmed = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x) {
            const auto colour = before.getPixelAt(x, y);
            const auto shade = [](juce::uint8 channel) { return static_cast<juce::uint8>(std::lround(channel * 0.4)); };
            dimmed +=
                isNear(
                    image.getPixelAt(x, y),
                    juce::Colour(shade(colour.getRed()), shade(colour.getGreen()), shade(colour.getBlue())).getARGB(),
                    4)
                    ? 1
                    : 0;
        }
    return static_cast<double>(dimmed) / area.getWidth() / area.getHeight();
}

// An edit in the editor, then a click on another preset of the list: behind
// the question that comes, the window goes on showing the edited preset in
// the editor with the list's mark on its row. Cancel leaves the window as it
// was; Discard then shows the chosen preset, marked.
TEST_F(LibraryWindowTest, BehindTheUnsavedEditsQuestionTheEditedPresetStaysShownAndMarked) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.openConnectedPresetInEditor("behind"));
    const auto opened = juce::ImageFileFormat::loadFrom(artifacts.getChildFile("behind_editor.png"));
    // The edit: the first tab's on/off switch, its thumb moved to the other end.
    const auto switchedOn = [](const juce::Image& image) { return image.getPixelAt(466, 280).getBrightness() > 0.9f; };
    ASSERT_TRUE(app.giveAndWaitFor("behind_edited", clickAt(app.window, 448, 280), [&](const auto& image) {
        return showsEditor(image) && markedRow(image) == 0 && switchedOn(image) != switchedOn(opened);
    }));
    const auto edited = juce::ImageFileFormat::loadFrom(artifacts.getChildFile("behind_edited.png"));
    // Outside the question's box: the editor's title with its edit mark and
    // its tabs, and the list's first two rows.
    const juce::Rectangle<int> rightPaneTop(390, 28, 630, 70), listRows(0, kRowTop, 250, 2 * kRowHeight);
    const auto showsTheEditedPresetBehind = [&](const juce::Image& image) {
        return showsADialog(image) && shareDimmedFrom(edited, image, rightPaneTop) > 0.97 &&
               shareDimmedFrom(edited, image, listRows) > 0.97;
    };
    const auto secondRow = [&app] { app.clickRow(1); };
    EXPECT_TRUE(app.giveAndWaitFor("behind_asked", secondRow, showsTheEditedPresetBehind));
    // The window as it was: the same look, pixel for pixel, where the dialog's overlay dimmed it.
    EXPECT_TRUE(
        app.giveAndWaitFor("behind_cancelled", clickAt(app.window, 348, 488), [&](const auto& image) {  // Cancel
            return !showsADialog(image) && differingPixels(edited, image, rightPaneTop) == 0 &&
                   differingPixels(edited, image, listRows) == 0;
        }));

    EXPECT_TRUE(app.giveAndWaitFor("behind_asked_again", secondRow, showsTheEditedPresetBehind));
    EXPECT_TRUE(app.giveAndWaitFor("behind_discarded", clickAt(app.window, 512, 488),  // Discard
                                   [](const auto& image) { return showsDetail(image) && markedRow(image) == 1; }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

}  // namespace
