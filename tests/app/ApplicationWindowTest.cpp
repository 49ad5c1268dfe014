#include "ApplicationWindowFixture.h"
#include "app/InspectorPedalboard.h"
#include "app/ApplicationCore.h"
#include "app/PedalPorts.h"
#include "app/ProcessWakes.h"
#include "app/SingleInstance.h"
#include "analytics/AnalyticsQueueFile.h"
#include "settings/AppSettings.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFileCheck.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "cloud/library/ShippedLibraryResources.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverterTable.h"
#include "conversion/SonocraftValidator.h"
#include "conversion/RandomPresets.h"
#include "developer/XmlChecksum.h"
#include "developer/inspector/CommandSpecificContentComponent.h"
#include "developer/ZaziredAriveSonocraftConverterTestView.h"
#include "storage/FolderFaultSkip.h"
#include "storage/StorageFakes.h"
#include "storage/TestContentDatabase.h"
#include "pedal/ManualMessageThread.h"
#include "contentservice/ContentServiceServer.h"
#include "ui/ToolkitPatches.h"
#include "ui/lookandfeel/EmbeddedResourceProvider.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <juce_graphics/juce_graphics.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

using namespace windowtest;
using ApplicationWindowTest = ApplicationWindowFixture;

TEST_F(ApplicationWindowTest, StartsWithTheSimulatedPedalboardInstallsItsLibraryAndEndsCleanlyOnSigterm) {
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "pedalboard"});
    ASSERT_TRUE(process.isStarted());
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    EXPECT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("application_window.png"), kWindowWaitMs));
    EXPECT_TRUE(dataFolder().getChildFile("databaseV1.sqlite3").existsAsFile());

    // Connected: the pedalboard's boards have come with its first answers.
    const auto boardsShot = artifacts.getChildFile("application_window_boards.png");
    EXPECT_TRUE(closeStartNotes(window, boardsShot));
    EXPECT_TRUE(showBoardsOnceTheyCome(window, boardsShot, 6));
    // Still the window that showed first: a native window replaced after it
    // shows flickers and loses what the user typed into it.
    EXPECT_EQ(process.waitForWindow(kWindowWaitMs), window);
    EXPECT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("application_window_connected.png"),
                                             kWindowWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);

    const auto events = queuedEventNames();
    EXPECT_TRUE(events.contains("startup")) << events;
    EXPECT_TRUE(events.contains("midi connected")) << events;
    EXPECT_TRUE(events.contains("shutdown")) << events;
}

TEST_F(ApplicationWindowTest, ClosingTheWindowEndsTheApplicationCleanly) {
    // Framed by a window manager as on a desktop; the close request it would
    // send for its close button goes to the application directly.
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(process.isStarted());
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(
        process.waitForPaintedWindow(window, artifacts.getChildFile("application_window_legacy.png"), kWindowWaitMs));

    EXPECT_EQ(process.closeAndWait(kShutdownLimitMs), 0);

    const auto events = queuedEventNames();
    EXPECT_TRUE(events.contains("shutdown")) << events;
}

// A content request waiting on a server that never answers holds nothing
// up: a close request, SIGTERM and SIGINT each end the application cleanly,
// its usage events kept (its ordered shutdown within 1.5 s of its start by
// its own deadline; the test allows a loaded machine more).
TEST_F(ApplicationWindowTest, EndsCleanlyWhileAContentRequestHangs) {
    contentservice::ContentServiceServer server({});
    ASSERT_TRUE(server.isRunning());
    useContentService(server, 3600);  // only the end of the application ends the wait
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    struct Case {
        const char* how;
        std::function<int(support::shell::ApplicationProcess&)> end;
    };
    const Case cases[] = {
        {"close", [](auto& process) { return process.closeAndWait(kShutdownLimitMs); }},
        {"SIGTERM", [](auto& process) { return process.signalAndWait(SIGTERM, kShutdownLimitMs); }},
        {"SIGINT", [](auto& process) { return process.signalAndWait(SIGINT, kShutdownLimitMs); }},
    };
    for (const auto& c : cases) {
        server.reset();
        server.setFault("stall");
        dataFolder().getChildFile(analytics::AnalyticsQueueFile::kFileName).deleteFile();
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        ASSERT_TRUE(process.isStarted());
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty()) << c.how;
        EXPECT_TRUE(support::shell::waitUntil([&] { return !server.getRequests().empty(); }, kWindowWaitMs)) << c.how;
        EXPECT_EQ(c.end(process), 0) << c.how;
        EXPECT_TRUE(queuedEventNames().contains("shutdown")) << c.how;
    }
}

// Whether the window's content lies in the middle of the screen (which has
// no panels under the test's window manager). Its place as the server has it:
// xdotool's adds the frame's edges to it.
bool isCentredOnTheScreen(const juce::String& window) {
    const auto info = juce::StringArray::fromLines(support::shell::runCommand({"xwininfo", "-id", window}));
    const auto field = [&info](const juce::String& name) {
        for (const auto& line : info)
            if (line.trim().startsWith(name))
                return line.fromFirstOccurrenceOf(":", false, false).getIntValue();
        return -1;
    };
    const auto screen =
        juce::StringArray::fromTokens(support::shell::runCommand({"xdotool", "getdisplaygeometry"}).trim(), " ", "");
    return std::abs(2 * field("Absolute upper-left X") + field("Width") - screen[0].getIntValue()) <= 1 &&
           std::abs(2 * field("Absolute upper-left Y") + field("Height") - screen[1].getIntValue()) <= 1;
}

// Resized and moved by the user, closed, started again: the window comes
// back at the size it had, where it was.
TEST_F(ApplicationWindowTest, TheWindowReopensWhereItWasClosed) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);

    juce::StringPairArray before;
    {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        ASSERT_TRUE(process.isStarted());
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty());
        ASSERT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("main_window.png"), kWindowWaitMs));
        // A first start opens centred: the frame the window manager adds
        // first pushes the content down by a title bar, and the window puts
        // it back.
        EXPECT_TRUE(support::shell::waitUntil([&] { return isCentredOnTheScreen(window); }, kWindowWaitMs))
            << support::shell::runCommand({"xwininfo", "-id", window});
        support::shell::runCommand({"xdotool", "windowsize", window, "900", "640"});
        support::shell::runCommand({"xdotool", "windowmove", window, "120", "90"});
        // The window manager carries the requests out in its own time.
        support::shell::waitUntil([&] { return windowGeometry(window)["WIDTH"] == "900"; }, kWindowWaitMs);
        before = windowGeometry(window);
        ASSERT_EQ(before["WIDTH"], "900");
        ASSERT_EQ(before["HEIGHT"], "640");
        EXPECT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("main_window.png"), kWindowWaitMs));
        ASSERT_EQ(process.closeAndWait(kShutdownLimitMs), 0);
    }
    support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = again.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(again.waitForPaintedWindow(window, artifacts.getChildFile("main_window_reopened.png"), kWindowWaitMs));
    juce::StringPairArray after;
    // Under load the restored size can take a while to reach the server.
    support::shell::waitUntil(
        [&] {
            after = windowGeometry(window);
            return after["WIDTH"] == before["WIDTH"];
        },
        kWindowWaitMs);
    EXPECT_TRUE(again.waitForPaintedWindow(window, artifacts.getChildFile("main_window_reopened.png"), kWindowWaitMs));
    EXPECT_EQ(after["WIDTH"], before["WIDTH"]);
    EXPECT_EQ(after["HEIGHT"], before["HEIGHT"]);
    // The window manager places the frame, not the content, at the asked
    // point; the window asks again once it knows the frame, which under load
    // may come after this look, leaving the content up to a title bar lower.
    EXPECT_NEAR(after["X"].getIntValue(), before["X"].getIntValue(), 32);
    EXPECT_NEAR(after["Y"].getIntValue(), before["Y"].getIntValue(), 32);
    EXPECT_EQ(again.terminateAndWait(kShutdownLimitMs), 0);
}

// Clicked through the library to a preset of the shipped library: the detail
// page with the artist's picture unpacked at the first start fills the right pane.
TEST_F(ApplicationWindowTest, ALibraryPresetShowsItsDetail) {
    StartedApplication app(root, artifacts.getChildFile("application_library_detail.png"));
    ASSERT_TRUE(app.isUp());
    EXPECT_TRUE(clickFirstRowsUntilDetail(app.window, app.shot));
    EXPECT_TRUE(dataFolder().getChildFile("img").getNumberOfChildFiles(juce::File::findFiles) > 0);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    // The simulated pedal's log: the probe it answered came first.
    const auto log = juce::StringArray::fromLines(dataFolder().getChildFile("simulated-pedal.log").loadFileAsString());
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log[0].startsWith("command ")) << log[0];
}

// The parameter changes (command 0x0D) the simulated pedal has received so far.
int parameterChangesReceived(const juce::File& log) {
    return countLogLines(log.loadFileAsString(), {"command 0d: f0 7d 00 00"});
}

// The unsaved-changes question's buttons: Cancel, Discard, Save.
constexpr int kAnswerY = 488, kCancelX = 348, kDiscardX = 512, kSaveX = 674;
// The editor's title, which marks an unsaved edit, and the first tab's on/off switch.
const juce::Rectangle<int> kEditorTitle{390, 28, 620, 26};
constexpr int kSwitchX = 448, kSwitchY = 280;

bool switchedOn(const juce::Image& image) {
    return image.getPixelAt(466, kSwitchY).getBrightness() > 0.9f;  // the thumb at the right end
}

