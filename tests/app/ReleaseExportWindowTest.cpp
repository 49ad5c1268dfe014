#include "ApplicationWindowFixture.h"
#include "contentservice/ContentServiceServer.h"
#include "contentservice/ShippedContent.h"
#include "developer/ZaziredAriveExportCleanDBView.h"
#include "storage/FolderFaultSkip.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

// Named, as the unity build joins this file with the other window tests.
namespace releaseexportwindow {

using namespace windowtest;
using View = developer::ZaziredAriveExportCleanDBView;

// The developer tools button, the tab bar's menu of the tabs it cannot show,
// and, on the "Create DB for Release" tab, its export button and result row.
constexpr int kDeveloperButtonX = 950, kDeveloperButtonY = 22;
constexpr int kExportButtonX = 695, kExportButtonY = 291;
const juce::Rectangle<int> kResultRow{388, 335, 630, 120};
constexpr const char* kChooserTitle = "Choose a directory to save your database and img folder";

// The developer page on its first tab: the validator's black console on the panel.
bool showsTheDeveloperPage(const juce::Image& image) {
    return image.getWidth() >= 1000 && isNear(image.getPixelAt(700, 400), 0xff000000, 3) &&
           isPanelColour(image.getPixelAt(392, 100));
}

// The "Create DB for Release" tab: its introduction and the result row, a
// line of text each, on the developer page's panel.
bool showsTheExportTab(const juce::Image& image) {
    return image.getWidth() >= 1000 && isPanelColour(image.getPixelAt(700, 450)) &&
           textLinesIn(image, {388, 110, 630, 25}) == 1 && textLinesIn(image, kResultRow) == 1;
}

// A failure on the export tab, "Export failed." above its reason, once the
// window is drawn again where the folder chooser was.
bool showsAFailure(const juce::Image& image) {
    return textLinesIn(image, kResultRow) >= 2 && isPanelColour(image.getPixelAt(700, 450));
}

// The export button's caption in light text: it is greyed while an export runs.
bool showsTheExportButtonEnabled(const juce::Image& image) {
    int light = 0;
    for (int y = kExportButtonY - 9; y < kExportButtonY + 9; ++y)
        for (int x = kExportButtonX - 95; x < kExportButtonX + 95; ++x)
            light += image.getPixelAt(x, y).getBrightness() > 0.8f ? 1 : 0;
    return image.getWidth() >= 1000 && light > 40;
}

// Every file under the folder, a line each: its relative path and an MD5 of its bytes.
juce::String fingerprint(const juce::File& folder) {
    juce::StringArray files;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, true, "*"))
        files.add(file.getRelativePathFrom(folder) + " " + juce::MD5(file).toHexString());
    files.sort(false);
    return files.joinIntoString("\n");
}

// The application in developer mode, framed by a window manager as on a
// desktop (which has the window drawn again where the folder chooser was),
// with its home's desktop the folder the chooser starts in.
class ReleaseExportWindowTest : public ApplicationWindowFixture {
protected:
    juce::File home() const { return root.getChildFile("home"); }
    juce::File desktop() const { return home().getChildFile("Desktop"); }
    // The library file and its pictures, as they are now.
    juce::String libraryState() const {
        return juce::MD5(dataFolder().getChildFile("databaseV1.sqlite3")).toHexString() + "\n" +
               fingerprint(dataFolder().getChildFile("img"));
    }

    // Started, on the "Create DB for Release" tab; false when it did not get there.
    bool startOnTheExportTab(std::unique_ptr<support::shell::ApplicationProcess>& process, juce::String& window) {
        if (!desktop().createDirectory().wasOk() || !windowManager.started)
            return false;
        juce::StringPairArray environment;
        environment.set("HOME", home().getFullPathName());
        process = std::make_unique<support::shell::ApplicationProcess>(
            SONOCRAFT_EXECUTABLE, root, juce::StringArray{"--developer", "--simulated-pedal", "legacy"}, environment);
        const auto shot = artifacts.getChildFile("release_export_tab.png");
        window = process->isStarted() ? showLibraryTab(*process, shot) : juce::String();
        if (window.isEmpty())
            return false;
        // The menu chosen from once the page stands still: a click that met the
        // tab bar while the page was still being laid out was lost.
        return giveAndWaitForChange(
                   window, shot, [&] { click(window, kDeveloperButtonX, kDeveloperButtonY); }, showsTheDeveloperPage) &&
               giveAndWaitForChange(
                   window, shot,
                   [&] {  // "Create DB for Release", the menu's first tab
                       EXPECT_TRUE(chooseDeveloperTabFromTheMenu(window, process->getPid(), 1));
                   },
                   showsTheExportTab);
    }

