// The ways out of the real executable: SIGTERM and the window's close button
// end it with status 0 whatever is open at the time, and the usage events up
// to "shutdown" are kept before anything in the shutdown can hold it up.
#include "ApplicationWindowFixture.h"
#include "app/ApplicationCore.h"
#include "app/BoundedShutdown.h"
#include "app/MainContentIf.h"
#include "app/ProcessWakes.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/DatabaseRecovery.h"
#include "analytics/QueuedEventNames.h"
#include "storage/FolderFaultSkip.h"
#include "storage/LibraryHolder.h"
#include "ui/ToolkitPatches.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

// Named: the window tests are compiled together, and their places have the same names.
namespace waysout {

using namespace windowtest;

// What is open when the application is asked to end.
enum class Open {
    changesNotKeptMessage,  // the start's message on a data folder that cannot be written
    libraryInUseQuestion,   // the start's question while another program holds the library
    firstStartNotes,        // an overlay dialog
    deleteQuestion,         // an overlay question
    rowMenu,
    settingsPage,
    tooltip
};

enum class WayOut {
    sigterm,
    closeButton,
    quitAnswer  // the library-in-use question's Quit
};

struct Ending {
    const char* name;
    Open open;
    WayOut way;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

const Ending kEndings[] = {
    {"ChangesNotKeptMessageSigterm", Open::changesNotKeptMessage, WayOut::sigterm},
    {"ChangesNotKeptMessageCloseButton", Open::changesNotKeptMessage, WayOut::closeButton},
    {"LibraryInUseQuestionSigterm", Open::libraryInUseQuestion, WayOut::sigterm},
    {"LibraryInUseQuestionCloseButton", Open::libraryInUseQuestion, WayOut::closeButton},
    {"LibraryInUseQuestionQuit", Open::libraryInUseQuestion, WayOut::quitAnswer},
    {"FirstStartNotesSigterm", Open::firstStartNotes, WayOut::sigterm},
    {"FirstStartNotesCloseButton", Open::firstStartNotes, WayOut::closeButton},
    {"DeleteQuestionSigterm", Open::deleteQuestion, WayOut::sigterm},
    {"DeleteQuestionCloseButton", Open::deleteQuestion, WayOut::closeButton},
    {"RowMenuSigterm", Open::rowMenu, WayOut::sigterm},
    {"RowMenuCloseButton", Open::rowMenu, WayOut::closeButton},
    {"SettingsPageSigterm", Open::settingsPage, WayOut::sigterm},
    {"SettingsPageCloseButton", Open::settingsPage, WayOut::closeButton},
    {"TooltipSigterm", Open::tooltip, WayOut::sigterm},
    {"TooltipCloseButton", Open::tooltip, WayOut::closeButton},
};

// The middle of the library column's first row.
constexpr int kFirstRowX = 190, kFirstRowY = kListRowTop + kListRowHeight / 2;
// The row's menu button, and in the open menu its "Delete".
constexpr int kRowMenuX = 362;
constexpr int kUserTabX = 38, kLibraryTabX = 114, kTabY = 735;
constexpr int kSettingsButtonX = 350, kSettingsButtonY = 26;

// The first user preset's row menu, in the User tab's list of the pedal's
// product; `shot` names the screenshots taken on the way.
bool openRowMenu(const juce::String& window, const std::function<juce::File(const juce::String&)>& shot) {
    const auto list = shot("list");
    return closeStartNotes(window, list) &&
           clickAndWaitFor(window, kUserTabX, kTabY, list,
                           [](const juce::Image& image) { return litTab(image) == 0 && listedRows(image) == 1; }) &&
           clickAndWaitFor(window, kFirstRowX, kFirstRowY, list,
                           [](const juce::Image& image) { return listedRows(image) == 3 && showsBackButton(image); }) &&
           clickAndWaitFor(window, kRowMenuX, kFirstRowY, shot("menu"),
                           [](const juce::Image& image) { return showsTheWholeMenu(image, 0); });
}

// The question whether to delete that preset, from its row menu.
bool openDeleteQuestion(const juce::String& window, const std::function<juce::File(const juce::String&)>& shot) {
    return openRowMenu(window, shot) && clickAndWaitFor(window, kRowMenuX, kFirstRowY, shot("open"), showsADialog);
}

class WayOutWindowTest : public ApplicationWindowFixture, public ::testing::WithParamInterface<Ending> {
protected:
    // The data folder as `open` needs it before the start: a first start
    // installs the library and three presets of the user's go in, and the
    // start's messages get their fault; the first start's notes need none.
    bool prepare(Open open) {
        if (open == Open::firstStartNotes)
            return true;
        const auto library = dataFolder().getChildFile("databaseV1.sqlite3");
        if (!installLibrary(root, shot("install")) ||
            !addUserPresets(library, 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"))
            return false;
        if (open == Open::changesNotKeptMessage) {
            readOnly = std::make_unique<storage::FolderFault>(dataFolder(), storage::FolderFault::Kind::readOnly);
            return readOnly->isActive();
        }
        if (open == Open::libraryInUseQuestion) {
            otherProgram =
                std::make_unique<storage::LibraryHolder>(library, appdatabase::ContentDatabaseKey::deriveDefault());
            return otherProgram->isHeld();
        }
        return true;
    }

    // Brings `open` up in the started application's window; false when it
    // did not show. Its screenshot is left in artifacts.
    bool bringUp(Open open, const support::shell::ApplicationProcess& process, const juce::String& window) {
        switch (open) {
            case Open::changesNotKeptMessage:
                return showsMessageBox(process, app::ApplicationCore::kChangesNotKeptTitle);
            case Open::libraryInUseQuestion:
                return showsMessageBox(process, app::MainContentIf::kLibraryInUseTitle);
            case Open::firstStartNotes:
                return waitForScreen(window, shot("open"), showsWhatsNew, kWindowWaitMs);
            case Open::deleteQuestion:
                return openDeleteQuestion(window, [this](const juce::String& what) { return shot(what); });
            case Open::rowMenu:
                return openRowMenu(window, [this](const juce::String& what) { return shot(what); });
            case Open::settingsPage:
                return closeStartNotes(window, shot("notes")) &&
                       clickAndWaitFor(window, kSettingsButtonX, kSettingsButtonY, shot("open"), chosenRadio(27, 232));
            case Open::tooltip:
                return showsEditButtonsTip(window);
        }
        return false;
    }

    // Ends the application the way asked; its exit status, -1 when it did not
    // end by itself in time or was ended by a signal (a crash).
    static int end(WayOut way, support::shell::ApplicationProcess& process, const juce::String& window) {
        if (way == WayOut::sigterm)
            return process.terminateAndWait(kShutdownLimitMs);
        if (way == WayOut::quitAnswer) {
            const juce::String title = app::MainContentIf::kLibraryInUseTitle;
            const auto quit = [](int width, int height) { return juce::Point<int>(width / 2 + 38, height - 22); };
            if (!clickMessageBox(title, process.waitForWindow(kWindowWaitMs, title), quit))
                return -1;
            return process.waitForExit(kShutdownLimitMs);
        }
        // The window manager's close, as its button gives it, once it frames the window.
        const auto framed = [id = window.getLargeIntValue()] {
            for (const auto& line : juce::StringArray::fromLines(support::shell::runCommand({"wmctrl", "-l"})))
                if (line.upToFirstOccurrenceOf(" ", false, false).getHexValue64() == id)
                    return true;
            return false;
        };
        if (!support::shell::waitUntil(framed, kWindowWaitMs))
            return -1;
        support::shell::runCommand({"wmctrl", "-i", "-c", window});
        return process.waitForExit(kShutdownLimitMs);
    }

    juce::File shot(const juce::String& what) const {
        return artifacts.getChildFile("way_out_" + juce::String(GetParam().name) + "_" + what + ".png");
    }

private:
    bool showsMessageBox(const support::shell::ApplicationProcess& process, const juce::String& title) const {
        const auto box = process.waitForWindow(kWindowWaitMs, title);
        return box.isNotEmpty() && process.waitForPaintedWindow(box, shot("open"), kWindowWaitMs);
    }

    // The tip of a preset's edit button that needs the pedal of another
    // product: the pointer rests on it in the detail page.
    bool showsEditButtonsTip(const juce::String& window) const {
        const auto detail = shot("detail");
        if (!closeStartNotes(window, detail))
            return false;
        // The Templates tab the start shows lists as many rows: the tab lit tells the Library's.
        if (!clickAndWaitFor(window, kLibraryTabX, kTabY, detail,
                             [](const juce::Image& image) { return litTab(image) == 1 && listedRows(image) >= 9; }) ||
            !clickFirstRowsUntilDetail(window, detail))
            return false;
        const int editX = windowSize(window).x - 80;
        return giveAndWaitForChange(
            window, shot("open"),
            [&] {
                support::shell::moveTo(window, editX, 89);
                support::shell::moveTo(window, editX + 1, 89);
            },
            [](const juce::Image& image) { return tooltipWidth(image) > 280; });
    }

    std::unique_ptr<storage::FolderFault> readOnly;
    std::unique_ptr<storage::LibraryHolder> otherProgram;
};

TEST_P(WayOutWindowTest, EndsWithStatusZeroWhateverIsOpen) {
    SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kEventsIdlePatched, "cmake/juce_events-idle.patch");
    const WindowManager windowManager;  // the close button is the window manager's
    ASSERT_TRUE(windowManager.started);
    const auto open = GetParam().open;
    if (open == Open::changesNotKeptMessage) {
        SKIP_WITHOUT_FOLDER_FAULTS();
    }
    ASSERT_TRUE(prepare(open));

    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(bringUp(open, process, window));
    EXPECT_EQ(end(GetParam().way, process, window), 0);
    // The shutdown ran to its end: the last usage event is kept for the next
    // start, where the data folder can be written.
    if (open != Open::changesNotKeptMessage) {
        EXPECT_TRUE(queuedEventNames().contains("shutdown")) << queuedEventNames();
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, WayOutWindowTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the application is when a termination signal comes.
enum class Moment {
    atRest,            // its window painted, the first start's notes closed
    startMessage,      // the start's message that older presets were not imported
    dialogOpen,        // the question whether to delete a preset
    heldBack,          // on a first start, as soon as the process holds the signals back
    firstStartAfter,   // a time after exec on a first start, the library still to install
    heldLibraryAfter,  // a time after exec while another program holds the library
};

struct SignalEnding {
    std::string name;
    int signal;
    Moment moment;
    int afterExecMs;  // for the moments counted from exec
};

void PrintTo(const SignalEnding& ending, std::ostream* out) {
    *out << ending.name;
}

std::vector<SignalEnding> signalEndings() {
    const std::pair<const char*, int> signals[] = {{"Sighup", SIGHUP}, {"Sigterm", SIGTERM}, {"Sigint", SIGINT}};
    std::vector<SignalEnding> endings;
    for (const auto& [name, signal] : signals) {
        const std::string prefix = name;
        endings.push_back({prefix + "AtRest", signal, Moment::atRest, 0});
        endings.push_back({prefix + "WithAStartMessage", signal, Moment::startMessage, 0});
        endings.push_back({prefix + "WithADialogOpen", signal, Moment::dialogOpen, 0});
        endings.push_back({prefix + "AsSoonAsHeldBack", signal, Moment::heldBack, 0});
        for (const int ms : {50, 300, 1000}) {
            endings.push_back(
                {prefix + "FirstStartAt" + std::to_string(ms) + "ms", signal, Moment::firstStartAfter, ms});
            endings.push_back(
                {prefix + "HeldLibraryAt" + std::to_string(ms) + "ms", signal, Moment::heldLibraryAfter, ms});
        }
    }
    return endings;
}

// How a run ended once a signal asked it to: what its threads did at the
// last look before the end tells what held up an end that came late, and
// its output whether the shutdown deadline cut it short.
struct SignalledEnd {
    int status = -1;
    juce::String end;
    double endedAfterMs = 0;       // from the signal
    double threadsLookedAtMs = 0;  // from the signal
    juce::String threads;          // what its threads did then, the last time they were looked at
    bool endedByDeadline = false;
};

std::ostream& operator<<(std::ostream& out, const SignalledEnd& ended) {
    const auto ms = [](double value) { return juce::String(juce::roundToInt(value)) + " ms"; };
    out << ms(ended.endedAfterMs) << " after the signal it " << ended.end
        << (ended.endedByDeadline ? ", ended by the shutdown deadline" : "");
    if (ended.threads.isNotEmpty())
        out << "; " << ms(ended.threadsLookedAtMs) << " after the signal its threads were: " << ended.threads;
    return out;
}

// What the next start finds of a library a run ended by a signal left.
struct NextStart : SignalledEnd {
    double windowAfterMs = -1;  // -1: no window came
    bool notesClosed = false;
    bool damageTold = false;
    juce::StringArray left;
    juce::String integrity;
    juce::String userPresets;
};

// What a run ended by a signal left, and what the next start found: all of
// it is told with any failure, whichever check fails.
struct SignalledRun : SignalledEnd {
    double signalledAfterMs = 0;  // from the start of the run
    juce::StringArray left;
    juce::String queuedEvents;
    juce::String output;  // the run's last lines on standard output and error
    NextStart next;
};

std::ostream& operator<<(std::ostream& out, const SignalledRun& run) {
    const auto ms = [](double value) { return juce::String(juce::roundToInt(value)) + " ms"; };
    const auto list = [](const juce::StringArray& files) {
        return files.isEmpty() ? juce::String("nothing") : files.joinIntoString(", ");
    };
    out << "\n  the signal came " << ms(run.signalledAfterMs) << " after the start; "
        << static_cast<const SignalledEnd&>(run);
    out << "\n  it left " << list(run.left) << "; its usage events: " << run.queuedEvents.quoted();
    if (run.next.windowAfterMs < 0)
        out << "\n  the next start showed no window within " << ms(kWindowWaitMs);
    else
        out << "\n  the next start's window came after " << ms(run.next.windowAfterMs) << ", its notes "
            << (run.next.notesClosed ? "closed" : "not closed") << ", "
            << (run.next.damageTold ? "damage told" : "no damage told");
    out << "; then SIGTERM: " << static_cast<const SignalledEnd&>(run.next) << "\n  it left " << list(run.next.left)
        << "; the library's check: " << run.next.integrity.quoted()
        << ", its user presets: " << run.next.userPresets.quoted();
    if (run.output.isNotEmpty())
        out << "\n  the run's output ends:\n" << run.output;
    return out;
}

// The data folder as a run ended by a signal leaves it, and the next start on it.
class LibraryAfterASignalTest : public ApplicationWindowFixture {
protected:
    juce::File library() const { return dataFolder().getChildFile("databaseV1.sqlite3"); }

    // What a run leaves in the data folder that tells of an end out of order,
    // or of a library taken for damaged; empty when there is none.
    juce::StringArray leftOutOfOrder() const {
        juce::StringArray found;
        const juce::StringArray patterns{"*.in-use", "*-journal",
                                         juce::String("*") + appdatabase::DatabaseRecovery::kDamagedSuffix + "*",
                                         juce::String("*") + appdatabase::DatabaseInstaller::kPartialSuffix};
        for (const auto& pattern : patterns)
            for (const auto& file : dataFolder().findChildFiles(juce::File::findFilesAndDirectories, false, pattern))
                found.add(file.getFileName());
        return found;
    }

    juce::String userPresets() const {
        return storage::TestContentDatabase::query(library(), appdatabase::ContentDatabaseKey::deriveDefault(),
                                                   "SELECT count(*) FROM sonocraft WHERE isUser=1");
    }

    // Where a run writes its standard output and error.
    juce::File runOutput() const { return root.getChildFile("signalled-run.log"); }
    juce::File nextStartOutput() const { return root.getChildFile("next-start.log"); }

    // Signals the run and waits for its end, looking at its threads meanwhile;
    // a run that outlives the limit is killed, so that the next start is one.
    static void signalAndWatch(support::shell::ApplicationProcess& process, int signal, int limitMs,
                               const juce::File& output, SignalledEnd& ended) {
        const double signalledAt = juce::Time::getMillisecondCounterHiRes();
        process.sendSignal(signal);
        constexpr int kLookMs = 50;
        const auto since = [signalledAt] { return juce::Time::getMillisecondCounterHiRes() - signalledAt; };
        while ((ended.status = process.waitForExit(kLookMs)) < 0 && !process.hasEnded() && since() < limitMs) {
            const double lookedAt = since();
            if (const auto threads = support::shell::describeThreads(process.getPid()); threads.isNotEmpty()) {
                ended.threadsLookedAtMs = lookedAt;
                ended.threads = threads;
            }
        }
        // An end that came after the last wait's look and before the look at
        // the end is taken now.
        if (ended.status < 0 && process.hasEnded())
            ended.status = process.waitForExit(kLookMs);
        ended.endedAfterMs = since();
        ended.end = process.describeEnd();
        if (!process.hasEnded()) {
            process.sendSignal(SIGKILL);
            process.waitForExit(kShutdownLimitMs);
            ended.end << ", then killed";
        }
        ended.endedByDeadline = output.loadFileAsString().contains(app::ShutdownDeadline::kEndedNote);
    }

    // Signals the run and waits for its end; what it left.
    SignalledRun signalAndLook(support::shell::ApplicationProcess& process, int signal, double startedAt,
                               int limitMs) const {
        SignalledRun run;
        run.signalledAfterMs = juce::Time::getMillisecondCounterHiRes() - startedAt;
        signalAndWatch(process, signal, limitMs, runOutput(), run);
        run.left = leftOutOfOrder();
        run.queuedEvents =
            support::analytics::queuedEventNames(dataFolder().getChildFile(analytics::AnalyticsQueueFile::kFileName));
        auto lines = juce::StringArray::fromLines(runOutput().loadFileAsString().trimEnd());
        constexpr int kLastLines = 30;
        lines.removeRange(0, lines.size() - kLastLines);
        run.output = lines.joinIntoString("\n");
        return run;
    }

    // The next start, closed again once its window shows.
    NextStart startAgain(const juce::File& shot) const {
        NextStart next;
        const double startedAt = juce::Time::getMillisecondCounterHiRes();
        nextStartOutput().deleteFile();
        support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"}, {},
                                                   nextStartOutput());
        const auto window = process.waitForWindow(kWindowWaitMs);
        if (window.isNotEmpty()) {
            next.windowAfterMs = juce::Time::getMillisecondCounterHiRes() - startedAt;
            next.notesClosed = closeStartNotes(window, shot);
            next.damageTold =
                support::shell::runCommand({"xdotool", "search", "--onlyvisible", "--name",
                                            "^" + juce::String(app::ApplicationCore::kLibraryDamagedTitle) + "$"})
                    .isNotEmpty();
        }
        signalAndWatch(process, SIGTERM, kShutdownLimitMs, nextStartOutput(), next);
        next.left = leftOutOfOrder();
        next.integrity = storage::TestContentDatabase::query(
            library(), appdatabase::ContentDatabaseKey::deriveDefault(), "PRAGMA integrity_check");
        next.userPresets = userPresets();
        return next;
    }

    // The next start finds the library whole (a first start cut short may
    // have left none, which it installs), says nothing of damage before its
    // lists show, and keeps it so, with the user's presets in it.
    static void expectTheNextStartFindsItWhole(const SignalledRun& run, const char* userPresets) {
        EXPECT_GE(run.next.windowAfterMs, 0) << run;
        EXPECT_TRUE(run.next.notesClosed) << run;
        EXPECT_FALSE(run.next.damageTold) << run;
        EXPECT_EQ(run.next.status, 0) << run;
        EXPECT_EQ(run.next.integrity, "ok") << run;
        EXPECT_EQ(run.next.userPresets, juce::String(userPresets)) << run;
    }
};

// Each termination signal, at any moment of a run from the process's own
// first code on, ends the application through its ordered shutdown with
// status 0, also before its window shows (an end that was asked for, the
// same answer whenever the signal comes).
// The library is left whole: no journal and no mark of a run still using it
// (which the next start would take for a crash and read through), nothing
// set aside as damaged, the user's presets all there; the next start opens
// it as it was. A run whose window showed keeps what its shutdown writes:
// its window's size in the settings and the usage events up to "shutdown".
class SignalEndingWindowTest : public LibraryAfterASignalTest, public ::testing::WithParamInterface<SignalEnding> {
protected:
    juce::File shot(const juce::String& what) const {
        return artifacts.getChildFile("signal_" + juce::String(GetParam().name) + "_" + what + ".png");
    }

    int storedWindowWidth() const {
        support::pedal::ManualMessageThread clock;
        return settings::AppSettings(dataFolder(), clock).getInt(settings::AppSettings::kScreenSizeWidth);
    }

    void forgetWindowSize() const {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder(), clock);
        settings.setInt(settings::AppSettings::kScreenSizeWidth, 0);
        settings.saveIfNeeded();
    }
};

using SignalState = support::shell::ApplicationProcess::SignalState;

// How the process first takes the signal over from its default action,
// looked at every millisecond; byDefault when it did not in time.
SignalState firstTaking(const support::shell::ApplicationProcess& process, int signal) {
    const juce::uint32 until = juce::Time::getMillisecondCounter() + kWindowWaitMs;
    auto state = SignalState::byDefault;
    while ((state = process.signalState(signal)) == SignalState::byDefault &&
           juce::Time::getMillisecondCounter() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return state;
}

TEST_P(SignalEndingWindowTest, EndsInOrderWithStatusZeroAndLeavesTheLibraryWhole) {
    const auto& ending = GetParam();
    const bool firstStart = ending.moment == Moment::firstStartAfter || ending.moment == Moment::heldBack;
    const bool timed = firstStart || ending.moment == Moment::heldLibraryAfter;
    if (!firstStart) {
        ASSERT_TRUE(installLibrary(root, shot("install")));
        ASSERT_TRUE(addUserPresets(library(), 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"));
    }
    if (ending.moment == Moment::startMessage) {
        ASSERT_TRUE(writeAnUnimportableOlderPreset(dataFolder()));
    }
    forgetWindowSize();
    dataFolder().getChildFile(analytics::AnalyticsQueueFile::kFileName).deleteFile();  // the install's events
    std::unique_ptr<storage::LibraryHolder> otherProgram;
    if (ending.moment == Moment::heldLibraryAfter) {
        otherProgram =
            std::make_unique<storage::LibraryHolder>(library(), appdatabase::ContentDatabaseKey::deriveDefault());
        ASSERT_TRUE(otherProgram->isHeld());
    }

    const auto start = [this] {
        runOutput().deleteFile();
        return std::make_unique<support::shell::ApplicationProcess>(SONOCRAFT_EXECUTABLE, root,
                                                                    juce::StringArray{"--simulated-pedal", "legacy"},
                                                                    juce::StringPairArray{}, runOutput());
    };
    double startedAt = juce::Time::getMillisecondCounterHiRes();
    auto started = start();
    ASSERT_TRUE(started->isStarted());
    int shownWidth = 0;
    if (timed) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ending.afterExecMs));  // the moment is what is tested
        // Until the process runs code of its own, the loader's (20 ms on an
        // idle machine, more under load), a signal ends it as any process;
        // the first thing its code does is hold the signals back.
        auto taken = started->signalState(ending.signal);
        if (ending.moment == Moment::heldBack || taken == SignalState::byDefault)
            taken = firstTaking(*started, ending.signal);
        ASSERT_NE(taken, SignalState::byDefault);
        // The signals stay held back only until the handlers are in; a busy
        // machine may not give this test a look in between. A run whose
        // moment went by ends (in order, as any) and the first start is
        // made again from an empty folder.
        for (int missed = 0; ending.moment == Moment::heldBack && taken != SignalState::heldBack; ++missed) {
            ASSERT_LT(missed, 5) << "the signals were never seen held back before their handlers were in";
            ASSERT_EQ(started->signalAndWait(ending.signal, kShutdownLimitMs), 0) << started->describeEnd();
            ASSERT_TRUE(dataFolder().deleteRecursively() && dataFolder().createDirectory());
            forgetWindowSize();
            startedAt = juce::Time::getMillisecondCounterHiRes();
            started = start();
            ASSERT_TRUE(started->isStarted());
            taken = firstTaking(*started, ending.signal);
        }
    } else {
        const auto window = started->waitForWindow(kWindowWaitMs);
        ASSERT_TRUE(window.isNotEmpty());
        const auto shotOf = [this](const juce::String& what) { return shot(what); };
        switch (ending.moment) {
            case Moment::atRest:
                ASSERT_TRUE(closeStartNotes(window, shot("open")));
                break;
            case Moment::startMessage: {
                const auto box = started->waitForWindow(kWindowWaitMs, app::ApplicationCore::kPresetsNotImportedTitle);
                ASSERT_TRUE(box.isNotEmpty());
                ASSERT_TRUE(started->waitForPaintedWindow(box, shot("open"), kWindowWaitMs));
                break;
            }
            case Moment::dialogOpen:
                ASSERT_TRUE(openDeleteQuestion(window, shotOf));
                break;
            default:
                break;
        }
        shownWidth = windowSize(window).x;
        ASSERT_GT(shownWidth, 0);
    }
    auto run = signalAndLook(*started, ending.signal, startedAt, kShutdownLimitMs);
    otherProgram.reset();
    const int storedWidth = storedWindowWidth();
    run.next = startAgain(shot("next_start"));

    EXPECT_EQ(run.status, 0) << run;
    EXPECT_TRUE(run.left.isEmpty()) << run;
    // A signal before the library is ready ends the start before its window
    // and all that comes with it: nothing logged its "startup".
    if (ending.moment == Moment::heldBack || ending.moment == Moment::heldLibraryAfter) {
        EXPECT_FALSE(run.queuedEvents.contains("startup")) << run;
    }
    if (!timed) {
        EXPECT_EQ(storedWidth, shownWidth) << run;
        EXPECT_TRUE(run.queuedEvents.contains("shutdown")) << run;
    }
    expectTheNextStartFindsItWhole(run, firstStart ? "0" : "3");
    EXPECT_TRUE(run.next.left.isEmpty()) << run;
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEndingWindowTest, ::testing::ValuesIn(signalEndings()),
                         [](const auto& info) { return info.param.name; });

using HeldMessageThreadWindowTest = LibraryAfterASignalTest;

// A signal while another program holds the display and the message thread
// waits for the server's answer: the quit it asks for never reaches the
// ordered shutdown, and the deadline the signal set ends the process with
// status 0 once its 10 s are up. Its end closes the library itself first,
// from its own thread, so nothing marks the library in use and the next
// start opens it as it was, the user's presets in it; it says on standard
// error what it could not keep.
TEST_F(HeldMessageThreadWindowTest, ASignalEndsTheApplicationWhileTheDisplayHoldsItsMessageThread) {
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("held_message_thread_install.png")));
    ASSERT_TRUE(addUserPresets(library(), 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"));
    const double startedAt = juce::Time::getMillisecondCounterHiRes();
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"}, {},
                                               runOutput());
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("held_message_thread.png"), kWindowWaitMs));