// A preset of the connected pedal's product chosen in the library and opened
// in the editor: its parameters reach the simulated pedal as parameter changes
// (command 0x0D), and a scripted edit, a click on the effect's on/off switch,
// sends one more. Places are those of the first-start window.
TEST_F(ApplicationWindowTest, AScriptedEditReachesThePedalAsAParameterChange) {
    StartedApplication app(root, artifacts.getChildFile("application_pedal_preset.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const auto log = dataFolder().getChildFile("simulated-pedal.log");
    const int opened = countOnceCaughtUp(log, [&] { return parameterChangesReceived(log); });
    EXPECT_GT(opened, 0) << log.loadFileAsString().substring(0, 400);

    // The first tab's on/off switch, thrown the other way.
    EXPECT_TRUE(giveAndWaitForAnother(app.window, artifacts.getChildFile("application_pedal_edited.png"),
                                      clickAt(app.window, kSwitchX, kSwitchY), switchedOn, showsEditor));
    EXPECT_TRUE(support::shell::waitUntil([&] { return parameterChangesReceived(log) > opened; }, kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The simulator log's last line that sets the first tab's switch (section 1, parameter 1).
juce::String lastSwitchFrame(const juce::File& log) {
    const auto lines = juce::StringArray::fromLines(log.loadFileAsString());
    for (int i = lines.size(); --i >= 0;)
        if (lines[i].startsWith("command 0d: f0 7d 00 00 00 0a 0d 00 00 00 01 01 "))
            return lines[i];
    return {};
}

// The last frame the pedal received apart from the keep-alives.
juce::String lastFrameToThePedal(const juce::File& log) {
    const auto lines = juce::StringArray::fromLines(log.loadFileAsString());
    for (int i = lines.size(); --i >= 0;)
        if (lines[i].startsWith("command ") && !lines[i].startsWith("command 05:") &&
            !lines[i].startsWith("command 09:"))
            return lines[i];
    return {};
}

// The preset opened in the editor and edited (its effect's on/off switch),
// then left for another preset of the list: the question comes first. Cancel
// keeps the edit in the editor and in the pedal; Discard loads the other one,
// and the first opens again as stored; Save keeps the edit in the library
// under a name of the user's own (a library preset is never overwritten).
TEST_F(ApplicationWindowTest, LeavingAnEditedPresetAsksAndEachAnswerDoesWhatItSays) {
    StartedApplication app(root, artifacts.getChildFile("unsaved_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const auto log = simulatorLog();
    const auto opened = juce::ImageFileFormat::loadFrom(app.shot);
    const int nameWidth = textWidthIn(opened, kEditorTitle);
    ASSERT_GT(nameWidth, 0);
    const bool storedOn = switchedOn(opened);
    const auto give = [&](const juce::String& shotName, const std::function<void()>& input,
                          const std::function<bool(const juce::Image&)>& shows) {
        return giveAndWaitForChange(app.window, artifacts.getChildFile(shotName + ".png"), input, shows);
    };
    const auto edit = [&](const juce::String& shotName) {
        return give(shotName, clickAt(app.window, kSwitchX, kSwitchY), [&](const juce::Image& image) {
            return switchedOn(image) != storedOn && textWidthIn(image, kEditorTitle) > nameWidth + 100;
        });
    };
    const auto rowAt = [](int row) { return kListRowTop + row * kListRowHeight + kListRowHeight / 2; };
    const auto askedWhenLeavingFor = [&](int row, const juce::String& shotName) {
        return give(shotName, clickAt(app.window, 190, rowAt(row)), showsADialog);
    };

    ASSERT_TRUE(edit("unsaved_edited"));
    ASSERT_TRUE(
        support::shell::waitUntil([&] { return lastFrameToThePedal(log) == lastSwitchFrame(log); }, kWindowWaitMs));
    const auto editedFrame = lastSwitchFrame(log);
    ASSERT_TRUE(editedFrame.isNotEmpty());

    // Cancel: the editor with its edit, the list's mark on it, the pedal's sound untouched.
    ASSERT_TRUE(askedWhenLeavingFor(1, "unsaved_asked"));
    EXPECT_TRUE(give("unsaved_cancelled", clickAt(app.window, kCancelX, kAnswerY), [&](const juce::Image& image) {
        return showsEditor(image) && markedRow(image) == 0 && switchedOn(image) != storedOn &&
               textWidthIn(image, kEditorTitle) > nameWidth + 100;
    }));
    EXPECT_EQ(lastSwitchFrame(log), editedFrame);
    // Nothing was sent before the next edit: the pedal still plays the edit.
    const int framesBefore = countLogLines(log.loadFileAsString(), {"command 0d:"});
    // The switch shown back where it was stored, so the next edit's look cannot be this one's.
    ASSERT_TRUE(give("unsaved_switched_back", clickAt(app.window, kSwitchX, kSwitchY),
                     [&](const juce::Image& image) { return showsEditor(image) && switchedOn(image) == storedOn; }));
    ASSERT_TRUE(support::shell::waitUntil(
        [&] { return lastFrameToThePedal(log) == lastSwitchFrame(log) && lastSwitchFrame(log) != editedFrame; },
        kWindowWaitMs));
    EXPECT_EQ(countLogLines(log.loadFileAsString(), {"command 0d:"}), framesBefore + 1);
    ASSERT_TRUE(edit("unsaved_edited_again"));

    // Discard: the other preset, sent to the pedal; the first one opens again as stored.
    ASSERT_TRUE(askedWhenLeavingFor(1, "unsaved_asked_again"));
    const int framesBeforeDiscard = countLogLines(log.loadFileAsString(), {"command 0d:"});
    EXPECT_TRUE(give("unsaved_discarded", clickAt(app.window, kDiscardX, kAnswerY),
                     [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 1; }));
    EXPECT_TRUE(support::shell::waitUntil(
        [&] { return countLogLines(log.loadFileAsString(), {"command 0d:"}) > framesBeforeDiscard + 10; },
        kWindowWaitMs));
    ASSERT_TRUE(give("unsaved_first_again", clickAt(app.window, 190, rowAt(0)),
                     [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 0; }));
    EXPECT_TRUE(give("unsaved_reopened", clickAt(app.window, 942, 88),  // the detail page's edit button
                     [&](const juce::Image& image) {
                         return showsEditor(image) && switchedOn(image) == storedOn &&
                                std::abs(textWidthIn(image, kEditorTitle) - nameWidth) <= 2;
                     }));

    // Save: a library preset asks for a name; the edit is stored under it
    // and the other preset follows.
    ASSERT_TRUE(edit("unsaved_edited_to_save"));
    ASSERT_TRUE(askedWhenLeavingFor(1, "unsaved_asked_to_save"));
    ASSERT_TRUE(enterNameInDialog(app.window, clickAt(app.window, kSaveX, kAnswerY), "Kept Tide", artifacts,
                                  "unsaved_save_name", tellsASave, showsNameField));
    ASSERT_TRUE(answerNotice(app.window, artifacts.getChildFile("unsaved_save_told.png"), tellsASave));
    EXPECT_TRUE(waitForScreen(
        app.window, artifacts.getChildFile("unsaved_saved.png"),
        [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 1; }, kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "SELECT name FROM sonocraft WHERE isUser = 1"),
              "Kept Tide");
    // The edit itself, not a copy of the stored preset.
    EXPECT_EQ(storage::TestContentDatabase::query(
                  library, key,
                  "SELECT COUNT(*) FROM sonocraft AS kept, sonocraft AS original WHERE kept.isUser = 1 AND "
                  "original.id = (SELECT id FROM sonocraft WHERE name = 'Gentle Tide') AND kept.data != original.data"),
              "1");
}

// The window closed with an edit not saved: the question first. Cancel keeps
// the window and the edit; Discard ends the application.
TEST_F(ApplicationWindowTest, ClosingTheWindowWithAnUnsavedEditAsksFirst) {
    StartedOnADesktop app(root, artifacts.getChildFile("unsaved_close_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const int nameWidth = textWidthIn(juce::ImageFileFormat::loadFrom(app.shot), kEditorTitle);
    const auto editedEditor = [&](const juce::Image& image) {
        return showsEditor(image) && textWidthIn(image, kEditorTitle) > nameWidth + 100;
    };
    const auto give = [&](const char* shotName, const std::function<void()>& input,
                          const std::function<bool(const juce::Image&)>& shows) {
        return giveAndWaitForChange(app.window, artifacts.getChildFile(juce::String(shotName) + ".png"), input, shows);
    };
    const auto close = [&app] { EXPECT_TRUE(app.process.requestClose()); };
    ASSERT_TRUE(give("unsaved_close_edited", clickAt(app.window, kSwitchX, kSwitchY), editedEditor));

    ASSERT_TRUE(give("unsaved_close_asked", close, showsADialog));
    EXPECT_TRUE(give("unsaved_close_cancelled", clickAt(app.window, kCancelX, kAnswerY), editedEditor));

    ASSERT_TRUE(give("unsaved_close_asked_again", close, showsADialog));
    click(app.window, kDiscardX, kAnswerY);
    EXPECT_EQ(app.process.waitForExit(kShutdownLimitMs), 0);
    EXPECT_TRUE(queuedEventNames().contains("shutdown"));
}

// The save button's caption: "SonoCraft saved successfully", without the picture, is wider
// than "Save SonoCraft" beside it.
const juce::Rectangle<int> kSaveCaption{400, 712, 540, 32};

// A name of spaces is refused; a user preset edited and overwritten says
// so on the save button, its title loses the mark, and the library keeps the edit.
TEST_F(ApplicationWindowTest, AnOverwriteReportsTheSaveAndTheLibraryKeepsTheEdit) {
    StartedApplication app(root, artifacts.getChildFile("overwrite_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const int restingCaption = textWidthIn(juce::ImageFileFormat::loadFrom(app.shot), kSaveCaption);

    // Spaces only: refused, the dialog stays with the reason written in its
    // card under a warning sign, two lines where the question had one.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("overwrite_name.png"),
        [&app] { click(app.window, kSaveButtonX, kSaveButtonY); }, showsNameField));
    const auto refusal = artifacts.getChildFile("overwrite_spaces_refused.png");
    const juce::Rectangle<int> cardText{262, 364, 500, 44};
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, refusal,
        [&app] {
            support::shell::runCommand({"xdotool", "type", "--window", app.window, "     "});
            click(app.window, 633, 513);  // "Done"
        },
        [&](const juce::Image& image) {
            return showsNameField(image) && showsANotice(image) && textLinesIn(image, cardText) == 2;
        }));
    // The dialog up already, with its reason.
    ASSERT_TRUE(enterNameInDialog(app.window, nullptr, "Dusk", artifacts, "overwrite_named", showsEditor));
    const int userName =
        textWidthIn(juce::ImageFileFormat::loadFrom(artifacts.getChildFile("overwrite_named_done.png")), kEditorTitle);

    const auto give = [&](const char* shotName, const std::function<void()>& input,
                          const std::function<bool(const juce::Image&)>& shows) {
        return giveAndWaitForChange(app.window, artifacts.getChildFile(juce::String(shotName) + ".png"), input, shows);
    };
    ASSERT_TRUE(give("overwrite_edited", clickAt(app.window, kSwitchX, kSwitchY),
                     [&](const juce::Image& image) { return textWidthIn(image, kEditorTitle) > userName + 100; }));
    ASSERT_TRUE(give("overwrite_asked", clickAt(app.window, kSaveButtonX, kSaveButtonY), showsADialog));
    EXPECT_TRUE(give("overwrite_saved", clickAt(app.window, 512, kAnswerY),  // "Overwrite"
                     [&](const juce::Image& image) {
                         return showsEditor(image) && textWidthIn(image, kSaveCaption) > restingCaption + 25 &&
                                std::abs(textWidthIn(image, kEditorTitle) - userName) <= 2;
                     }));
    // Then the button rests again.
    EXPECT_TRUE(waitForScreen(
        app.window, artifacts.getChildFile("overwrite_resting.png"),
        [&](const juce::Image& image) { return std::abs(textWidthIn(image, kSaveCaption) - restingCaption) <= 2; },
        kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "SELECT name FROM sonocraft WHERE isUser = 1"), "Dusk");
    EXPECT_EQ(storage::TestContentDatabase::query(
                  library, key,
                  "SELECT COUNT(*) FROM sonocraft AS kept, sonocraft AS original WHERE kept.isUser = 1 AND "
                  "original.id = (SELECT id FROM sonocraft WHERE name = 'Gentle Tide') AND kept.data != original.data"),
              "1");
}

juce::StringArray visibleApplicationWindows() {
    return juce::StringArray::fromLines(
        support::shell::runCommand({"xdotool", "search", "--onlyvisible", "--name", "^SonoCraft$"}).trim());
}

// A second start on the same data folder hands its command line to the
// running one, which comes back from the task bar, and ends; the first goes
// on. A start on another folder runs alongside. The hand-over keeps out of
// the data folder: no pipe there, and plain files of the names older versions
// gave their pipes (a backup put back) are left alone and wake nothing.
TEST_F(ApplicationWindowTest, OneInstanceRunsPerDataFolder) {
    WindowManager windowManager;  // minimising takes one
    ASSERT_TRUE(windowManager.started);
    for (const auto* end : {"_in", "_out"})
        ASSERT_TRUE(dataFolder().getChildFile(juce::String("SonoCraft.pipe") + end).replaceWithText("backup"));
    support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(first.isStarted());
    const auto window = first.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(first.waitForPaintedWindow(window, artifacts.getChildFile("instance_first.png"), kWindowWaitMs));
    EXPECT_EQ(support::shell::runCommand({"find", dataFolder().getFullPathName(), "-type", "p"}), "");
    for (const auto* end : {"_in", "_out"})
        EXPECT_EQ(dataFolder().getChildFile(juce::String("SonoCraft.pipe") + end).loadFileAsString(), "backup");

    // Started with and without arguments, each start in a row is answered.
    for (const auto& arguments : {juce::StringArray(), juce::StringArray("--developer"), juce::StringArray()}) {
        // xdotool's --sync does not wait for a window to go: the window manager
        // takes it off the screen in its own time.
        support::shell::runCommand({"xdotool", "windowminimize", window});
        ASSERT_TRUE(support::shell::waitUntil([] { return visibleApplicationWindows().isEmpty(); }, kWindowWaitMs));
        support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, root, arguments);
        ASSERT_TRUE(again.isStarted());
        EXPECT_EQ(again.waitForExit(kShutdownLimitMs), 0) << arguments.joinIntoString(" ");
        EXPECT_TRUE(support::shell::waitUntil(
            [&window] { return visibleApplicationWindows() == juce::StringArray(window); }, kWindowWaitMs))
            << arguments.joinIntoString(" ");
    }
    // Back with its pages drawn, the first start's notes or the library.
    EXPECT_TRUE(waitForScreen(
        window, artifacts.getChildFile("instance_first_still.png"),
        [](const juce::Image& image) { return showsTheLibraryUndimmed(image) || showsADialog(image); }, kWindowWaitMs));

    // Between starts the hand-over's thread sleeps.
    const auto handOverWakes = support::shell::wakesOverASpan(first.getPid(), 1000)
                                   .ofThread(support::shell::Switches::wakes, app::SingleInstance::kThreadName);
    ASSERT_GE(handOverWakes, 0);
    EXPECT_LE(handOverWakes, 2);

    // A running one that cannot answer (stopped): the later start gives up
    // and says so in a window of its own, as well as on its terminal.
    const juce::File output = root.getChildFile("later-start.txt");
    ASSERT_TRUE(first.sendSignal(SIGSTOP));
    {
        support::shell::ApplicationProcess unanswered(SONOCRAFT_EXECUTABLE, root, {}, {}, output);
        const auto box = unanswered.waitForWindow(kWindowWaitMs, app::SingleInstance::kNoAnswerTitle);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(
            unanswered.waitForPaintedWindow(box, artifacts.getChildFile("instance_not_answering.png"), kWindowWaitMs));
        EXPECT_TRUE(clickMessageBox(app::SingleInstance::kNoAnswerTitle, box, theOneButton));
        EXPECT_EQ(unanswered.waitForExit(kShutdownLimitMs), 1);
    }
    ASSERT_TRUE(first.sendSignal(SIGCONT));
    EXPECT_TRUE(output.loadFileAsString().contains("already running")) << output.loadFileAsString();
    EXPECT_TRUE(output.loadFileAsString().contains("did not answer")) << output.loadFileAsString();

    const juce::File otherRoot = root.getSiblingFile(root.getFileName() + "-other");
    {
        support::shell::ApplicationProcess other(SONOCRAFT_EXECUTABLE, otherRoot, {});
        ASSERT_TRUE(other.isStarted());
        ASSERT_TRUE(support::shell::waitUntil([] { return visibleApplicationWindows().size() == 2; }, kWindowWaitMs));
        auto otherWindow = visibleApplicationWindows();
        otherWindow.removeString(window);
        // Painted once it has started whole, its end on a signal included.
        EXPECT_TRUE(
            other.waitForPaintedWindow(otherWindow[0], artifacts.getChildFile("instance_other.png"), kWindowWaitMs));
        EXPECT_EQ(other.terminateAndWait(kShutdownLimitMs), 0);
    }
    otherRoot.deleteRecursively();
    EXPECT_EQ(first.terminateAndWait(kShutdownLimitMs), 0);
}

// Without a runtime folder, in a temporary folder every user shares, another
// local user has made the folder this user's socket would go in, open to all:
// it is left alone, and of two starts on one data folder exactly one runs.
TEST_F(ApplicationWindowTest, AnotherUsersFolderInTheTemporaryFolderKeepsTheOneInstanceRule) {
    const juce::String otherUser = "sonocraft-other";
    support::shell::runCommand({"useradd", "--system", "--no-create-home", otherUser});
    ASSERT_TRUE(support::shell::runCommand({"id", "-u", otherUser}).trim().isNotEmpty()) << "useradd failed";
    const juce::File shared = root.getChildFile("shared-tmp");
    ASSERT_TRUE(shared.createDirectory());
    ASSERT_EQ(::chmod(root.getFullPathName().toRawUTF8(), 0755), 0);
    ASSERT_EQ(::chmod(shared.getFullPathName().toRawUTF8(), 01777), 0);
    const juce::File theirs = shared.getChildFile("sonocraft-" + juce::String(static_cast<juce::int64>(::getuid())));
    support::shell::runCommand({"runuser", "-u", otherUser, "--", "mkdir", "-m", "0777", theirs.getFullPathName()});
    struct stat made {};
    ASSERT_EQ(::lstat(theirs.getFullPathName().toRawUTF8(), &made), 0);
    ASSERT_NE(made.st_uid, ::getuid());

    juce::StringPairArray environment;
    environment.set("TMPDIR", shared.getFullPathName());
    environment.set("XDG_RUNTIME_DIR", "");
    support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"}, environment);
    const auto window = first.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(first.waitForPaintedWindow(window, artifacts.getChildFile("instance_shared_tmp.png"), kWindowWaitMs));
    {
        support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, root, {}, environment);
        ASSERT_TRUE(again.isStarted());
        EXPECT_EQ(again.waitForExit(kShutdownLimitMs), 0);
    }
    EXPECT_EQ(visibleApplicationWindows(), juce::StringArray(window));
    EXPECT_TRUE(closeStartNotes(window, artifacts.getChildFile("instance_shared_tmp_one.png")));
    // Their folder as they made it, and nothing of this user's in it.
    struct stat after {};
    ASSERT_EQ(::lstat(theirs.getFullPathName().toRawUTF8(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0777u);
    EXPECT_EQ(theirs.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ(first.terminateAndWait(kShutdownLimitMs), 0);
}

// A folder under the test's root with that mode, the user's own.
bool makeFolder(const juce::File& place, mode_t mode) {
    return place.createDirectory() && ::chmod(place.getFullPathName().toRawUTF8(), mode) == 0;
}

// The environment of a session: its runtime folder and its temporary
// folder, empty for none.
juce::StringPairArray sessionEnvironment(const juce::File& runtime, const juce::File& temporary) {
    juce::StringPairArray environment;
    environment.set("XDG_RUNTIME_DIR", runtime.getFullPathName());
    environment.set("TMPDIR", temporary.getFullPathName());
    return environment;
}

// Later starts in other sessions than the running one's (no runtime folder,
// another one, a temporary folder of their own, one in a folder open to all)
// and through a link to its data folder each hand their command line to
// the running one and end: one window shows, that of the first.
TEST_F(ApplicationWindowTest, OneInstanceRunsPerLibraryWhateverTheSessionAndThePathToIt) {
    ASSERT_EQ(::chmod(root.getFullPathName().toRawUTF8(), 0755), 0);
    const juce::File runtime = root.getChildFile("runtime"), otherRuntime = root.getChildFile("runtime-other"),
                     temporary = root.getChildFile("tmp"), open = root.getChildFile("open");
    ASSERT_TRUE(makeFolder(runtime, 0700) && makeFolder(otherRuntime, 0700) && makeFolder(temporary, 01777) &&
                makeFolder(open, 0777) && makeFolder(open.getChildFile("tmp"), 01777));
    const juce::File linkRoot = root.getSiblingFile(root.getFileName() + "-link");
    ASSERT_TRUE(linkRoot.createDirectory());
    ASSERT_TRUE(dataFolder().createSymbolicLink(linkRoot.getChildFile("SonoCraft"), true));

    support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                             sessionEnvironment(runtime, temporary));
    const auto window = first.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(first.waitForPaintedWindow(window, artifacts.getChildFile("instance_sessions.png"), kWindowWaitMs));

    const struct {
        const char* name;
        juce::File dataRoot;
        juce::StringPairArray environment;
    } laterStarts[] = {
        {"no runtime folder", root, sessionEnvironment({}, {})},
        {"another runtime folder", root, sessionEnvironment(otherRuntime, {})},
        {"its own temporary folder", root, sessionEnvironment({}, temporary)},
        {"a temporary folder in one open to all", root, sessionEnvironment({}, open.getChildFile("tmp"))},
        {"through a link", linkRoot, sessionEnvironment({}, {})},
    };
    for (const auto& later : laterStarts) {
        support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, later.dataRoot, {"--developer"},
                                                 later.environment);
        ASSERT_TRUE(again.isStarted());
        EXPECT_EQ(again.waitForExit(kShutdownLimitMs), 0) << later.name;
        EXPECT_EQ(visibleApplicationWindows(), juce::StringArray(window)) << later.name;
    }
    EXPECT_TRUE(first.waitForPaintedWindow(window, artifacts.getChildFile("instance_sessions_one.png"), kWindowWaitMs));
    EXPECT_EQ(first.terminateAndWait(kShutdownLimitMs), 0);
    linkRoot.deleteRecursively();
}

// The running one found no folder fit for its socket (its temporary folder
// is in one every user may write, and it has no runtime folder): a later
// start does not run beside it, and says in a window that it could not
// reach it; it ends once that is closed.
TEST_F(ApplicationWindowTest, ALaterStartThatCannotReachTheRunningOneSaysSoAndDoesNotRun) {
    ASSERT_EQ(::chmod(root.getFullPathName().toRawUTF8(), 0755), 0);
    const juce::File runtime = root.getChildFile("runtime"), open = root.getChildFile("open");
    ASSERT_TRUE(makeFolder(runtime, 0700) && makeFolder(open, 0777) && makeFolder(open.getChildFile("tmp"), 01777));
    support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                             sessionEnvironment({}, open.getChildFile("tmp")));
    const auto window = first.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(first.waitForPaintedWindow(window, artifacts.getChildFile("instance_unreached.png"), kWindowWaitMs));
    // No folder of its own was made there for the socket.
    EXPECT_TRUE(open.getChildFile("tmp").findChildFiles(juce::File::findDirectories, false, "sonocraft-*").isEmpty());

    const juce::File output = root.getChildFile("later-start.txt");
    {
        support::shell::ApplicationProcess unreached(SONOCRAFT_EXECUTABLE, root, {}, sessionEnvironment(runtime, {}),
                                                     output);
        const auto box = unreached.waitForWindow(kWindowWaitMs, app::SingleInstance::kNotReachedTitle);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(
            unreached.waitForPaintedWindow(box, artifacts.getChildFile("instance_unreached_box.png"), kWindowWaitMs));
        EXPECT_EQ(visibleApplicationWindows(), juce::StringArray(window));
        EXPECT_TRUE(clickMessageBox(app::SingleInstance::kNotReachedTitle, box, theOneButton));
        EXPECT_EQ(unreached.waitForExit(kShutdownLimitMs), 1);
    }
    EXPECT_TRUE(output.loadFileAsString().contains("could not reach")) << output.loadFileAsString();
    EXPECT_EQ(visibleApplicationWindows(), juce::StringArray(window));
    EXPECT_EQ(first.terminateAndWait(kShutdownLimitMs), 0);
}

// A data folder that cannot be written (a read-only mount): the first start
// runs and says that changes cannot be kept; a later start in its session
// hands over, one in another session (it cannot read where the first
// listens) says it could not reach it; neither runs beside it, and a
// termination signal ends the second's message as its button would.
TEST_F(ApplicationWindowTest, AReadOnlyDataFolderRunsOnce) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    ASSERT_EQ(::chmod(root.getFullPathName().toRawUTF8(), 0755), 0);
    const juce::File runtime = root.getChildFile("runtime"), temporary = root.getChildFile("tmp");
    ASSERT_TRUE(makeFolder(runtime, 0700) && makeFolder(temporary, 01777));
    {  // installs the library
        support::shell::ApplicationProcess install(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = install.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(install.waitForPaintedWindow(window, artifacts.getChildFile("instance_read_only_install.png"),
                                                 kWindowWaitMs));
        ASSERT_EQ(install.terminateAndWait(kShutdownLimitMs), 0);
    }
    storage::FolderFault readOnly(dataFolder(), storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();

    support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                             sessionEnvironment(runtime, temporary));
    const juce::String title = app::ApplicationCore::kChangesNotKeptTitle;
    const auto told = first.waitForWindow(kWindowWaitMs, title);
    ASSERT_TRUE(told.isNotEmpty());
    EXPECT_TRUE(first.waitForPaintedWindow(told, artifacts.getChildFile("instance_read_only.png"), kWindowWaitMs));
    EXPECT_TRUE(clickMessageBox(title, told, theOneButton));
    const auto window = first.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());

    {
        support::shell::ApplicationProcess again(SONOCRAFT_EXECUTABLE, root, {},
                                                 sessionEnvironment(runtime, temporary));
        EXPECT_EQ(again.waitForExit(kShutdownLimitMs), 0);
    }
    {
        support::shell::ApplicationProcess unreached(SONOCRAFT_EXECUTABLE, root, {}, sessionEnvironment({}, temporary));
        const auto box = unreached.waitForWindow(kWindowWaitMs, app::SingleInstance::kNotReachedTitle);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(unreached.waitForPaintedWindow(box, artifacts.getChildFile("instance_read_only_unreached.png"),
                                                   kWindowWaitMs));
        // Ended by the session rather than its button, it ends as it would by the button.
        EXPECT_EQ(unreached.terminateAndWait(kShutdownLimitMs), 1);
    }
    EXPECT_EQ(visibleApplicationWindows(), juce::StringArray(window));
    EXPECT_EQ(first.terminateAndWait(kShutdownLimitMs), 0);
}

// The pictures the executable carries, by file name.
std::map<juce::String, juce::MemoryBlock> carriedPictures() {
    std::map<juce::String, juce::MemoryBlock> pictures;
    const ui::EmbeddedResourceProvider resources;
    for (int number = 1;; ++number) {
        size_t size = 0;
        const void* data = resources.findResource("zip_img" + juce::String(number) + "_zip", size);
        if (data == nullptr)
            break;
        juce::ZipFile archive(new juce::MemoryInputStream(data, size, false), true);
        for (int index = 0; index < archive.getNumEntries(); ++index) {
            const std::unique_ptr<juce::InputStream> entry(archive.createStreamForEntry(index));
            entry->readIntoMemoryBlock(pictures[archive.getEntry(index)->filename]);
        }
    }
    return pictures;
}

bool boxShown(const juce::String& title) {
    return support::shell::runCommand({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"})
        .trim()
        .isNotEmpty();
}

// What a first start on the full disk of that data folder has to say in its
// first box: the library it could not make, then the settings it could not
// write, each in the application's words as the same writes on the same
// disk give them (and, refused, leave nothing behind). A library of a
// megabyte stands in for the one the executable carries: the disk takes
// no byte of either.
juce::String fullDiskStartReport(const juce::File& dataFolder) {
    storage::FakeResources resources;
    resources.add(appdatabase::DatabaseInstaller::kSingleResourceName, juce::MemoryBlock(1 << 20, true));
    juce::String library;
    {
        const appdatabase::SonocraftStorage storage(
            dataFolder, {&resources, nullptr, nullptr, appdatabase::ContentDatabaseKey::deriveDefault()});
        library = storage.getUnwritableReport();
    }
    support::pedal::ManualMessageThread clock;
    settings::AppSettings settings(dataFolder, clock);
    settings.setBool(settings::AppSettings::kAnalyticsEnabled, true);
    settings.saveIfNeeded();
    return library + "\n" + settings.takeUntoldSaveFailure();
}

// Every write a start makes that the disk refuses is told, and none is left
// half-written. A first start on a full disk says that it could not make the
// library and write its settings, note where it runs, or write its pictures,
// each box once the one before has closed, and leaves none of them; the
// next start with room for the library but not for every picture makes the
// library and the settings, says that some pictures could not be written
// and leaves only whole ones; a start with room writes the rest.
TEST_F(ApplicationWindowTest, EachWriteAFullDiskRefusesAtTheStartIsToldAndNoneIsLeftHalfWritten) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto settingsFile = dataFolder().getChildFile(settings::AppSettings::getSettingsFileName());
    const auto note = dataFolder().getChildFile(app::SingleInstance::kSocketNoteName);
    const auto pictures = carriedPictures();
    ASSERT_GT(pictures.size(), 100u);
    // The pictures in the folder as carried; -1 when one is not.
    const auto wholePictures = [&] {
        int whole = 0;
        for (const auto& [name, bytes] : pictures) {
            const auto file = dataFolder().getChildFile("img").getChildFile(name);
            juce::MemoryBlock held;
            if (file.exists() && (!file.loadFileAsData(held) || held != bytes))
                return -1;
            whole += file.exists() ? 1 : 0;
        }
        return whole;
    };
    const auto leftBeside = [this] { return dataFolder().findChildFiles(juce::File::findFiles, true, "*.partial"); };
    storage::FolderFault disk(dataFolder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    ASSERT_TRUE(disk.fillUp());
    {
        juce::ScopedJuceInitialiser_GUI toolkit;
        const juce::String titles[] = {app::ApplicationCore::kChangesNotKeptTitle, app::SingleInstance::kNotNotedTitle,
                                       app::ApplicationCore::kPicturesNotWrittenTitle};
        const auto firstBox = drawnMessageBox(titles[0], fullDiskStartReport(dataFolder()));
        ASSERT_TRUE(uitest::writeArtifact(firstBox, "full_disk_first_start_1_expected.png"));
        support::shell::ApplicationProcess full(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        for (size_t i = 0; i < std::size(titles); ++i) {
            const auto box = full.waitForWindow(kWindowWaitMs, titles[i]);
            ASSERT_TRUE(box.isNotEmpty()) << titles[i];
            const auto shot = artifacts.getChildFile("full_disk_first_start_" + juce::String(i + 1) + ".png");
            EXPECT_TRUE(full.waitForPaintedWindow(box, shot, kWindowWaitMs));
            if (i == 0) {
                EXPECT_TRUE(boxSays(box, firstBox, shot)) << "the library and the settings told";
            }
            EXPECT_TRUE(clickMessageBox(titles[i], box, theOneButton));
        }
        EXPECT_EQ(full.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_FALSE(library.exists());
    EXPECT_FALSE(settingsFile.exists());
    EXPECT_FALSE(note.exists());
    EXPECT_EQ(wholePictures(), 0);
    EXPECT_TRUE(leftBeside().isEmpty());

    constexpr juce::int64 kRoomForTheLibrary = 1536 * 1024;
    ASSERT_TRUE(disk.makeRoom());
    ASSERT_TRUE(disk.fillUp(kRoomForTheLibrary));
    {
        support::shell::ApplicationProcess scant(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const juce::String title = app::ApplicationCore::kPicturesNotWrittenTitle;
        const auto box = scant.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(scant.waitForPaintedWindow(box, artifacts.getChildFile("full_disk_pictures.png"), kWindowWaitMs));
        // The start's own report would have come first.
        EXPECT_FALSE(boxShown(app::ApplicationCore::kChangesNotKeptTitle));
        EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
        EXPECT_EQ(scant.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_TRUE(library.existsAsFile());
    EXPECT_TRUE(settings::SettingsFileCheck::readsWhole(settingsFile));
    EXPECT_FALSE(note.exists());
    const int written = wholePictures();
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<int>(pictures.size()));
    EXPECT_TRUE(leftBeside().isEmpty());

    ASSERT_TRUE(disk.makeRoom());
    support::shell::ApplicationProcess roomy(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = roomy.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    EXPECT_TRUE(
        support::shell::waitUntil([&] { return wholePictures() == static_cast<int>(pictures.size()); }, kWindowWaitMs));
    const auto shot = artifacts.getChildFile("full_disk_room_made.png");
    EXPECT_TRUE(closeStartNotes(window, shot));
    EXPECT_TRUE(support::shell::waitForScreen(
        window, shot, [](const juce::Image& image) { return listedRows(image) >= 9; }, kWindowWaitMs));
    EXPECT_EQ(roomy.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_FALSE(note.exists());
}

// A display number no X server serves here: the toolkit takes an empty DISPLAY
// for the first display, which a person's desktop, or another test's server,
// may well be.
juce::String unservedDisplay() {
    for (int number = 4242;; ++number) {
        const auto name = juce::String(number);
        if (!juce::File("/tmp/.X11-unix/X" + name).exists() && !juce::File("/tmp/.X" + name + "-lock").exists())
            return ":" + name;
    }
}

// Started where there is no display, the application says so and fails; it
// does not crash, and leaves none of the folders it made for its data.
TEST_F(ApplicationWindowTest, WithoutADisplayTheStartSaysSoAndFails) {
    const auto named = root.getChildFile("not yet/there");
    const auto output =
        support::shell::runCommand({"sh", "-c",
                                    "DISPLAY=" + unservedDisplay() + " SONOCRAFT_DATA_DIR='" + named.getFullPathName() +
                                        "' '" + SONOCRAFT_EXECUTABLE + "' 2>&1; echo exit $?"});
    EXPECT_TRUE(output.contains("needs a graphical display")) << output;
    EXPECT_TRUE(output.trim().endsWith("exit 1")) << output;
    EXPECT_FALSE(root.getChildFile("not yet").exists());
}

// A folder SONOCRAFT_DATA_DIR names that cannot be used (one that cannot be
// made, a file in its place, an empty read-only mount): the start says so in
// a window and on its standard error, naming the folder and why, and ends
// with status 1 once the window is closed. Nothing runs on another folder:
// the real profile (in a home of the test's own) is never made and no library
// is installed anywhere. Without a display, standard error alone says so.
TEST_F(ApplicationWindowTest, ADataFolderThatCannotBeUsedIsRefusedAndNothingRunsInItsPlace) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const juce::File home = root.getChildFile("home");
    ASSERT_TRUE(home.createDirectory().wasOk());
    juce::StringPairArray environment;
    environment.set("HOME", home.getFullPathName());
    const juce::File file = root.getChildFile("a file");
    ASSERT_TRUE(file.replaceWithText("not a folder"));
    const juce::File readOnly = root.getChildFile("read-only");
    const storage::FolderFault mountedReadOnly(readOnly, storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(mountedReadOnly.isActive()) << mountedReadOnly.getError();

    juce::String tooLong = root.getFullPathName();
    while (tooLong.length() <= PATH_MAX)
        tooLong += "/" + juce::String::repeatedString("d", 200);

    const auto librariesAnywhere = [&] {
        return root.findChildFiles(juce::File::findFiles, true, "databaseV1.sqlite3").size() +
               juce::File("/proc/x").exists();
    };
    const struct {
        const char* name;
        juce::String folder;
        juce::String cause;
    } cases[] = {
        {"proc", "/proc/x", "it cannot be created (No such file or directory)"},
        {"file", file.getFullPathName(), "it is a file, not a folder"},
        {"read_only", readOnly.getFullPathName(), "its folder \"SonoCraft\" cannot be created (Read-only file system)"},
        // Beyond the system's path limit: the box shortens it, standard error has it whole.
        {"too_long", tooLong, "it cannot be created (File name too long)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto told = "SonoCraft cannot keep its data in " + c.folder + ", the folder " +
                          settings::DataFolder::kEnvironmentVariable + " names: " + c.cause + ".";
        const juce::File output = root.getChildFile(juce::String("refused-") + c.name + ".txt");
        {
            support::shell::ApplicationProcess refused(SONOCRAFT_EXECUTABLE, juce::File(c.folder),
                                                       {"--simulated-pedal", "legacy"}, environment, output);
            const auto box = refused.waitForWindow(kWindowWaitMs, settings::DataFolder::kRefusedTitle);
            ASSERT_TRUE(box.isNotEmpty());
            EXPECT_TRUE(refused.waitForPaintedWindow(
                box, artifacts.getChildFile(juce::String("data_folder_refused_") + c.name + ".png"), kWindowWaitMs));
            EXPECT_TRUE(visibleApplicationWindows().isEmpty());
            EXPECT_TRUE(clickMessageBox(settings::DataFolder::kRefusedTitle, box, theOneButton));
            EXPECT_EQ(refused.waitForExit(kShutdownLimitMs), 1);
        }
        EXPECT_TRUE(output.loadFileAsString().contains(told)) << output.loadFileAsString();
        EXPECT_FALSE(home.getChildFile(".config/SonoCraft").exists());
        EXPECT_EQ(librariesAnywhere(), 0);
    }

    const auto withoutDisplay = support::shell::runCommand(
        {"sh", "-c",
         "DISPLAY=" + unservedDisplay() + " HOME='" + home.getFullPathName() + "' SONOCRAFT_DATA_DIR=/proc/x '" +
             SONOCRAFT_EXECUTABLE + "' 2>&1; echo exit $?"});
    EXPECT_TRUE(withoutDisplay.contains(
        "SonoCraft cannot keep its data in /proc/x, the folder SONOCRAFT_DATA_DIR names: it cannot be created"))
        << withoutDisplay;
    EXPECT_FALSE(withoutDisplay.contains("needs a graphical display")) << withoutDisplay;
    EXPECT_TRUE(withoutDisplay.trim().endsWith("exit 1")) << withoutDisplay;
    EXPECT_FALSE(home.getChildFile(".config/SonoCraft").exists());
    EXPECT_EQ(librariesAnywhere(), 0);
}

// An older preset whose key names no pedal product: once the window is up,
// one message says so over it, and a click on its button closes it.
TEST_F(ApplicationWindowTest, AnOlderPresetThatCannotBeImportedIsReportedInAMessageItsButtonCloses) {
    ASSERT_TRUE(writeAnUnimportableOlderPreset(dataFolder()));
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(process.isStarted());
    const juce::String title = app::ApplicationCore::kPresetsNotImportedTitle;
    const auto box = process.waitForWindow(kWindowWaitMs, title);
    ASSERT_TRUE(box.isNotEmpty());
    EXPECT_TRUE(process.waitForPaintedWindow(box, artifacts.getChildFile("start_report.png"), kWindowWaitMs));
    EXPECT_TRUE(process.waitForWindow(kWindowWaitMs).isNotEmpty());  // the main window is up beneath it

    EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
    EXPECT_TRUE(process.waitForPaintedWindow(process.waitForWindow(kWindowWaitMs),
                                             artifacts.getChildFile("start_report_closed.png"), kWindowWaitMs));
    EXPECT_TRUE(dataFolder().getChildFile("SonoCraft.UserSonoCrafts.not-imported").existsAsFile());
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The size of the library the executable carries, which a start installs.
juce::int64 carriedLibrarySize() {
    size_t size = 0;
    return cloud::ShippedLibraryResources().findResource(appdatabase::DatabaseInstaller::kSingleResourceName, size) !=
                   nullptr
               ? static_cast<juce::int64>(size)
               : 0;
}

// The user's own presets, name, favourite mark and data, as the library keeps them.
juce::String userPresetsKept(const juce::File& library) {
    return storage::TestContentDatabase::query(
        library, appdatabase::ContentDatabaseKey::deriveDefault(),
        "SELECT group_concat(name || ' ' || isFavorite || ' ' || hex(data)) FROM (SELECT * FROM sonocraft WHERE "
        "isUser=1 ORDER BY name)");
}

// A start on a disk with room for a fresh library but not for the user's
// presets in it repairs nothing: its message says the damaged library stays
// in use until a start with room, which keeps all of the user's presets. The
// first start with room repairs it, and its message says so; every preset
// comes over, name, favourite mark and data.
TEST_F(ApplicationWindowTest, ARepairWithoutRoomForTheUsersPresetsWaitsForAStartWithRoom) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto damageMark = dataFolder().getChildFile("databaseV1.sqlite3.check");
    const auto setAside = [this] { return dataFolder().findChildFiles(juce::File::findFiles, false, "*.damaged*"); };
    storage::FolderFault disk(dataFolder(), storage::FolderFault::Kind::smallDisk, 48 * 1024 * 1024);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("repair_waits_install.png")));
    ASSERT_TRUE(addUserPresets(library, 5, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"));
    ASSERT_TRUE(storage::TestContentDatabase::exec(
        library, appdatabase::ContentDatabaseKey::deriveDefault(),
        "UPDATE sonocraft SET isFavorite=1, data=randomblob(1500) WHERE isUser=1 AND name IN ('Mine 2', 'Mine 4')"));
    const auto kept = userPresetsKept(library);
    ASSERT_EQ(juce::StringArray::fromTokens(kept, ",", {}).size(), 5) << kept;
    ASSERT_TRUE(
        storage::TestContentDatabase::damageTable(library, appdatabase::ContentDatabaseKey::deriveDefault(), "artist"));
    ASSERT_TRUE(damageMark.create());  // a request met the damage in the last run
    // Room for a fresh library and a page more.
    ASSERT_GT(carriedLibrarySize(), 0);
    ASSERT_TRUE(disk.fillUp(carriedLibrarySize() + 4096));

    const juce::String title = app::ApplicationCore::kLibraryDamagedTitle;
    const auto startAndClose = [&](const char* shot) {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(process.waitForPaintedWindow(box, artifacts.getChildFile(shot), kWindowWaitMs));
        EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    };
    ASSERT_NO_FATAL_FAILURE(startAndClose("repair_waits_for_room.png"));
    EXPECT_EQ(userPresetsKept(library), kept);
    EXPECT_TRUE(damageMark.existsAsFile());
    EXPECT_TRUE(setAside().isEmpty());

    ASSERT_TRUE(disk.makeRoom());
    ASSERT_NO_FATAL_FAILURE(startAndClose("repair_with_room.png"));
    EXPECT_EQ(userPresetsKept(library), kept);
    EXPECT_EQ(storage::TestContentDatabase::query(library, appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "PRAGMA integrity_check"),
              "ok");
    EXPECT_FALSE(damageMark.exists());
    EXPECT_EQ(setAside().size(), 1);
}

// What a repair did is told until the user has closed its message: a run
// ended while the message is up leaves it for the next start, which tells
// it again; once closed, no start tells it again.
TEST_F(ApplicationWindowTest, ARepairsMessageIsToldAgainUntilTheUserHasClosedIt) {
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("repair_message_install.png")));
    ASSERT_EQ(truncate(library.getFullPathName().toRawUTF8(), library.getSize() - 1), 0);

    const juce::String title = app::ApplicationCore::kLibraryDamagedTitle;
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "left open");
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(process.waitForPaintedWindow(
            box, artifacts.getChildFile(closed ? "repair_message_again.png" : "repair_message.png"), kWindowWaitMs));
        if (closed) {
            EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
        }
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }

    support::shell::ApplicationProcess told(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = told.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    EXPECT_TRUE(closeStartNotes(window, artifacts.getChildFile("repair_message_told.png")));
    EXPECT_FALSE(boxShown(title));
    EXPECT_EQ(told.terminateAndWait(kShutdownLimitMs), 0);
}

void screenshot(const juce::String& window, const juce::File& png) {
    waitForScreen(
        window, png, [](const juce::Image&) { return true; }, 0);
}

// An early page of the library, which the start's quick look does not read,
// damaged after a clean end: the read of the Templates tab meets it, and the
// window tells so at once. The next start repairs the library, the user's
// presets kept.
TEST_F(ApplicationWindowTest, DamageTheTemplatesReadMeetsIsToldAndRepairedNextStart) {
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("damage_met_install.png")));
    ASSERT_TRUE(addUserPresets(library, 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"));
    const auto kept = userPresetsKept(library);
    ASSERT_EQ(juce::StringArray::fromTokens(kept, ",", {}).size(), 3) << kept;
    ASSERT_TRUE(storage::TestContentDatabase::damagePage(
        library, 4, storage::TestContentDatabase::query(library, key, "PRAGMA page_size").getLargeIntValue()));

    const juce::String title = app::ApplicationCore::kLibraryDamagedTitle;
    {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty());
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty());
        EXPECT_TRUE(process.waitForPaintedWindow(box, artifacts.getChildFile("damage_met_told.png"), kWindowWaitMs));
        screenshot(window, artifacts.getChildFile("damage_met_window.png"));
        EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_TRUE(dataFolder().getChildFile("databaseV1.sqlite3.check").existsAsFile());

    support::shell::ApplicationProcess repaired(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto box = repaired.waitForWindow(kWindowWaitMs, title);
    ASSERT_TRUE(box.isNotEmpty());
    EXPECT_TRUE(repaired.waitForPaintedWindow(box, artifacts.getChildFile("damage_met_repaired.png"), kWindowWaitMs));
    EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
    EXPECT_EQ(repaired.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(userPresetsKept(library), kept);
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(dataFolder().findChildFiles(juce::File::findFiles, false, "*.damaged*").size(), 1);
}

// A page of the library only the data of one preset of the user's is kept
// on, damaged after a clean end, in a data folder where no new file can be
// made: no start reads that page, only the opening of that preset, or a read
// of every page. Opened from the User tab, it tells the user at once; the run
// is ended (SIGTERM). On a disk with no file entry left, still so at the
// end: a library whose last run ended in order keeps the note in the run's
// mark, and the first start with room repairs it; one that keeps no word of
// its last run's end (as an older version leaves it) lets the run note
// nothing, and the next start with room reads every page, finds the damage
// and says so, and the start after repairs it. In a read-only data folder,
// writable again before the end, the end of the run notes it and the next
// start repairs it. The user's presets are kept every time; each box is shot.
TEST_F(ApplicationWindowTest, DamageMetWhereNoFileCanBeMadeIsFoundAgainAndRepaired) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    const auto marks = [this] {
        return dataFolder().findChildFiles(juce::File::findFiles, false, "databaseV1.sqlite3.*").size();
    };
    const juce::String title = app::ApplicationCore::kLibraryDamagedTitle;
    // The user's presets but the one whose data the damage takes.
    const auto presetsTheDamageLeaves = [&] {
        return storage::TestContentDatabase::query(
            library, key,
            "SELECT group_concat(name || ' ' || hex(data)) FROM (SELECT * FROM sonocraft WHERE isUser=1 AND "
            "name<>'Mine 1' ORDER BY name)");
    };
    // The page only the first user preset's data is kept on; 0 when there is none.
    const auto pageOfTheFirstPresetsDataAlone = [&] {
        const auto pageSize = storage::TestContentDatabase::query(library, key, "PRAGMA page_size").getLargeIntValue();
        const auto copy = root.getChildFile("copy.sqlite3");
        for (juce::int64 page = library.getSize() / pageSize; page > 1; --page) {
            if (!library.copyFileTo(copy) || !storage::TestContentDatabase::damagePage(copy, page, pageSize))
                return juce::int64{0};
            const auto read = [&](const char* sql) { return storage::TestContentDatabase::query(copy, key, sql); };
            if (read("SELECT count(name) FROM sonocraft") != "0" && read("SELECT count(*) FROM artist") != "0" &&
                read("SELECT hex(data) FROM sonocraft WHERE name='Mine 1'").isEmpty())
                return page;
        }
        return juce::int64{0};
    };
    // The User tab, its one product and that product's first preset, opened
    // until the damage box shows, which takes the window's input.
    const auto openTheFirstUserPreset = [&](const juce::String& window, const juce::File& shot) {
        constexpr int kTabY = 735, kUserTabX = 38, kRowX = 190;
        if (!boxShown(title) &&
            !giveAndWaitForChange(
                window, shot, [&] { click(window, kUserTabX, kTabY); },
                [](const juce::Image& image) { return showsTab(image, 0) && listedRows(image) >= 1; }))
            return boxShown(title);
        for (int clicks = 0; clicks < 3 && !boxShown(title); ++clicks) {
            const auto names = settledRead(window, shot, listNames);
            if (!names || !giveAndWaitForChange(
                              window, shot, [&] { click(window, kRowX, kListRowTop + kListRowHeight / 2); },
                              [&](const juce::Image& image) {
                                  return boxShown(title) || listNames(image) != *names || showsUserPresetDetail(image);
                              }))
                break;
        }
        return boxShown(title);
    };
    // A run whose damage box comes, after the box given first, if any, and,
    // where the preset is to be opened, once it is (or before, by a read of
    // every page, where that is due): the boxes shot and closed, the run
    // ended by SIGTERM after beforeTheEnd.
    enum class Open { no, yes, unlessEveryPageIsRead };
    const auto toldAndEnded = [&](const juce::String& shot, const char* firstTitle, Open open,
                                  const std::function<bool()>& beforeTheEnd) {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = process.waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty()) << shot;
        if (firstTitle != nullptr) {
            const auto first = process.waitForWindow(kWindowWaitMs, firstTitle);
            ASSERT_TRUE(first.isNotEmpty()) << shot << ": " << firstTitle;
            EXPECT_TRUE(
                process.waitForPaintedWindow(first, artifacts.getChildFile(shot + "_first.png"), kWindowWaitMs));
            EXPECT_TRUE(clickMessageBox(firstTitle, first, theOneButton));
        }
        if (open != Open::no) {
            ASSERT_TRUE(closeStartNotes(window, artifacts.getChildFile(shot + "_window.png")));
            if (open == Open::yes) {
                EXPECT_FALSE(boxShown(title)) << shot << ": told before the preset was opened";
            }
            ASSERT_TRUE(openTheFirstUserPreset(window, artifacts.getChildFile(shot + "_window.png")));
        }
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        ASSERT_TRUE(box.isNotEmpty()) << shot;
        EXPECT_TRUE(process.waitForPaintedWindow(box, artifacts.getChildFile(shot + ".png"), kWindowWaitMs));
        EXPECT_TRUE(clickMessageBox(title, box, theOneButton));
        EXPECT_TRUE(beforeTheEnd());
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    };
    using Kind = storage::FolderFault::Kind;
    const struct {
        const char* name;
        Kind kind;
        bool wordKept;
        // The box of the start on the fault, before the damage box.
        const char* firstTitle;
        // Starts with room that tell the damage before the one that repairs it.
        int startsToFindItAgain;
    } cases[] = {
        {"damage_no_file_noted", Kind::smallDisk, true, app::SingleInstance::kNotNotedTitle, 0},
        {"damage_no_file_not_noted", Kind::smallDisk, false, app::SingleInstance::kNotNotedTitle, 1},
        {"damage_read_only", Kind::readOnly, true, app::ApplicationCore::kChangesNotKeptTitle, 0},
    };
    for (const auto& c : cases) {
        const juce::String name = c.name;
        SCOPED_TRACE(name);
        ASSERT_TRUE(dataFolder().deleteRecursively() && dataFolder().createDirectory());
        std::optional<storage::FolderFault> fault;
        if (c.kind == Kind::smallDisk)
            fault.emplace(dataFolder(), c.kind, 48 * 1024 * 1024, 2000);
        ASSERT_TRUE(installLibrary(root, artifacts.getChildFile(name + "_install.png")));
        ASSERT_TRUE(addUserPresets(library, 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"));
        ASSERT_TRUE(storage::TestContentDatabase::exec(
            library, key, "UPDATE sonocraft SET data=randomblob(6000) WHERE name='Mine 1'"));
        const auto kept = presetsTheDamageLeaves();
        const auto page = pageOfTheFirstPresetsDataAlone();
        ASSERT_GT(page, 0);
        ASSERT_TRUE(storage::TestContentDatabase::damagePage(
            library, page, storage::TestContentDatabase::query(library, key, "PRAGMA page_size").getLargeIntValue()));
        if (!c.wordKept) {
            ASSERT_TRUE(dataFolder().getChildFile("databaseV1.sqlite3.closed").deleteFile());
        }
        ASSERT_EQ(marks(), c.wordKept ? 1 : 0);
        if (c.kind == Kind::readOnly)
            fault.emplace(dataFolder(), c.kind);
        ASSERT_TRUE(fault->isActive()) << fault->getError();
        if (c.kind == Kind::smallDisk) {
            ASSERT_TRUE(fault->useUpFiles());
        }

        // The read-only folder is made writable before the end, the disk only after it.
        ASSERT_NO_FATAL_FAILURE(toldAndEnded(name + "_told", c.firstTitle,
                                             c.wordKept ? Open::yes : Open::unlessEveryPageIsRead,
                                             [&] { return c.kind == Kind::smallDisk || fault->makeWritable(); }));
        const auto inUse = dataFolder().getChildFile("databaseV1.sqlite3.in-use");
        const auto check = dataFolder().getChildFile("databaseV1.sqlite3.check");
        // Kept in its own mark, in the run's, or nowhere.
        EXPECT_EQ(check.existsAsFile(), c.kind == Kind::readOnly);
        EXPECT_EQ(inUse.existsAsFile() && inUse.getSize() > 0, c.kind == Kind::smallDisk && c.wordKept);
        if (!c.wordKept) {
            EXPECT_EQ(marks(), 0);
        }

        if (c.kind == Kind::smallDisk) {
            ASSERT_TRUE(fault->makeRoom());
        }
        for (int start = 1; start <= c.startsToFindItAgain; ++start) {
            ASSERT_NO_FATAL_FAILURE(toldAndEnded(name + "_found_again", nullptr, Open::no, [] { return true; }));
            EXPECT_TRUE(check.existsAsFile());
        }
        ASSERT_NO_FATAL_FAILURE(toldAndEnded(name + "_repaired", nullptr, Open::no, [] { return true; }));
        EXPECT_EQ(presetsTheDamageLeaves(), kept);
        EXPECT_EQ(storage::TestContentDatabase::query(library, key, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(dataFolder().findChildFiles(juce::File::findFiles, false, "*.damaged*").size(), 1);
    }
}

// The editor of a legacy pedal's preset, reached as a person reaches it: the
// Library tab, the product the pedal plays (the row with the connected frame,
// scrolled to), its first preset and the detail page's edit button. Places
// are those of the first-start window.
class LegacyEditorWindowTest : public ApplicationWindowTest {
protected:
    static constexpr int kTabBarY = 72;
    static constexpr int kProductSettingsTabX = 932;

    // From the Library tab to the editor of the connected product's first preset.
    bool openConnectedProductsFirstPreset(const juce::String& window, const juce::File& shot) const {
        int rowY = connectedRowY(settledLook(window, shot, connectedRowY));
        support::shell::moveTo(window, 190, 400);
        // Each step of the wheel waited for until the list has scrolled on.
        for (int scrolls = 0; scrolls < 20 && rowY < 0; ++scrolls) {
            const auto thumb = settledRead(window, shot, scrollThumbTop);
            if (!thumb || !giveAndWaitForChange(
                              window, shot,
                              [] {
                                  support::shell::runCommand({"xdotool", "click", "5"});
                              },
                              scrollThumbTop, [&](const juce::Image& image) { return scrollThumbTop(image) > *thumb; }))
                return false;
            rowY = connectedRowY(juce::ImageFileFormat::loadFrom(shot));
        }
        return rowY >= 0 && openFirstPresetInEditor(window, rowY, shot);
    }

    juce::String simulatorLog() const { return dataFolder().getChildFile("simulated-pedal.log").loadFileAsString(); }

    // The user preset of that name as the library keeps it, read once the
    // application has ended.
    appdatabase::BE_Sonocraft::Ptr storedUserPreset(const juce::String& name) const {
        const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
        const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
        const auto column = [&](const char* field) {
            return storage::TestContentDatabase::query(
                library, key,
                ("SELECT " + juce::String(field) + " FROM sonocraft WHERE isUser = 1 AND name = '" + name + "'")
                    .toRawUTF8());
        };
        appdatabase::BE_Sonocraft::Ptr saved = new appdatabase::BE_Sonocraft();
        saved->id = column("id");
        saved->name = name;
        saved->productId = column("productId").getIntValue();
        saved->modelId = column("modelId").getIntValue();
        saved->effectId = column("effectId").getIntValue();
        saved->sonocraftEffectName = column("sonocraftEffectName");
        saved->data.loadFromHexString(column("hex(data)"));
        appdatabase::BE_Artist::Ptr local = new appdatabase::BE_Artist();
        local->creatorId = column("creatorId");
        local->canBeEdited = true;
        saved->setArtist(local);
        return saved;
    }

    // Waits until the simulator's log holds a line with the start and the end.
    bool waitForLogLine(const juce::String& start, const juce::String& end) const {
        return support::shell::waitUntil(
            [&] {
                const auto lines = juce::StringArray::fromLines(simulatorLog());
                return std::any_of(lines.begin(), lines.end(), [&](const juce::String& line) {
                    return line.startsWith(start) && line.endsWith(end);
                });
            },
            kWindowWaitMs);
    }

    // The MAPPING tab's first target box of the open editor set to the list's
    // row at rowY; true once the range shows that target's curve. Screenshots:
    // `<shotName>_list.png` with the list open, `<shotName>_mapped.png` after.
    static bool mapTheFirstKnob(const juce::String& window, int mappingTabX, int rowY, const juce::File& artifacts,
                                const juce::String& shotName) {
        const auto listShot = artifacts.getChildFile(shotName + "_list.png");
        // The MAPPING tab: its range's black below the target boxes.
        if (!giveAndWaitForChange(
                window, listShot, [&] { click(window, mappingTabX, kTabBarY); },
                [](const juce::Image& image) { return isNear(image.getPixelAt(700, 480), 0xff000000); }))
            return false;
        const auto listOpen = [](const juce::Image& image) {
            // The open list's rows below the first box, over the range's black.
            return image.getWidth() >= 1000 && !isNear(image.getPixelAt(700, 480), 0xff000000) &&
                   isNear(image.getPixelAt(620, 420), 0xff0e222c, 10);
        };
        if (!giveAndWaitForChange(
                window, listShot, [&] { click(window, 780, 189); }, listOpen))  // the first target box
            return false;
        // The row under the pointer, chosen with Return as a list takes a choice:
        // the list reads a click shorter than its polling as none.
        return giveAndWaitForChange(
            window, artifacts.getChildFile(shotName + "_mapped.png"),
            [&] {
                for (const int x : {700, 701})
                    support::shell::runCommand(
                        {"xdotool", "mousemove", "--window", window, juce::String(x), juce::String(rowY)});
                support::shell::runCommand({"xdotool", "key", "Return"});
            },
            [listOpen](const juce::Image& image) {
                // The list gone and the curve of the first row in the range, in its gold.
                int gold = 0;
                for (int y = 370; y < 600; ++y)
                    for (int x = 400; x < 1000; x += 2)
                        gold += isNear(image.getPixelAt(x, y), 0xffbe9f5c, 20) ? 1 : 0;
                return !listOpen(image) && gold > 200;
            });
    }

    // The selector turned to each position: each shows the detail of the
    // preset chosen there (its name and artist as then) and sends it, value
    // for value as it went when it was chosen.
    void checkSlotsShown(const StartedApplication& app, const juce::String& when,
                         const std::map<int, juce::String>& titles, const std::map<int, juce::StringArray>& sent) const;

    // Pixels near the colour in the area.
    static int countColour(const juce::Image& image, juce::Rectangle<int> area, juce::uint32 argb) {
        int count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += isNear(image.getPixelAt(x, y), argb) ? 1 : 0;
        return count;
    }
};

// Pixels of the tooltip's colour in the area (the library column unless given).
int tooltipPixels(const juce::Image& image, juce::Rectangle<int> area = {0, 0, 380, 700}) {
    int count = 0;
    for (int y = area.getY(); y < juce::jmin(image.getHeight(), area.getBottom()); ++y)
        for (int x = area.getX(); x < juce::jmin(image.getWidth(), area.getRight()); ++x) {
            const auto colour = image.getPixelAt(x, y);
            count += std::abs(colour.getRed() - 0x44) <= 2 && std::abs(colour.getGreen() - 0x5b) <= 2 &&
                             std::abs(colour.getBlue() - 0x65) <= 2
                         ? 1
                         : 0;
        }
    return count;
}

// A compressor's gain response tab draws the three bands the pedal reported
// in both graphs, and its product settings show the DIP switches as the
// pedal reports them: true bypass (the lower position), kill-dry on (the upper).
TEST_F(LegacyEditorWindowTest, ACompressorShowsItsThreeGainCurvesAndItsDipSwitches) {
    StartedApplication app(root, artifacts.getChildFile("compressor_editor.png"),
                           {"--simulated-pedal", "legacy", "--simulated-product", "23"});
    ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));

    const juce::Rectangle<int> gainGraph(400, 115, 590, 245);
    const auto showsThreeBands = [&](const juce::Image& image) {
        for (const juce::uint32 band : {0xff527bb6u, 0xffbe9f5cu, 0xffe34f3du})
            if (countColour(image, gainGraph, band) < 100)
                return false;
        return true;
    };
    EXPECT_TRUE(
        giveAndWaitForChange(app.window, artifacts.getChildFile("compressor_gain_curves.png"),
                             clickAt(app.window, 695, kTabBarY),  // GAIN RESPONSE
                             [&](const juce::Image& image) { return tabLitAt(image, 695) && showsThreeBands(image); }));

    const auto dipsShown = [](const juce::Image& image) {
        const auto thumb = 0xff16323fu;  // the thumb is drawn darker than the track
        return isNear(image.getPixelAt(420, 172), thumb) && !isNear(image.getPixelAt(420, 137), thumb) &&
               isNear(image.getPixelAt(420, 233), thumb) && !isNear(image.getPixelAt(420, 268), thumb);
    };
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("compressor_dip_switches.png"),
        clickAt(app.window, kProductSettingsTabX, kTabBarY),
        [&](const juce::Image& image) { return tabLitAt(image, kProductSettingsTabX) && dipsShown(image); }));

    // Pictures of the pedal's own switches: clicks on thumb, track and caption
    // move nothing and send nothing, and the pointer over one brings a
    // tooltip saying where they are set.
    const auto log = ApplicationWindowFixture::simulatorLog();
    const auto statusFrames = [this] { return countLogLines(simulatorLog(), {"command 0d:"}); };
    const int framesBefore = countOnceCaughtUp(log, statusFrames);
    const auto clicked = artifacts.getChildFile("compressor_dip_switches_clicked.png");
    EXPECT_TRUE(giveAndWaitUntilTaken(
        app.window, clicked,
        [&app] {
            for (const auto& [x, y] : {std::pair{431, 172}, {431, 137}, {508, 137}, {431, 250}})
                click(app.window, x, y);
        },
        dipsShown));
    EXPECT_EQ(countOnceCaughtUp(log, statusFrames), framesBefore);
    const juce::Rectangle<int> rightPane(390, 90, 630, 400);
    // A tip is only drawn: its colour is all there is to read of it.
    const int before = tooltipPixels(juce::ImageFileFormat::loadFrom(clicked), rightPane);
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("compressor_dip_switch_tooltip.png"),
        [&app] {
            support::shell::runCommand({"xdotool", "mousemove", "--window", app.window, "430", "150"});
            support::shell::runCommand({"xdotool", "mousemove", "--window", app.window, "431", "150"});
        },
        [&](const juce::Image& image) { return tooltipPixels(image, rightPane) > before + 400; }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A reverb with a squeeze switch and an expression-pedal input: flipping the
// switch in the product settings reaches the pedal as a status change and its
// commit, and the calibration goes through both ends to its last step.
TEST_F(LegacyEditorWindowTest, AStatusSwitchAndTheExpressionPedalCalibrationReachThePedal) {
    StartedApplication app(root, artifacts.getChildFile("reverb_editor.png"),
                           {"--simulated-pedal", "legacy", "--simulated-product", "41"});
    ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));
    // The settings and the squeeze switch drawn (the pedal's report may still rebuild them).
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("reverb_product_settings.png"),
        [&app] { click(app.window, 948, kTabBarY); },  // PRODUCT SETTINGS, the last of eight tabs
        [](const juce::Image& image) {
            return !isPanelColour(image.getPixelAt(431, 137)) && !isPanelColour(image.getPixelAt(448, 361));
        }));

    // Value 1 for status value 23 of block 0, then the commit. A click that
    // met the panel while the pedal's report rebuilt it is lost: click again.
    bool switched = false;
    for (int attempt = 0; attempt < 3 && !switched; ++attempt) {
        click(app.window, 448, 361);  // the squeeze switch
        switched = waitForLogLine("command 0d:", " 0d 00 00 00 00 17 00 00 00 00 01 f7");
    }
    EXPECT_TRUE(switched) << simulatorLog();
    EXPECT_TRUE(waitForLogLine("command 11:", "f7")) << simulatorLog();
    const auto switchedOn = [](const juce::Image& image) {
        return image.getPixelAt(466, 361).getBrightness() > 0.9f;  // the thumb at the right end
    };
    EXPECT_TRUE(waitForScreen(app.window, artifacts.getChildFile("reverb_squeeze_on.png"), switchedOn, kWindowWaitMs));

    const auto isRed = [](juce::Colour colour) { return colour.getRed() > 120 && colour.getGreen() < 60; };
    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("calibration_heel_down.png"),
                                     clickAt(app.window, 572, 430),  // Calibrate expression pedal
                                     [&](const juce::Image& image) { return isRed(image.getPixelAt(634, 470)); }));
    click(app.window, 634, 488);  // Calibrate, heel down
    EXPECT_TRUE(waitForLogLine("command 40:", " 40 00 02 f7")) << simulatorLog();
    // The last step: only "Done" shows, in the middle; Cancel has gone.
    const auto lastStep = [&](const juce::Image& image) {
        return isRed(image.getPixelAt(512, 470)) && !isRed(image.getPixelAt(634, 470));
    };
    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("calibration_done.png"),
                                     clickAt(app.window, 634, 488), lastStep));  // Calibrate, toe down
    EXPECT_TRUE(waitForLogLine("command 40:", " 40 00 01 f7")) << simulatorLog();
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The right pane's empty page with its notice: a line of light text across
// the pane's middle third, neither the editor nor a detail.
bool showsEmptyPageNotice(const juce::Image& image) {
    const int column = columnWidth(image);
    const juce::Rectangle<int> middleThird{column, image.getHeight() / 3, image.getWidth() - column,
                                           image.getHeight() / 3};
    return !showsEditor(image) && !showsDetail(image) && textWidthIn(image, middleThird) > 300;
}

// A delay with three presets on a three-way selector. The first preset opened
// in the editor plays from the first position; the selector turned to one
// that holds nothing the application put there closes the editor, and the
// page says that the pedal plays a preset unknown to the application, no
// row marked; a second preset clicked there plays from it.
// Back at the first, the editor opens again on its preset; at the second, the
// detail of that position's preset shows, not the one last seen, and the
// preset is sent again. The list's mark follows the preset shown each time.
TEST_F(LegacyEditorWindowTest, ThePresetSelectorReopensTheEditorOrShowsTheDetailOfItsPreset) {
    StartedApplication app(root, artifacts.getChildFile("selector_editor.png"),
                           {"--simulated-pedal", "legacy", "--simulated-product", "16"});
    ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));
    const auto turnSelector = [&](int position) {
        return [&app, position] { EXPECT_TRUE(app.process.sendSignal(SIGRTMIN + position)); };
    };
    const auto give = [&](const char* shotName, const std::function<void()>& input,
                          const std::function<bool(const juce::Image&)>& shows) {
        return giveAndWaitForChange(app.window, artifacts.getChildFile(juce::String(shotName) + ".png"), input, shows);
    };

    // A preset sent: its mark (command 0x1E), then its values one by one.
    const auto presetsSent = [this] { return countLogLines(simulatorLog(), {"command 1e:"}); };
    // The title above the editor's tabs, and the detail's name and artist.
    const auto editorTitle = [](const juce::Image& image) { return lightTextIn(image, kEditorTitle); };
    const auto firstTitle = editorTitle(juce::ImageFileFormat::loadFrom(app.shot));

    // The second of the three slots: the page's notice, no row marked.
    EXPECT_TRUE(give("selector_empty_position", turnSelector(2),
                     [](const juce::Image& image) { return !showsEditor(image) && !showsDetail(image); }));
    const auto emptyPage = juce::ImageFileFormat::loadFrom(artifacts.getChildFile("selector_empty_position.png"));
    EXPECT_TRUE(showsEmptyPageNotice(emptyPage));
    EXPECT_EQ(markedRow(emptyPage), -1);
    const auto secondDetailShot = artifacts.getChildFile("selector_second_detail.png");
    ASSERT_TRUE(give("selector_second_detail", clickAt(app.window, 190, 54 + 65 + 32),  // the list's second preset
                     [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 1; }));
    const auto secondTitle = detailTitle(juce::ImageFileFormat::loadFrom(secondDetailShot));

    EXPECT_TRUE(give("selector_editor_again", turnSelector(1), [&](const juce::Image& image) {  // the first slot
        return showsEditor(image) && editorTitle(image) == firstTitle && markedRow(image) == 0;
    }));
    const int sent = countOnceCaughtUp(ApplicationWindowFixture::simulatorLog(), presetsSent);
    EXPECT_TRUE(give("selector_second_detail_again", turnSelector(2), [&](const juce::Image& image) {
        return showsDetail(image) && detailTitle(image) == secondTitle && markedRow(image) == 1;
    }));
    EXPECT_TRUE(support::shell::waitUntil([&] { return presetsSent() > sent; }, kWindowWaitMs))
        << "the detail shown sends its preset again";
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The passing notice's colour over the right pane's title row.
bool showsPedalNotice(const juce::Image& image) {
    int count = 0;
    for (int y = 0; y < 54 && y < image.getHeight(); ++y)
        for (int x = 390; x < 1010 && x < image.getWidth(); ++x)
            count += isNear(image.getPixelAt(x, y), 0xff2a657b, 6) ? 1 : 0;
    return count > 2000;
}

// The cable pulled out while the editor shows an edit not saved: the edit
// stays with its title marked, a notice says so, and Save stores it under a
// name of its own; the pedal plugged in again plays the saved edit.
TEST_F(LegacyEditorWindowTest, UnpluggingKeepsTheEditAndSaveStoresItForThePedalToPlayAgain) {
    StartedApplication app(root, artifacts.getChildFile("unplug_edit_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const auto log = ApplicationWindowFixture::simulatorLog();
    const auto opened = juce::ImageFileFormat::loadFrom(app.shot);
    const int nameWidth = textWidthIn(opened, kEditorTitle);
    const bool storedOn = switchedOn(opened);
    const auto signal = [&app](int number) { return [&app, number] { EXPECT_TRUE(app.process.sendSignal(number)); }; };
    const auto editedShot = artifacts.getChildFile("unplug_edit_edited.png");
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, editedShot, clickAt(app.window, kSwitchX, kSwitchY), [&](const juce::Image& image) {
            return switchedOn(image) != storedOn && textWidthIn(image, kEditorTitle) > nameWidth + 100;
        }));
    ASSERT_TRUE(
        support::shell::waitUntil([&] { return lastFrameToThePedal(log) == lastSwitchFrame(log); }, kWindowWaitMs));
    const auto editedFrame = lastSwitchFrame(log);
    const int editedWidth = textWidthIn(juce::ImageFileFormat::loadFrom(editedShot), kEditorTitle);

    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("unplug_edit_kept.png"), signal(SIGUSR1), [&](const juce::Image& image) {
            return showsEditor(image) && switchedOn(image) != storedOn &&
                   textWidthIn(image, kEditorTitle) > editedWidth + 50 && showsPedalNotice(image);
        }));

    // The save is the news: the notice that the edit stays unsaved goes, and
    // the title it lay over shows.
    ASSERT_TRUE(enterNameInDialog(app.window, clickAt(app.window, kSaveButtonX, kSaveButtonY), "Kept Unplugged",
                                  artifacts, "unplug_edit_save_name", [&](const juce::Image& image) {
                                      return showsEditor(image) && !showsPedalNotice(image) &&
                                             textWidthIn(image, kSaveCaption) > textWidthIn(opened, kSaveCaption) + 25;
                                  }));
    const int sent = countLogLines(log.loadFileAsString(), {"command 1e:"});
    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("unplug_edit_plugged_again.png"),
                                     signal(SIGUSR2), [&](const juce::Image& image) {
                                         return showsEditor(image) && switchedOn(image) != storedOn &&
                                                textWidthIn(image, kEditorTitle) < editedWidth &&
                                                !showsPedalNotice(image);
                                     }));
    // The saved edit goes to the pedal whole: its mark, then every value.
    EXPECT_TRUE(support::shell::waitUntil(
        [&] {
            return countLogLines(log.loadFileAsString(), {"command 1e:"}) > sent &&
                   linesAfterLast(log, "command 1e:").contains(editedFrame);
        },
        kWindowWaitMs))
        << log.loadFileAsString().getLastCharacters(2000);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    EXPECT_EQ(storage::TestContentDatabase::query(library, key,
                                                  "SELECT name || '|' || modelId FROM sonocraft WHERE isUser = 1"),
              "Kept Unplugged|10");
}