    // The export button, then the folder chooser's "Open" on the folder it
    // starts in, or on the path typed into its name field once the field
    // reads that path; the chooser's screenshot is left in `shot`.
    ::testing::AssertionResult chooseExportFolder(const support::shell::ApplicationProcess& process,
                                                  const juce::String& window, const juce::File& shot,
                                                  const juce::String& typedPath = {}) {
        click(window, kExportButtonX, kExportButtonY);
        const auto chooser = process.waitForWindow(kWindowWaitMs, kChooserTitle);
        if (chooser.isEmpty())
            return ::testing::AssertionFailure() << "no folder chooser came";
        const auto size = windowGeometry(chooser);
        const int width = size["WIDTH"].getIntValue(), height = size["HEIGHT"].getIntValue();
        // The path in the name field, written in the toolkit's text field
        // font, or the chooser as it came.
        const juce::Rectangle<int> nameField{62, height - 72, width - 72, 18};
        auto shown = ::testing::AssertionSuccess();
        if (typedPath.isNotEmpty())
            shown = giveAndWaitForChange(
                chooser, shot,
                [&] {
                    click(chooser, width / 2, height - 63);  // the name field
                    support::shell::typeText(typedPath);
                },
                [&](const juce::Image& image) {
                    return fieldReads(image, nameField, typedPath, juce::Font(kFieldFontHeight), 3);
                });
        else if (!stillLook(chooser, shot).isValid())
            shown = ::testing::AssertionFailure() << "the folder chooser never stood still";
        click(chooser, width - 55, height - 24);  // "Open"
        return shown;
    }
    // The height of the toolkit's own text fields' font.
    static constexpr float kFieldFontHeight = 14.0f;

    const WindowManager windowManager;
};

// A content service that refuses the start-up's version request, so the
// application starts offline and asks nothing more by itself: once that
// request has come, whatever reaches the service comes from the export.
// The service serves the shipped content with every picture it names.
class QuietContentService {
public:
    QuietContentService()
        : server(&service.getServer()),
          ready(server->isRunning() && contentservice::writeShippedContent(service.getFolder(), server->getHost(),
                                                                           service.getFolder().getChildFile("files"))) {
        server->setFault("refused", "GetVersionsAndInfo");
    }

    // The start-up's request has come; the service answers from now on and
    // has a clean record.
    bool waitForTheStartUp() const {
        const bool asked = support::shell::waitUntil([this] { return !server->getRequests().empty(); }, kWindowWaitMs);
        server->reset();
        return asked;
    }

    contentservice::TemporaryContentService service;
    contentservice::ContentServiceServer* const server;
    const bool ready;
};

