// The window as a desktop user meets it: keyboard defaults in dialogs, a kept
// maximised state and a place on the screen, the width used when it is wide,
// no controls that do nothing, and the command line's help.
#include "ApplicationWindowFixture.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "storage/TestContentDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace windowtest;
using DesktopWindowTest = ApplicationWindowFixture;

void pressKeyIn(const juce::String& window, const juce::String& key) {
    support::shell::runCommand({"xdotool", "key", "--window", window, key});
}

// A factory preset of the connected pedal saved under a name typed into the
// save dialog and confirmed with Return alone: the dialog goes, the editor
// shows again and the library holds the preset under that name.
TEST_F(DesktopWindowTest, ReturnSavesTheNameTypedIntoTheSaveDialog) {
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    ASSERT_TRUE(process.isStarted());
    const auto shot = artifacts.getChildFile("return_saves.png");
    const auto window = showLibraryTab(process, shot);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(openConnectedPresetInEditor(window, shot));

    click(window, kSaveButtonX, kSaveButtonY);
    ASSERT_TRUE(waitForScreen(window, artifacts.getChildFile("return_saves_dialog.png"), showsADialog, kWindowWaitMs));
    pressKeyIn(window, "ctrl+a");
    support::shell::runCommand({"xdotool", "type", "--window", window, "Kept by Return"});
    pressKeyIn(window, "Return");
    ASSERT_TRUE(waitForScreen(
        window, artifacts.getChildFile("return_saves_done.png"),
        [](const juce::Image& image) { return !showsADialog(image) && showsEditor(image); }, kWindowWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);

    EXPECT_EQ(storage::TestContentDatabase::query(dataFolder().getChildFile("databaseV1.sqlite3"),
                                                  appdatabase::ContentDatabaseKey::deriveDefault(),
                                                  "SELECT name FROM sonocraft WHERE isUser = 1"),
              "Kept by Return");
}

}  // namespace