void LegacyEditorWindowTest::checkSlotsShown(const StartedApplication& app, const juce::String& when,
                                             const std::map<int, juce::String>& titles,
                                             const std::map<int, juce::StringArray>& sent) const {
    const auto log = ApplicationWindowFixture::simulatorLog();
    for (const int position : {2, 3, 1}) {
        SCOPED_TRACE(when + " " + juce::String(position));
        const int sentBefore =
            countOnceCaughtUp(log, [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}); });
        const auto shot = artifacts.getChildFile("slots_" + when + "_" + juce::String(position) + ".png");
        EXPECT_TRUE(giveAndWaitForChange(
            app.window, shot, [&] { EXPECT_TRUE(app.process.sendSignal(SIGRTMIN + position)); },
            [&](const juce::Image& image) { return showsDetail(image) && detailTitle(image) == titles.at(position); }));
        EXPECT_TRUE(support::shell::waitUntil(
            [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}) > sentBefore; }, kWindowWaitMs));
        EXPECT_TRUE(waitUntilCaughtUp(log));
        EXPECT_EQ(lastPresetSent(log).joinIntoString("\n"), sent.at(position).joinIntoString("\n"));
    }
}

// An edit kept over an unplug and then left for another preset of the
// pedal, with Discard or with Save: the notice about the kept edit goes with
// it, and the pedal plugged in again gets the preset the window shows, value
// for value as a click on it sends, not the edit.
TEST_F(LegacyEditorWindowTest, AnEditLeftWhileUnpluggedLeavesThePedalThePresetShown) {
    StartedApplication app(root, artifacts.getChildFile("left_unplugged_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const auto log = ApplicationWindowFixture::simulatorLog();
    const auto row = [&](int number) {
        return clickAt(app.window, 190, kListRowTop + number * kListRowHeight + kListRowHeight / 2);
    };
    const auto signal = [&app](int number) { return [&app, number] { EXPECT_TRUE(app.process.sendSignal(number)); }; };
    const auto give = [&](const juce::File& shot, const std::function<void()>& input,
                          const std::function<bool(const juce::Image&)>& shows) {
        return giveAndWaitForChange(app.window, shot, input, shows);
    };
    const auto secondShown = [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 1; };
    // What the pedal gets for the list's second preset, chosen while it is plugged in.
    ASSERT_TRUE(give(app.shot, row(1), secondShown));
    ASSERT_TRUE(support::shell::waitUntil([&] { return lastPresetSent(log).size() > 10; }, kWindowWaitMs));
    ASSERT_TRUE(waitUntilCaughtUp(log));
    const auto chosenSent = lastPresetSent(log);

    for (const bool save : {false, true}) {
        const juce::String name = save ? "left_saved" : "left_discarded";
        SCOPED_TRACE(name);
        // The first preset again, opened in the editor and edited.
        ASSERT_TRUE(give(app.shot, row(0),
                         [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 0; }));
        ASSERT_TRUE(give(app.shot, clickAt(app.window, 942, 88), showsEditor));  // the detail page's edit button
        const bool storedOn = switchedOn(juce::ImageFileFormat::loadFrom(app.shot));
        ASSERT_TRUE(give(app.shot, clickAt(app.window, kSwitchX, kSwitchY),
                         [&](const juce::Image& image) { return switchedOn(image) != storedOn; }));
        ASSERT_TRUE(
            support::shell::waitUntil([&] { return lastFrameToThePedal(log) == lastSwitchFrame(log); }, kWindowWaitMs));

        ASSERT_TRUE(give(artifacts.getChildFile(name + "_kept.png"), signal(SIGUSR1),
                         [](const juce::Image& image) { return showsEditor(image) && showsPedalNotice(image); }));
        ASSERT_TRUE(give(artifacts.getChildFile(name + "_asked.png"), row(1), showsADialog));
        const auto left = [](const juce::Image& image) {
            return !showsADialog(image) && showsDetail(image) && markedRow(image) == 1 && !showsPedalNotice(image);
        };
        // The news of the save; or that the pedal, unplugged, still holds the dropped edit.
        const auto told = artifacts.getChildFile(name + "_told.png");
        if (save) {
            ASSERT_TRUE(enterNameInDialog(app.window, clickAt(app.window, kSaveX, kAnswerY), "Left Unplugged",
                                          artifacts, name + "_name", tellsASave, showsNameField));
            ASSERT_TRUE(answerNotice(app.window, told, tellsASave));
        } else {
            ASSERT_TRUE(give(told, clickAt(app.window, kDiscardX, kAnswerY), showsANotice));
            ASSERT_TRUE(answerNotice(app.window, told));
        }
        EXPECT_TRUE(waitForScreen(app.window, artifacts.getChildFile(name + ".png"), left, kWindowWaitMs));

        // Plugged in again, the window as it was: the pedal's answers tell that it took the preset.
        const int sent = countLogLines(log.loadFileAsString(), {"command 1e:"});
        ASSERT_TRUE(app.process.sendSignal(SIGUSR2));
        EXPECT_TRUE(support::shell::waitUntil(
            [&] {
                return countLogLines(log.loadFileAsString(), {"command 1e:"}) > sent &&
                       lastPresetSent(log) == chosenSent;
            },
            kWindowWaitMs))
            << lastPresetSent(log).joinIntoString("\n");
        EXPECT_TRUE(
            waitForScreen(app.window, artifacts.getChildFile(name + "_plugged_again.png"), secondShown, kWindowWaitMs));
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    EXPECT_EQ(storage::TestContentDatabase::query(library, key, "SELECT name FROM sonocraft WHERE isUser = 1"),
              "Left Unplugged");
}

// Router 1's kill-dry switch of the three-preset delay, and the frames that
// set it (section 0, parameter 6).
constexpr int kKillDryX = 448, kKillDryY = 172;
const juce::String kKillDryFrame = "command 0d: f0 7d 00 00 00 10 0d 00 00 00 00 06 ";

juce::String lastKillDryFrame(const juce::File& log) {
    const auto lines = juce::StringArray::fromLines(log.loadFileAsString());
    for (int i = lines.size(); --i >= 0;)
        if (lines[i].startsWith(kKillDryFrame))
            return lines[i];
    return {};
}

// The question about edits the pedal has left: Discard and Save, no Cancel,
// the two sharing the row, the card's white only in the gap between them.
constexpr int kLeftEditsDiscardX = 389;
bool asksAboutLeftEdits(const juce::Image& image) {
    return showsADialog(image) && !isNear(image.getPixelAt(kCancelX, kAnswerY), 0xffffffff) &&
           isNear(image.getPixelAt(kDiscardX, kAnswerY), 0xffffffff) &&
           !isNear(image.getPixelAt(kSaveX, kAnswerY), 0xffffffff);
}

// The three-preset delay's first preset opened in the editor and edited.
class SelectorPedalWindowTest : public LegacyEditorWindowTest {
protected:
    // Screenshots named after the test: its others run in other shards at the same time.
    SelectorPedalWindowTest() : app(root, shotOfThisTest("selector_pedal_opened"), kPedal) {}

    juce::File shotOfThisTest(const juce::String& name) const {
        return artifacts.getChildFile(name + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                      ".png");
    }

    void SetUp() override {
        // The selector stands on the first slot, as a player's always stands
        // somewhere: a slot prompt the start raised goes.
        ASSERT_TRUE(turnSelector(1));
        ASSERT_TRUE(waitForNoDialogClosingTheNotes(app.window, app.shot, kWindowWaitMs));
        ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));
        const auto opened = juce::ImageFileFormat::loadFrom(app.shot);
        nameWidth = textWidthIn(opened, kEditorTitle);
        ASSERT_TRUE(support::shell::waitUntil([&] { return lastKillDryFrame(log).isNotEmpty(); }, kWindowWaitMs));
        storedFrame = lastKillDryFrame(log);
        ASSERT_TRUE(give("selector_pedal_edited", clickAt(app.window, kKillDryX, kKillDryY), edited()));
        ASSERT_TRUE(support::shell::waitUntil(
            [&] { return lastKillDryFrame(log) != storedFrame && lastFrameToThePedal(log) == lastKillDryFrame(log); },
            kWindowWaitMs));
    }

    bool turnSelector(int position) { return app.process.sendSignal(SIGRTMIN + position); }
    // The selector turned to that position, an input to give.
    std::function<void()> turned(int position) {
        return [this, position] { EXPECT_TRUE(turnSelector(position)); };
    }
    // Gives the input and waits until the window shows what `shows` wants,
    // the screenshot named after the step and the test.
    ::testing::AssertionResult give(const juce::String& step, const std::function<void()>& input,
                                    const std::function<bool(const juce::Image&)>& shows) const {
        return giveAndWaitForChange(app.window, shotOfThisTest(step), input, shows);
    }
    // Discard on the question about the edit the selector left: the notice
    // that its slot still holds the edit, closed, then the slot the pedal
    // went on to, which holds nothing; screenshots named after the step.
    ::testing::AssertionResult discardShowingAnEmptySlot(const juce::String& step) const {
        if (auto told = give(step + "_told", clickAt(app.window, kLeftEditsDiscardX, kAnswerY), showsANotice); !told)
            return told;
        if (!answerNotice(app.window, shotOfThisTest(step + "_told")))
            return ::testing::AssertionFailure() << "the notice stayed";
        if (!waitForScreen(
                app.window, shotOfThisTest(step + "_discarded"),
                [](const juce::Image& image) {
                    return !showsADialog(image) && !showsEditor(image) && !showsDetail(image);
                },
                kWindowWaitMs))
            return ::testing::AssertionFailure() << "the empty slot did not show";
        return ::testing::AssertionSuccess();
    }
    // The editor's title marked: an edit not saved, tens of pixels wider than the name.
    std::function<bool(const juce::Image&)> edited() const {
        return [this](const juce::Image& image) { return textWidthIn(image, kEditorTitle) > nameWidth + 100; };
    }

    inline static const juce::StringArray kPedal{"--simulated-pedal", "legacy", "--simulated-product", "16"};
    StartedApplication app;
    const juce::File log = ApplicationWindowFixture::simulatorLog();
    int nameWidth = 0;
    juce::String storedFrame;
};

// The selector table in the window: each position brings up its own slot,
// whose tabs carry its number (Router 2, Delay 2 ... at the second): the
// first preset opened there shows tabs unlike every other position's, and
// those of the first position are the ones of the slot a connection starts on.
TEST_F(LegacyEditorWindowTest, EachSelectorPositionBringsUpItsOwnSlot) {
    StartedApplication app(root, artifacts.getChildFile("selector_table_start.png"),
                           {"--simulated-pedal", "legacy", "--simulated-product", "16"});
    ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));
    const juce::Rectangle<int> tabBar{385, 55, 400, 35};
    const auto connectedBar = juce::ImageFileFormat::loadFrom(app.shot);
    // The tabs' captions, which carry the slot's number.
    const auto tabNames = [&tabBar](const juce::Image& image) { return lightTextIn(image, tabBar); };
    std::vector<juce::String> names;
    for (const int position : {1, 2, 3}) {
        SCOPED_TRACE(position);
        const auto shot = artifacts.getChildFile("selector_table_position_" + juce::String(position) + ".png");
        const auto turn = [&] { EXPECT_TRUE(app.process.sendSignal(SIGRTMIN + position)); };
        if (position == 1) {
            // The slot the connection started on: the editor stays as it is.
            turn();
            ASSERT_TRUE(waitForScreen(app.window, shot, showsEditor, kWindowWaitMs));
        } else {
            // A slot that holds nothing closes the editor; its preset opened again there.
            ASSERT_TRUE(giveAndWaitForChange(app.window, shot, turn,
                                             [](const juce::Image& image) { return !showsEditor(image); }));
            ASSERT_TRUE(giveAndWaitForChange(app.window, shot,
                                             clickAt(app.window, 190, kListRowTop + kListRowHeight / 2), showsDetail));
            ASSERT_TRUE(giveAndWaitForChange(app.window, shot, clickAt(app.window, 942, 88),  // the edit button
                                             showsEditor));
        }
        names.push_back(tabNames(juce::ImageFileFormat::loadFrom(shot)));
    }
    EXPECT_EQ(names[0], tabNames(connectedBar));
    EXPECT_NE(names[1], names[0]);
    EXPECT_NE(names[2], names[0]);
    EXPECT_NE(names[2], names[1]);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The selector turned over the edit: the pedal has moved, so the question
