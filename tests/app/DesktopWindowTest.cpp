// The window as a desktop user meets it: keyboard defaults in dialogs, Tab
// and the focus ring, Ctrl+Q, a name window lists read, a kept maximised
// state and a place on the screen, the width used when it is wide, pictures
// and names that fit every size, no controls that do nothing or give no
// reason, and the command line's help.
#include "ApplicationWindowFixture.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "pedal/ManualMessageThread.h"
#include "settings/AppSettings.h"
#include "app/PaneLayout.h"
#include "storage/TestContentDatabase.h"
#include "ui/ToolkitPatches.h"
#include "ui/librarian/SonoCraftView.h"
#include "ui/pages/SettingsPage.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using namespace windowtest;
using DesktopWindowTest = ApplicationWindowFixture;

void pressKeyIn(const juce::String& window, const juce::String& key) {
    support::shell::runCommand({"xdotool", "key", "--window", window, key});
}

// The window with the frame the window manager draws around it, on the screen.
juce::Rectangle<int> framedWindow(const juce::String& window) {
    const auto info = support::shell::runCommand({"xwininfo", "-id", window});
    const auto value = [&info](const char* label) {
        return info.fromFirstOccurrenceOf(label, false, false)
            .upToFirstOccurrenceOf("\n", false, false)
            .trim()
            .getIntValue();
    };
    const juce::Rectangle<int> client(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
                                      value("Height:"));
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const auto extents =
        juce::StringArray::fromTokens(support::shell::runCommand({"xprop", "-id", window, "_NET_FRAME_EXTENTS"})
                                          .fromFirstOccurrenceOf("=", false, false),
                                      ",", "");
    if (extents.size() != 4)
        return client;
    return client.withTrimmedLeft(-extents[0].trim().getIntValue())
        .withTrimmedRight(-extents[1].trim().getIntValue())
        .withTrimmedTop(-extents[2].trim().getIntValue())
        .withTrimmedBottom(-extents[3].trim().getIntValue());
}

void screenshotOfTheScreen(const juce::File& png) {
    support::shell::runCommand({"import", "-window", "root", png.getFullPathName()});
}

// The longest run of the focus ring's sky blue along that row of the area.
int ringRunAt(const juce::Image& image, juce::Rectangle<int> area, int y) {
    int longest = 0, run = 0;
    for (int x = area.getX(); x < juce::jmin(area.getRight(), image.getWidth()); ++x) {
        run = isNear(image.getPixelAt(x, y), 0xff67c7ea, 40) ? run + 1 : 0;
        longest = juce::jmax(longest, run);
    }
    return longest;
}

// A whole ring at least that wide inside the area: its top and bottom lines,
// a part's height apart, both in it.
bool wholeRingIn(const juce::Image& image, juce::Rectangle<int> area, int width) {
    juce::Array<int> lines;
    for (int y = area.getY(); y < juce::jmin(area.getBottom(), image.getHeight()); ++y)
        if (ringRunAt(image, area, y) >= width)
            lines.add(y);
    for (const int top : lines)
        for (const int bottom : lines)
            if (bottom - top >= 24 && bottom - top <= 80)
                return true;
    return false;
}

// The buttons of a three-button dialog (510 x 290) centred in a window of
// that size: the question about edits not saved (Cancel, Discard, Save), the
// save of a user preset (Cancel, Overwrite, Save as new).
std::array<juce::Rectangle<int>, 3> threeButtonsIn(juce::Point<int> size) {
    const juce::Point<int> topLeft(static_cast<int>(std::lround(size.x * 0.5)) - 255,
                                   static_cast<int>(std::lround(size.y * 0.5)) - 145);
    return {juce::Rectangle<int>(20, 227, 143, 45) + topLeft, juce::Rectangle<int>(183, 227, 143, 45) + topLeft,
            juce::Rectangle<int>(346, 227, 143, 45) + topLeft};
}

// The names of the user's presets, in the library's order.
juce::StringArray userPresetNames(const juce::File& dataFolder) {
    return juce::StringArray::fromLines(storage::TestContentDatabase::query(
        dataFolder.getChildFile("databaseV1.sqlite3"), appdatabase::ContentDatabaseKey::deriveDefault(),
        "SELECT group_concat(name, char(10)) FROM "
        "(SELECT name FROM sonocraft WHERE isUser = 1 ORDER BY name)"));
}

// The legacy pedal of the three-delay product: its editor has tabs, a switch
// and knobs, and a mapping tab whose panel has a knob above a knob.
const juce::StringArray kThreeDelayPedal{"--simulated-pedal", "legacy", "--simulated-product", "16"};

// Up and the editor of the connected product's first template open.
bool openTheConnectedTemplate(const StartedApplication& app) {
    // The Templates tab: its products, the pedal's in view, as the Library's shows it before.
    return app.isUp() &&
           giveAndWaitForChange(
               app.window, app.shot, [&app] { click(app.window, 190, 735); },
               [](const juce::Image& image) { return litTab(image) == 2 && connectedRowY(image) >= 0; }) &&
           openFirstPresetInEditor(app.window, connectedRowY(juce::ImageFileFormat::loadFrom(app.shot)), app.shot);
}

// The box of the focus ring's sky blue that `after` shows and `before` did
// not: where a Tab put the keyboard. Empty when no ring came (a list shows
// its place in white on its row instead).
juce::Rectangle<int> newRingBox(const juce::Image& before, const juce::Image& after) {
    juce::Rectangle<int> box;
    for (int y = 0; y < after.getHeight(); ++y)
        for (int x = 0; x < after.getWidth(); ++x)
            // Not where the list's white ring was: the row's blue frame under it.
            if (isNear(after.getPixelAt(x, y), 0xff67c7ea, 30) && !isNear(before.getPixelAt(x, y), 0xff67c7ea, 30) &&
                !isNear(before.getPixelAt(x, y), 0xffe2e2e2, 30))
                box = box.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1) : box.getUnion(juce::Rectangle<int>(x, y, 1, 1));
    return box;
}

// Where the keyboard is, as a hash: the focus ring's sky blue pixels (with
// the rows' blue frames, which stay) and the line of the list's white ring.
juce::String keyboardFocus(const juce::Image& image) {
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    juce::uint64 hash = 14695981039346656037ull;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (isNear(pixels.getPixelColour(x, y), 0xff67c7ea, 30))
                hash = (hash ^ static_cast<juce::uint64>(y * 4096 + x)) * 1099511628211ull;
    return juce::String::toHexString(static_cast<juce::int64>(hash)) + " " + juce::String(keyboardPlaceTop(image));
}

// One press of Tab or Shift+Tab and the picture once the window has drawn
// where the keyboard went.
juce::Image step(const juce::String& window, const char* key, const juce::File& shot) {
    EXPECT_TRUE(giveAndWaitForAnother(
        window, shot, [&] { pressKeyIn(window, key); }, keyboardFocus))
        << key;
    return juce::ImageFileFormat::loadFrom(shot);
}

