// The start of the real executable against the simulated five-slot
// pedalboard (127 boards), as its user waits for it: from the start to the
// first board rows on the Boards tab, and to the whole list, every board
// arrived. The Boards tab is chosen as soon as the window takes a click and
// the pedal has told what it plays. The list holds a place for each of the
// pedal's 127 boards, grey until its board arrives: once the first rows show,
// the list is dragged by its scroll bar to its end, and every board has
// arrived when the last page's rows, board 127's at the foot (the pedal sends
// its boards in order), are all boards' white cards (click_to_every_board_ms
// includes that scroll; scroll_to_every_board_ms is the part after the drag).
//
// Options (before Google Benchmark's own):
//   --executable=PATH  the application to time (default: the one built with
//                      this benchmark), to compare with another build
// Run under a display: xvfb-run -a build/bench/app/board_list_bench

#include "app/ApplicationProcess.h"
#include "app/SessionFolders.h"
#include "app/WindowInput.h"
#include "app/WindowWatch.h"
#include "contentdb/GeneratedLibraryShape.h"
#include "pedal/ManualMessageThread.h"
#include "settings/AppSettings.h"
#include "support/CheckedRun.h"
#include "support/DisplayCheck.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using support::shell::ApplicationProcess;
using support::shell::WindowWatch;

constexpr int kWaitMs = 60000;
constexpr int kPollMs = 5;
// The library's first result rows, and the Boards tab at the window's foot.
constexpr int kRowX = 150;
constexpr int kFirstRowY = 100;
constexpr int kSecondRowY = 165;
constexpr int kBoardsTabX = 341;
constexpr int kTabY = 735;
// A board row's white card, first row.
constexpr int kBoardCardY = 60;
// The notes on the version: "Don't show this again" and "Thanks, got it".
constexpr int kNotesNotAgainX = 288;
constexpr int kNotesNotAgainY = 523;
constexpr int kNotesCloseX = 512;
constexpr int kNotesCloseY = 583;
// Where the right pane says what the pedal plays (none, on a new pedalboard).
const juce::Rectangle<int> kPlayedNotice(450, 370, 500, 30);
// The first library row's title.
const juce::Rectangle<int> kFirstRowTitle(60, 64, 240, 22);
// The navigation bar's background: its blue is darker under the busy shade.
constexpr int kShadeProbeX = 200;
constexpr int kShadeProbeY = 760;
constexpr int kShadedBlue = 36;
// The list's scroll bar: its thumb at the top of the track on a list just
// shown, and at the foot of the track when the list is at its end.
constexpr int kThumbX = 371;
constexpr int kThumbTopY = 80;
constexpr int kThumbFootY = 692;
constexpr int kBelowTrackY = 760;
constexpr juce::uint32 kThumbColour = 0xff16323f;
// Then the last row's card (board 127's) starts here and those of the rows
// above it a row's height apart; a card's top strip is white for a board that
// arrived and grey for the place of one still to come. Left of the row's texts.
constexpr int kLastCardStripY = 639;
constexpr int kCardStripX = 100;
constexpr int kRowHeight = 65;
constexpr int kRowsOfTheLastPage = 9;
// The list's content ends with the last card's foot two pixels above the
// list's foot, the column's colour below it: two pixels higher than the
// rows stand at the list's top. The scroll bar's thumb is drawn apart from
// the rows, so a look between the two can find the thumb at its end over
// the rows of the top.
constexpr int kLastCardFootY = 698;
constexpr int kListFootY = 700;
constexpr juce::uint32 kColumnColour = 0xff0e222c;
// How often the thumb is dragged again while the list is not at its end yet.
constexpr int kDragEveryMs = 250;

const juce::StringArray kPedal{"--simulated-pedal", "legacy", "--simulated-product", "52"};