// offers Save and Discard only; Discard drops the edit, and the slot turned
// back to holds the preset as stored.
TEST_F(SelectorPedalWindowTest, ASelectorTurnOverAnEditAsksToSaveOrDiscardIt) {
    ASSERT_TRUE(give("selector_turn_asked", turned(2), asksAboutLeftEdits));
    // The first slot still holds the dropped edit, which the window says;
    // the second holds nothing: no editor, no detail.
    EXPECT_TRUE(discardShowingAnEmptySlot("selector_turn"));
    EXPECT_TRUE(give("selector_turn_back", turned(1), [&](const juce::Image& image) {
        return showsEditor(image) && std::abs(textWidthIn(image, kEditorTitle) - nameWidth) <= 2;
    }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// Escape on that question, which has no Cancel, answers nothing: the
// question stays, and its Save, clicked after the Escape, still asks for the
// edit's name. Given up, the question is back; Discard then drops the edit:
// the window shows the empty slot the pedal went on to, the slot turned back
// to holds the preset as stored, in the window and on the pedal alike, and
// the library keeps no preset of the user's.
TEST_F(SelectorPedalWindowTest, EscapeOnTheSelectorQuestionKeepsTheQuestionAndTheEdit) {
    ASSERT_TRUE(give("selector_escape_asked", turned(2), asksAboutLeftEdits));
    const auto escapeThenSave = [this] {
        pressKeys({"Escape"});
        click(app.window, kSaveX, kAnswerY);
    };
    ASSERT_TRUE(give("selector_escape_save_named", escapeThenSave, showsNameField));
    ASSERT_TRUE(give("selector_escape_asked_again", keysPressed({"Escape"}), asksAboutLeftEdits));
    EXPECT_TRUE(discardShowingAnEmptySlot("selector_escape"));
    EXPECT_TRUE(give("selector_escape_back", turned(1), [&](const juce::Image& image) {
        return !showsADialog(image) && showsEditor(image) &&
               std::abs(textWidthIn(image, kEditorTitle) - nameWidth) <= 2;
    }));
    EXPECT_TRUE(support::shell::waitUntil(
        [&] { return lastPresetSent(log).contains(storedFrame) && lastKillDryFrame(log) == storedFrame; },
        kWindowWaitMs))
        << lastPresetSent(log).joinIntoString("\n");
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT COUNT(*) FROM sonocraft WHERE isUser = 1"),
              "0");
}

// The selector turned over the edit of a library preset, and Save answered
// with a name typed and Return: the pedal plays a slot holding nothing the
// app put there, so the page says only that; a notice says where the saved
// preset went, and the library keeps it there under that name.
TEST_F(SelectorPedalWindowTest, ASaveAnsweredToTheSelectorsQuestionSaysWhereThePresetWent) {
    ASSERT_TRUE(give("selector_save_asked", turned(2), asksAboutLeftEdits));
    ASSERT_TRUE(give("selector_save_named", clickAt(app.window, kSaveX, kAnswerY), showsNameField));
    const auto typed = [this] {
        support::shell::runCommand({"xdotool", "key", "--window", app.window, "ctrl+a"});
        support::shell::runCommand({"xdotool", "type", "--window", app.window, "Kept From The Turn"});
    };
    ASSERT_TRUE(giveAndWaitForAnother(app.window, shotOfThisTest("selector_save_typed"), typed, typedName));
    ASSERT_TRUE(give(
        "selector_save_told",
        [this] {
            support::shell::runCommand({"xdotool", "key", "--window", app.window, "Return"});
        },
        tellsASave));
    EXPECT_TRUE(give("selector_save_told_closed", clickAt(app.window, kDiscardX, kAnswerY),
                     [](const juce::Image& image) { return !showsADialog(image); }));
    EXPECT_TRUE(
        waitForScreen(app.window, shotOfThisTest("selector_save_unknown_slot"), showsEmptyPageNotice, kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT name || '|' || modelId FROM sonocraft WHERE isUser = 1"),
              "Kept From The Turn|16");
}

// A preset of another product chosen over the edit, and Discard: the pedal,
// which cannot play the choice, is put back to the edited preset as stored.
TEST_F(SelectorPedalWindowTest, DiscardPutsThePedalBackToThePresetAsStored) {
    ASSERT_TRUE(give("discard_templates", clickAt(app.window, 190, 735),  // the Templates tab: its products
                     [](const juce::Image& image) { return showsTab(image, 2) && !showsBackButton(image); }));
    const auto firstRow = clickAt(app.window, 190, kListRowTop + kListRowHeight / 2);
    ASSERT_TRUE(give("discard_product_templates", firstRow, showsBackButton));  // the first product, not the pedal's
    ASSERT_TRUE(give("discard_asked", firstRow, showsADialog));                 // its first template
    const int sent = countLogLines(log.loadFileAsString(), {"command 1e:"});
    EXPECT_TRUE(give("discard_other_product", clickAt(app.window, kDiscardX, kAnswerY),
                     [](const juce::Image& image) { return !showsADialog(image) && showsDetail(image); }));
    EXPECT_TRUE(support::shell::waitUntil(
        [&] {
            return countLogLines(log.loadFileAsString(), {"command 1e:"}) > sent &&
                   linesAfterLast(log, "command 1e:").contains(storedFrame);
        },
        kWindowWaitMs))
        << log.loadFileAsString().getLastCharacters(2000);
    EXPECT_EQ(lastKillDryFrame(log), storedFrame);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A slot holding a user preset, which opens in the editor, and one holding
// a library preset, which shows its detail: the selector turned to either
// sends its preset to the pedal alike, the user preset with its saved values.
TEST_F(SelectorPedalWindowTest, TurningToASlotSendsItsPresetWhateverItHolds) {
    ASSERT_TRUE(saveAsUserPreset(app.window, "Mine First", artifacts, "selector_user_saved"));
    const auto savedFrame = lastKillDryFrame(log);
    ASSERT_NE(savedFrame, storedFrame);
    ASSERT_TRUE(give("selector_user_second_empty", turned(2),
                     [](const juce::Image& image) { return !showsEditor(image) && !showsDetail(image); }));
    ASSERT_TRUE(give("selector_user_second_detail",
                     clickAt(app.window, 190, kListRowTop + kListRowHeight + kListRowHeight / 2),  // the second preset
                     showsDetail));
    const auto presetsSent = [this] { return countLogLines(log.loadFileAsString(), {"command 1e:"}); };

    for (const int position : {1, 2, 1}) {
        SCOPED_TRACE(position);
        const int sent = countOnceCaughtUp(log, presetsSent);
        ASSERT_TRUE(give("selector_user_turned_" + juce::String(position), turned(position),
                         position == 1 ? showsEditor : showsDetail));
        EXPECT_TRUE(support::shell::waitUntil([&] { return presetsSent() > sent; }, kWindowWaitMs));
        if (position == 1) {
            EXPECT_TRUE(
                support::shell::waitUntil([&] { return lastPresetSent(log).contains(savedFrame); }, kWindowWaitMs))
                << lastPresetSent(log).joinIntoString("\n");
        }
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The selector turned from an edit to an empty slot, which brings up the
// question about the edit, and on to the third slot while the question is up:
// the preset that slot holds, left open in the editor, cannot open behind the
// question. Whatever the answer, the window then shows that preset in the
// editor, its row marked, the preset the pedal was sent for the slot.
TEST_F(SelectorPedalWindowTest, EveryAnswerToTheQuestionLeavesThePedalsPresetShownAndMarked) {
    // The third slot gets the list's second preset once the edit is dropped, open in the editor.
    ASSERT_TRUE(give("question_first", turned(3), asksAboutLeftEdits));
    // The first slot, left by the turn, still holds the dropped edit, which the window says.
    ASSERT_TRUE(discardShowingAnEmptySlot("question_third"));
    const auto presetsSent = [this] { return countLogLines(log.loadFileAsString(), {"command 1e:"}); };
    const int sentBefore = countOnceCaughtUp(log, presetsSent);
    ASSERT_TRUE(give("question_third_chosen",
                     clickAt(app.window, 190, kListRowTop + kListRowHeight + kListRowHeight / 2),
                     [](const juce::Image& image) { return showsDetail(image) && markedRow(image) == 1; }));
    ASSERT_TRUE(support::shell::waitUntil([&] { return presetsSent() > sentBefore; }, kWindowWaitMs));
    waitUntilCaughtUp(log);
    const auto thirdPreset = lastPresetSent(log);
    ASSERT_TRUE(give("question_third_editor", clickAt(app.window, 942, 88), showsEditor));  // the edit button
    const auto editorTitle = [](const juce::Image& image) { return lightTextIn(image, kEditorTitle); };
    const auto thirdTitle = editorTitle(juce::ImageFileFormat::loadFrom(shotOfThisTest("question_third_editor")));

    // Each answer, given until what it brings shows: the news of a save, or
    // the notice that the slot the turn left still holds the dropped edit.
    struct Answer {
        const char* name;
        std::function<bool(const std::function<bool(const juce::Image&)>& answered)> give;
        bool (*told)(const juce::Image&);
    };
    const Answer answers[] = {
        {"discard",
         [&](const auto& answered) {
             return bool(
                 give("question_answered_discard", clickAt(app.window, kLeftEditsDiscardX, kAnswerY), answered));
         },
         showsANotice},
        {"save",
         [&](const auto& answered) {
             return enterNameInDialog(app.window, clickAt(app.window, kSaveX, kAnswerY), "Kept First", artifacts,
                                      "question_save_name", answered, showsNameField);
         },
         tellsASave},
        // Save, then Cancel where the name is asked: nothing is stored, the
        // question comes back, and Discard answers it.
        {"save_cancelled",
         [&](const auto& answered) {
             return give("question_name_asked", clickAt(app.window, kSaveX, kAnswerY), showsNameField) &&
                    give("question_asked_again", clickAt(app.window, 389, 513), asksAboutLeftEdits) &&
                    give("question_answered_save_cancelled", clickAt(app.window, kLeftEditsDiscardX, kAnswerY),
                         answered);
         },
         showsANotice},
    };
    // The editor of the preset the third slot holds, marked, the question gone.
    const auto thirdShown = [&](const juce::Image& image) {
        return !showsADialog(image) && showsEditor(image) && markedRow(image) == 1 && editorTitle(image) == thirdTitle;
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const juce::String name(answer.name);
        const int sentBeforeTurn = countOnceCaughtUp(log, presetsSent);
        // The editor of the first slot's preset, where that of the third showed.
        ASSERT_TRUE(give("question_back_" + name, turned(1), [&](const juce::Image& image) {
            return showsEditor(image) && editorTitle(image) != thirdTitle;
        }));
        // The first slot's preset, sent again as stored, has reached the pedal before the edit.
        ASSERT_TRUE(support::shell::waitUntil(
            [&] { return presetsSent() > sentBeforeTurn && lastPresetSent(log).indexOf(lastKillDryFrame(log)) >= 0; },
            kWindowWaitMs));
        const auto stored = lastKillDryFrame(log);
        ASSERT_TRUE(give("question_edited_" + name, clickAt(app.window, kKillDryX, kKillDryY), edited()));
        ASSERT_TRUE(support::shell::waitUntil([&] { return lastKillDryFrame(log) != stored; }, kWindowWaitMs));
        ASSERT_TRUE(give("question_asked_" + name, turned(2), asksAboutLeftEdits));
        // On to the third slot behind the question: the pedal is sent its preset.
        const int sent = countOnceCaughtUp(log, presetsSent);
        ASSERT_TRUE(turnSelector(3));
        ASSERT_TRUE(support::shell::waitUntil([&] { return presetsSent() > sent; }, kWindowWaitMs));
        EXPECT_TRUE(answer.give(answer.told));
        EXPECT_TRUE(answerNotice(app.window, shotOfThisTest("question_told_" + name), answer.told));
        EXPECT_TRUE(waitForScreen(app.window, shotOfThisTest("question_answered_" + name), thirdShown, kWindowWaitMs));
        EXPECT_TRUE(support::shell::waitUntil([&] { return lastPresetSent(log) == thirdPreset; }, kWindowWaitMs))
            << lastPresetSent(log).joinIntoString("\n");
    }
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The values the three-preset delay's first slot holds, as the simulated
// pedal keeps them in its slot file (written as the run ends and as the
// selector turns), a line each.
juce::String firstSlotValues(const juce::File& dataFolder) {
    juce::StringArray values;
    for (const auto& line : juce::StringArray::fromLines(
             dataFolder.getChildFile(app::PedalPorts::kLegacyPedalSlotsName).loadFileAsString()))
        if (line.startsWith("1 "))
            values.add(line);
    return values.joinIntoString("\n");
}

// The FX Level knob of the delay's first tab (section 0, value 8): its value
// written inside its ring, where a double-click opens a box of text with the
// value selected.
constexpr int kFxLevelX = 476, kFxLevelY = 289;
bool showsFxLevelBox(const juce::Image& image) {
    int selected = 0;
    for (int y = kFxLevelY - 12; y < kFxLevelY + 12; ++y)
        for (int x = kFxLevelX - 36; x < kFxLevelX + 36; ++x)
            selected += isNear(image.getPixelAt(x, y), 0xffcfcfcf, 4) ? 1 : 0;
    return selected > 100;
}
// The simulator log's last line that sets it, whatever the value's sign.
juce::String lastFxLevelFrame(const juce::File& log) {
    const auto lines = juce::StringArray::fromLines(log.loadFileAsString());
    for (int i = lines.size(); --i >= 0;)
        if (lines[i].startsWith("command 0d: f0 7d 00 00 00 10 0d ") &&
            lines[i].substring(36).startsWith("00 00 00 08 "))
            return lines[i];
    return {};
}

// The first preset of the three-preset delay opened on its first slot, then
// edited as a user does: -50 typed into FX Level and Kill dry thrown. Each
// way the edit is then dropped leaves the simulated pedal's first slot
// holding the preset as stored, as a run that only opened it leaves the slot:
// Discard on the question Ctrl+Q asks and on the one the close button asks,
// SIGTERM and SIGHUP with the edit open, which end the run at once, and
// Discard on the question the selector asks when it turns to another slot.
// There the pedal has left the slot, which the window says still holds the
// dropped values, as it does; turned back, the slot gets the stored values.
TEST_F(LegacyEditorWindowTest, EveryWayAnEditIsDroppedLeavesThePedalsSlotAsStored) {
    const WindowManager windowManager;  // it gives the window the keyboard, for Ctrl+Q
    ASSERT_TRUE(windowManager.started);
    const juce::StringArray pedal{"--simulated-pedal", "legacy", "--simulated-product", "16"};
    const auto log = ApplicationWindowFixture::simulatorLog();
    const auto shot = [this](const juce::String& name) { return artifacts.getChildFile("dropped_" + name + ".png"); };
    // Started with the selector on the first slot and its first preset open in the editor.
    const auto openFirstSlot = [&](StartedApplication& app) {
        return app.process.sendSignal(SIGRTMIN + 1) &&
               waitForNoDialogClosingTheNotes(app.window, app.shot, kWindowWaitMs) &&
               openConnectedProductsFirstPreset(app.window, app.shot) &&
               support::shell::waitUntil([&] { return lastKillDryFrame(log).isNotEmpty(); }, kWindowWaitMs);
    };
    juce::String stored;
    {
        StartedApplication app(root, shot("stored"), pedal);
        ASSERT_TRUE(openFirstSlot(app));
        ASSERT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
        stored = firstSlotValues(dataFolder());
    }
    // FX Level (section 0, value 8) is stored at another value than the one typed below.
    ASSERT_TRUE(stored.contains("\n1 0 8 ") && !stored.contains("\n1 0 8 -50\n")) << stored;

    const auto discardThe = [&](StartedApplication& app, const juce::String& name,
                                const std::function<void()>& ask) -> ::testing::AssertionResult {
        if (auto asked = giveAndWaitForChange(app.window, shot(name + "_asked"), ask, showsADialog); !asked)
            return asked;
        click(app.window, kDiscardX, kAnswerY);
        if (app.process.waitForExit(kShutdownLimitMs) != 0)
            return ::testing::AssertionFailure() << app.process.describeEnd();
        return ::testing::AssertionSuccess();
    };
    const auto endsWith = [](StartedApplication& app, int signal) -> ::testing::AssertionResult {
        if (app.process.signalAndWait(signal, kShutdownLimitMs) != 0)
            return ::testing::AssertionFailure() << app.process.describeEnd();
        return ::testing::AssertionSuccess();
    };
    const struct {
        const char* name;
        std::function<::testing::AssertionResult(StartedApplication&)> drop;
    } ways[] = {
        {"ctrl_q", [&](StartedApplication& app) { return discardThe(app, "ctrl_q", keysPressed({"ctrl+q"})); }},
        {"close_button",
         [&](StartedApplication& app) {
             return discardThe(app, "close_button", [&app] { EXPECT_TRUE(app.process.requestClose()); });
         }},
        {"sigterm", [&](StartedApplication& app) { return endsWith(app, SIGTERM); }},
        {"sighup", [&](StartedApplication& app) { return endsWith(app, SIGHUP); }},
        {"selector",
         [&](StartedApplication& app) -> ::testing::AssertionResult {
             if (auto asked = giveAndWaitForChange(
                     app.window, shot("selector_asked"), [&app] { EXPECT_TRUE(app.process.sendSignal(SIGRTMIN + 2)); },
                     asksAboutLeftEdits);
                 !asked)
                 return asked;
             if (auto told = giveAndWaitForChange(app.window, shot("selector_told"),
                                                  clickAt(app.window, kLeftEditsDiscardX, kAnswerY), showsANotice);
                 !told)
                 return told;
             // What the notice says: the turn wrote the slot as the pedal holds it.
             if (firstSlotValues(dataFolder()) == stored)
                 return ::testing::AssertionFailure() << "the slot was put back, which the notice says it was not";
             if (!answerNotice(app.window, shot("selector_told")))
                 return ::testing::AssertionFailure() << "the notice stayed";
             const int sent =
                 countOnceCaughtUp(log, [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}); });
             if (auto back = giveAndWaitForChange(
                     app.window, shot("selector_back"), [&app] { EXPECT_TRUE(app.process.sendSignal(SIGRTMIN + 1)); },
                     showsEditor);
                 !back)
                 return back;
             if (!support::shell::waitUntil(
                     [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}) > sent; }, kWindowWaitMs) ||
                 !waitUntilCaughtUp(log))
                 return ::testing::AssertionFailure() << "the slot's preset was not sent";
             return endsWith(app, SIGTERM);
         }},
    };
    // Each way on a run of its own, edited alike; a way that fails leaves the next to run.
    const auto editThenDrop =
        [&](const juce::String& name,
            const std::function<::testing::AssertionResult(StartedApplication&)>& drop) -> ::testing::AssertionResult {
        StartedApplication app(root, shot(name), pedal);
        if (!openFirstSlot(app))
            return ::testing::AssertionFailure() << "the first slot's preset did not open";
        const auto storedKillDry = lastKillDryFrame(log);
        const auto storedFxLevel = lastFxLevelFrame(log);
        const int nameWidth = textWidthIn(juce::ImageFileFormat::loadFrom(app.shot), kEditorTitle);
        if (auto edited = giveAndWaitForChange(
                app.window, shot(name + "_kill_dry"), clickAt(app.window, kKillDryX, kKillDryY),
                [&](const juce::Image& image) { return textWidthIn(image, kEditorTitle) > nameWidth + 100; });
            !edited)
            return edited;
        // -50 typed into FX Level's box.
        if (auto box = giveAndWaitForChange(
                app.window, shot(name + "_fx_level_box"),
                [&] {
                    support::shell::runCommand({"xdotool", "mousemove", "--window", app.window, juce::String(kFxLevelX),
                                                juce::String(kFxLevelY), "click", "--repeat", "2", "1"});
                },
                showsFxLevelBox);
            !box)
            return box;
        if (auto typed = giveAndWaitForChange(
                app.window, shot(name + "_edited"),
                [&] {
                    support::shell::runCommand({"xdotool", "type", "--window", app.window, "--", "-50"});
                    pressKeys({"Return"});
                },
                [](const juce::Image& image) { return !showsFxLevelBox(image); });
            !typed)
            return typed;
        if (!support::shell::waitUntil(
                [&] { return lastKillDryFrame(log) != storedKillDry && lastFxLevelFrame(log) != storedFxLevel; },
                kWindowWaitMs) ||
            !waitUntilCaughtUp(log))
            return ::testing::AssertionFailure() << "the edit did not reach the pedal";
        return drop(app);
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        EXPECT_TRUE(editThenDrop(way.name, way.drop));
        EXPECT_EQ(firstSlotValues(dataFolder()), stored);
    }
}

// The three-preset delay with a preset in each slot, chosen in the window:
// after the pedal is unplugged and plugged in again, and after a restart of
// the application, each position shows its slot's preset again and the
// pedal is sent that preset.
TEST_F(LegacyEditorWindowTest, EachSlotShowsItsPresetAfterAReplugAndARestart) {
    const juce::StringArray pedal{"--simulated-pedal", "legacy", "--simulated-product", "16"};
    // The detail of the preset chosen at each position, and what the pedal was sent for it.
    std::map<int, juce::String> titles;
    std::map<int, juce::StringArray> sent;
    {
        StartedApplication app(root, artifacts.getChildFile("slots_kept_start.png"), pedal);
        const auto log = ApplicationWindowFixture::simulatorLog();
        const auto presetsSent = [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}); };
        const auto keepSent = [&](int position, int sendsBefore) {
            ASSERT_TRUE(support::shell::waitUntil([&] { return presetsSent() > sendsBefore; }, kWindowWaitMs));
            ASSERT_TRUE(waitUntilCaughtUp(log));
            sent[position] = lastPresetSent(log);
        };
        ASSERT_TRUE(app.process.sendSignal(SIGRTMIN + 1));
        ASSERT_TRUE(waitForNoDialogClosingTheNotes(app.window, app.shot, kWindowWaitMs));
        ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));
        const auto signal = [&app](int number) {
            return [&app, number] { EXPECT_TRUE(app.process.sendSignal(number)); };
        };
        // The first preset's detail again: the first position holds it.
        const auto chooseRow = [&](int row, const juce::File& shot) {
            return giveAndWaitForChange(
                app.window, shot, clickAt(app.window, 190, kListRowTop + row * kListRowHeight + kListRowHeight / 2),
                [row](const juce::Image& image) { return showsDetail(image) && markedRow(image) == row; });
        };
        const auto firstShot = artifacts.getChildFile("slots_kept_chosen_1.png");
        ASSERT_TRUE(chooseRow(0, firstShot));
        titles[1] = detailTitle(juce::ImageFileFormat::loadFrom(firstShot));
        keepSent(1, 0);
        for (const int position : {2, 3}) {
            ASSERT_TRUE(giveAndWaitForChange(
                app.window, app.shot, signal(SIGRTMIN + position),
                [](const juce::Image& image) { return !showsEditor(image) && !showsDetail(image); }));
            const int sendsBefore = countOnceCaughtUp(log, presetsSent);
            const auto shot = artifacts.getChildFile("slots_kept_chosen_" + juce::String(position) + ".png");
            ASSERT_TRUE(chooseRow(position - 1, shot));
            titles[position] = detailTitle(juce::ImageFileFormat::loadFrom(shot));
            keepSent(position, sendsBefore);
        }

        ASSERT_TRUE(giveAndWaitForChange(app.window, app.shot, signal(SIGUSR1), showsPedalNotice));
        ASSERT_TRUE(app.process.sendSignal(SIGUSR2));
        checkSlotsShown(app, "replugged", titles, sent);
        EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    }
    StartedApplication app(root, artifacts.getChildFile("slots_kept_restarted.png"), pedal);
    ASSERT_TRUE(app.isUp());
    checkSlotsShown(app, "restarted", titles, sent);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The slot prompt after the pedal is plugged in again has a Close button