    SignalledRun run;
    {
        const support::shell::HeldDisplay otherProgram;
        ASSERT_TRUE(otherProgram.isHeld());
        // The window told it moved asks the server where it is, and waits.
        ASSERT_TRUE(otherProgram.tellMoved(window));
        ASSERT_TRUE(support::shell::waitUntil([&process] { return process.messageThreadWaitsOnOneDescriptor(); },
                                              kWindowWaitMs));
        run = signalAndLook(process, SIGTERM, startedAt, app::ShutdownDeadline::kReachLimitMs + kShutdownLimitMs);
    }
    run.next = startAgain(artifacts.getChildFile("held_message_thread_next_start.png"));

    EXPECT_EQ(run.status, 0) << run;
    EXPECT_TRUE(run.endedByDeadline) << run;
    EXPECT_TRUE(run.left.isEmpty()) << run;
    EXPECT_TRUE(run.output.contains("What it could not do: keep the usage events not sent yet; keep the window's"))
        << run;
    EXPECT_FALSE(run.output.contains("close the library")) << run;
    expectTheNextStartFindsItWhole(run, "3");
    EXPECT_TRUE(run.next.left.isEmpty()) << run;
}

using ShutdownWindowTest = ApplicationWindowFixture;
using HeldDisplayWindowTest = LibraryAfterASignalTest;