// Tab from the column's profile button goes as a person reads the window: the
// profile and settings buttons of the column's top bar, the five tabs along
// its foot, the way back, the list (its place ringed in white on the opened
// preset's row), the editor's tabs left to right and its controls row by row,
// ending on a knob. The arrow keys turn that knob: the pedal gets the change.
// Back in the list, Down moves the white ring to the next preset and leaves
// the gold mark and the edit where they are; Return there asks about the
// edit, and Escape keeps it.
TEST_F(DesktopWindowTest, TabGoesThroughTheWindowInReadingOrderToAKnobTheArrowsTurn) {
    StartedOnADesktop app(root, artifacts.getChildFile("reading_order.png"), kThreeDelayPedal);
    ASSERT_TRUE(openTheConnectedTemplate(app));
    const auto shot = [&](const juce::String& name) {
        return artifacts.getChildFile("reading_order_" + name + ".png");
    };
    auto image = juce::ImageFileFormat::loadFrom(app.shot);
    const int column = columnWidth(image);
    const auto inTopBar = [&](juce::Rectangle<int> box) {
        return box.getBottom() < kListRowTop && box.getX() > column / 2 && box.getRight() <= column;
    };

    // Wherever the keyboard is, Tab comes round to the profile button.
    juce::Rectangle<int> box;
    for (int press = 0; press < 40 && !inTopBar(box); ++press) {
        const auto next = step(app.window, "Tab", shot("start"));
        box = newRingBox(image, next);
        image = next;
    }
    ASSERT_TRUE(inTopBar(box)) << box.toString();

    struct Stop {
        juce::Rectangle<int> ring;
        int listRow;
    };
    std::vector<Stop> walk{{box, -1}};
    // A knob's ring is taller than a switch's or a tab's.
    const auto isKnob = [&](const Stop& stop) { return stop.ring.getX() > column && stop.ring.getHeight() > 90; };
    for (int press = 0; press < 30 && !isKnob(walk.back()); ++press) {
        const auto next = step(app.window, "Tab", shot("step" + juce::String(press + 1)));
        walk.push_back({newRingBox(image, next), keyboardPlaceRow(next)});
        image = next;
    }
    ASSERT_TRUE(isKnob(walk.back())) << walk.size() << " stops";
    juce::String listed;
    for (const auto& stop : walk)
        listed << stop.ring.toString() << (stop.listRow >= 0 ? " list row " + juce::String(stop.listRow) : "") << "\n";
    SCOPED_TRACE(listed.toStdString());

    // The column: its top bar, the five tabs at its foot, back, the list.
    ASSERT_GE(walk.size(), 12u);
    EXPECT_TRUE(inTopBar(walk[1].ring));
    EXPECT_GT(walk[1].ring.getX(), walk[0].ring.getX());
    for (size_t tab = 2; tab < 7; ++tab) {
        EXPECT_GT(walk[tab].ring.getY(), 680) << tab;
        EXPECT_LE(walk[tab].ring.getRight(), column + 2) << tab;
        if (tab > 2) {
            EXPECT_GT(walk[tab].ring.getX(), walk[tab - 1].ring.getX()) << tab;
        }
    }
    EXPECT_TRUE(juce::Rectangle<int>(0, 0, 60, kListRowTop).contains(walk[7].ring)) << walk[7].ring.toString();
    EXPECT_TRUE(walk[8].ring.isEmpty());
    EXPECT_EQ(walk[8].listRow, 0) << "the list's place starts on the opened preset";
    // The editor: its tabs left to right along one line, then its controls row by row.
    size_t stop = 9;
    const int tabLine = walk[stop].ring.getCentreY();
    for (; stop < walk.size() && std::abs(walk[stop].ring.getCentreY() - tabLine) < 5; ++stop) {
        EXPECT_GT(walk[stop].ring.getCentreX(), column) << stop;
        if (stop > 9) {
            EXPECT_GT(walk[stop].ring.getX(), walk[stop - 1].ring.getX()) << stop;
        }
    }
    EXPECT_GE(stop - 9, 3u) << "the editor's tabs";
    for (; stop < walk.size(); ++stop) {
        EXPECT_GT(walk[stop].ring.getY(), tabLine) << stop;
        if (stop > 0 && walk[stop].ring.getY() < walk[stop - 1].ring.getBottom() &&
            walk[stop - 1].ring.getY() > tabLine + 5) {
            EXPECT_GT(walk[stop].ring.getX(), walk[stop - 1].ring.getX()) << "a row read left to right: " << stop;
        }
    }

    // The arrows turn the knob, and the pedal gets the new value.
    const auto frames = [this] { return framesToThePedal(simulatorLog()); };
    const int before = countOnceCaughtUp(simulatorLog(), frames);
    // The knob's value, written inside the ring, and its arc.
    const auto knob = walk.back().ring;
    const auto knobValue = [&knob](const juce::Image& shown) { return lightTextIn(shown, knob); };
    const auto unturned = knobValue(image);
    const auto key = [&app](const char* name) { return [&app, name] { pressKeyIn(app.window, name); }; };
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, shot("knob_turned"),
        [&app] {
            pressKeyIn(app.window, "Up");
            pressKeyIn(app.window, "Up");
        },
        [&](const juce::Image& turned) { return knobValue(turned) != unturned; }));
    EXPECT_TRUE(support::shell::waitUntil([&] { return frames() > before; }, kWindowWaitMs))
        << "the pedal got no change";
    const int edited = countOnceCaughtUp(simulatorLog(), frames);

    // Back to the list, and Down there: the place moves, the mark and the edit stay.
    image = juce::ImageFileFormat::loadFrom(shot("knob_turned"));
    for (size_t back = walk.size() - 1; back > 8; --back)
        image = step(app.window, "shift+Tab", shot("back"));
    EXPECT_EQ(keyboardPlaceRow(image), 0);
    EXPECT_TRUE(giveAndWaitForChange(app.window, shot("list_down"), key("Down"), [](const juce::Image& moved) {
        return keyboardPlaceRow(moved) == 1 && markedRow(moved) == 0 && showsEditor(moved) && !showsADialog(moved);
    }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), edited) << "moving the place sends nothing";
    EXPECT_TRUE(giveAndWaitForChange(app.window, shot("list_return_asks"), key("Return"), showsADialog));
    EXPECT_TRUE(giveAndWaitForChange(app.window, shot("list_kept"), key("Escape"), [](const juce::Image& kept) {
        return !showsADialog(kept) && showsEditor(kept) && markedRow(kept) == 0;
    }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), edited) << "the edit stays, nothing else is sent";
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The mapping panel's chosen knob (the first, TIME): its light grey ring, a
// joined run of pixels about a knob's size right of the library column;
// empty when no panel shows.
juce::Rectangle<int> chosenKnobRing(const juce::Image& image) {
    const juce::Rectangle<int> area(columnWidth(image) + 10, 90, image.getWidth() - columnWidth(image) - 10,
                                    juce::jmin(image.getHeight(), 500) - 90);
    const auto ringPixel = [&](juce::Point<int> p) {
        return area.contains(p) && isNear(image.getPixelAt(p.x, p.y), 0xffcfcfcf, 6);
    };
    std::set<std::pair<int, int>> seen;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x) {
            if (!ringPixel({x, y}) || !seen.insert({x, y}).second)
                continue;
            juce::Rectangle<int> box(x, y, 1, 1);
            std::vector<juce::Point<int>> open{{x, y}};
            while (!open.empty()) {
                const auto p = open.back();
                open.pop_back();
                box = box.getUnion({p.x, p.y, 1, 1});
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const juce::Point<int> q(p.x + dx, p.y + dy);
                        if (ringPixel(q) && seen.insert({q.x, q.y}).second)
                            open.push_back(q);
                    }
            }
            if (box.getWidth() > 50 && box.getWidth() < 80 && box.getHeight() > 50 && box.getHeight() < 80)
                return box;
        }
    return {};
}

// Rows of clear background between the chosen knob's ring and the white
// caption of the knob under it (MIX); -1 when no caption shows below.
int gapUnderTheChosenKnob(const juce::Image& image) {
    const auto ring = chosenKnobRing(image);
    if (ring.isEmpty())
        return -1;
    for (int y = ring.getY() + ring.getHeight() / 2; y < ring.getBottom() + 40; ++y)
        for (int x = ring.getX(); x < ring.getRight(); ++x)
            if (y >= ring.getBottom() - 4 && isNear(image.getPixelAt(x, y), 0xffffffff, 40))
                return y - ring.getBottom();
    return -1;
}