// In developer mode with the content service stopped, the release export
// fails with its reason under the export button, exports nothing, and leaves
// the library file and its picture folder as they were, also after the end.
TEST_F(ReleaseExportWindowTest, WithTheContentServiceStoppedTheExportFailsWithItsReasonAndTheLibraryStays) {
    {
        const contentservice::ContentServiceServer stopped({});
        ASSERT_TRUE(stopped.isRunning());
        useContentService(stopped, 5);
    }
    std::unique_ptr<support::shell::ApplicationProcess> process;
    juce::String window;
    ASSERT_TRUE(startOnTheExportTab(process, window));

    const auto before = libraryState();
    ASSERT_TRUE(before.contains(".png "));

    ASSERT_TRUE(chooseExportFolder(*process, window, artifacts.getChildFile("release_export_chooser.png")));

    // The failure above its reason.
    const auto failedShot = artifacts.getChildFile("release_export_failed.png");
    EXPECT_TRUE(waitForScreen(window, failedShot, showsAFailure, kWindowWaitMs));
    EXPECT_EQ(desktop().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ(libraryState(), before);

    EXPECT_EQ(process->terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_EQ(libraryState(), before);
}

// A symbolic link to the data folder typed into the folder chooser is the
// data folder: the export is refused at once, the content service is asked
// nothing, and the library and its pictures stay as they were, also after
// the application has ended.
TEST_F(ReleaseExportWindowTest, ALinkToTheDataFolderIsRefusedBeforeTheContentServiceIsAsked) {
    const QuietContentService service;
    ASSERT_TRUE(service.ready);
    useContentService(*service.server, 5);
    const auto link = root.getChildFile("release");
    ASSERT_TRUE(dataFolder().createSymbolicLink(link, true));

    std::unique_ptr<support::shell::ApplicationProcess> process;
    juce::String window;
    ASSERT_TRUE(startOnTheExportTab(process, window));
    ASSERT_TRUE(service.waitForTheStartUp());
    const auto before = libraryState();
    ASSERT_TRUE(before.contains(".png "));

    ASSERT_TRUE(chooseExportFolder(*process, window, artifacts.getChildFile("release_export_link_typed.png"),
                                   link.getFullPathName()));
    EXPECT_TRUE(waitForScreen(
        window, artifacts.getChildFile("release_export_link_refused.png"),
        [](const juce::Image& image) { return textLinesIn(image, kResultRow) == 2 && showsAFailure(image); },
        kWindowWaitMs));
    EXPECT_TRUE(service.server->getRequests().empty());
    EXPECT_EQ(libraryState(), before);

    EXPECT_EQ(process->terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_FALSE(dataFolder().getChildFile("dbsegmentaa").exists());
    EXPECT_EQ(libraryState(), before);
}

// A library an earlier export left in the chosen folder is replaced only
// after the user agreed: Cancel leaves it and asks the service nothing;
// Replace exports, and the folder then holds the new library, without the
// earlier files, beside the user's own.
TEST_F(ReleaseExportWindowTest, AnEarlierLibraryInTheFolderIsReplacedOnlyAfterTheUserAgreed) {
    const QuietContentService service;
    ASSERT_TRUE(service.ready);
    useContentService(*service.server, 5);
    ASSERT_TRUE(desktop().getChildFile("img").createDirectory().wasOk());
    ASSERT_TRUE(desktop().getChildFile("img/earlier.png").replaceWithText("an earlier picture"));
    ASSERT_TRUE(desktop().getChildFile("databaseV1.sqlite3").replaceWithText("the earlier database"));
    ASSERT_TRUE(desktop().getChildFile("dbsegmentab").replaceWithText("an earlier segment"));
    ASSERT_TRUE(desktop().getChildFile("notes.txt").replaceWithText("the user's own"));
    const auto before = fingerprint(desktop());

    std::unique_ptr<support::shell::ApplicationProcess> process;
    juce::String window;
    ASSERT_TRUE(startOnTheExportTab(process, window));
    ASSERT_TRUE(service.waitForTheStartUp());

    const auto askedShot = artifacts.getChildFile("release_export_replace_question.png");
    const auto ask = [&] {
        if (!chooseExportFolder(*process, window, artifacts.getChildFile("release_export_replace_chooser.png")))
            return juce::String();
        const auto box = process->waitForWindow(kWindowWaitMs, View::kReplaceTitle);
        if (box.isNotEmpty())
            process->waitForPaintedWindow(box, askedShot, kWindowWaitMs);
        return box;
    };
    // The box's two buttons, "Replace" left of "Cancel", below its text.
    const auto replaceButton = [](int width, int height) { return juce::Point<int>(width / 2 - 60, height - 30); };
    const auto cancelButton = [](int width, int height) { return juce::Point<int>(width / 2 + 60, height - 30); };

    auto box = ask();
    ASSERT_TRUE(box.isNotEmpty());
    ASSERT_TRUE(clickMessageBox(View::kReplaceTitle, box, cancelButton));
    EXPECT_TRUE(waitForScreen(window, artifacts.getChildFile("release_export_replace_cancelled.png"), showsTheExportTab,
                              kWindowWaitMs));
    EXPECT_TRUE(service.server->getRequests().empty());
    EXPECT_EQ(fingerprint(desktop()), before);

    box = ask();
    ASSERT_TRUE(box.isNotEmpty());
    ASSERT_TRUE(clickMessageBox(View::kReplaceTitle, box, replaceButton));
    // The earlier library goes at the very end, after which the outcome shows.
    EXPECT_TRUE(support::shell::waitUntil(
        [this] { return desktop().getChildFile("databaseV1.sqlite3").getSize() > 100000; }, 120000));
    EXPECT_TRUE(waitForScreen(window, artifacts.getChildFile("release_export_replaced.png"),
                              showsTheExportButtonEnabled, kWindowWaitMs));
    EXPECT_FALSE(service.server->getRequests().empty());
    EXPECT_NE(desktop().getChildFile("databaseV1.sqlite3").loadFileAsString(), "the earlier database");
    EXPECT_GT(desktop().getChildFile("databaseV1.sqlite3").getSize(), 100000);
    EXPECT_TRUE(desktop().getChildFile("dbsegmentaa").existsAsFile());
    EXPECT_FALSE(desktop().getChildFile("dbsegmentab").exists());
    EXPECT_FALSE(desktop().getChildFile("img/earlier.png").exists());
    EXPECT_GT(desktop().getChildFile("img").getNumberOfChildFiles(juce::File::findFiles), 0);
    EXPECT_EQ(desktop().getChildFile("notes.txt").loadFileAsString(), "the user's own");

    // Asked again, Cancel puts the success away: the row no longer tells it.
    const auto replaced =
        lightTextIn(juce::ImageFileFormat::loadFrom(artifacts.getChildFile("release_export_replaced.png")), kResultRow);
    const auto exported = fingerprint(desktop());
    service.server->reset();
    box = ask();
    ASSERT_TRUE(box.isNotEmpty());
    ASSERT_TRUE(clickMessageBox(View::kReplaceTitle, box, cancelButton));
    EXPECT_TRUE(waitForScreen(
        window, artifacts.getChildFile("release_export_cancelled_after_success.png"),
        [&replaced](const juce::Image& image) {
            return showsTheExportButtonEnabled(image) && lightTextIn(image, kResultRow) != replaced;
        },
        kWindowWaitMs));
    EXPECT_TRUE(service.server->getRequests().empty());
    EXPECT_EQ(fingerprint(desktop()), exported);

    EXPECT_EQ(process->terminateAndWait(kShutdownLimitMs), 0);
}

// A folder the export cannot write to, for any cause: mounted read-only, on a
// disk filled up, on one too small for the library, or on one with room for
// a few more files only, it is refused at once with its cause and the
// content service is asked nothing. The folder keeps what it held.
TEST_F(ReleaseExportWindowTest, AFolderTheExportCannotWriteToIsToldWithItsCause) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    constexpr juce::int64 kSmallDisk = 1024 * 1024;
    constexpr juce::int64 kRoomyDisk = 256 * 1024 * 1024;
    const struct {
        const char* name;
        storage::FolderFault::Kind fault;
        bool filledUp;
        juce::int64 bytes;
        juce::int64 files;  // 0: as many as the bytes allow
    } cases[] = {
        {"read_only", storage::FolderFault::Kind::readOnly, false, 0, 0},
        {"full_disk", storage::FolderFault::Kind::smallDisk, true, kSmallDisk, 0},
        {"small_disk", storage::FolderFault::Kind::smallDisk, false, kSmallDisk, 0},
        {"few_files", storage::FolderFault::Kind::smallDisk, false, kRoomyDisk, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuietContentService service;
        ASSERT_TRUE(service.ready);
        useContentService(*service.server, 5);
        std::unique_ptr<support::shell::ApplicationProcess> process;
        juce::String window;
        ASSERT_TRUE(startOnTheExportTab(process, window));
        ASSERT_TRUE(service.waitForTheStartUp());
        ASSERT_TRUE(desktop().getChildFile("notes.txt").replaceWithText("the user's own"));
        storage::FolderFault fault(desktop(), c.fault, c.bytes, c.files);
        ASSERT_TRUE(fault.isActive()) << fault.getError();
        if (c.filledUp) {
            ASSERT_TRUE(fault.fillUp());
        }
        const auto before = fingerprint(desktop());

        const auto shot = "release_export_" + juce::String(c.name);
        ASSERT_TRUE(chooseExportFolder(*process, window, artifacts.getChildFile(shot + "_chooser.png")));
        // The outcome once the export button is back.
        EXPECT_TRUE(waitForScreen(
            window, artifacts.getChildFile(shot + ".png"),
            [](const juce::Image& image) { return showsTheExportButtonEnabled(image) && showsAFailure(image); },
            120000));
        EXPECT_TRUE(service.server->getRequests().empty());
        EXPECT_EQ(fingerprint(desktop()), before);

        EXPECT_EQ(process->terminateAndWait(kShutdownLimitMs), 0);
    }
}

}  // namespace releaseexportwindow