// that closes it, goes as soon as the selector reports a slot, and shows in
// the same place each time.
TEST_F(LegacyEditorWindowTest, TheSlotPromptGoesOnASlotReportOrItsButtonInOnePlace) {
    StartedApplication app(root, artifacts.getChildFile("slot_prompt_start.png"),
                           {"--simulated-pedal", "legacy", "--simulated-product", "16"});
    ASSERT_TRUE(app.isUp());
    // Unplugged (the notice says the application saw it), then plugged in again.
    const auto signal = [&app](int number) { return [&app, number] { EXPECT_TRUE(app.process.sendSignal(number)); }; };
    const auto replug = [&](const juce::String& shotName) {
        return giveAndWaitForChange(app.window, artifacts.getChildFile("slot_prompt_unplugged.png"), signal(SIGUSR1),
                                    showsPedalNotice) &&
               giveAndWaitForChange(app.window, artifacts.getChildFile(shotName), signal(SIGUSR2), showsADialog);
    };
    const juce::Rectangle<int> card(257, 239, 510, 290);
    // The pedal's selector has reported no position yet: the prompt stays
    // until its Close button is pressed.
    ASSERT_TRUE(replug("slot_prompt_shown.png"));
    const auto first = juce::ImageFileFormat::loadFrom(artifacts.getChildFile("slot_prompt_shown.png"));
    EXPECT_TRUE(isNear(first.getPixelAt(512, 488), 0xff9b0000, 12));  // the red Close button
    const auto noDialog = [](const juce::Image& image) { return !showsADialog(image); };
    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("slot_prompt_closed.png"),
                                     clickAt(app.window, 512, 488), noDialog));

    // Up again in the same place, it goes once the selector reports a slot.
    // Its place is only seen: the card's pixels are compared.
    ASSERT_TRUE(replug("slot_prompt_shown_again.png"));
    const auto again = juce::ImageFileFormat::loadFrom(artifacts.getChildFile("slot_prompt_shown_again.png"));
    EXPECT_LT(differingPixels(first, again, card), 50);
    EXPECT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("slot_prompt_reported.png"),
                                     signal(SIGRTMIN + 2), noDialog));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A knob of the chorus pedal mapped in the MAPPING tab: its target box opens,