// The mapping tab of the three-delay pedal at the smallest size and
// maximised (where it stands beside the tabs): the caption of the knob under
// TIME keeps clear of TIME's ring.
TEST_F(DesktopWindowTest, TheMappingPanelsCaptionsKeepClearOfTheKnobsAtEverySize) {
    StartedOnADesktop app(root, artifacts.getChildFile("mapping.png"), kThreeDelayPedal);
    ASSERT_TRUE(openTheConnectedTemplate(app));
    for (const auto size : {WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const auto shot = artifacts.getChildFile("mapping_" + juce::String(nameOf(size)) + ".png");
        const auto shown = [](const juce::Image& image) { return gapUnderTheChosenKnob(image) >= 0; };
        const auto laidOut = settledLook(app.window, shot, shown);
        ASSERT_TRUE(laidOut.isValid()) << nameOf(size);
        if (!shown(laidOut)) {
            // A tab in a narrow window: the first tab, then Tab along the tabs to MAPPING.
            ASSERT_TRUE(giveAndWaitForChange(
                app.window, shot,
                [&] {
                    click(app.window, columnWidth(laidOut) + 35, 72);
                    for (const char* key : {"Tab", "Tab", "Tab", "space"})
                        pressKeyIn(app.window, key);
                },
                shown))
                << nameOf(size);
        }
        const auto image = juce::ImageFileFormat::loadFrom(shot);
        EXPECT_GE(gapUnderTheChosenKnob(image), 3)
            << nameOf(size) << ", TIME's ring at " << chosenKnobRing(image).toString();
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A user preset saved as a new one: the User tab's list marks the new preset
// the editor holds now, not the one it was saved from.
TEST_F(DesktopWindowTest, SaveAsNewMarksTheNewPresetInTheList) {
    StartedOnADesktop app(root, artifacts.getChildFile("save_as_new.png"), kThreeDelayPedal);
    ASSERT_TRUE(openTheConnectedTemplate(app));
    ASSERT_TRUE(saveAsUserPreset(app.window, "Alpha", artifacts, "save_as_new_first"));
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("save_as_new_user_tab.png"),
        [&app] { click(app.window, 38, 735); },  // the User tab: its presets by product
        [](const juce::Image& image) {
            return showsTab(image, 0) && showsTheLibraryUndimmed(image) && !showsBackButton(image);
        }));
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("save_as_new_user_tab.png"), clickAt(app.window, 190, 85),
        [](const juce::Image& image) { return markedRow(image) == 0 && showsEditor(image); }));

    const auto buttons = threeButtonsIn(windowSize(app.window));
    ASSERT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("save_as_new_dialog.png"),
                                     clickAt(app.window, kSaveButtonX, kSaveButtonY), showsADialog));
    ASSERT_TRUE(enterNameInDialog(
        app.window, clickAt(app.window, buttons[2].getCentreX(), buttons[2].getCentreY()),  // "Save as new"
        "Beta", artifacts, "save_as_new_name",
        [](const juce::Image& image) { return markedRow(image) == 1 && showsEditor(image) && !showsADialog(image); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(userPresetNames(dataFolder()), juce::StringArray({"Alpha", "Beta"}));
}

// A factory preset of the connected pedal saved under a name typed into the
// save dialog and confirmed with Return alone: the dialog goes, the editor
// shows again and the library holds the preset under that name.
TEST_F(DesktopWindowTest, ReturnSavesTheNameTypedIntoTheSaveDialog) {
    StartedOnADesktop app(root, artifacts.getChildFile("return_saves.png"));
    ASSERT_TRUE(app.openConnectedPreset());

    ASSERT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("return_saves_dialog.png"),
                                     clickAt(app.window, kSaveButtonX, kSaveButtonY), showsADialog));
    pressKeyIn(app.window, "ctrl+a");
    support::shell::runCommand({"xdotool", "type", "--window", app.window, "Kept by Return"});
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("return_saves_done.png"), [&app] { pressKeyIn(app.window, "Return"); },
        [](const juce::Image& image) { return !showsADialog(image) && showsEditor(image); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT name FROM sonocraft WHERE isUser = 1"),
              "Kept by Return");
}

// The save dialog walked with the keyboard alone at the first start's size:
// Tab goes from the name to Cancel and Done, each with the focus ring, and
// round to the name again; Shift+Tab back to Done, and Space saves. Then the
// settings page in the smallest window: Tab reaches the Bass filter, Space
// chooses it, Tab goes on down the page (a part below the fold scrolls into
// view) and round to OK, Space leaves. Maximised, Return presses the focused
// Cancel of the saved preset's save dialog, not its default Overwrite.
TEST_F(DesktopWindowTest, TabWalksANameDialogAndTheSettingsPageShowingWhereTheKeyboardIs) {
    StartedOnADesktop app(root, artifacts.getChildFile("focus_walk.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const auto shot = [&](const juce::String& name) { return artifacts.getChildFile("focus_" + name + ".png"); };
    const auto press = [&](const char* key) { pressKeyIn(app.window, key); };
    const auto pressed = [&](const char* key, int times = 1) {
        return [&press, key, times] {
            for (int i = 0; i < times; ++i)
                press(key);
        };
    };

    auto dialog = nameDialogIn(windowSize(app.window));
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("dialog_name"), clickAt(app.window, kSaveButtonX, kSaveButtonY),
                                     [&](const juce::Image& image) { return ringAround(image, dialog.field); }));
    support::shell::runCommand({"xdotool", "type", "--window", app.window, "Walked by Tab"});
    const std::pair<const char*, juce::Rectangle<int>> walk[] = {
        {"Tab", dialog.cancel}, {"Tab", dialog.done}, {"Tab", dialog.field}, {"shift+Tab", dialog.done}};
    int step = 0;
    for (const auto& [key, part] : walk) {
        EXPECT_TRUE(giveAndWaitForChange(app.window, shot("dialog_step" + juce::String(++step)), pressed(key),
                                         [part = part](const juce::Image& image) { return ringAround(image, part); }))
            << step;
    }
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("dialog_saved"), pressed("space"),
                                     [](const juce::Image& image) { return !showsADialog(image); }));

    ASSERT_TRUE(resizeTo(app.window, WindowSize::smallest));
    // The settings page, "Browse by Product" chosen.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, shot("settings_smallest"), [&app] { click(app.window, 350, 22); },
        [](const juce::Image& image) { return image.getWidth() == 790 && chosenRadio(27, 232)(image); }));
    // Whole in the lower part of the page, where only a scrolled page shows it.
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, shot("settings_below_the_fold"),
        [&] {
            pressed("Tab", 4)();  // OK, All, Guitar, Bass
            press("space");
            pressed("Tab", 3)();  // Product, Artist, then "Check for SonoCraft updates" below the fold
        },
        [](const juce::Image& image) {
            return wholeRingIn(image, {0, 400, 380, 200}, 300);
        }));
    EXPECT_TRUE(giveAndWaitForChange(app.window, shot("settings_ok"), pressed("Tab", 4),  // three links, then OK
                                     [](const juce::Image& image) {
                                         return wholeRingIn(image, {320, 0, 70, 64}, 30);
                                     }));
    // The page's own panels pass for the list's rows: the tab bar, which it covers, tells the column.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, shot("settings_left"), [&] { press("space"); },
        [](const juce::Image& image) { return showsTab(image, 1) && showsTheLibraryUndimmed(image); }));

    // The editor stayed open beside the settings.
    ASSERT_TRUE(resizeTo(app.window, WindowSize::maximised));
    const auto size = windowSize(app.window);
    ASSERT_TRUE(waitForScreen(
        app.window, shot("maximised_editor"),
        [&](const juce::Image& image) { return image.getWidth() == size.x && showsEditor(image); }, kWindowWaitMs));
    // A user preset's save: Overwrite is the default; Tab reaches Cancel first.
    const auto buttons = threeButtonsIn(size);
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("maximised_dialog"),
                                     clickAt(app.window, size.x - 300, size.y - 40),  // the editor's save button
                                     showsADialog));
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("maximised_dialog_cancel"), pressed("Tab"),
                                     [&](const juce::Image& image) { return ringAround(image, buttons[0]); }));
    // Overwrite would store the preset in the pedal: nothing reaches it.
    const auto frames = [this] { return framesToThePedal(simulatorLog()); };
    const int framesBefore = countOnceCaughtUp(simulatorLog(), frames);
    EXPECT_TRUE(
        giveAndWaitForChange(app.window, shot("maximised_dialog_cancelled"), pressed("Return"),
                             [](const juce::Image& image) { return showsEditor(image) && !showsADialog(image); }));
    EXPECT_EQ(countOnceCaughtUp(simulatorLog(), frames), framesBefore);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    EXPECT_EQ(userPresetNames(dataFolder()), juce::StringArray({"Walked by Tab"}));
    support::pedal::ManualMessageThread clock;
    settings::AppSettings settings(dataFolder(), clock);
    EXPECT_EQ(juce::JSON::parse(settings.getString(
                  settings::AppSettings::kSettingsPageSettings))[settings::AppSettings::kInstrumentFilter]
                  .toString(),
              "Bass");
}