// The slowest of the toolkit's checks of the active window, which end once
// they have slowed down to it.
constexpr int kSlowestCheckMs = 1731;

// Waits until the process's message thread has not run through a span of
// `restMs`; false when it did not rest within the failsafe.
bool waitUntilAtRest(pid_t pid, int restMs) {
    using support::shell::Switches;
    const auto rests = [](const support::shell::SpanWakes& span) {
        return span.ofThread(Switches::wakesAndPreemptions) == 0;
    };
    return rests(support::shell::restWithinSpans(pid, restMs, 3 * kWindowWaitMs / restMs, rests));
}

// The usage events up to "shutdown" are kept before anything in the
// shutdown waits: with their post hanging on an endpoint that takes it and
// never answers, and the display held by another program while the
// application ends (the window's place, which the shutdown keeps next, waits
// for the display's answer), its deadline ends it with status 0, and the
// queue file holds them for the next start.
TEST_F(ShutdownWindowTest, UsageEventsAreKeptBeforeTheShutdownWaitsOnAnything) {
    contentservice::ContentServiceServer server({});
    ASSERT_TRUE(server.isRunning());
    server.setFault("stall");
    {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder(), clock);
        settings.setString(settings::AppSettings::kAnalyticsEndpoint, "http://" + server.getHost() + "/collect");
        settings.saveIfNeeded();
    }
    const auto posting = [&server] {
        for (const auto& request : server.getRequests())
            if (request.path == "/collect")
                return true;
        return false;
    };
    // No pedal, whose answers the message thread would handle twice a second.
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {});
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(waitForScreen(window, artifacts.getChildFile("usage_post_hangs.png"), showsWhatsNew, kWindowWaitMs));
    ASSERT_TRUE(support::shell::waitUntil(posting, kWindowWaitMs));
    // The pointer off the window, whose tips ask the display where it is, and
    // the message thread at rest: it asks the display nothing more before the
    // shutdown, and its checks of the active window, the slowest every 1.7 s,
    // have ended.
    support::shell::runCommand({"xdotool", "mousemove", "0", "0"});
    ASSERT_TRUE(waitUntilAtRest(process.getPid(), kSlowestCheckMs + 300));

    int status = -1;
    {
        const support::shell::HeldDisplay otherProgram;
        ASSERT_TRUE(otherProgram.isHeld());
        status = process.terminateAndWait(kShutdownLimitMs);
    }
    EXPECT_EQ(status, 0);
    const auto kept =
        support::analytics::queuedEventNames(dataFolder().getChildFile(analytics::AnalyticsQueueFile::kFileName));
    EXPECT_TRUE(kept.startsWith("startup,") && kept.endsWith(",shutdown")) << kept;
}

