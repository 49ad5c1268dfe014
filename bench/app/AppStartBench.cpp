// The start of the real executable as its user waits for it: to the painted
// window, and to a usable list (the first rows of the library shown, "Getting
// ready ..." gone), with the library file in the operating system's cache
// (warm) and dropped from it (cold); the memory the whole application takes,
// at the usable list and after browsing each tab that lists rows; and the CPU it uses and how
// often its threads are switched in while nobody uses it, with and without a
// (simulated) pedal, with the log-in page (its name field focused) or the
// settings page open, and with the legacy pedal's preset in the editor after
// a knob drag, each with the pointer beside the window and resting on it:
// every context switch counts, a wake (voluntary: a thread that slept and ran
// again) and a preemption (involuntary: a thread that had to give way), per
// thread (printed after the idle runs) and in all. A case that cannot
// give its figures (no window, a page that does not show) fails the run.
//
// Options (before Google Benchmark's own):
//   --presets=N    the installed library grown to N presets (default 0: the
//                  shipped library as installed)
//   --artists=N    artists of the grown library (default 1500)
//   --make-library=DIR  the data folder is prepared in DIR, a new folder,
//                  and kept there for later runs (default: a temporary one)
//   --library=DIR  the data folder a run with --make-library=DIR and the same
//                  --presets and --artists kept: a run fails when DIR does
//                  not hold it
//   --cores=LIST   the application runs on these cores (taskset -c), e.g. 2,3
//   --idle-seconds=N  how long the idle CPU is measured (default 60)
// Run under a display: xvfb-run -a build/bench/app/app_start_bench --presets=100000 --cores=2,3

#include "app/ApplicationProcess.h"
#include "app/ProcessWakes.h"
#include "app/SessionFolders.h"
#include "app/WindowInput.h"
#include "app/WindowWatch.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "contentdb/GeneratedLibraryShape.h"
#include "contentdb/LibraryGrowth.h"
#include "pedal/ManualMessageThread.h"
#include "settings/AppSettings.h"
#include "support/CheckedRun.h"
#include "support/DisplayCheck.h"
#include "support/LibraryFolder.h"
#include "ui/ComponentRendering.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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
// Where the first two result rows' cards are, in the window.
constexpr int kRowX = 300;
constexpr int kFirstRowY = 100;
constexpr int kSecondRowY = 165;
// The navigation bar's tabs at the window's foot that list rows in the
// prepared library. The user and favourites tabs show only their guides to
// getting started there: it holds no presets of the user's and no favourites.
constexpr int kTabY = 735;
constexpr struct {
    const char* name;
    int x;
} kTabs[] = {{"library", 114}, {"templates", 190}};
// The notes on the version: "Don't show this again" and "Thanks, got it".
constexpr int kNotesNotAgainX = 288;
constexpr int kNotesNotAgainY = 523;
constexpr int kNotesCloseX = 512;
constexpr int kNotesCloseY = 583;

// After the list is usable, the start's last work (the pedal's first
// exchange, the content check) is left to end before idle time is measured.
constexpr int kSettleSeconds = 10;
// Once the pointer is placed, what the page and the pointer set off ends
// before idle time is measured: the caret's blinks (about five seconds), a
// tip shown under the pointer and the tooltip window, which stays ten
// seconds after the tip showed, the frames of the last paints.
constexpr int kPointerSettleSeconds = 15;

struct Options {
    int idleSeconds = 60;
    int presets = 0;
    int artists = 1500;
    std::string cores;
};

Options& options() {
    static Options instance;
    return instance;
}