// The user preset "Dusk", saved from the connected pedal's first preset, in
// its list of the User tab, the keyboard's place ringed on its row by Down;
// false when it did not come to that.
bool keyboardOnAUserPreset(const StartedApplication& app, const juce::File& artifacts, const juce::String& name) {
    const auto shot = [&](const juce::String& step) { return artifacts.getChildFile(name + "_" + step + ".png"); };
    if (!app.openConnectedPreset() || !saveAsUserPreset(app.window, "Dusk", artifacts, name + "_save"))
        return false;
    if (!giveAndWaitForChange(
            app.window, shot("products"),
            [&app] { click(app.window, 38, 735); },  // the User tab: its presets by product
            [](const juce::Image& image) {
                return showsTab(image, 0) && showsTheLibraryUndimmed(image) && !showsBackButton(image);
            }))
        return false;
    return giveAndWaitForChange(app.window, shot("presets"),
                                clickAt(app.window, 190, 85),  // the pedal's product, which gives the list the keyboard
                                showsBackButton) &&
           giveAndWaitForChange(
               app.window, shot("place"), [&app] { pressKeyIn(app.window, "Down"); },
               [](const juce::Image& image) { return keyboardPlaceRow(image) == 0; });
}

// The focus ring around the open menu's button of the first row: RENAME,
// COPY or DELETE (0, 1, 2), each a button's width right of the one before.
bool ringsMenuButton(const juce::Image& image, int button) {
    return showsTheWholeMenu(image, 0) && wholeRingIn(image, {178 + 65 * button, 48, 78, 74}, 40);
}

// Shift+F10 on the user preset the list's keyboard is on opens that row's
// menu there, the focus ring on RENAME; the arrows move the ring along it,
// and Return on RENAME asks for the new name, which Return keeps.
TEST_F(DesktopWindowTest, ShiftF10OpensAUserPresetsMenuWhoseRenameTheKeyboardChooses) {
    StartedOnADesktop app(root, artifacts.getChildFile("row_menu_keys.png"));
    ASSERT_TRUE(keyboardOnAUserPreset(app, artifacts, "row_menu_keys"));
    const auto shot = [&](const juce::String& name) {
        return artifacts.getChildFile("row_menu_keys_" + name + ".png");
    };
    const auto key = [&app](const char* name) { return [&app, name] { pressKeyIn(app.window, name); }; };
    const std::pair<const char*, int> steps[] = {{"shift+F10", 0}, {"Right", 1}, {"Down", 2}, {"Up", 1}, {"Left", 0}};
    for (const auto& [name, button] : steps) {
        EXPECT_TRUE(giveAndWaitForChange(
            app.window, shot(juce::String(name).replace("+", "_")), key(name),
            [button = button](const juce::Image& image) { return ringsMenuButton(image, button); }))
            << name;
    }
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("dialog"), key("Return"), showsADialog));
    pressKeyIn(app.window, "ctrl+a");
    support::shell::runCommand({"xdotool", "type", "--window", app.window, "Dawn"});
    // The keyboard is back in the list, its ring on the renamed row.
    EXPECT_TRUE(giveAndWaitForChange(app.window, shot("renamed"), key("Return"), [](const juce::Image& image) {
        return !showsADialog(image) && keyboardPlaceRow(image) == 0;
    }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(userPresetNames(dataFolder()), juce::StringArray({"Dawn"}));
}

// The Library tab chosen with the pointer gives its list the keyboard in no
// place: no row marked, none ringed. Three Downs from there ring the first,
// the second and the third row in turn, never skipping a row the user has
// not seen ringed.
TEST_F(DesktopWindowTest, DownsFromNoPlaceRingTheRowsFromTheFirstOn) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    const auto shot = artifacts.getChildFile("downs_from_no_place.png");
    StartedApplication app(root, shot, {});
    ASSERT_TRUE(app.isUp());
    // A pointer moving over the list hides the ring.
    ASSERT_TRUE(movePointerAway(app.window));
    const auto ringedRow = [](const juce::Image& image) { return keyboardPlaceRow(image); };
    const auto arrived = settledLook(app.window, shot, ringedRow);
    ASSERT_TRUE(arrived.isValid());
    ASSERT_EQ(ringedRow(arrived), -1);
    ASSERT_EQ(markedRow(arrived), -1);
    // Each Down waited for until the ring has moved on, then its row checked:
    // a Down that skips a row fails at once.
    for (int down = 0; down < 3; ++down) {
        const auto afterDown = artifacts.getChildFile("downs_from_no_place_" + juce::String(down + 1) + ".png");
        ASSERT_TRUE(giveAndWaitForChange(
            app.window, afterDown, [&app] { pressKeyIn(app.window, "Down"); }, ringedRow,
            [&](const juce::Image& image) { return ringedRow(image) >= down; }))
            << "Down " << down + 1;
        ASSERT_EQ(ringedRow(juce::ImageFileFormat::loadFrom(afterDown)), down) << "Down " << down + 1;
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The Menu key opens the same menu; End there goes to DELETE, Return asks,
// and the question's Delete, reached by Tab and pressed with Space, removes
// the preset from the list and the library.
TEST_F(DesktopWindowTest, TheMenuKeyOpensAUserPresetsMenuWhoseDeleteTheKeyboardChooses) {
    SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kMenuKeyPatched, "cmake/juce_gui_basics-menukey.patch");
    StartedOnADesktop app(root, artifacts.getChildFile("row_menu_key.png"));
    ASSERT_TRUE(keyboardOnAUserPreset(app, artifacts, "row_menu_key"));
    const auto shot = [&](const juce::String& name) { return artifacts.getChildFile("row_menu_key_" + name + ".png"); };
    const auto key = [&app](const char* name) { return [&app, name] { pressKeyIn(app.window, name); }; };
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("menu"), key("Menu"),
                                     [](const juce::Image& image) { return ringsMenuButton(image, 0); }));
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("end"), key("End"),
                                     [](const juce::Image& image) { return ringsMenuButton(image, 2); }));
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("question"), key("Return"), showsADialog));
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, shot("deleted"),
        [&app] {
            pressKeyIn(app.window, "Tab");  // Cancel
            pressKeyIn(app.window, "Tab");  // Delete
            pressKeyIn(app.window, "space");
        },
        // No row's card, marked or not, left where the row was.
        [](const juce::Image& image) {
            bool card = false;
            for (int y = kListRowTop; y < kListRowTop + kListRowHeight; y += 4) {
                const auto colour = image.getPixelAt(300, y);
                card = card || isPanelColour(colour) || isNear(colour, 0xff2d4652, 3);
            }
            return !card && !showsADialog(image);
        }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_TRUE(userPresetNames(dataFolder()).isEmpty());
}