// the parameter chosen there is the knob's, and the mapping reaches the pedal.
TEST_F(LegacyEditorWindowTest, AKnobMappedOnTheChorusPedalReachesThePedal) {
    StartedApplication app(root, artifacts.getChildFile("knob_mapping_opened.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    const auto log = ApplicationWindowFixture::simulatorLog();
    // A modifier row (kind 1) reaches the pedal once the target is chosen.
    const juce::StringArray modifierRow{"command 0d: f0 7d 00 00 00 0a 0d 00 00 01 "};
    const int rowsBefore = countLogLines(log.loadFileAsString(), modifierRow);
    EXPECT_TRUE(mapTheFirstKnob(app.window, 572, 481, artifacts, "knob_mapping"));  // "Chorus - Depth 1"
    EXPECT_TRUE(support::shell::waitUntil(
        [&] { return countLogLines(log.loadFileAsString(), modifierRow) > rowsBefore; }, kWindowWaitMs))
        << log.loadFileAsString().getLastCharacters(2000);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The harmonizer's one knob drives its Mix: the editor offers Mix as the
// knob's target, the mapping reaches the pedal, and the preset saved with
// it keeps the mapping and passes the validator.
TEST_F(LegacyEditorWindowTest, TheHarmonizersKnobMappedToMixIsKeptAndValid) {
    StartedApplication app(root, artifacts.getChildFile("harmony_mix_opened.png"),
                           {"--simulated-pedal", "legacy", "--simulated-product", "26"});
    ASSERT_TRUE(openConnectedProductsFirstPreset(app.window, app.shot));
    const auto log = ApplicationWindowFixture::simulatorLog();
    const juce::StringArray modifierRow{"command 0d: f0 7d 00 00 00 1a 0d 00 00 01 "};
    const int rowsBefore = countLogLines(log.loadFileAsString(), modifierRow);
    // "Harmony - Mix", the eighth of the shown parameters below "No selection".
    ASSERT_TRUE(mapTheFirstKnob(app.window, 504, 481, artifacts, "harmony_mix"));
    EXPECT_TRUE(support::shell::waitUntil(
        [&] { return countLogLines(log.loadFileAsString(), modifierRow) > rowsBefore; }, kWindowWaitMs))
        << log.loadFileAsString().getLastCharacters(2000);
    // Back on the harmony's own page, which shows Mix among its knobs.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("harmony_mix_page.png"), [&app] { click(app.window, 421, kTabBarY); },
        [](const juce::Image& image) { return tabLitAt(image, 421); }));
    ASSERT_TRUE(saveAsUserPreset(app.window, "Mix Knob", artifacts, "harmony_mix_saved"));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto saved = storedUserPreset("Mix Knob");
    ASSERT_EQ(saved->modelId, 26);

    const conversion::ParsedSonocraftData parsed(*saved);
    ASSERT_TRUE(parsed.isParsed());
    EXPECT_EQ(parsed.modifierValues[0][0], 1);   // the harmony section
    EXPECT_EQ(parsed.modifierValues[0][1], 12);  // its Mix
    conversion::SonocraftValidator validator;
    EXPECT_TRUE(validator.validateSonocraft(*saved, true)) << validator.getLastIssueText();
}

void pressKey(const juce::String& window, const juce::String& key) {
    support::shell::runCommand({"xdotool", "key", "--window", window, key});
}

// The chorus pedal's frame that sets entry `index` of the first knob's
// modifier to a value below 128, as a preset's values are sent.
juce::String firstKnobFrame(int index, int value) {
    return juce::String::formatted("command 0d: f0 7d 00 00 00 0a 0d 00 00 01 00 %02x 00 00 00 00 %02x f7", index,
                                   value);
}

// The first knob's target and curve points as the pedal got them with the
// last preset sent.
juce::StringArray firstKnobFramesSent(const juce::File& log) {
    juce::StringArray frames;
    for (const auto& line : lastPresetSent(log))
        if (line.startsWith("command 0d: f0 7d 00 00 00 0a 0d 00 00 01 00 ") && frames.size() < 7)
            frames.add(line);
    return frames;
}

// The middle of the user list's row.
constexpr int userRowY(int row) {
    return kListRowTop + row * kListRowHeight + kListRowHeight / 2;
}

// A row of the user list with its menu button (three light dots at its
// right): a preset's row, not a product's.
bool showsRowMenuButton(const juce::Image& image, int row) {
    int light = 0;
    for (int y = userRowY(row) - 14; y < userRowY(row) + 14; ++y)
        light += image.getWidth() >= 700 && image.getPixelAt(362, y).getBrightness() > 0.8f ? 1 : 0;
    return light >= 6;
}

// The navigation bar's tab around x drawn as the chosen one, its picture and caption white.
bool tabChosen(const juce::Image& image, int tabX) {
    int white = 0;
    for (int y = 718; y < 758; ++y)
        for (int x = tabX - 15; x < tabX + 15; ++x)
            white += image.getWidth() >= 700 && image.getPixelAt(x, y).getBrightness() > 0.8f ? 1 : 0;
    return white > 100;
}

bool userTabChosen(const juce::Image& image) {
    return tabChosen(image, 38);
}

// How many columns of the area hold a light pixel: how wide its text is drawn.
int lightColumns(const juce::Image& image, juce::Rectangle<int> area) {
    int columns = 0;
    for (int x = area.getX(); x < area.getRight(); ++x) {
        bool light = false;
        for (int y = area.getY(); y < area.getBottom() && !light; ++y)
            light = image.getPixelAt(x, y).getBrightness() > 0.6f;
        columns += light ? 1 : 0;
    }
    return columns;
}

// The MAPPING tab's range of the chorus's Mix the right way up: its top end
// ("100 %") drawn wider than its bottom end ("0 %"), and the last point's
// caption ("100") wider than the first point's ("0").
bool showsTheMixRangeTheRightWayUp(const juce::Image& image) {
    constexpr int kWider = 4;
    return image.getWidth() >= 1000 &&
           lightColumns(image, {925, 372, 45, 14}) > lightColumns(image, {925, 587, 45, 14}) + kWider &&
           lightColumns(image, {985, 663, 30, 10}) > lightColumns(image, {390, 663, 30, 10}) + kWider;
}

// A knob of the chorus pedal mapped to the chorus's Mix and overwritten in
// a user preset: the MAPPING tab of every editor opened on it, after another
// preset and back, on a copy of it and after a restart, shows the target in
// the first box, the other boxes empty, and the point captions and range ends
// as the window showed them once the target was chosen, from 0 at the bottom
// and the left to 100 at the top and the right; each time the pedal gets that
// target with the saved curve, as the library keeps it.
TEST_F(LegacyEditorWindowTest, AStoredKnobMappingShowsEachTimeThePresetIsOpened) {
    const auto log = ApplicationWindowFixture::simulatorLog();
    juce::Image chosen;
    // The boxes' targets, the range's ends and the captions under it read as
    // when the target was chosen.
    const auto mappingText = [](const juce::Image& image) {
        juce::String read;
        for (const juce::Rectangle<int> area : {juce::Rectangle<int>{606, 174, 352, 40},
                                                {606, 218, 352, 40},
                                                {606, 262, 352, 34},
                                                {920, 370, 60, 20},
                                                {920, 584, 60, 20},
                                                {390, 660, 625, 30}})
            read << lightTextIn(image, area) << "| ";
        return read;
    };
    const auto showsTheMapping = [&](const juce::Image& image) {
        return image.getWidth() >= 1000 && mappingText(image) == mappingText(chosen) &&
               showsTheMixRangeTheRightWayUp(image);
    };
    // From the user list's row to its MAPPING tab, the preset sent to the pedal on the way.
    const auto openMapping = [&](const juce::String& window, int row, const juce::String& shotName) {
        const int sentBefore =
            countOnceCaughtUp(log, [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}); });
        if (!clickAndWaitFor(window, 190, userRowY(row), artifacts.getChildFile(shotName + "_detail.png"),
                             showsUserPresetDetail))
            return false;
        EXPECT_TRUE(support::shell::waitUntil(
            [&] { return countLogLines(log.loadFileAsString(), {"command 1e:"}) > sentBefore; }, kWindowWaitMs))
            << shotName;
        if (!clickAndWaitFor(window, 990, 88, artifacts.getChildFile(shotName + "_editor.png"), showsEditor))
            return false;
        return clickAndWaitFor(window, 572, kTabBarY, artifacts.getChildFile(shotName + ".png"),  // MAPPING
                               showsTheMapping);
    };
    // The User tab's presets of the pedal's product: the tab shows the list
    // it showed last, or at first its products, whose row opens the presets.
    const auto showUserPresets = [&](const juce::String& window, int rows, const juce::String& shotName) {
        const auto shot = artifacts.getChildFile(shotName + ".png");
        const auto listed = [rows](const juce::Image& image) {
            return showsRowMenuButton(image, rows - 1) && !showsRowMenuButton(image, rows);
        };
        if (!clickAndWaitFor(window, 38, 735, shot, userTabChosen))
            return false;
        if (showsBackButton(juce::ImageFileFormat::loadFrom(shot)))
            return waitForScreen(window, shot, listed, kWindowWaitMs);
        return clickAndWaitFor(window, 190, userRowY(0), shot, listed);
    };

    {
        StartedApplication app(root, artifacts.getChildFile("stored_mapping_opened.png"));
        ASSERT_TRUE(app.openConnectedPreset());
        ASSERT_TRUE(saveAsUserPreset(app.window, "Mapped", artifacts, "stored_mapping_saved"));
        ASSERT_TRUE(mapTheFirstKnob(app.window, 572, 609, artifacts, "stored_mapping"));  // "Chorus - Mix"
        chosen = juce::ImageFileFormat::loadFrom(artifacts.getChildFile("stored_mapping_mapped.png"));
        ASSERT_TRUE(showsTheMixRangeTheRightWayUp(chosen)) << "the range's ends or the captions run the wrong way";
        ASSERT_TRUE(clickAndWaitFor(app.window, kSaveButtonX, kSaveButtonY,
                                    artifacts.getChildFile("stored_mapping_asked.png"), showsADialog));
        ASSERT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("stored_mapping_overwritten.png"),
                                         clickAt(app.window, 512, kAnswerY),  // "Overwrite"
                                         [](const juce::Image& image) { return !showsADialog(image); }));

        ASSERT_TRUE(showUserPresets(app.window, 1, "stored_mapping_user_list"));
        ASSERT_TRUE(clickAndWaitFor(app.window, 362, userRowY(0),  // the row's menu
                                    artifacts.getChildFile("stored_mapping_menu.png"),
                                    [](const juce::Image& image) { return showsTheWholeMenu(image, 0); }));
        ASSERT_TRUE(clickAndWaitFor(app.window, 297, userRowY(0),  // its "Copy"
                                    artifacts.getChildFile("stored_mapping_copy_dialog.png"), showsADialog));
        ASSERT_TRUE(giveAndWaitForChange(
            app.window, artifacts.getChildFile("stored_mapping_copied.png"),
            [&app] { pressKey(app.window, "Return"); },  // the name it offers
            [](const juce::Image& image) { return !showsADialog(image) && showsRowMenuButton(image, 1); }));

        EXPECT_TRUE(openMapping(app.window, 1, "stored_mapping_copy"));
        const auto copySent = firstKnobFramesSent(log);
        EXPECT_TRUE(openMapping(app.window, 0, "stored_mapping_again"));
        EXPECT_EQ(firstKnobFramesSent(log).joinIntoString("\n"), copySent.joinIntoString("\n"));
        EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const auto sentBeforeRestart = firstKnobFramesSent(log);
    {
        StartedApplication app(root, artifacts.getChildFile("stored_mapping_restarted.png"));
        ASSERT_TRUE(app.isUp());
        ASSERT_TRUE(showUserPresets(app.window, 2, "stored_mapping_restarted_list"));
        EXPECT_TRUE(openMapping(app.window, 0, "stored_mapping_restarted_editor"));
        EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    }

    // The pedal got the first knob's row as the library keeps it: the chorus's Mix and the curve.
    const conversion::ParsedSonocraftData parsed(*storedUserPreset("Mapped"));
    ASSERT_TRUE(parsed.isParsed());
    EXPECT_EQ(parsed.modifierValues[0][0], 1);  // the chorus section
    EXPECT_EQ(parsed.modifierValues[0][1], 9);  // its Mix
    juce::StringArray stored;
    for (int index = 0; index < 7; ++index)
        stored.add(firstKnobFrame(index, parsed.modifierValues[0][static_cast<size_t>(index)]));
    EXPECT_EQ(sentBeforeRestart.joinIntoString("\n"), stored.joinIntoString("\n"));
    EXPECT_EQ(firstKnobFramesSent(log).joinIntoString("\n"), stored.joinIntoString("\n"));
    EXPECT_EQ(conversion::ParsedSonocraftData(*storedUserPreset("Mapped copy")).modifierValues, parsed.modifierValues);
}

// A knob of the chorus pedal's first template dragged in the editor, the
// pointer then taken away: once the pedal has been sent the value the
// application wakes no more than the pedal's own traffic has it wake with the
// editor closed, and one more a second. The knob's change used to stay
// pending for as long as the editor was open, hundreds of wakes a second, as
// this pedal never sends its preset back.
TEST_F(LegacyEditorWindowTest, AfterAKnobIsDraggedTheApplicationRestsAsWithTheEditorClosed) {
    StartedApplication app(root, artifacts.getChildFile("rest_after_edit_detail.png"));
    ASSERT_TRUE(app.isUp());
    constexpr int kTemplatesTabX = 190;
    ASSERT_TRUE(clickAndWaitFor(app.window, kTemplatesTabX, 735, app.shot,
                                [](const juce::Image& image) { return tabChosen(image, kTemplatesTabX); }));
    ASSERT_TRUE(clickRowsUntilDetail(app.window, 595, app.shot));  // from the connected product, ninth in the list
    ASSERT_TRUE(movePointerAway(app.window));
    const double traffic = trafficWakesPerSecond(app.process.getPid());

    const auto editorShot = artifacts.getChildFile("rest_after_edit_editor.png");
    ASSERT_TRUE(clickAndWaitFor(app.window, 942, 88, editorShot, showsEditor));  // the detail's edit button
    // The chorus's first knob, its value written inside it.
    const auto knobValue = [](const juce::Image& image) { return lightTextIn(image, {436, 370, 84, 40}); };
    const auto openedValue = knobValue(juce::ImageFileFormat::loadFrom(editorShot));
    const auto log = ApplicationWindowFixture::simulatorLog();
    const auto valuesSent = [&] { return countLogLines(log.loadFileAsString(), {"command 0d:"}); };
    const int sentBefore = countOnceCaughtUp(log, valuesSent);
    const auto dragged = [&](const juce::Image& image) {
        return showsEditor(image) && knobValue(image) != openedValue;
    };
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("rest_after_edit_dragged.png"), [&app] { dragUp(app.window, 476, 396); },
        dragged));
    ASSERT_TRUE(support::shell::waitUntil([&] { return valuesSent() > sentBefore; }, kWindowWaitMs));
    ASSERT_TRUE(movePointerAway(app.window));

    EXPECT_TRUE(restsThrough(app.process.getPid(), kRestSpanMs, traffic + 1)) << "with the editor closed " << traffic;
    EXPECT_TRUE(waitForScreen(app.window, artifacts.getChildFile("rest_after_edit_rested.png"), dragged, kWindowWaitMs))
        << "the dragged value is gone";
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A dialog whose header reaches 65 % down its 290-pixel card (the
// connection-error notice), not one whose white body starts higher (the
// download's progress).
bool showsTheConnectionError(const juce::Image& image) {
    const int cardTop = image.getHeight() / 2 - 145;
    return showsADialog(image) && image.getPixelAt(image.getWidth() / 2 - 100, cardTop + 188).getBrightness() < 0.4f;
}

// First start: the release notes are up. Escape closes them; Return on the
// connection-error notice presses its one button and never the button behind
// that brought it; the keyboard then goes back to that button.
TEST_F(ApplicationWindowTest, DialogsTakeTheKeyboardAndNothingBehindThemActs) {
    WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(process.isStarted());
    const auto window = process.waitForWindow(kWindowWaitMs);
    const auto shot = artifacts.getChildFile("dialog_keyboard.png");
    ASSERT_TRUE(process.waitForPaintedWindow(window, shot, kWindowWaitMs));
    ASSERT_TRUE(waitForScreen(window, shot, showsWhatsNew, kWindowWaitMs));
    // The notes' card leaves the first rows' cards as they are: the notes gone tell the Escape.
    ASSERT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("dialog_escaped.png"), [&] { pressKey(window, "Escape"); },
        [](const juce::Image& image) { return !showsWhatsNew(image) && showsTheLibraryUndimmed(image); }));

    ASSERT_TRUE(giveAndWaitForChange(
        window, artifacts.getChildFile("dialog_connection_error.png"),
        [&] {
            click(window, 350, 22);   // the settings page
            click(window, 180, 592);  // "Check for SonoCraft updates"
        },
        showsTheConnectionError));
    const auto key = [&window](const char* name) { return [&window, name] { pressKey(window, name); }; };
    EXPECT_TRUE(giveAndWaitForChange(window, artifacts.getChildFile("dialog_connection_error_closed.png"),
                                     key("Return"), showsTheLibraryUndimmed));
    // Back on the button: Return asks again, and Escape closes the notice.
    EXPECT_TRUE(giveAndWaitForChange(window, shot, key("Return"), showsTheConnectionError));
    EXPECT_TRUE(giveAndWaitForChange(window, shot, key("Escape"), showsTheLibraryUndimmed));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A factory preset of the connected pedal opened in the editor and saved