// CPU time the process has used so far, all its threads, in seconds.
double cpuSeconds(pid_t pid) {
    const auto stat = juce::File("/proc/" + juce::String(pid) + "/stat").loadFileAsString();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const auto fields = juce::StringArray::fromTokens(stat.fromLastOccurrenceOf(")", false, false), " ", {});
    const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
    // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
    return fields.size() > 13 ? (fields[12].getLargeIntValue() + fields[13].getLargeIntValue()) / ticks : -1;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process's peak resident memory so far, in MB (VmHWM); 0 when unknown.
double peakMegabytes(pid_t pid) {
    const auto status = juce::File("/proc/" + juce::String(pid) + "/status").loadFileAsString();
    for (const auto& line : juce::StringArray::fromLines(status))
        if (line.startsWith("VmHWM:"))
            return line.fromFirstOccurrenceOf(":", false, false).trim().getDoubleValue() / 1024.0;
    return 0;
}

void dropFromOsCache(const juce::File& file) {
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// What a poll looks for in a part of the window (window coordinates).
struct Look {
    juce::Rectangle<int> area;
    std::function<bool(const juce::Image&)> shows;
};

// The two pixels of the first rows' cards, as an image of the part from one to the other.
const juce::Rectangle<int> kRowCards(kRowX, kFirstRowY, 1, kSecondRowY - kFirstRowY + 1);

// The first rows of a list are on the window, undimmed.
const Look kUsableList{kRowCards, [](const juce::Image& cards) {
                           return cards.getHeight() == kRowCards.getHeight() &&
                                  (support::shell::isPanelColour(cards.getPixelAt(0, 0)) ||
                                   support::shell::isPanelColour(cards.getPixelAt(0, cards.getHeight() - 1)));
                       }};

// The overlay of a dialog dims the list: a card's colour at four tenths.
const Look kDialog{kRowCards, [](const juce::Image& cards) {
                       const auto dimmed = [&cards](int y) {
                           const auto colour = cards.getPixelAt(0, y);
                           return colour.getBlue() < 0x3f / 2 && colour.getBlue() > 0;
                       };
                       return cards.getHeight() == kRowCards.getHeight() &&
                              (dimmed(0) || dimmed(cards.getHeight() - 1));
                   }};

// The navigation bar at the window's foot drawn: a painted window.
const Look kPaintedWindow{{0, kTabY - 45, 1023, 90}, support::shell::looksPainted};

// The buttons beside the library's title: the account's and the settings'.
constexpr int kAccountButtonX = 306;
constexpr int kSettingsButtonX = 349;
constexpr int kTitleButtonsY = 22;

// The log-in page fills the window with its own colour, the title row included.
const Look kLoginPage{{0, kTitleButtonsY, 1023, 1}, [](const juce::Image& row) {
                          return row.getWidth() == 1023 &&
                                 support::shell::isNear(row.getPixelAt(40, 0), 0xff14222b, 3) &&
                                 support::shell::isNear(row.getPixelAt(1000, 0), 0xff14222b, 3);
                      }};

// The settings page covers the library column, the account button with it
// (its own OK stands where the settings button was), and leaves the rest of
// the window as it was.
const Look kSettingsPage{
    {0, kTitleButtonsY - 10, 1023, 20}, [](const juce::Image& titleRow) {
        if (titleRow.getWidth() != 1023 || support::shell::isNear(titleRow.getPixelAt(1000, 10), 0xff14222b, 3))
            return false;
        for (int y = 0; y < titleRow.getHeight(); ++y)
            for (int x = kAccountButtonX - 10; x < kAccountButtonX + 10; ++x)
                if (titleRow.getPixelAt(x, y).getBrightness() > 0.25f)
                    return false;
        return true;
    }};

// A page the idle run opens before it rests: the button that opens it and how it looks.
struct OpenPage {
    int buttonX;
    const Look* shows;
};

// The right pane down from its title row: a preset's detail page is panel
// there from the top, the editor's panel starts below its title and tabs.
const juce::Rectangle<int> kRightPaneColumn(700, 60, 1, 341);
const Look kPresetDetail{kRightPaneColumn, [](const juce::Image& column) {
                             return column.getHeight() == kRightPaneColumn.getHeight() &&
                                    support::shell::isPanelColour(column.getPixelAt(0, 0)) &&
                                    support::shell::isPanelColour(column.getPixelAt(0, column.getHeight() - 1));
                         }};
const Look kEditor{kRightPaneColumn, [](const juce::Image& column) {
                       return column.getHeight() == kRightPaneColumn.getHeight() &&
                              !support::shell::isPanelColour(column.getPixelAt(0, 0)) &&
                              support::shell::isPanelColour(column.getPixelAt(0, column.getHeight() - 1));
                   }};
// The simulated legacy pedal's product in the Templates tab (ninth), the
// detail page's edit button, and the first knob of the chorus page the
// editor opens on.
constexpr int kConnectedProductY = 595;
constexpr int kEditButtonX = 942;
constexpr int kEditButtonY = 88;
const juce::Rectangle<int> kFirstKnob(416, 336, 124, 124);

// The application on the prepared data folder, on the chosen cores; ended
// by force when a case fails, in temporary and runtime folders of its own
// that go once it has ended.
class RunningApplication {
public:
    explicit RunningApplication(const juce::File& root, const juce::StringArray& extra = {})
        : process(options().cores.empty() ? juce::String(SONOCRAFT_EXECUTABLE) : juce::String("/usr/bin/taskset"), root,
                  arguments(extra), session.environment()) {}

    static juce::StringArray arguments(const juce::StringArray& extra) {
        juce::StringArray list;
        if (!options().cores.empty())
            list.addArray({"-c", juce::String(options().cores), SONOCRAFT_EXECUTABLE});
        list.addArray(extra);
        return list;
    }

    // Polls the part of the window from outside until it shows `done`; the
    // milliseconds from `start`, or -1 when it never did.
    double waitFor(Clock::time_point start, const Look& look) {
        const auto until = Clock::now() + std::chrono::milliseconds(kWaitMs);
        while (Clock::now() < until) {
            if (window.isEmpty())
                window = watch.findWindow("SonoCraft", process.getPid());
            if (window.isNotEmpty() && look.shows(watch.grab(window, look.area)))
                return millisecondsSince(start);
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        return -1;
    }

    support::shell::SessionFolders session;  // outlives the process
    ApplicationProcess process;
    WindowWatch watch;
    juce::String window;
};

// From the Templates tab to the editor of the legacy pedal's first template
// (its chorus on, so that the chorus's knobs turn), and its first knob
// dragged up by the pointer, as a user does; what did not show on the way,
// or nothing.
std::string dragAKnobInTheEditor(RunningApplication& application) {
    const auto& window = application.window;
    support::shell::click(window, kTabs[1].x, kTabY);  // templates
    if (application.waitFor(Clock::now(), kUsableList) < 0)
        return "no usable list in the templates tab";
    support::shell::click(window, kRowX, kConnectedProductY);
    // The product's rows, level by level, until a preset's detail shows.
    bool detail = false;
    for (int level = 0; level < 3 && !detail; ++level) {
        if (application.waitFor(Clock::now(), kUsableList) < 0)
            return "no usable list on the way to a template";
        support::shell::click(window, kRowX, kFirstRowY);
        detail = application.waitFor(Clock::now(), kPresetDetail) >= 0;
    }
    if (!detail)
        return "no preset's detail page";
    support::shell::click(window, kEditButtonX, kEditButtonY);
    if (application.waitFor(Clock::now(), kEditor) < 0)
        return "no editor after a click on the edit button";
    const auto before = application.watch.grab(window, kFirstKnob);
    support::shell::dragUp(window, kFirstKnob.getCentreX(), kFirstKnob.getCentreY());
    const Look turned{kFirstKnob, [&before](const juce::Image& knob) {
                          return before.isValid() && knob.isValid() && !uitest::samePixels(knob, before);
                      }};
    if (application.waitFor(Clock::now(), turned) < 0)
        return "the knob did not turn";
    return {};
}

// ---- the prepared data folder ----

bench::LibraryFolder& libraryFolder() {
    static bench::LibraryFolder folder("sonocraft-start-bench");
    return folder;
}

juce::File dataRoot() {
    return libraryFolder().root();
}

juce::File databaseFile() {
    return dataRoot().getChildFile("SonoCraft").getChildFile("databaseV1.sqlite3");
}

// The mark a prepared data folder holds: the options it was prepared with.
juce::String preparedMark() {
    return "prepared-" + juce::String(options().presets) + "-" + juce::String(options().artists);
}

// One start to the usable list and a close: installs the library on an
// empty folder and settles what a first start does (the notes on the
// version are shown once more, then not again).
void startOnce(const juce::File& root) {
    RunningApplication application(root);
    if (application.process.getPid() <= 0)
        bench::fail("a preparing start", "the application did not start");
    const Look either{kRowCards,
                      [](const juce::Image& cards) { return kUsableList.shows(cards) || kDialog.shows(cards); }};
    if (application.waitFor(Clock::now(), either) < 0)
        bench::fail("a preparing start", "no list");
    if (kDialog.shows(application.watch.grab(application.window, kRowCards))) {
        support::shell::click(application.window, kNotesNotAgainX, kNotesNotAgainY);
        support::shell::click(application.window, kNotesCloseX, kNotesCloseY);
    }
    if (application.waitFor(Clock::now(), kUsableList) < 0)
        bench::fail("a preparing start", "no usable list");
    application.process.closeAndWait(kWaitMs);
}

void prepareNewDataFolder() {
    if (!dataRoot().getChildFile("SonoCraft").createDirectory().wasOk())
        bench::fail("making the data folder", dataRoot().getChildFile("SonoCraft").getFullPathName().toStdString());
    {
        // Content requests go nowhere: the start is timed, not the network.
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataRoot().getChildFile("SonoCraft"), clock);
        settings.setString(settings::AppSettings::kWebServer, "http://127.0.0.1:9");
        settings.saveIfNeeded();
    }
    startOnce(dataRoot());
    if (options().presets > 0) {
        contentdb::LibraryGrowth growth;
        growth.presets = options().presets;
        growth.artists = options().artists;
        if (!growth.grow(databaseFile(), appdatabase::ContentDatabaseKey::deriveDefault()))
            bench::fail("growing the library");
    }
    startOnce(dataRoot());
}

// The data folder, prepared once for the run or kept by an earlier one. Every
// case starts here, the display checked first.
void prepareDataFolder() {
    bench::needDisplay();
    static bench::SharedSteps prepared([] {
        libraryFolder().prepare(
            preparedMark(),
            [] {
                return contentdb::LibraryGrowth::heldPresets(
                           databaseFile(), appdatabase::ContentDatabaseKey::deriveDefault()) >= options().presets;
            },
            prepareNewDataFolder);
    });
    prepared.ensure();
}

// ---- the benchmarks ----

void reportPeak(benchmark::State& state, double peakTotal, const char* name) {
    state.counters[name] = benchmark::Counter(peakTotal / static_cast<double>(state.iterations()));
}

// One start per iteration, timed to the usable list; the window and the
// peak memory at the usable list as counters.
void startToUsableList(benchmark::State& state, bool cold) {
    prepareDataFolder();
    double windowTotal = 0;
    double peakTotal = 0;
    for (auto _ : state) {
        if (cold)
            dropFromOsCache(databaseFile());
        const auto start = Clock::now();
        RunningApplication application(dataRoot());
        const double windowMs = application.waitFor(start, kPaintedWindow);
        const double listMs = application.waitFor(start, kUsableList);
        if (windowMs < 0 || listMs < 0) {
            state.SkipWithError("no window or no usable list (is there a display?)");
            break;
        }
        state.SetIterationTime(listMs / 1000.0);
        windowTotal += windowMs;
        peakTotal += peakMegabytes(application.process.getPid());
        application.process.closeAndWait(kWaitMs);
    }
    state.counters["window_ms"] = windowTotal / static_cast<double>(state.iterations());
    reportPeak(state, peakTotal, "peak_MB");
    state.counters["presets"] = options().presets;
}

void BM_StartToUsableList_Warm(benchmark::State& state) {
    startToUsableList(state, false);
}

void BM_StartToUsableList_Cold(benchmark::State& state) {
    startToUsableList(state, true);
}

// The whole application's peak memory after a start and a look at every
// tab's first list; the time is that of the whole walk.
void BM_BrowseEveryTab_PeakMemory(benchmark::State& state) {
    prepareDataFolder();
    double peakTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        RunningApplication application(dataRoot());
        if (application.waitFor(start, kUsableList) < 0) {
            state.SkipWithError("no usable list");
            break;
        }
        // What did not show on the walk; a tab whose list never shows leaves no figures.
        const auto missed = [&application]() -> std::string {
            for (const auto& tab : kTabs) {
                support::shell::click(application.window, tab.x, kTabY);
                if (application.waitFor(Clock::now(), kUsableList) < 0)
                    return std::string("no usable list in the ") + tab.name + " tab";
                // The first row opened: a product's or an artist's presets.
                support::shell::click(application.window, kRowX, kFirstRowY);
                if (application.waitFor(Clock::now(), kUsableList) < 0)
                    return std::string("no usable list after the first row of the ") + tab.name + " tab";
            }
            return {};
        }();
        if (!missed.empty()) {
            state.SkipWithError(missed.c_str());
            break;
        }
        state.SetIterationTime(millisecondsSince(start) / 1000.0);
        peakTotal += peakMegabytes(application.process.getPid());
        application.process.closeAndWait(kWaitMs);
    }
    reportPeak(state, peakTotal, "peak_MB");
    state.counters["presets"] = options().presets;
}

// Where the pointer rests while nobody uses the application: beside the
// window, or on it where the user's last click or move left it.
enum class Pointer { away, resting };

// What the application shows while it idles: started with or without the
// simulated pedal, its main window, a page opened from the library's title
// row or the editor after a knob drag, and where the pointer rests meanwhile.
struct IdleScene {
    // As the case is named, for the printed switches of its threads.
    std::string name;
    juce::StringArray pedal;
    const OpenPage* page = nullptr;
    Pointer pointer = Pointer::away;
    // The legacy pedal's first template in the editor, a knob of it dragged.
    bool knobDragged = false;
};

// The CPU the application takes and the context switches of its threads
// while nobody uses it. Once its list is usable and the start's own work is
// done, the page is opened as a user opens it (the pointer moved onto its
// button, a click) and waited for until it shows, or the editor opened and a
// knob dragged; then the pointer is put beside the window or left to rest on
// it (on the page's button, the dragged knob, or on the main window's first
// row), and once what the page and the pointer set off has settled,
// idleSeconds are measured. Each thread's switches are printed.
void idleCpu(benchmark::State& state, const IdleScene& scene) {
    prepareDataFolder();
    double cpuTotal = 0;
    long long wakesTotal = 0, preemptionsTotal = 0;
    for (auto _ : state) {
        RunningApplication application(dataRoot(), scene.pedal);
        if (application.waitFor(Clock::now(), kUsableList) < 0) {
            state.SkipWithError("no usable list");
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
        if (scene.page != nullptr) {
            support::shell::click(application.window, scene.page->buttonX, kTitleButtonsY);
            if (application.waitFor(Clock::now(), *scene.page->shows) < 0) {
                state.SkipWithError("the page did not show after a click on its button");
                break;
            }
        } else if (scene.knobDragged) {
            const auto missed = dragAKnobInTheEditor(application);
            if (!missed.empty()) {
                state.SkipWithError(missed.c_str());
                break;
            }
        } else if (scene.pointer == Pointer::resting) {
            support::shell::moveTo(application.window, kRowX, kFirstRowY);
        }
        if (scene.pointer == Pointer::away) {
            const auto beside = support::shell::besideTheWindow(application.window);
            if (!beside) {
                state.SkipWithError("the screen leaves no room beside the window for the pointer");
                break;
            }
            support::shell::moveTo(application.window, beside->x, beside->y);
        }
        std::this_thread::sleep_for(std::chrono::seconds(kPointerSettleSeconds));
        const pid_t pid = application.process.getPid();
        const double before = cpuSeconds(pid);
        const auto threadsBefore = support::shell::readThreadWakes(pid);
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(options().idleSeconds));
        const double after = cpuSeconds(pid);
        const auto threadsAfter = support::shell::readThreadWakes(pid);
        if (before < 0 || after < 0 || threadsAfter.empty()) {
            state.SkipWithError("the application ended while it was measured");
            break;
        }
        state.SetIterationTime(millisecondsSince(start) / 1000.0);
        cpuTotal += after - before;
        std::printf("%s, context switches over %d s (wakes + preemptions):\n", scene.name.c_str(),
                    options().idleSeconds);
        for (const auto& [id, thread] : threadsAfter) {
            const auto earlier = threadsBefore.find(id);
            const bool seen = earlier != threadsBefore.end();
            const long long woke = thread.voluntary - (seen ? earlier->second.voluntary : 0);
            const long long preempted = thread.involuntary - (seen ? earlier->second.involuntary : 0);
            wakesTotal += woke;
            preemptionsTotal += preempted;
            std::printf("  thread %d %-16s %lld + %lld\n", id, thread.name.toRawUTF8(), woke, preempted);
        }
        // A close asks about an unsaved edit first: ended as a session is from outside.
        if (scene.knobDragged)
            application.process.terminateAndWait(kWaitMs);
        else
            application.process.closeAndWait(kWaitMs);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_s"] = cpuTotal / iterations;
    state.counters["wakes"] = static_cast<double>(wakesTotal) / iterations;
    state.counters["preemptions"] = static_cast<double>(preemptionsTotal) / iterations;
    state.counters["switches_per_s"] =
        static_cast<double>(wakesTotal + preemptionsTotal) / iterations / options().idleSeconds;
    state.counters["seconds"] = options().idleSeconds;
}

const OpenPage kOpenLoginPage{kAccountButtonX, &kLoginPage};
const OpenPage kOpenSettingsPage{kSettingsButtonX, &kSettingsPage};

}  // namespace

int main(int argc, char** argv) {
    long long value = 0;
    if (contentdb::generated::takeOption(argc, argv, "presets", value))
        options().presets = static_cast<int>(value);
    if (contentdb::generated::takeOption(argc, argv, "artists", value))
        options().artists = static_cast<int>(value);
    if (contentdb::generated::takeOption(argc, argv, "idle-seconds", value))
        options().idleSeconds = static_cast<int>(value);
    if (!libraryFolder().takeOptions(argc, argv))
        return 1;
    // Given empty, the cores would be any: the run would not be where it was asked to be.
    if (contentdb::generated::takeTextOption(argc, argv, "cores", options().cores) && options().cores.empty()) {
        std::fprintf(stderr, "--cores= names no cores\n");
        return 1;
    }
    if (options().presets < 0 || options().artists < 1 || options().idleSeconds < 1) {
        std::fprintf(stderr, "--presets must be 0 or more, --artists and --idle-seconds at least 1\n");
        return 1;
    }
    // One start per repetition: the median of the repetitions is the figure to read.
    for (const auto& [name, run] : {std::pair{"BM_StartToUsableList/warm", &BM_StartToUsableList_Warm},
                                    std::pair{"BM_StartToUsableList/cold", &BM_StartToUsableList_Cold},
                                    std::pair{"BM_BrowseEveryTab_PeakMemory", &BM_BrowseEveryTab_PeakMemory}})
        bench::registerCase(name, run)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseManualTime();
    const juce::StringArray legacyPedal{"--simulated-pedal", "legacy"};
    for (const auto& scene : {IdleScene{"BM_Idle/no_pedal", {}}, IdleScene{"BM_Idle/simulated_pedal", legacyPedal},
                              IdleScene{"BM_Idle/login_page", {}, &kOpenLoginPage},
                              IdleScene{"BM_Idle/settings_page", {}, &kOpenSettingsPage},
                              IdleScene{"BM_Idle/editor_after_a_knob_drag", legacyPedal, nullptr, Pointer::away, true}})
        for (const auto pointer : {Pointer::away, Pointer::resting}) {
            auto placed = scene;
            placed.pointer = pointer;
            placed.name += pointer == Pointer::away ? "/pointer_away" : "/pointer_resting";
            bench::registerCase(placed.name, [placed](benchmark::State& state) { idleCpu(state, placed); })
                ->Unit(benchmark::kSecond)
                ->Iterations(1)
                ->UseManualTime();
        }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("presets", std::to_string(options().presets));
    benchmark::AddCustomContext("cores", options().cores.empty() ? "any" : options().cores);
    const int status = bench::runChosenCases();
    benchmark::Shutdown();
    return status;
}