// A link of the settings page where no browser opens the address: reached by
// Tab and pressed with Space, it gives the address to the desktop's opener,
// and when that fails the window says so with the address in a field, as
// "Download update" does; OK leaves the settings page as it was.
TEST_F(DesktopWindowTest, ASettingsLinkWithNoBrowserGivesTheAddressInTheWindow) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    const FailingAddressOpener opener;
    ASSERT_TRUE(opener.isReady());
    StartedApplication app(root, artifacts.getChildFile("settings_link.png"), {"--simulated-pedal", "legacy"},
                           opener.environment());
    ASSERT_TRUE(app.isUp());
    const auto shot = [&](const juce::String& name) {
        return artifacts.getChildFile("settings_link_" + name + ".png");
    };
    // The settings page, shown once its "Browse by Product" shows chosen.
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("page"), clickAt(app.window, 350, 22), chosenRadio(27, 232)));
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, shot("focused"),
        [&app] {
            // OK, the five filters, "Check for SonoCraft updates", then "Editor Help".
            for (int i = 0; i < 8; ++i)
                pressKeyIn(app.window, "Tab");
        },
        // The page scrolled to its foot, the link's ring below "APP INFO".
        [](const juce::Image& image) {
            return wholeRingIn(image, {0, 690, 380, 78}, 300);
        }));
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, shot("address"), [&app] { pressKeyIn(app.window, "space"); }, showsAddressField));
    EXPECT_EQ(opener.addressGiven(), ui::SettingsPage::kEditorHelpAddress);
    EXPECT_TRUE(giveAndWaitForChange(app.window, shot("closed"),
                                     clickAt(app.window, kAddressNoticeOkX, kAddressNoticeOkY),
                                     [](const juce::Image& image) { return !showsADialog(image); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A preset's video link where no browser opens the address: a click gives the
// video's address to the desktop's opener, and when that fails the window says
// so with the address in a field; OK leaves the detail page as it was. The
// library installed at the first start gets its presets' video between starts.
TEST_F(DesktopWindowTest, AVideoLinkWithNoBrowserGivesTheAddressInTheWindow) {
    {
        StartedApplication first(root, artifacts.getChildFile("video_link_first.png"));
        ASSERT_TRUE(first.isUp());
        ASSERT_EQ(first.process.terminateAndWait(kShutdownLimitMs), 0);
    }
    ASSERT_TRUE(storage::TestContentDatabase::exec(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                   appdatabase::ContentDatabaseKey::deriveDefault(),
                                                   "UPDATE sonocraft SET youtubeId = 'tide-42'"));
    {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder(), clock);
        settings.setString(settings::AppSettings::kVideoPageAddress, "http://127.0.0.1:9/watch?v=");
        settings.saveIfNeeded();
    }
    const FailingAddressOpener opener;
    ASSERT_TRUE(opener.isReady());
    const auto shot = [&](const juce::String& name) { return artifacts.getChildFile("video_link_" + name + ".png"); };
    StartedApplication app(root, shot("started"), {"--simulated-pedal", "legacy"}, opener.environment());
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(clickFirstRowsUntilDetail(app.window, shot("detail")));
    ASSERT_TRUE(giveAndWaitForChange(app.window, shot("address"),
                                     clickAt(app.window, 942, 88),  // the video link, left of the star
                                     showsAddressField));
    EXPECT_EQ(opener.addressGiven(), "http://127.0.0.1:9/watch?v=tide-42");
    EXPECT_TRUE(
        giveAndWaitForChange(app.window, shot("closed"), clickAt(app.window, kAddressNoticeOkX, kAddressNoticeOkY),
                             [](const juce::Image& image) { return showsDetail(image) && !showsADialog(image); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Beside the pages and dialogs, Tab goes round the window's panes too, with
// the ring on each part it reaches: from the library it reaches the detail
// page's edit button at every size, and Space there opens the editor.
TEST_F(DesktopWindowTest, TabReachesTheDetailPagesButtonsWithTheRingAndSpacePressesThem) {
    StartedOnADesktop app(root, artifacts.getChildFile("window_tab.png"));
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(clickRowsUntilDetail(app.window, 595, app.shot));  // from the pedal's product
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const auto s = windowSize(app.window);
        const juce::Rectangle<int> editButton(s.x - 100, 69, 40, 40);
        const auto shot = artifacts.getChildFile(juce::String("window_tab_") + nameOf(size) + ".png");
        // From the list, whose row a click gives the keyboard: a click on the
        // shown preset's row changes nothing else.
        ASSERT_TRUE(giveAndWaitUntilTaken(
            app.window, shot, clickAt(app.window, 190, 85),
            [&](const juce::Image& image) { return image.getWidth() == s.x && !ringAround(image, editButton); }));
        bool reached = false;
        for (int tabs = 0; tabs < 30 && !reached; ++tabs)
            reached = ringAround(step(app.window, "Tab", shot), editButton);
        EXPECT_TRUE(reached) << nameOf(size);
    }
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("window_tab_space.png"), [&app] { pressKeyIn(app.window, "space"); },
        showsEditor));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// An edit not saved, then Ctrl+Q at each size: the question that closing the
// window asks comes; Cancel keeps the window and the edit, in the first
// start's window and in the smallest; maximised, Discard ends the application.
TEST_F(DesktopWindowTest, CtrlQAsksAboutAnUnsavedEditAsClosingTheWindowDoes) {
    StartedOnADesktop app(root, artifacts.getChildFile("quit_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    // The editor's title, marked once edited.
    const auto title = [](const juce::Image& image) { return textWidthIn(image, {390, 28, 620, 26}); };
    const int opened = title(juce::ImageFileFormat::loadFrom(app.shot));
    ASSERT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("quit_edited.png"),
                                     clickAt(app.window, 448, 280),  // the first tab's on/off switch
                                     [&](const juce::Image& image) { return title(image) > opened + 100; }));

    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        SCOPED_TRACE(nameOf(size));
        ASSERT_TRUE(resizeTo(app.window, size));
        const auto shot = [&](const char* what) {
            return artifacts.getChildFile(juce::String("quit_") + nameOf(size) + "_" + what + ".png");
        };
        ASSERT_TRUE(waitForScreen(
            app.window, shot("editor"),
            [&](const juce::Image& image) {
                return image.getWidth() == windowSize(app.window).x && !showsADialog(image);
            },
            kWindowWaitMs));
        const auto buttons = threeButtonsIn(windowSize(app.window));
        ASSERT_TRUE(giveAndWaitForChange(
            app.window, shot("asked"), [&app] { pressKeyIn(app.window, "ctrl+q"); },
            [&](const juce::Image& image) {
                return isNear(image.getPixelAt(buttons[1].getCentreX(), buttons[1].getY() + 4), 0xff9b0000, 12);
            }));
        if (size != WindowSize::maximised) {
            // Still running, the editor with its edit back.
            EXPECT_TRUE(giveAndWaitForChange(
                app.window, shot("cancelled"), clickAt(app.window, buttons[0].getCentreX(), buttons[0].getCentreY()),
                [&](const juce::Image& image) {
                    return !showsADialog(image) && showsEditor(image) && title(image) > opened + 100;
                }));  // Cancel
        }
    }
    const auto buttons = threeButtonsIn(windowSize(app.window));
    click(app.window, buttons[1].getCentreX(), buttons[1].getCentreY());  // Discard
    EXPECT_EQ(app.process.waitForExit(kShutdownLimitMs), 0);
    EXPECT_TRUE(queuedEventNames().contains("shutdown"));
    EXPECT_TRUE(userPresetNames(dataFolder()).isEmpty());
}

// Window managers and task lists name the window: its UTF-8 name and its
// class are set, `wmctrl` lists it by name at every size and closes it by
// name, which ends the application as its close button does.
TEST_F(DesktopWindowTest, TheWindowIsNamedForWindowListsAndWmctrlClosesItByName) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("named_window.png"), kWindowWaitMs));
    const auto properties = support::shell::runCommand({"xprop", "-id", window, "_NET_WM_NAME", "WM_CLASS"});
    EXPECT_TRUE(properties.contains("_NET_WM_NAME(UTF8_STRING) = \"SonoCraft\"")) << properties;
    EXPECT_TRUE(properties.contains("WM_CLASS(STRING) = \"SonoCraft\", \"SonoCraft\"")) << properties;
    for (const auto size : {WindowSize::smallest, WindowSize::firstStart, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(window, size)) << nameOf(size);
        const auto listed = support::shell::runCommand({"wmctrl", "-l"});
        EXPECT_TRUE(listed.contains(" SonoCraft")) << listed;
        screenshotOfTheScreen(artifacts.getChildFile(juce::String("named_window_") + nameOf(size) + ".png"));
    }
    support::shell::runCommand({"wmctrl", "-c", "SonoCraft"});
    EXPECT_EQ(process.waitForExit(kShutdownLimitMs), 0);
}