// under a name typed at once into the dialog (an empty name would keep it
// open); the saved preset's long name is shortened in the user list and shown
// in full in a tooltip. Escape then cancels the save dialog of a user preset.
TEST_F(ApplicationWindowTest, ASaveDialogTakesTypedTextAtOnceAndAShortenedNameHasATooltip) {
    StartedOnADesktop app(root, artifacts.getChildFile("dialog_save_name.png"));
    ASSERT_TRUE(app.openConnectedPreset());
    ASSERT_TRUE(saveAsUserPreset(app.window, "Morning Fuzz with a long tail of echoes", artifacts, "dialog_save_name"));

    // A user preset now: overwrite or save as new.
    ASSERT_TRUE(
        giveAndWaitForChange(app.window, app.shot, clickAt(app.window, kSaveButtonX, kSaveButtonY), showsADialog));
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("dialog_save_escaped.png"), [&app] { pressKey(app.window, "Escape"); },
        [](const juce::Image& image) { return !showsADialog(image) && showsEditor(image); }));

    const auto list = artifacts.getChildFile("user_list.png");
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, list, [&app] { click(app.window, 38, 735); },  // the User tab: the pedal's product,
        [](const juce::Image& image) { return showsTab(image, 0) && listedRows(image) == 1; }));
    // then its one user preset, marked: the editor holds it.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, list, [&app] { click(app.window, 190, 85); },
        [](const juce::Image& image) {
            return markedRow(image) == 0 && showsBackButton(image) && !showsADialog(image);
        }));
    // A tip is only drawn: its colour is all there is to read of it.
    const int before = tooltipPixels(juce::ImageFileFormat::loadFrom(list));
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("tooltip_shortened_name.png"),
        [&app] {
            support::shell::runCommand({"xdotool", "mousemove", "--window", app.window, "200", "76"});
            support::shell::runCommand({"xdotool", "mousemove", "--window", app.window, "201", "76"});
        },
        [&](const juce::Image& image) { return tooltipPixels(image) > before + 400; }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The pointer left resting on the settings button, as a desktop's pointer
// rests on a window: its tip shows and stays to be read, and the application
// then sleeps under the pointer as it does with the pointer beside the
// window, its timer thread not woken once through a span of three seconds
// (the tooltip window and the desktop used to look at the resting pointer
// eight and ten times a second until the window went, ten seconds on).
TEST_F(ApplicationWindowTest, APointerRestingOnTheWindowLetsTheApplicationSleepOnceItsTipShows) {
    WindowManager windowManager;  // tooltips show in the focused window only
    ASSERT_TRUE(windowManager.started);
    StartedApplication app(root, artifacts.getChildFile("resting_pointer.png"), {});
    ASSERT_TRUE(app.isUp());
    constexpr int kSettingsButtonX = 349, kTitleButtonsY = 22;
    const juce::Rectangle<int> tipArea{kSettingsButtonX, 0, 300, 80};
    // A tip is only drawn: its colour is all there is to read of it.
    const int before = tooltipPixels(juce::ImageFileFormat::loadFrom(app.shot), tipArea);
    const auto tipShows = [&](const juce::Image& image) { return tooltipPixels(image, tipArea) > before + 400; };
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("resting_pointer_tip.png"),
        [&app] {
            support::shell::moveTo(app.window, kSettingsButtonX, kTitleButtonsY);
            support::shell::moveTo(app.window, kSettingsButtonX + 1, kTitleButtonsY);
        },
        tipShows));

    // What the tip's showing set off (its paint, the last look at the
    // pointer) ends within the first span; the window's tooltip window stays
    // past the third.
    constexpr int kQuietSpanMs = 3000, kSpans = 3;
    const auto slept = [](const support::shell::SpanWakes& span) {
        return span.ofThread(support::shell::Switches::wakesAndPreemptions, "JUCE Timer") == 0;
    };
    EXPECT_TRUE(slept(support::shell::restWithinSpans(app.process.getPid(), kQuietSpanMs, kSpans, slept)))
        << "the resting pointer keeps the application awake";
    EXPECT_TRUE(
        waitForScreen(app.window, artifacts.getChildFile("resting_pointer_rested.png"), tipShows, kWindowWaitMs))
        << "the tip went while the pointer rested";
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The share of pixels in the area that differ clearly between two screenshots.
double differingShare(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area) {
    int differing = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x) {
            const auto p = a.getPixelAt(x, y), q = b.getPixelAt(x, y);
            if (std::abs(p.getRed() - q.getRed()) > 48 || std::abs(p.getGreen() - q.getGreen()) > 48 ||
                std::abs(p.getBlue() - q.getBlue()) > 48)
                ++differing;
        }
    return static_cast<double>(differing) / static_cast<double>(area.getWidth() * area.getHeight());
}

// The editor opened in the smallest window and the window then widened: the
// knob grid is laid out again for the new width, as the editor opened in a
// window of that width places it (more knobs to a row).
TEST_F(ApplicationWindowTest, WideningTheWindowLaysTheEditorsKnobsOutAgain) {
    StartedOnADesktop app(root, artifacts.getChildFile("editor_reflow.png"));
    ASSERT_TRUE(app.isUp());
    const auto wide = windowGeometry(app.window);
    // The editor opened at the first start's width: how its knobs sit there.
    const auto opened = artifacts.getChildFile("editor_reflow_opened_wide.png");
    ASSERT_TRUE(openConnectedPresetInEditor(app.window, opened));
    ASSERT_TRUE(giveAndWaitForChange(app.window, app.shot, clickAt(app.window, 190, 85),  // back to the detail
                                     showsDetail));

    support::shell::runCommand({"xdotool", "windowsize", app.window, "790", "600"});  // the window's limits
    ASSERT_TRUE(waitForWindowWidth(app.window, 790));
    ASSERT_TRUE(giveAndWaitForChange(app.window, artifacts.getChildFile("editor_reflow_narrow.png"),
                                     clickAt(app.window, 790 - (wide["WIDTH"].getIntValue() - 942), 88),  // edit
                                     [](const juce::Image& image) { return showsEditor(image); }));

    support::shell::runCommand({"xdotool", "windowsize", app.window, wide["WIDTH"], wide["HEIGHT"]});
    ASSERT_TRUE(waitForWindowWidth(app.window, wide["WIDTH"].getIntValue()));
    // The tabs' area below the title, down to the save button. The window's
    // new width reaches the server before the editor's new layout is painted.
    // A layout is only seen: the knobs' places are compared pixel for pixel.
    const juce::Rectangle<int> knobs(390, 100, 610, 590);
    const auto openedWide = juce::ImageFileFormat::loadFrom(opened);
    const auto laidOutAsOpenedWide = [&](const juce::Image& image) {
        return showsEditor(image) && differingShare(image, openedWide, knobs) < 0.01;
    };
    EXPECT_TRUE(waitForScreen(app.window, artifacts.getChildFile("editor_reflow_widened.png"), laidOutAsOpenedWide,
                              kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The detail pane of a preset at the smallest window the application allows
// and at full screen, left in artifacts/ to be looked at: picture, edit and
// favourite buttons, description and store button all whole.
TEST_F(ApplicationWindowTest, TheDetailPaneIsWholeFromTheSmallestWindowToFullScreen) {
    StartedOnADesktop app(root, artifacts.getChildFile("detail_pane_smallest.png"));
    ASSERT_TRUE(app.isUp());
    support::shell::runCommand({"xdotool", "windowsize", app.window, "790", "600"});  // the window's limits
    ASSERT_TRUE(waitForWindowWidth(app.window, 790));
    ASSERT_TRUE(waitForScreen(app.window, app.shot, showsTheNavigationBarAtItsFoot, kWindowWaitMs));
    ASSERT_TRUE(clickFirstRowsUntilDetail(app.window, app.shot));
    EXPECT_EQ(windowGeometry(app.window)["HEIGHT"], "600");

    support::shell::runCommand({"wmctrl", "-i", "-r", app.window, "-b", "add,maximized_vert,maximized_horz"});
    const int screenWidth = support::shell::runCommand({"xdotool", "getdisplaygeometry"})
                                .upToFirstOccurrenceOf(" ", false, false)
                                .getIntValue();
    ASSERT_GT(screenWidth, 790);
    ASSERT_TRUE(waitForWindowWidth(app.window, screenWidth));
    // Laid out for the full screen, where the old layout's detail shows as well: the tab bar at the new foot, the
    // column grown.
    EXPECT_TRUE(waitForScreen(
        app.window, artifacts.getChildFile("detail_pane_largest.png"),
        [](const juce::Image& image) {
            return showsTheNavigationBarAtItsFoot(image) && columnWidth(image) > kListColumnWidth && showsDetail(image);
        },
        kWindowWaitMs));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

TEST_F(ApplicationWindowTest, AnUnknownSimulationIsRefused) {
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "theremin"});
    ASSERT_TRUE(process.isStarted());
    EXPECT_EQ(process.waitForExit(kWindowWaitMs), 2);
}

// ---- developer mode ----

// The developer tools button at the window's top right.
constexpr int kDeveloperButtonX = 950, kDeveloperButtonY = 22;
// How long the validator or the converter may take over the whole shipped
// library on a loaded machine: their long work is what those waits wait for.
constexpr int kLongWorkMs = 60000;

bool isColour(juce::Colour colour, juce::uint32 argb) {
    const juce::Colour wanted(argb);
    return std::abs(colour.getRed() - wanted.getRed()) <= 3 && std::abs(colour.getGreen() - wanted.getGreen()) <= 3 &&
           std::abs(colour.getBlue() - wanted.getBlue()) <= 3;
}

// The developer page on its first tab: the validator's black console under the tab panel's edge.
bool showsDeveloperPage(const juce::Image& image) {
    return image.getWidth() >= 1000 && isColour(image.getPixelAt(700, 400), 0xff000000) &&
           isPanelColour(image.getPixelAt(392, 100));
}

// How many light (text) pixels the area holds.
int lightPixelsIn(const juce::Image& image, juce::Rectangle<int> area) {
    int light = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            light += image.getPixelAt(x, y).getBrightness() > 0.6f ? 1 : 0;
    return light;
}

// The developer page's tab shown: the tab lit in its bar (none for one
// chosen from the bar's menu) and the grey and white text of its page, line
// by line; the coloured lines a console prints as the pedal talks are left out.
juce::String developerTabShown(const juce::Image& image) {
    const auto neutral = [](juce::Colour colour) {
        return colour.getBrightness() > 0.6f && colour.getSaturation() < 0.3f;
    };
    juce::String read = juce::String(shownEditorTab(image)) + ": ";
    for (int y = 95; y < 695; y += 20)
        read << inkText(image, {390, y, 625, 20}, neutral) << "| ";
    return read;
}

// Acts (a click, a key, the bar's menu) once the developer page is still,
// then photographs the window into `png` until another of its tabs shows.
::testing::AssertionResult showAnotherDeveloperTab(const juce::String& window, const std::function<void()>& act,
                                                   const juce::File& png) {
    return giveAndWaitForAnother(window, png, act, developerTabShown);
}

bool buttonShownAt(const juce::Image& image) {
    return lightPixelsIn(image, {kDeveloperButtonX - 60, kDeveloperButtonY - 8, 120, 16}) > 20;
}

// The developer page, on its first tab, from the button at the window's top right.
bool openDeveloperPage(const StartedApplication& app) {
    return giveAndWaitForChange(app.window, app.shot, clickAt(app.window, kDeveloperButtonX, kDeveloperButtonY),
                                showsDeveloperPage);
}

int reportedTestedCount(const juce::String& report) {
    return report.fromFirstOccurrenceOf("Total number of sonocrafts tested:", false, false)
        .upToFirstOccurrenceOf("\n", false, false)
        .trim()
        .getIntValue();
}

// Started in developer mode against the simulated legacy pedal: the editor's
// developer tabs show the pedal's hardware status, the save exports the
// preset as checksummed XML into the chosen folder, the integrity test checks
// that file, and the validator reads every preset of the shipped library.
TEST_F(ApplicationWindowTest, DeveloperModeOffersTheDeveloperToolsOverTheLibraryAndThePedal) {
    juce::ScopedJuceInitialiser_GUI gui;  // the test reads the clipboard the application fills
    const auto exports = root.getChildFile("exports");
    ASSERT_TRUE(exports.createDirectory().wasOk());
    {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder(), clock);
        settings.setString(settings::AppSettings::kDeveloperXmlPath, exports.getFullPathName());
        settings.saveIfNeeded();
    }
    StartedApplication app(root, artifacts.getChildFile("developer_editor.png"),
                           {"--developer", "--simulated-pedal", "legacy"});
    ASSERT_TRUE(app.openConnectedPreset());
    EXPECT_TRUE(buttonShownAt(juce::ImageFileFormat::loadFrom(app.shot)));

    // The hardware-status tab: the knob positions the pedal reports, where the editor's first tab has text too.
    const juce::Rectangle<int> statusArea{400, 100, 300, 100};
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("developer_hardware_status.png"), [&app] { click(app.window, 654, 72); },
        [&](const juce::Image& image) { return tabLitAt(image, 654) && lightPixelsIn(image, statusArea) > 200; }));

    // Save, "XML sonocraft" and "Fix sonocraft" each bring the next dialog
    // with its own title; "Export" writes the file.
    const auto dialogShot = artifacts.getChildFile("developer_xml_export.png");
    // A dialog's title, in its card's header.
    const auto dialogTitle = [](const juce::Image& image) { return lightTextIn(image, {380, 330, 260, 60}); };
    for (const auto& [x, y] : {std::pair{671, 727}, {674, 488}, {511, 488}}) {
        ASSERT_TRUE(giveAndWaitForAnother(app.window, dialogShot, clickAt(app.window, x, y), dialogTitle,
                                          [](const juce::Image& image) {
                                              // Inside the first button's white, below the focus ring of a name field.
                                              return isColour(image.getPixelAt(300, 505), 0xffffffff);
                                          }))
            << x << "," << y;
    }
    // "Export", under the card's three lines of artist, id and advice: the
    // notice of the export, its title not the last dialog's.
    EXPECT_TRUE(giveAndWaitForAnother(app.window, artifacts.getChildFile("developer_xml_export_result.png"),
                                      clickAt(app.window, 634, 538), dialogTitle, showsADialog));
    juce::Array<juce::File> written;
    support::shell::waitUntil(
        [&] { return !(written = exports.findChildFiles(juce::File::findFiles, false, "*.xml")).isEmpty(); },
        kWindowWaitMs);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(developer::XmlChecksum::fileMatches(written[0])) << written[0].loadFileAsString();
    click(app.window, 634, 488);  // "OK"

    // The integrity test has the written file selected; its check succeeds.
    ASSERT_TRUE(openDeveloperPage(app));
    const auto xmlShot = artifacts.getChildFile("developer_xml_integrity.png");
    const juce::Rectangle<int> resultRow{390, 305, 625, 25};
    // Clicked once the page stands still: a click that met the tab bar while
    // the page was still being laid out was lost.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, xmlShot, [&app] { click(app.window, 830, 72); },  // "XML integrity test"
        [](const juce::Image& image) {
            return tabLitAt(image, 830) && lightPixelsIn(image, {390, 230, 625, 25}) > 200;
        }));
    const int waitingWidth = textWidthIn(juce::ImageFileFormat::loadFrom(xmlShot), resultRow);
    // "SUCCES! XML file and checksum match!" is the shortest of the row's three texts.
    EXPECT_TRUE(giveAndWaitForChange(app.window, xmlShot,
                                     clickAt(app.window, 695, 392),  // "Check integrity of XML file"
                                     [&](const juce::Image& image) {
                                         const int width = textWidthIn(image, resultRow);
                                         return width > 100 && width < waitingWidth * 85 / 100;
                                     }));

    // The validator over the shipped library: its report, copied to the
    // clipboard, counts every stored preset.
    click(app.window, 445, 72);   // "Sonocarft Validation"
    click(app.window, 579, 117);  // "Validate sonocrafts"
    juce::String report;
    support::shell::waitUntil(
        [&] {
            click(app.window, 820, 117);  // "Copy to clipboard"
            report = juce::SystemClipboard::getTextFromClipboard();
            return report.contains("END OF VALIDATION");
        },
        kLongWorkMs);
    screenshot(app.window, artifacts.getChildFile("developer_validation.png"));
    ASSERT_TRUE(report.contains("END OF VALIDATION")) << report;

    // Every other developer view; the tabs beyond the bar's width come from its menu.
    for (const auto& [x, name] : {std::pair{575, "converters"}, {709, "command_interpreter"}, {945, "settings"}})
        EXPECT_TRUE(showAnotherDeveloperTab(
            app.window, [&, x = x] { click(app.window, x, 72); },
            artifacts.getChildFile(juce::String("developer_") + name + ".png")))
            << name;
    for (int item = 1; item <= 3; ++item)
        EXPECT_TRUE(showAnotherDeveloperTab(
            app.window, [&] { EXPECT_TRUE(chooseDeveloperTabFromTheMenu(app.window, app.process.getPid(), item)); },
            artifacts.getChildFile("developer_more_tab_" + juce::String(item) + ".png")))
            << item;
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto libraryCount = storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                                  "SELECT COUNT(*) FROM sonocraft");
    ASSERT_GT(libraryCount.getIntValue(), 0);
    EXPECT_EQ(reportedTestedCount(report), libraryCount.getIntValue()) << report;
}

// An inspector view of that width showing these lines, painted here as the
// application paints its views (the lines given, not decoded here).
juce::Image paintedInspectorLines(const std::vector<developer::inspector::CommandSpecificContentComponent::Line>& lines,
                                  int width) {
    struct Lines : developer::inspector::CommandSpecificContentComponent {
        explicit Lines(std::vector<Line> shown)
            : CommandSpecificContentComponent(nullptr, nullptr), lines(std::move(shown)) {}
        void showCommand(Bytes) override {}
        std::vector<Line> getLines() const override { return lines; }
        std::vector<Line> lines;
    };
    const juce::ScopedJuceInitialiser_GUI toolkit;
    ui::qz_LookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    Lines view(lines);
    view.setBounds(0, 0, width, 130);
    const auto image = uitest::render(view, juce::Colours::black);
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    return image;
}

// The version answers' view with the three numbers of the simulated
// pedalboard's answer, or before any answer.
juce::Image paintedVersionView(bool answered) {
    const auto number = [answered](const char* value) { return juce::String(answered ? value : ""); };
    return paintedInspectorLines({{3, "Protocol version: " + number("1")},
                                  {12, "Datamodel ID: " + number("1")},
                                  {24, "Datamodel version: " + number("8")}},
                                 150);
}

// The screenshot shows the painted view's lines (by default their first 75
// by 30 pixels) with the view's corner somewhere in the area.
bool showsViewLines(const juce::Image& shot, const juce::Image& painted, juce::Rectangle<int> corners,
                    juce::Rectangle<int> lines = {4, 2, 75, 30}) {
    for (int y = corners.getY(); y < corners.getBottom(); ++y)
        for (int x = corners.getX(); x < corners.getRight(); ++x) {
            bool same = shot.getBounds().contains(lines.translated(x, y));
            for (int dy = lines.getY(); same && dy < lines.getBottom(); ++dy)
                for (int dx = lines.getX(); same && dx < lines.getRight(); ++dx)
                    same = uitest::isNear(shot.getPixelAt(x + dx, y + dy), painted.getPixelAt(dx, dy), 2);
            if (same)
                return true;
        }
    return false;
}