// A signal while another program holds the display: the shutdown closes the
// library before it asks the display where the window is, so when the
// display keeps it waiting and the deadline ends it, the library is left
// as a whole run leaves it, without the mark of a run still using it, and
// the next start finds it so.
TEST_F(HeldDisplayWindowTest, TheLibraryIsClosedBeforeTheShutdownWaitsOnTheDisplay) {
    ASSERT_TRUE(installLibrary(root, artifacts.getChildFile("held_display_install.png")));
    ASSERT_TRUE(addUserPresets(library(), 3, "printf('%032d', i + 1)", "'Mine ' || (i + 1)"));
    const double startedAt = juce::Time::getMillisecondCounterHiRes();
    // No pedal, whose answers the message thread would handle twice a second.
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {}, {}, runOutput());
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(process.waitForPaintedWindow(window, artifacts.getChildFile("held_display.png"), kWindowWaitMs));
    // The message thread at rest, as in the test above: the signal's quit
    // reaches the ordered shutdown, which then waits on the display.
    support::shell::runCommand({"xdotool", "mousemove", "0", "0"});
    ASSERT_TRUE(waitUntilAtRest(process.getPid(), kSlowestCheckMs + 300));

    SignalledRun run;
    {
        const support::shell::HeldDisplay otherProgram;
        ASSERT_TRUE(otherProgram.isHeld());
        run = signalAndLook(process, SIGTERM, startedAt, kShutdownLimitMs);
    }
    run.next = startAgain(artifacts.getChildFile("held_display_next_start.png"));

    EXPECT_EQ(run.status, 0) << run;
    EXPECT_TRUE(run.endedByDeadline) << run;
    EXPECT_TRUE(run.left.isEmpty()) << run;
    expectTheNextStartFindsItWhole(run, "3");
}

}  // namespace waysout