// Maximised by the window manager, closed, started again: the window opens
// maximised, and taken out of it goes back to the place it had before.
TEST_F(DesktopWindowTest, AWindowClosedMaximisedOpensMaximisedAndKeepsItsPlaceToGoBackTo) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    juce::Rectangle<int> before;
    {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty());
        const auto shot = artifacts.getChildFile("maximised_before.png");
        ASSERT_TRUE(process.waitForPaintedWindow(window, shot, kWindowWaitMs));
        // The notes of the first start closed where they show at the first start's size.
        ASSERT_TRUE(closeStartNotes(window, shot));
        // Asked again until it holds: a window manager still framing the
        // new window places it its own way.
        int polls = 0;
        ASSERT_TRUE(support::shell::waitUntil(
            [&] {
                if (polls++ % 20 == 0)
                    support::shell::runCommand({"xdotool", "windowsize", window, "900", "640"});
                return windowGeometry(window)["WIDTH"].getIntValue() == 900;
            },
            kWindowWaitMs));
        const auto sized = framedWindow(window).getPosition();
        // As a person's hand would, maximised only once the application has
        // had the move: it learns its place to go back to from the moves it
        // sees, and one undone by a maximise before it looked is not one.
        ASSERT_TRUE(giveAndWaitUntilTaken(
            window, artifacts.getChildFile("maximised_moved.png"),
            [&] {
                support::shell::runCommand({"xdotool", "windowmove", window, "120", "90"});
                support::shell::waitUntil([&] { return framedWindow(window).getPosition() != sized; }, kWindowWaitMs);
            },
            showsTheLibraryUndimmed));
        before = framedWindow(window);
        ASSERT_NE(before.getPosition(), sized);
        setMaximised(window, true);
        ASSERT_TRUE(support::shell::waitUntil([&] { return isMaximised(window); }, kWindowWaitMs));
        ASSERT_EQ(process.closeAndWait(kShutdownLimitMs), 0);
    }
    support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = again.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    EXPECT_TRUE(support::shell::waitUntil([&] { return isMaximised(window); }, kWindowWaitMs));
    const int screenWidth = screenArea().getWidth();
    EXPECT_TRUE(waitForScreen(
        window, artifacts.getChildFile("maximised_reopened.png"),
        [screenWidth](const juce::Image& image) {
            return image.getWidth() == screenWidth && (showsTheLibraryUndimmed(image) || showsADialog(image));
        },
        kWindowWaitMs));
    screenshotOfTheScreen(artifacts.getChildFile("maximised_reopened_screen.png"));

    setMaximised(window, false);
    EXPECT_TRUE(waitForWindowWidth(window, 900));
    // Placed again once the frame is known: where it was, frame and all (to
    // a pixel of the window manager's border).
    const auto backInPlace = [&] {
        const auto now = framedWindow(window);
        return now.getWidth() == before.getWidth() && now.getHeight() == before.getHeight() &&
               std::abs(now.getX() - before.getX()) <= 2 && std::abs(now.getY() - before.getY()) <= 2;
    };
    EXPECT_TRUE(support::shell::waitUntil(backInPlace, kWindowWaitMs))
        << framedWindow(window).toString() << " after " << before.toString();
    screenshotOfTheScreen(artifacts.getChildFile("maximised_left_screen.png"));
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// A place saved on a larger screen: the window opens moved and shrunk so
// that it and its frame lie inside this screen.
TEST_F(DesktopWindowTest, ASavedPlaceLargerThanTheScreenOpensInsideIt) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    const auto screen = screenArea();
    ASSERT_GT(screen.getWidth(), 0);
    {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder(), clock);
        settings.setInt(settings::AppSettings::kScreenPositionX, 100);
        settings.setInt(settings::AppSettings::kScreenPositionY, 80);
        settings.setInt(settings::AppSettings::kScreenSizeWidth, screen.getWidth() + 400);
        settings.setInt(settings::AppSettings::kScreenSizeHeight, screen.getHeight() + 300);
        settings.setBool(settings::AppSettings::kClosedWhileMaximized, false);
        settings.saveIfNeeded();
    }
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("larger_place.png"), kWindowWaitMs));
    EXPECT_TRUE(support::shell::waitUntil([&] { return screen.contains(framedWindow(window)); }, kWindowWaitMs))
        << framedWindow(window).toString() << " on " << screen.toString();
    EXPECT_FALSE(isMaximised(window));
    // As large as the screen allows.
    EXPECT_GE(framedWindow(window).getWidth(), screen.getWidth() - 2);
    EXPECT_GE(framedWindow(window).getHeight(), screen.getHeight() - 2);
    screenshotOfTheScreen(artifacts.getChildFile("larger_place_screen.png"));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// Where the detail page's panel ends along a row, from the right.
int panelRight(const juce::Image& image, int y) {
    for (int x = image.getWidth() - 1; x > 0; --x)
        if (support::shell::isPanelColour(image.getPixelAt(x, y)))
            return x + 1;
    return 0;
}

