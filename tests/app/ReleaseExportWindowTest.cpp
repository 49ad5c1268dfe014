#include "ApplicationWindowFixture.h"
#include "contentservice/ContentServiceServer.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

// Named, as the unity build joins this file with the other window tests.
namespace releaseexportwindow {

using namespace windowtest;
using ReleaseExportWindowTest = ApplicationWindowFixture;

// The developer tools button, the tab bar's menu of the tabs it cannot show,
// and, on the "Create DB for Release" tab, its export button and result row.
constexpr int kDeveloperButtonX = 950, kDeveloperButtonY = 22;
constexpr int kTabMenuX = 1005, kTabMenuY = 72;
constexpr int kExportButtonX = 695, kExportButtonY = 291;
const juce::Rectangle<int> kResultRow{388, 335, 630, 62};

// The developer page on its first tab: the validator's black console on the panel.
bool showsTheDeveloperPage(const juce::Image& image) {
    return image.getWidth() >= 1000 && isNear(image.getPixelAt(700, 400), 0xff000000, 3) &&
           isPanelColour(image.getPixelAt(392, 100));
}

// How many lines of text the area shows: bands of rows holding light pixels.
int textLinesIn(const juce::Image& image, juce::Rectangle<int> area) {
    int lines = 0;
    bool inLine = false;
    for (int y = area.getY(); y < area.getBottom(); ++y) {
        bool light = false;
        for (int x = area.getX(); x < area.getRight() && !light; ++x)
            light = image.getPixelAt(x, y).getBrightness() > 0.6f;
        lines += light && !inLine ? 1 : 0;
        inLine = light;
    }
    return lines;
}

// The "Create DB for Release" tab: its introduction and the result row, a
// line of text each, on the developer page's panel.
bool showsTheExportTab(const juce::Image& image) {
    return image.getWidth() >= 1000 && isPanelColour(image.getPixelAt(700, 450)) &&
           textLinesIn(image, {388, 110, 630, 25}) == 1 && textLinesIn(image, kResultRow) == 1;
}

// Every file under the folder, a line each: its relative path and an MD5 of its bytes.
juce::String fingerprint(const juce::File& folder) {
    juce::StringArray files;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, true, "*"))
        files.add(file.getRelativePathFrom(folder) + " " + juce::MD5(file).toHexString());
    files.sort(false);
    return files.joinIntoString("\n");
}

// In developer mode with the content service stopped, the release export
// fails with its reason under the export button, exports nothing, and leaves
// the library file and its picture folder as they were, also after the end.
TEST_F(ReleaseExportWindowTest, WithTheContentServiceStoppedTheExportFailsWithItsReasonAndTheLibraryStays) {
    {
        const contentservice::ContentServiceServer stopped({});
        ASSERT_TRUE(stopped.isRunning());
        useContentService(stopped, 5);
    }
    // The folder chooser starts on the desktop, which is the folder chosen.
    const auto home = root.getChildFile("home");
    const auto desktop = home.getChildFile("Desktop");
    ASSERT_TRUE(desktop.createDirectory().wasOk());
    // Framed as on a desktop: the window manager has the window drawn again
    // where the chooser was.
    const WindowManager windowManager;
    ASSERT_TRUE(windowManager.started);
    juce::StringPairArray environment;
    environment.set("HOME", home.getFullPathName());
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root,
                                               {"--developer", "--simulated-pedal", "legacy"}, environment);
    ASSERT_TRUE(process.isStarted());
    const auto shot = artifacts.getChildFile("release_export_tab.png");
    const auto window = showLibraryTab(process, shot);
    ASSERT_TRUE(window.isNotEmpty());

    click(window, kDeveloperButtonX, kDeveloperButtonY);
    ASSERT_TRUE(waitForScreen(window, shot, showsTheDeveloperPage, kPageWaitMs));
    // A click that meets the tab bar while the page is still being laid out is lost: choose again.
    bool tabShown = false;
    for (int attempt = 0; attempt < 3 && !tabShown; ++attempt) {
        click(window, kTabMenuX, kTabMenuY);
        pressKeys({"Down", "Return"});  // "Create DB for Release", the menu's first tab
        tabShown = waitForScreen(window, shot, showsTheExportTab, kPageWaitMs);
    }
    ASSERT_TRUE(tabShown);

    const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
    const auto pictures = dataFolder().getChildFile("img");
    const auto libraryBefore = juce::MD5(library).toHexString();
    const auto picturesBefore = fingerprint(pictures);
    ASSERT_TRUE(picturesBefore.isNotEmpty());

    click(window, kExportButtonX, kExportButtonY);
    const auto chooser =
        process.waitForWindow(kWindowWaitMs, "Choose a directory to save your database and img folder");
    ASSERT_TRUE(chooser.isNotEmpty());
    const auto chooserShot = artifacts.getChildFile("release_export_chooser.png");
    ASSERT_TRUE(waitForScreen(
        chooser, chooserShot, [](const juce::Image& image) { return image.getWidth() > 0; }, kWindowWaitMs));
    const auto size = windowGeometry(chooser);
    click(chooser, size["WIDTH"].getIntValue() - 55, size["HEIGHT"].getIntValue() - 24);  // "Open"

    // The failure and its reason, a line each.
    const auto failedShot = artifacts.getChildFile("release_export_failed.png");
    EXPECT_TRUE(waitForScreen(
        window, failedShot, [](const juce::Image& image) { return textLinesIn(image, kResultRow) == 2; },
        kWindowWaitMs));
    EXPECT_EQ(desktop.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ(juce::MD5(library).toHexString(), libraryBefore);
    EXPECT_EQ(fingerprint(pictures), picturesBefore);

    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(juce::MD5(library).toHexString(), libraryBefore);
    EXPECT_EQ(fingerprint(pictures), picturesBefore);
}

}  // namespace releaseexportwindow