// The protocol inspector shows the pedal's answer to the version request
// from the start, and plays a pedalboard of its own: its version row
// answers the request once a product is chosen from the row's list. Under a
// window manager, whose notice of the window's activation used to close
// every menu and list that had just opened: the inspector's tab comes from
// the tab bar's menu, the product from the list, and the press is answered
// with the same three numbers.
TEST_F(ApplicationWindowTest, TheInspectorAnswersTheVersionRequestForTheProductChosenFromItsList) {
    SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kMenusPatched, "cmake/juce_gui_basics-menus.patch");
    // The simulated pedalboard's answer, and the view before any answer.
    const auto pedalsAnswer = paintedVersionView(true);
    const auto noAnswer = paintedVersionView(false);
    StartedOnADesktop app(root, artifacts.getChildFile("inspector_version.png"),
                          {"--developer", "--simulated-pedal", "pedalboard"});
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(openDeveloperPage(app));
    ASSERT_TRUE(showAnotherDeveloperTab(
        app.window, [&] { EXPECT_TRUE(chooseDeveloperTabFromTheMenu(app.window, app.process.getPid(), 3)); },
        app.shot));  // "Protocol inspector"

    // The version row's response view: where its corner may lie, the product
    // box at its right and, while it is open, the box's list below it,
    // reaching beyond the view.
    const juce::Rectangle<int> viewCorners{830, 115, 40, 30};
    const juce::Rectangle<int> box{935, 141, 50, 16};
    const juce::Rectangle<int> listBesideTheView{992, 162, 26, 16};
    const auto opened = juce::ImageFileFormat::loadFrom(app.shot);
    EXPECT_TRUE(waitForScreen(
        app.window, app.shot,
        [&](const juce::Image& image) { return showsViewLines(image, pedalsAnswer, viewCorners); }, kWindowWaitMs));
    EXPECT_FALSE(showsViewLines(juce::ImageFileFormat::loadFrom(app.shot), noAnswer, viewCorners));
    const auto listShot = artifacts.getChildFile("inspector_version_list.png");
    // The open list is a menu of the toolkit's, only seen: its pixels beside the view.
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, listShot, clickAt(app.window, 958, 149),
        [&](const juce::Image& image) { return differingPixels(image, opened, listBesideTheView) > 20; }));
    // The window manager activates the window again, as it does for a click
    // on it, and tells it so; the list stays open for the keys that choose.
    // The box then reads the product chosen.
    const auto productChosen = [&box](const juce::Image& image) { return lightTextIn(image, box); };
    ASSERT_TRUE(giveAndWaitForChange(
        app.window, app.shot,
        [&app] {
            support::shell::runCommand({"wmctrl", "-i", "-a", app.window});
            support::shell::runCommand({"xdotool", "key", "Down"});
            support::shell::runCommand({"xdotool", "key", "Return"});
        },
        [&](const juce::Image& image) {
            return lightPixelsIn(image, listBesideTheView) <= lightPixelsIn(opened, listBesideTheView) &&
                   productChosen(image) != productChosen(opened);
        }));
    // The press is answered with the numbers the view shows already: the
    // wait sees the press taken before it judges the view.
    EXPECT_TRUE(giveAndWaitUntilTaken(
        app.window, artifacts.getChildFile("inspector_version_answered.png"), clickAt(app.window, 900, 220),
        [&](const juce::Image& image) { return showsViewLines(image, pedalsAnswer, viewCorners); }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// A knob dragged in the editor of the preset the pedalboard plays shows in
// the protocol inspector's live-update row as the pedal reads it: the effect
// (the preset's second section, the vibe) and the parameter (Speed) it sets,
// and nothing on the modifier's lines, which the edit does not carry.
TEST_F(ApplicationWindowTest, AKnobEditShowsInTheInspectorAsThePedalReadsIt) {
    // The view's lines down to the value's, which is left out, as the drag's
    // value is the pointer's.
    const auto speedEdit = paintedInspectorLines({{3, "Modifier id (index): "},
                                                  {12, "_potValue: "},
                                                  {24, "Parameter id (curve index): "},
                                                  {36, "_active: "},
                                                  {48, "_effectId: 1"},
                                                  {60, "_parameterId: 1"}},
                                                 142);
    const juce::Rectangle<int> linesBeforeTheValue{4, 2, 130, 68};
    StartedApplication app(root, artifacts.getChildFile("inspector_knob_edit.png"),
                           {"--developer", "--simulated-pedal", "pedalboard"});
    ASSERT_TRUE(app.isUp());
    // The start shows the page of the played preset, one of the user's; its
    // edit button opens the editor.
    ASSERT_TRUE(waitForScreen(app.window, app.shot, showsUserPresetDetail, kWindowWaitMs));
    ASSERT_TRUE(clickAndWaitFor(app.window, 990, 88, app.shot, showsEditor));
    // The Speed knob's value, written inside it.
    const auto speedValue = [](const juce::Image& image) { return lightTextIn(image, {430, 160, 95, 55}); };
    const auto opened = speedValue(juce::ImageFileFormat::loadFrom(app.shot));
    ASSERT_TRUE(giveUntilTaken(
        app.window, app.shot, [&] { dragUp(app.window, 477, 180); },
        [&] {
            return waitForScreen(
                app.window, app.shot, [&](const juce::Image& image) { return speedValue(image) != opened; },
                kPageWaitMs);
        }));
    ASSERT_TRUE(openDeveloperPage(app));
    ASSERT_TRUE(showAnotherDeveloperTab(
        app.window, [&] { EXPECT_TRUE(chooseDeveloperTabFromTheMenu(app.window, app.process.getPid(), 3)); },
        app.shot));  // "Protocol inspector"
    // The request column turned to its end, where the live-update row is last.
    support::shell::moveTo(app.window, 535, 500);
    EXPECT_TRUE(giveAndWaitForChange(
        app.window, artifacts.getChildFile("inspector_knob_edit_shown.png"),
        [] {
            support::shell::runCommand({"xdotool", "click", "--repeat", "60", "5"});
        },
        [&](const juce::Image& image) {
            return showsViewLines(image, speedEdit, {520, 600, 40, 50}, linesBeforeTheValue);
        }));
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

// The protocol inspector's pedalboard of its own is made once the inspector
// is shown, in the data folder, never in the temporary folder: a start
// leaves that folder as it found it, whatever tabs it shows, and a start
// after a run that was killed with the inspector in use removes the
// pedalboard's file that run left; a run that ends in order removes its own.
TEST_F(ApplicationWindowTest, TheInspectorsPedalboardIsMadeOnlyWhenShownAndNoRunLeavesIt) {
    const auto temporary = root.getChildFile("tmp");
    const auto runtime = root.getChildFile("runtime");
    ASSERT_TRUE(temporary.createDirectory() && runtime.createDirectory() && runtime.setExecutePermission(true));
    ASSERT_EQ(::chmod(runtime.getFullPathName().toRawUTF8(), 0700), 0);
    juce::StringPairArray environment;
    environment.set("TMPDIR", temporary.getFullPathName());
    environment.set("XDG_RUNTIME_DIR", runtime.getFullPathName());
    const auto pedalboard = dataFolder().getChildFile(app::InspectorPedalboard::kFileName);
    const auto inTheTemporaryFolder = [&temporary] {
        return temporary.findChildFiles(juce::File::findFilesAndDirectories, true).size();
    };
    const auto showTheInspector = [](const StartedApplication& app) {
        return openDeveloperPage(app) &&
               showAnotherDeveloperTab(
                   app.window, [&] { EXPECT_TRUE(chooseDeveloperTabFromTheMenu(app.window, app.process.getPid(), 3)); },
                   app.shot);  // "Protocol inspector"
    };
    const auto pedalsAnswer = paintedVersionView(true);
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "ended in order");
        StartedApplication app(root, artifacts.getChildFile(killed ? "inspector_made.png" : "inspector_made_again.png"),
                               {"--developer", "--simulated-pedal", "pedalboard"}, environment);
        ASSERT_TRUE(app.isUp());
        // Made by no start, and a killed run's is gone.
        EXPECT_FALSE(pedalboard.exists());
        ASSERT_TRUE(showTheInspector(app));
        // The inspector with the pedal's answer to the version request.
        EXPECT_TRUE(waitForScreen(
            app.window, app.shot,
            [&](const juce::Image& image) {
                return showsViewLines(image, pedalsAnswer, {830, 115, 40, 30});
            },
            kWindowWaitMs));
        EXPECT_TRUE(pedalboard.existsAsFile());
        if (killed) {
            app.process.signalAndWait(SIGKILL, kShutdownLimitMs);
            ASSERT_TRUE(app.process.hasEnded()) << app.process.describeEnd();
            EXPECT_TRUE(pedalboard.existsAsFile());
        } else {
            EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
            EXPECT_FALSE(pedalboard.exists());
        }
        EXPECT_EQ(inTheTemporaryFolder(), 0);
    }
}

// The numbers of a converter's line of the converters' report: presets,
// converted, adjusted, left out; empty when the report has no such line.
std::vector<int> convertedCounts(const juce::String& report, int converter) {
    for (const auto& line : juce::StringArray::fromLines(report))
        if (line.startsWith(juce::String(converter) + ". ")) {
            std::vector<int> counts;
            for (const auto& part :
                 juce::StringArray::fromTokens(line.fromLastOccurrenceOf(": ", false, false), ",", ""))
                counts.push_back(part.trim().getIntValue());
            return counts;
        }
    return {};
}

// The indented lines under a converter's line of the converters' report:
// its changes and its failures.
juce::StringArray changesTold(const juce::String& report, int converter) {
    const auto lines = juce::StringArray::fromLines(report);
    juce::StringArray told;
    int at = 0;
    while (at < lines.size() && !lines[at].startsWith(juce::String(converter) + ". "))
        ++at;
    while (++at < lines.size() && lines[at].startsWith("    "))
        told.add(lines[at]);
    return told;
}

// How many of the library's presets of that product and effect hold the
// first value of that section at other than `value` (a big-endian word).
int presetsWhoseSectionStartsOtherThan(const juce::File& database, int productId, const std::string& effect,
                                       const std::string& section, int32_t value) {
    const auto* type = catalogue::effects::findEffectType(effect);
    int offset = 24;
    for (const auto& each : type->sections) {
        if (each.name == section)
            break;
        offset += 4 * each.parameterCount;
    }
    const auto word = juce::String::toHexString(static_cast<juce::uint32>(value)).paddedLeft('0', 8).toUpperCase();
    const juce::String sql = "SELECT COUNT(*) FROM sonocraft WHERE modelId = " + juce::String(productId) +
                             " AND sonocraftEffectName = '" + juce::String(effect) + "' AND hex(substr(data, " +
                             juce::String(offset + 1) + ", 4)) != '" + word + "'";
    return storage::TestContentDatabase::query(database, appdatabase::ContentDatabaseKey::deriveDefault(),
                                               sql.toRawUTF8())
        .getIntValue();
}

// Those whose section's switch, its first value, is on.
int presetsWithSectionOn(const juce::File& database, int productId, const std::string& effect,
                         const std::string& section) {
    return presetsWhoseSectionStartsOtherThan(database, productId, effect, section, 0);
}

// The report's line of a change made to that many presets; none for none.
juce::StringArray toldFor(const juce::String& change, int presets) {
    if (presets == 0)
        return {};
    return juce::StringArray("    " + change + ": " + juce::String(presets) + (presets == 1 ? " preset" : " presets"));
}

// A user's first-generation delay preset, brought in from the older
// application's file: the delay off, the first knob on the delay time.
void writeOlderDelayPresetWithTheDelayOff(const juce::File& dataFolder) {
    auto values = conversiontest::minimalValues(103, "Marlin Delay");
    values.sections[1][1] = 0;  // "Off On"
    values.modifiers[0][0] = 1;
    values.modifiers[0][1] = 2;  // "Delay Time"
    for (size_t l = 2; l < 7; ++l)
        values.modifiers[0][l] = 300;
    const auto blob = conversiontest::makeBlob(values);
    ASSERT_TRUE(storage::writeOlderPresets(
        dataFolder, {{"user_67_0123456789abcdef0123456789abcdef",
                      "Delay Off~|~" + juce::Base64::toBase64(blob.getData(), blob.getSize())}}));
}

// "Convert All Possible Sonocrafts" over the shipped library and a user's
// preset: the report, copied out of the converters' console, counts for
// every converter as many presets as the library holds of its origin, every
// one converted and none left out, tells the user's modifier slot that the
// newer delays hide, and ends with the success text.
TEST_F(ApplicationWindowTest, ConvertAllConvertsEveryPresetAConverterTakesAndTellsWhatItChanged) {
    using ConverterView = developer::ZaziredAriveSonocraftConverterTestView;
    juce::ScopedJuceInitialiser_GUI gui;  // the test reads the clipboard the application fills
    ASSERT_NO_FATAL_FAILURE(writeOlderDelayPresetWithTheDelayOff(dataFolder()));
    StartedApplication app(root, artifacts.getChildFile("developer_convert_all.png"),
                           {"--developer", "--simulated-pedal", "legacy"});
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(openDeveloperPage(app));
    ASSERT_TRUE(showAnotherDeveloperTab(
        app.window, [&] { click(app.window, 575, 72); }, app.shot));  // "Sonocraft Converters"

    click(app.window, 579, 117);  // "Convert All Possible Sonocrafts"
    juce::String report;
    const auto ended = [&report] {
        return report.endsWith(ConverterView::kAllGoodText) || report.endsWith(ConverterView::kSomeFailedText);
    };
    support::shell::waitUntil(
        [&] {
            click(app.window, 700, 250);  // the console, then all of its text to the clipboard
            pressKeys({"ctrl+a", "ctrl+c"});
            report = juce::SystemClipboard::getTextFromClipboard();
            return ended();
        },
        kLongWorkMs);
    // A click drops the selection, the wheel scrolls down to the totals and
    // the verdict: the console's lines read another text.
    const auto consoleLines = [](const juce::Image& image) {
        juce::String lines;
        for (int y = 148; y < 356; y += 13)
            lines << lightTextIn(image, {392, y, 615, 13}) << "| ";
        return lines;
    };
    ASSERT_TRUE(giveAndWaitForAnother(
        app.window, app.shot,
        [&] {
            click(app.window, 700, 250);
            support::shell::runCommand({"xdotool", "click", "--repeat", "40", "5"});
        },
        consoleLines));
    EXPECT_TRUE(report.endsWith(ConverterView::kAllGoodText)) << report;
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);

    const auto database = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    int total = 0;
    std::map<int, int> presetsOf;
    const auto& table = conversion::presetConverterTable();
    for (size_t n = 0; n < table.size(); ++n) {
        const auto& converter = table[n];
        const juce::String sql =
            "SELECT COUNT(*) FROM sonocraft WHERE modelId = " + juce::String(converter.originProductId) +
            " AND sonocraftEffectName = '" + converter.originEffectName + "'";
        const int presets = storage::TestContentDatabase::query(database, key, sql.toRawUTF8()).getIntValue();
        const auto counts = convertedCounts(report, static_cast<int>(n) + 1);
        ASSERT_EQ(counts.size(), 4u) << "converter " << n + 1 << "\n" << report;
        EXPECT_EQ(counts[0], presets) << "converter " << n + 1;
        EXPECT_EQ(counts[1], presets) << "converter " << n + 1;
        EXPECT_EQ(counts[3], 0) << "converter " << n + 1;
        presetsOf[static_cast<int>(n) + 1] = presets;
        total += presets;
    }
    EXPECT_GT(total, 100);
    EXPECT_TRUE(
        report.contains("All converters: " + juce::String(total) + " presets, " + juce::String(total) + " converted"))
        << report;

    // The user's preset by both converters that take its delay.
    const auto userPresets = storage::TestContentDatabase::query(
        database, key, "SELECT COUNT(*) FROM sonocraft WHERE isUser = 1 AND modelId = 103");
    EXPECT_EQ(userPresets, "1");
    const juce::String unassigned =
        "    unassigned a modifier slot on Delay / Delay 1 (Delay / Enable is off: "
        "Marlin 2 Delay hides Delay): 1 preset";
    // Every first-generation delay is adjusted; each but the user's, whose
    // Mix is at 0 as all its values are at their least, loses its Mix and is told so.
    for (const int converter : {2, 25}) {
        const auto told = changesTold(report, converter);
        EXPECT_TRUE(told.contains(unassigned)) << "converter " << converter << "\n" << report;
        EXPECT_TRUE(told.contains("    dropped Delay / Mix: Marlin 2 Delay has no place for it: " +
                                  juce::String(presetsOf[converter] - 1) + " presets"))
            << "converter " << converter << "\n"
            << report;
        EXPECT_EQ(convertedCounts(report, converter)[2], presetsOf[converter]) << "converter " << converter;
    }
    // A section a preset has switched off or muted is not told as dropped:
    // the second-generation looper a preset keeps off, the first-generation
    // audio tapping off and the first-generation looper, a level, at its
    // muting least of -100 dB (the user's preset, at its least, among them),
    // and the looper the first converter of a chain adds switched off.
    const auto dropped = [&report](int converter, const juce::String& section) {
        juce::StringArray lines;
        for (const auto& line : changesTold(report, converter))
            if (line.startsWith("    dropped section " + section + ":"))
                lines.add(line);
        return lines;
    };
    EXPECT_EQ(dropped(1, "Looper"),
              toldFor("dropped section Looper", presetsWithSectionOn(database, 35, "Marlin 2 Delay", "Looper")))
        << report;
    const int tapping = presetsWithSectionOn(database, 103, "Marlin Delay", "Audio tapping");
    EXPECT_LT(tapping, presetsOf[25]);
    const int looping = presetsWhoseSectionStartsOtherThan(database, 103, "Marlin Delay", "Looper", -100);
    EXPECT_LT(looping, presetsOf[25]);
    EXPECT_GT(looping, 0);
    for (const int converter : {2, 25}) {
        EXPECT_EQ(dropped(converter, "Audio tapping"), toldFor("dropped section Audio tapping", tapping))
            << "converter " << converter << "\n"
            << report;
        EXPECT_EQ(dropped(converter, "Looper"), toldFor("dropped section Looper", looping))
            << "converter " << converter << "\n"
            << report;
    }
}

// Without developer mode no developer control shows; its shortcut turns it on
// and the choice is kept for the next start.
TEST_F(ApplicationWindowTest, TheDeveloperShortcutTurnsDeveloperModeOnAndItIsKept) {
    {
        StartedApplication app(root, artifacts.getChildFile("developer_mode_off.png"));
        ASSERT_TRUE(app.isUp());
        ASSERT_TRUE(waitForScreen(
            app.window, app.shot, [](const juce::Image& image) { return image.getWidth() >= 1000; }, kWindowWaitMs));
        EXPECT_FALSE(buttonShownAt(juce::ImageFileFormat::loadFrom(app.shot)));
        EXPECT_FALSE(showsDeveloperPage(juce::ImageFileFormat::loadFrom(app.shot)));

        EXPECT_TRUE(giveAndWaitForChange(
            app.window, artifacts.getChildFile("developer_mode_on.png"),
            [&app] {
                support::shell::runCommand({"xdotool", "key", "--window", app.window, "ctrl+shift+d"});
            },
            [](const juce::Image& image) { return showsDeveloperPage(image) && buttonShownAt(image); }));
        EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    }
    support::pedal::ManualMessageThread clock;
    const settings::AppSettings settings(dataFolder(), clock);
    EXPECT_TRUE(settings.getBool(settings::AppSettings::kDeveloperMode));
}

// On a full disk the shortcut's choice cannot be kept: a notice says so at
// once and the settings file stays as it was; with room made meanwhile the
// quit writes it, and the next start is in developer mode. A setting whose
// write is first refused at the quit, the window's place, is told on
// standard error, there being no window left to tell it in.
TEST_F(ApplicationWindowTest, ASettingAFullDiskRefusesDuringTheRunIsTold) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto settingsFile = dataFolder().getChildFile(settings::AppSettings::getSettingsFileName());
    storage::FolderFault disk(dataFolder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("settings_full_disk_install.png")));
    juce::MemoryBlock installed;
    ASSERT_TRUE(settingsFile.loadFileAsData(installed));
    const auto developerMode = [&] {
        support::pedal::ManualMessageThread clock;
        return settings::AppSettings(dataFolder(), clock).getBool(settings::AppSettings::kDeveloperMode);
    };
    ASSERT_FALSE(developerMode());
    // A start on the full disk: where it runs cannot be noted, and says so first.
    const auto startOnTheFullDisk = [this](support::shell::ApplicationProcess& process, const juce::String& shot) {
        const juce::String title = app::SingleInstance::kNotNotedTitle;
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        const auto window = box.isNotEmpty() && clickMessageBox(title, box, theOneButton)
                                ? process.waitForWindow(kWindowWaitMs)
                                : juce::String();
        return window.isNotEmpty() && closeStartNotes(window, artifacts.getChildFile(shot)) ? window : juce::String();
    };

    ASSERT_TRUE(disk.fillUp());
    {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
        const auto window = startOnTheFullDisk(process, "settings_full_disk_start.png");
        ASSERT_TRUE(window.isNotEmpty());
        EXPECT_TRUE(giveAndAnswerNotice(window, artifacts.getChildFile("settings_full_disk_notice.png"), [&window] {
            support::shell::runCommand({"xdotool", "key", "--window", window, "ctrl+shift+d"});
        }));
        EXPECT_TRUE(waitForScreen(
            window, artifacts.getChildFile("settings_full_disk_developer_mode.png"),
            [](const juce::Image& image) { return showsDeveloperPage(image) && buttonShownAt(image); }, kWindowWaitMs));
        juce::MemoryBlock kept;
        EXPECT_TRUE(settingsFile.loadFileAsData(kept));
        EXPECT_EQ(kept, installed);
        ASSERT_TRUE(disk.makeRoom());
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_TRUE(developerMode());

    ASSERT_TRUE(disk.fillUp());
    const auto output = root.getChildFile("quit-on-a-full-disk.txt");
    {
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"}, {},
                                                   output);
        const auto window = startOnTheFullDisk(process, "settings_full_disk_quit.png");
        ASSERT_TRUE(window.isNotEmpty());
        // Moved: a window manager puts its frame, not the window, at the place asked.
        const auto placed = windowGeometry(window);
        support::shell::runCommand({"xdotool", "windowmove", window, "37", "41"});
        ASSERT_TRUE(support::shell::waitUntil(
            [&] {
                const auto moved = windowGeometry(window);
                return moved["X"] != placed["X"] || moved["Y"] != placed["Y"];
            },
            kWindowWaitMs));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const auto told = output.loadFileAsString();
    EXPECT_TRUE(told.contains("could not write its settings to " + settingsFile.getFullPathName().quoted())) << told;
    EXPECT_TRUE(told.contains(std::strerror(ENOSPC))) << told;
}

// The name asked for by a Save, over the question about edits the pedal has
// left: a dialog with a text field, not the question's two buttons.
bool asksForAName(const juce::Image& image) {
    return showsADialog(image) && !asksAboutLeftEdits(image);
}

// Save on the selector's question, the name then given up with Cancel and
// with Escape: each time the question comes back, the edit with it. Save with
// a name at last keeps the edit as a preset of the user's: sent to the pedal
// it has the kill dry as changed, where the slot turned back to holds the
// preset as stored.
TEST_F(SelectorPedalWindowTest, ANameGivenUpAfterSaveBringsTheQuestionBackWithTheEdit) {
    const auto editedFrame = lastKillDryFrame(log);
    ASSERT_NE(editedFrame, storedFrame);
    ASSERT_TRUE(give("given_up_asked", turned(2), asksAboutLeftEdits));
    const struct {
        const char* name;
        std::function<void()> giveUp;
    } givingUp[] = {
        {"cancel", clickAt(app.window, 389, 513)},
        {"escape", keysPressed({"Escape"})},
    };
    for (const auto& way : givingUp) {
        SCOPED_TRACE(way.name);
        const juce::String name(way.name);
        ASSERT_TRUE(give("given_up_name_" + name, keysPressed({"Return"}), asksForAName));  // Save, the default button
        ASSERT_TRUE(give("given_up_back_" + name, way.giveUp, asksAboutLeftEdits)) << "the question did not come back";
    }
    ASSERT_TRUE(enterNameInDialog(app.window, keysPressed({"Return"}), "Kept Echo", artifacts, "given_up_saved",
                                  tellsASave, showsNameField));
    ASSERT_TRUE(answerNotice(app.window, shotOfThisTest("given_up_told"), tellsASave));

    // The slot turned back to holds the preset as stored; the saved one, chosen, plays the edit.
    ASSERT_TRUE(give("given_up_back_to_first", turned(1), showsEditor));
    EXPECT_TRUE(support::shell::waitUntil([&] { return lastKillDryFrame(log) == storedFrame; }, kWindowWaitMs));
    ASSERT_TRUE(give("given_up_user_tab", clickAt(app.window, 38, 735),  // the User tab
                     [](const juce::Image& image) { return showsTab(image, 0) && showsTheLibraryUndimmed(image); }));
    ASSERT_TRUE(clickFirstRowsUntilDetail(app.window, shotOfThisTest("given_up_kept"), showsUserPresetDetail));
    EXPECT_TRUE(support::shell::waitUntil([&] { return lastKillDryFrame(log) == editedFrame; }, kWindowWaitMs))
        << lastKillDryFrame(log);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT group_concat(name) FROM sonocraft WHERE isUser = 1"),
              "Kept Echo");
}

}  // namespace