// A preset's detail at the first start's size, then maximised: the list and
// the detail share the wide window, the detail reaching almost to its edge.
TEST_F(DesktopWindowTest, MaximisedTheLibraryAndTheDetailShareTheWidth) {
    StartedOnADesktop app(root, artifacts.getChildFile("library_default_size.png"));
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(clickRowsUntilDetail(app.window, 595, app.shot));
    const auto atDefault = juce::ImageFileFormat::loadFrom(app.shot);
    const int defaultWidth = panelRight(atDefault, 400) - 383;

    setMaximised(app.window, true);
    const int screenWidth = screenArea().getWidth();
    ASSERT_GT(screenWidth, atDefault.getWidth());
    ASSERT_TRUE(waitForWindowWidth(app.window, screenWidth));
    const auto wide = artifacts.getChildFile("library_maximised.png");
    ASSERT_TRUE(waitForScreen(
        app.window, wide,
        [&](const juce::Image& image) {
            return image.getWidth() == screenWidth && panelRight(image, 400) > screenWidth * 95 / 100;
        },
        kWindowWaitMs))
        << panelRight(juce::ImageFileFormat::loadFrom(wide), 400);
    const auto maximised = juce::ImageFileFormat::loadFrom(wide);
    // The list column grew too: its rows reach past where they ended before.
    EXPECT_TRUE(support::shell::isPanelColour(maximised.getPixelAt(420, 165)));
    EXPECT_GT(panelRight(maximised, 400) - 400, defaultWidth);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The light pointer of a knob picture: where its pixels are, in the box.
juce::Array<juce::Point<int>> pointerPixels(const juce::Image& image, juce::Rectangle<int> box) {
    juce::Array<juce::Point<int>> light;
    for (int y = box.getY(); y < box.getBottom(); ++y)
        for (int x = box.getX(); x < box.getRight(); ++x)
            if (image.getPixelAt(x, y).getBrightness() > 0.75f)
                light.add({x - box.getX(), y - box.getY()});
    return light;
}

// The editor's MAPPING tab: under the range curve, the first and the last
// knob pictures show the knob turned to either end, and the row keeps clear
// of the panel's edges.
TEST_F(DesktopWindowTest, TheKnobPicturesUnderTheRangeCurveShowTheirPositionInsideThePanel) {
    StartedApplication app(root, artifacts.getChildFile("mapping_knob_pictures.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const juce::Rectangle<int> first(390, 605, 50, 50), last(962, 605, 50, 50);
    const auto clearOfTheEdges = [](const juce::Image& image) {
        for (int y = 605; y < 655; ++y)
            for (int x : {384, 386, 388, 1012, 1014, 1016})
                if (!isNear(image.getPixelAt(x, y), 0xff16323f))
                    return false;
        return true;
    };
    // The first tab's own knobs may stand there as well: the MAPPING tab lit tells its page.
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, app.shot, [&app] { click(app.window, 572, 72); },  // MAPPING
        [&](const juce::Image& image) {
            const auto atFirst = pointerPixels(image, first), atLast = pointerPixels(image, last);
            return tabLitAt(image, 572) && atFirst.size() > 3 && atLast.size() > 3 && atFirst != atLast &&
                   clearOfTheEdges(image);
        }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Light pixels of the back arrow at the library column's top left.
int backArrowPixels(const juce::Image& image) {
    int light = 0;
    for (int y = 12; y < 48; ++y)
        for (int x = 12; x < 48; ++x)
            light += image.getPixelAt(x, y).getBrightness() > 0.7f ? 1 : 0;
    return light;
}

// With the Bass filter, Templates and Library open straight inside the only
// bass product: no back arrow shows, and the back key leaves the list as it
// is; a preset's detail from that list brings no arrow either, at any size.
// Without a filter the arrow leads from a preset's detail back to the level
// the user chose.
TEST_F(DesktopWindowTest, TheBassFilterShowsNoDeadBackArrow) {
    StartedOnADesktop app(root, artifacts.getChildFile("bass_filter.png"));
    ASSERT_TRUE(app.isUp());
    // Without a filter, a product's own list has the arrow back to the
    // products, and so has a preset's detail shown over it.
    ASSERT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("bass_filter_arrow_shown.png"),
                                     clickAt(app.window, 190, 85),
                                     [](const juce::Image& image) { return backArrowPixels(image) > 20; }));
    const auto detailShot = artifacts.getChildFile("bass_filter_detail_with_arrow.png");
    ASSERT_TRUE(clickFirstRowsUntilDetail(app.window, detailShot));
    const auto detail = juce::ImageFileFormat::loadFrom(detailShot);
    EXPECT_GT(backArrowPixels(detail), 20);
    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("bass_filter_arrow_followed.png"),
                                     clickAt(app.window, 30, 30),  // the arrow: another list
                                     [&](const juce::Image& image) { return listNames(image) != listNames(detail); }));

    const auto settings = artifacts.getChildFile("bass_filter_settings.png");
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, settings, [&] { click(app.window, 350, 22); }, chosenRadio(27, 149)));  // All chosen
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, settings, [&] { click(app.window, 265, 149); }, chosenRadio(265, 149)));  // Instrument: Bass
    // OK: the Library again, lit as before the settings.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, settings, [&] { click(app.window, 356, 27); },
        [](const juce::Image& image) { return showsTab(image, 1) && showsTheLibraryUndimmed(image); }));
    for (const auto& [x, name] : {std::pair{190, "templates"}, {114, "library"}}) {
        const auto tab = artifacts.getChildFile(juce::String("bass_filter_") + name + ".png");
        // Either tab's list passes for the other's: the tab lit and the caption tell which shows.
        ASSERT_TRUE(giveAndWaitForChange(
            app.window, tab, [&, tabX = x] { click(app.window, tabX, 735); },
            [tab = x * 5 / kListColumnWidth](const juce::Image& image) {
                return showsTab(image, tab) && showsTheLibraryUndimmed(image) && backArrowPixels(image) == 0;
            }))
            << name;
        const auto after = artifacts.getChildFile(juce::String("bass_filter_") + name + "_back_key.png");
        ASSERT_TRUE(giveAndWaitUntilTaken(
            app.window, after,
            [&] {
                click(app.window, 300, 600);  // the list takes the keyboard
                pressKeyIn(app.window, "BackSpace");
            },
            [](const juce::Image& image) { return image.getWidth() >= 1000; }));
        const auto afterImage = juce::ImageFileFormat::loadFrom(after);
        EXPECT_EQ(backArrowPixels(afterImage), 0) << name;
        EXPECT_TRUE(showsTheLibraryUndimmed(afterImage)) << name;
        EXPECT_TRUE(eitherOfTheFirstRows(juce::ImageFileFormat::loadFrom(after), support::shell::isPanelColour))
            << name;
    }
    ASSERT_TRUE(
        giveAndWaitForChange(app.window, artifacts.getChildFile("bass_filter_detail.png"),
                             clickAt(app.window, 190, 85),  // the Library's first bass preset
                             [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 0; }));
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const int width = windowSize(app.window).x;
        EXPECT_TRUE(waitForScreen(
            app.window, artifacts.getChildFile(juce::String("bass_filter_detail_") + nameOf(size) + ".png"),
            [width](const juce::Image& image) {
                return image.getWidth() == width && showsDetail(image) && backArrowPixels(image) == 0;
            },
            kPageWaitMs))
            << nameOf(size);
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A preset of a product other than the pedal's: its detail page's store and
// edit buttons are grey, and resting the pointer on either, at every size,
// brings a tip that says to connect a pedal (a long line, where the enabled
// edit button's tip is three words).
TEST_F(DesktopWindowTest, AButtonThatNeedsThePresetsPedalSaysSoOnHover) {
    StartedOnADesktop app(root, artifacts.getChildFile("pedal_tip.png"));
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(clickFirstRowsUntilDetail(app.window, app.shot));  // from the first product, not the pedal's
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const auto s = windowSize(app.window);
        // The edit button, right-aligned on the title's line; the store button's right part.
        const std::pair<const char*, juce::Point<int>> parts[] = {{"edit", {s.x - 80, 89}},
                                                                  {"store", {s.x - 100, s.y - 50}}};
        for (const auto& [part, point] : parts) {
            const auto shot = [&, part = part](const char* what) {
                return artifacts.getChildFile(juce::String("pedal_tip_") + nameOf(size) + "_" + part + what + ".png");
            };
            ASSERT_TRUE(giveAndWaitUntilTaken(
                app.window, shot("_away"),
                [&] {
                    support::shell::runCommand(
                        {"xdotool", "mousemove", "--window", app.window, juce::String(s.x - 300), "30"});
                },
                [&](const juce::Image& image) {
                    return image.getWidth() == s.x && showsDetail(image) && tooltipWidth(image) < 150;
                }));
            // A tip is only drawn: its width is all there is to read of it.
            EXPECT_TRUE(giveAndWaitForChange(
                app.window, shot(""),
                [&, point = point] {
                    support::shell::runCommand(
                        {"xdotool", "mousemove", "--window", app.window, juce::String(point.x), juce::String(point.y)});
                    support::shell::runCommand({"xdotool", "mousemove", "--window", app.window,
                                                juce::String(point.x + 1), juce::String(point.y)});
                },
                [](const juce::Image& image) { return tooltipWidth(image) > 280; }))
                << nameOf(size) << " " << part;
        }
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The notes of a new version show at the first start, and once shown not
// again: the next start, at every size, has no dialog over the library.
TEST_F(DesktopWindowTest, TheNotesOfANewVersionShowOnceAndNotAgain) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    {
        support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = first.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty());
        ASSERT_TRUE(
            waitForScreen(window, artifacts.getChildFile("whats_new_first_start.png"), showsWhatsNew, kWindowWaitMs));
        // Shown is shown, even left unanswered.
        ASSERT_EQ(first.terminateAndWait(kShutdownLimitMs), 0);
    }
    {
        support::pedal::ManualMessageThread clock;
        EXPECT_FALSE(settings::AppSettings(dataFolder(), clock).getBool(settings::AppSettings::kShowWhatsNew));
    }
    support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = again.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(waitForScreen(window, artifacts.getChildFile("whats_new_second_start.png"), showsTheLibraryUndimmed,
                              kWindowWaitMs));
    // Long enough for notes due at the content's readiness to have come.
    ASSERT_TRUE(waitUntilCaughtUp(simulatorLog()));
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(window, size)) << nameOf(size);
        const int width = windowSize(window).x;
        const auto shot = artifacts.getChildFile(juce::String("whats_new_not_again_") + nameOf(size) + ".png");
        ASSERT_TRUE(waitForScreen(
            window, shot, [width](const juce::Image& image) { return image.getWidth() == width; }, kWindowWaitMs));
        const auto image = juce::ImageFileFormat::loadFrom(shot);
        EXPECT_TRUE(showsTheLibraryUndimmed(image)) << nameOf(size);
        EXPECT_FALSE(showsADialog(image)) << nameOf(size);
    }
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// What a folder holds: each file and folder below it, with its size and the
// time it was last written.
juce::StringArray folderContents(const juce::File& folder) {
    juce::StringArray contents;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, true, "*", juce::File::findFilesAndDirectories)) {
        const auto file = entry.getFile();
        contents.add(file.getRelativePathFrom(folder) + " " + juce::String(file.getSize()) + " " +
                     juce::String(file.getLastModificationTime().toMilliseconds()));
    }
    contents.sort(false);
    return contents;
}

// A trial run, on a data folder SONOCRAFT_DATA_DIR names, writes nothing into
// the user's home or desktop settings: only into its data folder and the
// runtime folder. A run on the real profile makes the program the user's
// handler of sonocraft links.
TEST_F(DesktopWindowTest, OnlyARunOnTheRealProfileMakesItTheHandlerOfSonocraftLinks) {
    // Beside the data folder, gone with it.
    const auto user = root.getChildFile("user");
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    juce::StringPairArray environment;
    for (const auto& [variable, folder] : folders) {
        ASSERT_TRUE(user.getChildFile(folder).createDirectory());
        environment.set(variable, user.getChildFile(folder).getFullPathName());
    }
    ASSERT_EQ(::chmod(user.getChildFile("runtime").getFullPathName().toRawUTF8(), 0700), 0);
    const auto userSettings = [&user] {
        juce::StringArray all;
        for (const auto* folder : {"home", "config", "data", "cache", "state"})
            for (const auto& line : folderContents(user.getChildFile(folder)))
                all.add(juce::String(folder) + "/" + line);
        return all;
    };
    const auto run = [&](const juce::File& dataRoot, const char* shot) {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, dataRoot, {"--simulated-pedal", "legacy"},
                                                   environment);
        EXPECT_TRUE(showLibraryTab(process, artifacts.getChildFile(shot)).isNotEmpty()) << shot;
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0) << shot;
    };

    const auto before = userSettings().joinIntoString("\n");
    run(root, "link_handler_trial_run.png");
    EXPECT_EQ(userSettings().joinIntoString("\n"), before);

    // No SONOCRAFT_DATA_DIR: the real profile, under this home.
    run({}, "link_handler_real_profile.png");
    const auto entry = user.getChildFile("data/applications/sonocraft-url-handler.desktop").loadFileAsString();
    EXPECT_TRUE(entry.contains("Exec=\"" + juce::File(SONOCRAFT_EXECUTABLE).getFullPathName() + "\" %u")) << entry;
    EXPECT_TRUE(user.getChildFile("config/mimeapps.list")
                    .loadFileAsString()
                    .contains("x-scheme-handler/sonocraft=sonocraft-url-handler.desktop"));
}