std::string& executable() {
    static std::string path = SONOCRAFT_EXECUTABLE;
    return path;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first two library rows' cards undimmed: the list is usable.
bool showsUsableLibrary(const juce::Image& cards) {
    return support::shell::isPanelColour(cards.getPixelAt(0, 0)) ||
           support::shell::isPanelColour(cards.getPixelAt(0, cards.getHeight() - 1));
}

// The columns of a text's area that hold light text: none while it is empty.
int titleColumns(const juce::Image& title) {
    int columns = 0;
    for (int x = 0; x < title.getWidth(); ++x)
        for (int y = 0; y < title.getHeight(); ++y)
            if (title.getPixelAt(x, y).getBrightness() > 0.6f) {
                ++columns;
                break;
            }
    return columns;
}

// The application on a prepared data folder, watched from outside; ended
// by force when a case fails, in temporary and runtime folders of its own
// that go once it has ended.
class RunningApplication {
public:
    explicit RunningApplication(const juce::File& root)
        : process(juce::String(executable()), root, kPedal, session.environment()) {}

    // Polls until `done` holds for what the window shows; the milliseconds
    // from `start`, or -1 when it never did. `between` runs after every look.
    double waitFor(Clock::time_point start, const std::function<bool()>& done,
                   const std::function<void()>& between = {}) {
        const auto until = Clock::now() + std::chrono::milliseconds(kWaitMs);
        while (Clock::now() < until) {
            if (window.isEmpty())
                window = watch.findWindow("SonoCraft", process.getPid());
            if (window.isNotEmpty() && done())
                return millisecondsSince(start);
            if (between)
                between();
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        return -1;
    }

    bool showsLibrary() {
        const auto cards = watch.grab(window, {kRowX, kFirstRowY, 1, kSecondRowY - kFirstRowY + 1});
        return cards.getHeight() > 1 && showsUsableLibrary(cards);
    }
    // The library's rows named, the pedal's first answers in (the right
    // pane tells what it plays), and no shade: a click is taken.
    bool isReady() {
        const auto bar = watch.grab(window, {kShadeProbeX, kShadeProbeY, 1, 1});
        const auto title = watch.grab(window, kFirstRowTitle);
        const auto played = watch.grab(window, kPlayedNotice);
        return showsLibrary() && bar.isValid() && bar.getPixelAt(0, 0).getBlue() > kShadedBlue && title.isValid() &&
               titleColumns(title) > 0 && played.isValid() && titleColumns(played) > 0;
    }
    bool showsBoardRows() {
        const auto card = watch.grab(window, {kRowX, kBoardCardY, 1, 1});
        return card.isValid() && support::shell::isNear(card.getPixelAt(0, 0), 0xffffffff);
    }
    bool isListAtItsEnd() {
        const auto thumb = watch.grab(window, {kThumbX, kThumbFootY, 1, 1});
        return thumb.isValid() && support::shell::isNear(thumb.getPixelAt(0, 0), kThumbColour);
    }
    // The list at its end, and each row of its last page a board's card.
    bool showsEveryBoard() {
        if (!isListAtItsEnd())
            return false;
        const int top = kLastCardStripY - (kRowsOfTheLastPage - 1) * kRowHeight;
        const auto column = watch.grab(window, {kCardStripX, top, 1, kListFootY - top + 1});
        if (column.getHeight() != kListFootY - top + 1 ||
            !support::shell::isNear(column.getPixelAt(0, kLastCardFootY - top), 0xffffffff) ||
            !support::shell::isNear(column.getPixelAt(0, kListFootY - top), kColumnColour))
            return false;
        for (int row = 0; row < kRowsOfTheLastPage; ++row)
            if (!support::shell::isNear(column.getPixelAt(0, row * kRowHeight), 0xffffffff))
                return false;
        return true;
    }
    // Once the first board rows have shown, drags the list's thumb in one
    // move to the foot of its track (one scroll for the window, where the
    // wheel takes dozens), again until the list is at its end.
    void scrollBoardsToTheEnd() {
        boardRowsShown = boardRowsShown || (clicked && showsBoardRows());
        if (!boardRowsShown || Clock::now() < nextDrag || isListAtItsEnd())
            return;
        if (firstDrag == Clock::time_point{})
            firstDrag = Clock::now();
        support::shell::runCommand({"xdotool", "mousemove", "--window", window, juce::String(kThumbX),
                                    juce::String(kThumbTopY), "mousedown", "1", "mousemove", "--window", window,
                                    juce::String(kThumbX), juce::String(kBelowTrackY), "mouseup", "1"});
        nextDrag = Clock::now() + std::chrono::milliseconds(kDragEveryMs);
    }
    // Chooses the Boards tab once, when the window takes the click; its time is kept.
    void chooseBoardsTab() {
        if (clicked || !isReady())
            return;
        support::shell::click(window, kBoardsTabX, kTabY);
        lastClick = Clock::now();
        clicked = true;
    }

    support::shell::SessionFolders session;  // outlives the process
    ApplicationProcess process;
    WindowWatch watch;
    juce::String window;
    Clock::time_point lastClick{};
    Clock::time_point firstDrag{};
    Clock::time_point nextDrag{};
    bool clicked = false;
    bool boardRowsShown = false;
};

juce::File dataRoot() {
    static const juce::File root = juce::File::createTempFile("sonocraft-board-list-bench");
    return root;
}

// A first start on an empty folder installs the library and makes the
// simulated pedalboard's boards; its notes on the version are not shown again.
void prepareDataFolder() {
    struct stat file {};
    if (::stat(executable().c_str(), &file) != 0 || !S_ISREG(file.st_mode) || ::access(executable().c_str(), X_OK) != 0)
        bench::fail("the application", executable() + " is not a program to run");
    if (!dataRoot().getChildFile("SonoCraft").createDirectory().wasOk())
        bench::fail("making the data folder", dataRoot().getChildFile("SonoCraft").getFullPathName().toStdString());
    {
        // Content requests go nowhere: the start is timed, not the network.
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataRoot().getChildFile("SonoCraft"), clock);
        settings.setString(settings::AppSettings::kWebServer, "http://127.0.0.1:9");
        // Builds that show the notes until told otherwise start without them too.
        settings.setBool(settings::AppSettings::kShowWhatsNew, false);
        settings.saveIfNeeded();
    }
    RunningApplication application(dataRoot());
    if (application.process.getPid() <= 0)
        bench::fail("the preparing start", "the application did not start");
    if (application.waitFor(
            Clock::now(), [&] { return application.showsLibrary(); },
            [&] {
                if (application.window.isNotEmpty()) {
                    support::shell::click(application.window, kNotesNotAgainX, kNotesNotAgainY);
                    support::shell::click(application.window, kNotesCloseX, kNotesCloseY);
                }
            }) < 0)
        bench::fail("the preparing start", "no library list");
    if (application.waitFor(
            Clock::now(), [&] { return application.showsEveryBoard(); },
            [&] {
                application.chooseBoardsTab();
                application.scrollBoardsToTheEnd();
            }) < 0)
        bench::fail("the preparing start", "not every board");
    application.process.closeAndWait(kWaitMs);
}

// One start per iteration, timed to the first board rows; as counters, the
// time to the window's readiness (the library usable, no shade), from the
// Boards tab's click to the first rows and to every board, and of the last
// the part from the first drag to the list's end (the scroll's own share, or
// more while boards were still arriving).
void BM_StartToBoardList(benchmark::State& state) {
    bench::needDisplay();
    static bench::SharedSteps prepared(prepareDataFolder);
    prepared.ensure();
    double readyTotal = 0;
    double rowsLoadTotal = 0;
    double everyBoardLoadTotal = 0;
    double scrollTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        RunningApplication application(dataRoot());
        const double readyMs = application.waitFor(start, [&] { return application.isReady(); });
        const double rowsMs = application.waitFor(
            start, [&] { return application.showsBoardRows(); }, [&] { application.chooseBoardsTab(); });
        const double everyBoardMs = application.waitFor(
            start, [&] { return application.showsEveryBoard(); }, [&] { application.scrollBoardsToTheEnd(); });
        if (readyMs < 0 || rowsMs < 0 || everyBoardMs < 0) {
            state.SkipWithError(readyMs < 0  ? "the window never took a click (is there a display?)"
                                : rowsMs < 0 ? "no board rows after a click on the Boards tab"
                                             : "not every board arrived: the list's last page kept a place "
                                               "grey or lacked board 127's");
            break;
        }
        state.SetIterationTime(rowsMs / 1000.0);
        const double clickedMs = std::chrono::duration<double, std::milli>(application.lastClick - start).count();
        readyTotal += readyMs;
        rowsLoadTotal += rowsMs - clickedMs;
        everyBoardLoadTotal += everyBoardMs - clickedMs;
        scrollTotal += everyBoardMs - std::chrono::duration<double, std::milli>(application.firstDrag - start).count();
        application.process.closeAndWait(kWaitMs);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ready_ms"] = readyTotal / iterations;
    state.counters["click_to_rows_ms"] = rowsLoadTotal / iterations;
    state.counters["click_to_every_board_ms"] = everyBoardLoadTotal / iterations;
    state.counters["scroll_to_every_board_ms"] = scrollTotal / iterations;
}

}  // namespace

int main(int argc, char** argv) {
    contentdb::generated::takeTextOption(argc, argv, "executable", executable());
    // One start per repetition: the median of the repetitions is the figure to read.
    bench::registerCase("BM_StartToBoardList/product52", &BM_StartToBoardList)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->UseManualTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("executable", executable());
    const int status = bench::runChosenCases();
    benchmark::Shutdown();
    dataRoot().deleteRecursively();
    return status;
}