// The detail page of the pedal's first preset at every size: the effect icon
// on the artist picture has the size it is laid out at, a fifth of it left of
// the picture, never a dot in the smallest window.
TEST_F(DesktopWindowTest, TheEffectIconOnTheArtistPictureIsSeenAtEverySize) {
    StartedOnADesktop app(root, artifacts.getChildFile("badge.png"));
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(clickRowsUntilDetail(app.window, 595, app.shot));  // from the pedal's product
    for (const auto size : {WindowSize::firstStart, WindowSize::smallest, WindowSize::maximised}) {
        ASSERT_TRUE(resizeTo(app.window, size)) << nameOf(size);
        const auto s = windowSize(app.window);
        const auto layout = app::PaneLayout::compute(s.x, s.y, {}, app::PaneLayout::RightPage::detail);
        ASSERT_TRUE(layout.has_value());
        const auto page = layout->page + layout->rightPane.getPosition();
        const auto picture =
            librarian::SonoCraftView::computeBodyLayout(page.getWidth(), page.getHeight()).picture + page.getPosition();
        const auto badge =
            librarian::SonoCraftView::computeBadge(picture, juce::Image(juce::Image::ARGB, 96, 96, true));
        EXPECT_GE(badge.getHeight(), librarian::SonoCraftView::kMinBadge) << nameOf(size);
        // Just left of the picture's square nothing but the icon shows: there
        // it stands as high as it is laid out, less its file's clear margin.
        const int column = picture.getX() - 2;
        const auto iconShown = [&](const juce::Image& image) {
            if (image.getWidth() != s.x || !showsDetail(image))
                return false;
            int icon = 0;
            for (int y = badge.getY(); y < badge.getBottom(); ++y)
                icon += support::shell::isPanelColour(image.getPixelAt(column, y)) ? 0 : 1;
            return icon >= badge.getHeight() * 7 / 10;
        };
        EXPECT_TRUE(waitForScreen(app.window, artifacts.getChildFile(juce::String("badge_") + nameOf(size) + ".png"),
                                  iconShown, kWindowWaitMs))
            << nameOf(size) << " " << badge.toString();
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The rightmost pixel of the editor's controls, left of the scroll bar: the
// knobs' rings and texts are lighter than the panel and the page around it.
int controlsRight(const juce::Image& image, juce::Rectangle<int> page) {
    int right = 0;
    for (int y = 100; y < page.getBottom() - 90; ++y)
        for (int x = page.getX(); x < page.getRight() - 30; ++x)
            if (image.getPixelAt(x, y).getBrightness() > 0.33f)
                right = juce::jmax(right, x);
    return right;
}

// The editor in the first start's window, the smallest and maximised: there
// its knobs grow with the wider page and fill it, where they stayed at their
// size in its left part.
TEST_F(DesktopWindowTest, TheEditorsKnobsGrowWithAMaximisedWindow) {
    StartedOnADesktop app(root, artifacts.getChildFile("editor_scale_default.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    ASSERT_TRUE(resizeTo(app.window, WindowSize::smallest));
    EXPECT_TRUE(waitForScreen(
        app.window, artifacts.getChildFile("editor_scale_smallest.png"),
        [](const juce::Image& image) { return image.getWidth() == 790 && showsEditor(image); }, kWindowWaitMs));
    ASSERT_TRUE(resizeTo(app.window, WindowSize::maximised));
    const auto s = windowSize(app.window);
    const auto layout = app::PaneLayout::compute(s.x, s.y, {}, app::PaneLayout::RightPage::editor);
    ASSERT_TRUE(layout.has_value());
    const auto page = layout->page + layout->rightPane.getPosition();
    EXPECT_TRUE(waitForScreen(
        app.window, artifacts.getChildFile("editor_scale_maximised.png"),
        [&](const juce::Image& image) {
            return image.getWidth() == s.x && showsEditor(image) &&
                   controlsRight(image, page) > page.getX() + page.getWidth() * 85 / 100;
        },
        kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// "--help" needs no display: it prints the options and the environment
// variables and ends with status 0.
TEST_F(DesktopWindowTest, HelpPrintsTheOptionsAndEndsWithZeroWithoutADisplay) {
    juce::ChildProcess help;
    ASSERT_TRUE(help.start(juce::StringArray{"env", "-u", "DISPLAY", SONOCRAFT_EXECUTABLE, "--help"}));
    const auto text = help.readAllProcessOutput();
    ASSERT_TRUE(help.waitForProcessToFinish(kWindowWaitMs));
    EXPECT_EQ(help.getExitCode(), 0u);
    artifacts.getChildFile("help.txt").replaceWithText(text);
    for (const char* expected :
         {"--simulated-pedal legacy|pedalboard", "--simulated-product N", "--simulated-firmware major.minor.patch",
          "--simulated-sync-hangs", "--developer", "--help", "SONOCRAFT_DATA_DIR", "SONOCRAFT_CLOUD_SERVER_URL",
          "SONOCRAFT_CLOUD_APPLICATION_ID", "SIGUSR1", "23 Monolith"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text;
}

// Pixels of the console's green text in its area.
int consoleTextPixels(const juce::Image& image) {
    int green = 0;
    for (int y = 100; y < juce::jmin(image.getHeight(), 700); ++y)
        for (int x = 560; x < juce::jmin(image.getWidth(), 1010); ++x) {
            const auto colour = image.getPixelAt(x, y);
            green += colour.getGreen() > 150 && colour.getRed() < 100 && colour.getBlue() < 100 ? 1 : 0;
        }
    return green;
}

// The console's black page beside its buttons.
bool showsConsole(const juce::Image& image) {
    return image.getWidth() >= 1000 && isNear(image.getPixelAt(780, 400), 0xff000000, 8) &&
           isNear(image.getPixelAt(600, 700), 0xff000000, 8);
}

// The command-interpreter console, cleared, then the stress test started:
// lines come into the console, and the pedal gets every value of the slot
// again without any edit.
TEST_F(DesktopWindowTest, TheDeveloperConsoleShowsWhatTheStressTestDoes) {
    StartedApplication app(root, artifacts.getChildFile("developer_console.png"),
                           {"--developer", "--simulated-pedal", "legacy"});
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, app.shot,
        [&app] {
            click(app.window, 950, 22);  // "Developer tools"
            click(app.window, 709, 72);  // "Command interpreter"
        },
        showsConsole));
    // "Exclude raw midi messages": the pedal's reports come all the time. The button lightens.
    const auto excludeButton = [](const juce::Image& image) {
        return image.getPixelAt(400, 310).getBrightness() > 0.5f;
    };
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, app.shot, [&app] { click(app.window, 468, 320); }, excludeButton));
    // "Clear output": a console with next to nothing in it shows the same before and after.
    ASSERT_TRUE(giveAndWaitUntilTaken(
        app.window, app.shot, [&app] { click(app.window, 468, 220); },
        [](const juce::Image& image) { return showsConsole(image) && consoleTextPixels(image) < 50; }));
    const auto parameterFrames = [this] { return countLogLines(simulatorLog().loadFileAsString(), {"command 0d:"}); };
    const int framesBefore = countOnceCaughtUp(simulatorLog(), parameterFrames);

    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("developer_console_stress_test.png"),
                                     clickAt(app.window, 468, 120),  // "Test:Start/Stop"
                                     [](const juce::Image& image) { return consoleTextPixels(image) > 300; }));
    EXPECT_TRUE(support::shell::waitUntil([&] { return parameterFrames() > framesBefore; }, kWindowWaitMs));
    click(app.window, 468, 120);  // stopped
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

}  // namespace
