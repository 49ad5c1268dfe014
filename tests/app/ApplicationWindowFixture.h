#pragma once

#include "analytics/AnalyticsQueueFile.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "app/ApplicationProcess.h"
#include "app/ProcessWakes.h"
#include "app/WindowInput.h"
#include "contentservice/ContentServiceServer.h"
#include "pedal/ManualMessageThread.h"
#include "settings/AppSettings.h"
#include "storage/OlderPresetsFile.h"
#include "storage/TestContentDatabase.h"
#include "ui/ComponentRendering.h"
#include "ui/WindowManagerOnDisplay.h"
#include "ui/editor/EditorContent.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The real executable in a window of its own under Xvfb: the data folder each
// test starts from, and what the window tests look for on its screenshots.
namespace windowtest {

using support::shell::click;
using support::shell::dragUp;
using support::shell::isNear;
using support::shell::isPanelColour;
using support::shell::pressKeys;
using support::shell::waitForScreen;
using support::shell::windowGeometry;

using support::shell::kShutdownLimitMs;
using support::shell::kWindowWaitMs;
// How long a click may take to show its page before the next one is tried.
inline constexpr int kPageWaitMs = 6000;

// The real executable under Xvfb against a simulated pedal, with an
// empty data folder whose settings only turn usage analytics on (towards a
// port nobody listens on), so the events of the run are kept in the queue
// file at shutdown and tell what happened.
class ApplicationWindowFixture : public ::testing::Test {
protected:
    ApplicationWindowFixture() {
        root.createDirectory();
        const auto dataFolder = root.getChildFile("SonoCraft");
        dataFolder.createDirectory();
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder, clock);
        settings.setBool(settings::AppSettings::kAnalyticsEnabled, true);
        settings.setString(settings::AppSettings::kAnalyticsEndpoint, "http://127.0.0.1:9/collect");
        settings.saveIfNeeded();
        artifacts.createDirectory();
    }

    ~ApplicationWindowFixture() override { root.deleteRecursively(); }

    juce::File dataFolder() const { return root.getChildFile("SonoCraft"); }
    // What the simulated legacy pedal received, one frame a line.
    juce::File simulatorLog() const { return dataFolder().getChildFile("simulated-pedal.log"); }

    // Points the application's content requests at the server.
    void useContentService(const contentservice::ContentServiceServer& server, int stallSeconds) const {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder(), clock);
        settings.setString(settings::AppSettings::kWebServer, "http://" + server.getHost());
        settings.setInt(settings::AppSettings::kHttpTimeout, stallSeconds);
        settings.saveIfNeeded();
    }

    juce::String queuedEventNames() const {
        const auto text = dataFolder().getChildFile(analytics::AnalyticsQueueFile::kFileName).loadFileAsString();
        return text;
    }

    const juce::File root = juce::File::createTempFile("sonocraft-window");
    const juce::File artifacts{SONOCRAFT_ARTIFACTS_DIR};
};

// The simulator log's lines (frames) that start with one of the prefixes.
inline int countLogLines(const juce::String& log, const juce::StringArray& prefixes) {
    int count = 0;
    for (const auto& line : juce::StringArray::fromLines(log))
        for (const auto& prefix : prefixes)
            if (line.startsWith(prefix)) {
                ++count;
                break;
            }
    return count;
}

// The lines of the simulator's log after its last line that starts so; the
// whole log when none does.
inline juce::StringArray linesAfterLast(const juce::File& log, const juce::String& start) {
    auto lines = juce::StringArray::fromLines(log.loadFileAsString());
    for (int i = lines.size(); --i >= 0;)
        if (lines[i].startsWith(start)) {
            lines.removeRange(0, i + 1);
            break;
        }
    return lines;
}

// The values of the last preset the pedal was sent: the frames that follow
// the simulator log's last preset mark (command 0x1E), keep-alives left out.
inline juce::StringArray lastPresetSent(const juce::File& log) {
    juce::StringArray values;
    for (const auto& line : linesAfterLast(log, "command 1e:"))
        if (line.startsWith("command 0d:"))
            values.add(line);
        else if (line.startsWith("command ") && !line.startsWith("command 05:") && !line.startsWith("command 09:"))
            break;
    return values;
}

// The keep-alives a connected legacy pedal has received: two a second, sent by
// the application's MIDI thread.
inline int keepAlivesLogged(const juce::File& log) {
    return countLogLines(log.loadFileAsString(), {"command 05:", "command 09:"});
}

// Waits until the log shows four more keep-alives than now, two seconds of the
// pedal's own beat: frames queued before have reached the pedal by then, and a
// click or a key given before has had that long to be handled. The beat comes
// from the MIDI thread, so it does not prove that the message thread has
// handled them: a check that something was not sent is only as strong as that.
inline bool waitUntilCaughtUp(const juce::File& log) {
    const int target = keepAlivesLogged(log) + 4;
    return support::shell::waitUntil([&] { return keepAlivesLogged(log) >= target; }, kWindowWaitMs);
}

// The count once the application has caught up with what came before.
inline int countOnceCaughtUp(const juce::File& log, const std::function<int()>& count) {
    waitUntilCaughtUp(log);
    return count();
}

// A window manager as on a desktop: it frames the application's window and
// gives it the keyboard, as a person's click on it does. The desktop's own
// when the display had one as the tests started, left as it is. On a bare
// display one is started, and ended with the test; it takes over from one of
// an earlier test that the display has not let go of yet, which a busy
// machine can leave behind for a moment. A start that never announces itself
// is ended and made once more: on a loaded machine one in many did not, with
// no trace of why.
class WindowManager {
public:
    WindowManager() {
        if (uitest::desktopHasWindowManager()) {
            started = true;
            return;
        }
        for (int attempt = 0; attempt < 2 && !started; ++attempt) {
            end();
            started = process.start(juce::StringArray{"openbox", "--replace"}, 0) &&
                      support::shell::waitUntil(
                          [] {
                              return support::shell::runCommand({"wmctrl", "-m"}).contains("Openbox");
                          },
                          kWindowWaitMs / 2);
        }
    }
    ~WindowManager() { end(); }
    bool started = false;

private:
    void end() {
        process.kill();
        process.waitForProcessToFinish(kWindowWaitMs);
    }

    juce::ChildProcess process;
};

// The toolkit's message box titled `title`, a window of its own, clicked at
// the place `at` gives for its size; true once that box has gone. Pointer
// events that come while the box is being set up can wait in the toolkit's
// queue until the next one arrives: the pointer moving on, as a person's
// does, lets them through.
inline bool clickMessageBox(const juce::String& title, const juce::String& box,
                            const std::function<juce::Point<int>(int width, int height)>& at) {
    const auto geometry = windowGeometry(box);
    const auto place = at(geometry["WIDTH"].getIntValue(), geometry["HEIGHT"].getIntValue());
    click(box, place.x, place.y);
    const auto shown = [&] {
        return juce::StringArray::fromLines(
                   support::shell::runCommand({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}))
            .contains(box);
    };
    int nudges = 0;
    return support::shell::waitUntil(
        [&] {
            if (!shown())
                return true;
            support::shell::runCommand(
                {"xdotool", "mousemove_relative", "--", juce::String(nudges++ % 2 == 0 ? 1 : -1), "0"});
            return false;
        },
        kWindowWaitMs);
}

// The place of a message box's one button: in the middle, near the bottom edge.
inline juce::Point<int> theOneButton(int width, int height) {
    return {width / 2, height * 95 / 100 - 12};
}

// The pixels in the area that differ between two screenshots; all of them
// when either did not load.
inline int differingPixels(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area) {
    if (!a.isValid() || !b.isValid())
        return area.getWidth() * area.getHeight();
    int differing = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            differing += a.getPixelAt(x, y) != b.getPixelAt(x, y) ? 1 : 0;
    return differing;
}

// A message box of the start as the application draws it, with its title,
// its text, a warning sign and one OK. The caller holds the toolkit.
inline juce::Image drawnMessageBox(const juce::String& title, const juce::String& text) {
    ui::qz_LookAndFeel lookAndFeel;
    juce::AlertWindow drawn(title, text, juce::MessageBoxIconType::WarningIcon);
    drawn.setLookAndFeel(&lookAndFeel);
    drawn.addButton("OK", 1);
    auto image = uitest::render(drawn, juce::Colours::black);
    drawn.setLookAndFeel(nullptr);
    return image;
}

// The message box window `box` says what `drawn` says: its size, and its
// title and words as drawn, where a letter of their own would differ by many
// pixels. Its words are read so, the box being the toolkit's own; the
// button below them may be lit by the pointer. The last look stays in `shot`.
inline ::testing::AssertionResult boxSays(const juce::String& box, const juce::Image& drawn, const juce::File& shot) {
    const auto size = windowGeometry(box);
    if (juce::Point<int>(size["WIDTH"].getIntValue(), size["HEIGHT"].getIntValue()) !=
        juce::Point<int>(drawn.getWidth(), drawn.getHeight()))
        return ::testing::AssertionFailure()
               << "the box is " << size["WIDTH"] << " x " << size["HEIGHT"] << ", where its words take "
               << drawn.getWidth() << " x " << drawn.getHeight();
    const auto words = drawn.getBounds().withTrimmedBottom(50);
    int differing = -1;
    if (waitForScreen(
            box, shot,
            [&](const juce::Image& image) {
                differing = image.getBounds() == drawn.getBounds() ? differingPixels(image, drawn, words) : -1;
                return differing >= 0 && differing < 5;
            },
            kWindowWaitMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels of its words differ (" << shot.getFileName() << ")";
}

// The width between the first and the last light pixel of a row of text.
inline int textWidthIn(const juce::Image& image, juce::Rectangle<int> area) {
    int first = area.getRight(), last = area.getX();
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt(x, y).getBrightness() > 0.6f) {
                first = juce::jmin(first, x);
                last = juce::jmax(last, x);
            }
    return juce::jmax(0, last - first);
}

// How many pixels the light text in the area is wider than `text` in the
// window's font: a few either way for that text, tens for another.
inline int textWidthOff(const juce::Image& image, juce::Rectangle<int> area, const juce::String& text) {
    return textWidthIn(image, area) - juce::roundToInt(ui::makeSansFont16().getStringWidthFloat(text));
}
inline constexpr int kTextWidthTolerance = 6;

// The editor's title, marked while the preset has edits not saved.
inline juce::Rectangle<int> editorTitleArea() {
    return {390, 28, 620, 26};
}
inline juce::String editedTitle(const juce::String& name) {
    return name + ui::editor::EditorContent::kUnsavedMark;
}
// The line of the question about unsaved edits that names the preset.
inline juce::Rectangle<int> questionNameLine() {
    return {262, 390, 500, 19};
}
inline juce::String unsavedQuestionLine(const juce::String& name) {
    return "\"" + name + "\" has changes that are not saved.";
}

// The window still: the first of two looks in a row that are the same to
// the pixel, what came before drawn whole. A null image when it never stood
// still within the time.
inline juce::Image stillLook(const juce::String& window, const juce::File& shot) {
    juce::Image still;
    support::shell::waitForLooks(
        window, shot,
        [&still](const juce::Image& previous, const juce::Image& look) {
            if (!previous.isValid() || !uitest::samePixels(previous, look))
                return false;
            still = look;
            return true;
        },
        kWindowWaitMs);
    return still;
}

// The window settled in what a wait reads of it: the later of two looks in
// a row that read the same, what came before drawn whole where the wait
// looks (a mark that pulses elsewhere may keep the window from standing
// still). A null image when it did not settle within the time.
template <typename Read>
juce::Image settledLook(const juce::String& window, const juce::File& shot, Read reads) {
    juce::Image settled;
    std::optional<std::decay_t<decltype(reads(settled))>> previousRead;
    support::shell::waitForLooks(
        window, shot,
        [&](const juce::Image& previous, const juce::Image& look) {
            auto read = reads(look);
            const bool same = previous.isValid() && previousRead.has_value() && *previousRead == read;
            previousRead = std::move(read);
            if (same)
                settled = look;
            return same;
        },
        kWindowWaitMs);
    return settled;
}

namespace detail {

// The wait of giveAndWaitForChange from the look before the input.
template <typename Read>
::testing::AssertionResult waitForChangeFrom(const juce::Image& before, const juce::String& window,
                                             const juce::File& shot, const std::function<void()>& give, Read reads,
                                             const std::function<bool(const juce::Image&)>& shows, int timeoutMs) {
    const auto was = reads(before);
    give();
    auto now = was;
    bool shown = false, shownBefore = false;
    bool first = true;
    const bool changed = support::shell::waitForLooks(
        window, shot,
        [&](const juce::Image& previous, const juce::Image& look) {
            auto read = reads(look);
            const bool lookShown = shows(look);
            // The look before this one, read as it came.
            const bool twice = previous.isValid() && !first && shownBefore && read == now;
            first = false;
            now = std::move(read);
            shown = shownBefore = lookShown;
            return now != was && shown && twice;
        },
        timeoutMs);
    if (changed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "read " << ::testing::PrintToString(was) << " before the input and "
                                         << ::testing::PrintToString(now) << " at the last look, which "
                                         << (shown ? "shows" : "does not show") << " what the wait looks for ("
                                         << shot.getFileName() << ")";
}

}  // namespace detail

// Gives the window some input (a click, a key, the wheel) once it has
// settled, and waits until two looks in a row show what `shows` wants, within
// the time (an answer from outside, a server's, may be given longer). The
// look before the input must not: a check that the page before passes could
// be passed before the input was taken, and the next input would land on the
// old page. The last look is left in `shot`.
inline ::testing::AssertionResult giveAndWaitForChange(const juce::String& window, const juce::File& shot,
                                                       const std::function<void()>& give,
                                                       const std::function<bool(const juce::Image&)>& shows,
                                                       int timeoutMs = kWindowWaitMs) {
    const auto before = settledLook(window, shot, shows);
    if (!before.isValid())
        return ::testing::AssertionFailure() << "the window never settled before the input";
    if (shows(before))
        return ::testing::AssertionFailure()
               << "the look before the input shows what the wait looks for already (" << shot.getFileName() << ")";
    return detail::waitForChangeFrom(
        before, window, shot, give, [&shows](const juce::Image& image) { return shows(image); }, shows, timeoutMs);
}

// The same where the window is to settle in what `reads` reads from a look
// (the ring's place, the scroll, a title's text) before the input, and the
// wait ends once that differs from the look before as well. The check must
// fail on the look before, as above: a check the page before passes could
// be passed by a tip or a mark under the pointer before the input was taken.
template <typename Read>
::testing::AssertionResult giveAndWaitForChange(const juce::String& window, const juce::File& shot,
                                                const std::function<void()>& give, Read reads,
                                                const std::function<bool(const juce::Image&)>& shows) {
    static_assert(std::is_invocable_v<Read, const juce::Image&>,
                  "the change is read from a look (the tab lit, the rows' names), not from an area's pixels");
    const auto before = settledLook(window, shot, reads);
    if (!before.isValid())
        return ::testing::AssertionFailure() << "the window never settled before the input";
    if (shows(before))
        return ::testing::AssertionFailure()
               << "the look before the input shows what the wait looks for already (" << shot.getFileName() << ")";
    return detail::waitForChangeFrom(before, window, shot, give, reads, shows, kWindowWaitMs);
}

// What `reads` reads from the window once it has settled there: for a check
// that judges the change from it (the title another, the list scrolled on).
// Empty when it did not settle.
template <typename Read>
auto settledRead(const juce::String& window, const juce::File& shot, Read reads)
    -> std::optional<std::decay_t<decltype(reads(std::declval<const juce::Image&>()))>> {
    const auto look = settledLook(window, shot, reads);
    if (!look.isValid())
        return std::nullopt;
    return reads(look);
}

// Gives the input once the window has settled in what `reads` reads, and
// waits until two looks in a row read something else there and show what
// `shows` wants: for an input whose effect is that the window reads
// otherwise than before (the keyboard's place, a page's text, a title).
template <typename Read>
::testing::AssertionResult giveAndWaitForAnother(
    const juce::String& window, const juce::File& shot, const std::function<void()>& give, Read reads,
    const std::function<bool(const juce::Image&)>& shows = [](const juce::Image&) { return true; }) {
    const auto was = settledRead(window, shot, reads);
    if (!was)
        return ::testing::AssertionFailure() << "the window never settled before the input";
    return giveAndWaitForChange(window, shot, give, reads,
                                [&](const juce::Image& image) { return reads(image) != *was && shows(image); });
}

// The settled window's width: the window manager resizes in its own time.
inline bool waitForWindowWidth(const juce::String& window, int width) {
    return support::shell::waitUntil([&] { return windowGeometry(window)["WIDTH"].getIntValue() == width; },
                                     kWindowWaitMs);
}

// Frames the simulated pedal received, apart from the probe and the keep-alives
// that come on their own.
inline int framesToThePedal(const juce::File& log) {
    int count = 0;
    for (const auto& line : juce::StringArray::fromLines(log.loadFileAsString()))
        count += line.startsWith("command ") && !line.startsWith("command 03:") && !line.startsWith("command 05:") &&
                         !line.startsWith("command 09:")
                     ? 1
                     : 0;
    return count;
}

// The window manager holds the window maximised, as it tells every client.
inline bool isMaximised(const juce::String& window) {
    const auto state = support::shell::runCommand({"xprop", "-id", window, "_NET_WM_STATE"});
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

inline void setMaximised(const juce::String& window, bool maximised) {
    support::shell::runCommand({"wmctrl", "-i", "-r", window, "-b",
                                juce::String(maximised ? "add" : "remove") + ",maximized_vert,maximized_horz"});
}

inline juce::Rectangle<int> screenArea() {
    const auto size =
        juce::StringArray::fromTokens(support::shell::runCommand({"xdotool", "getdisplaygeometry"}), false);
    return {0, 0, size[0].getIntValue(), size[1].getIntValue()};
}

// The window's size now, as the window manager has it.
inline juce::Point<int> windowSize(const juce::String& window) {
    const auto geometry = windowGeometry(window);
    return {geometry["WIDTH"].getIntValue(), geometry["HEIGHT"].getIntValue()};
}

// The three sizes a person meets: the smallest the window allows, the first
// start's and maximised. Each asks the window manager and waits until the
// window has that width.
enum class WindowSize { smallest, firstStart, maximised };

inline const char* nameOf(WindowSize size) {
    switch (size) {
        case WindowSize::smallest:
            return "smallest";
        case WindowSize::firstStart:
            return "default";
        case WindowSize::maximised:
            return "maximised";
    }
    return "";
}

// A window laid out for its size shows the navigation bar's five tab names
// along its foot, one under each fifth of the list column, dimmed under a
// dialog or not. Just resized, a window still shows its old layout for a
// moment: cut off where it shrank, black where it grew.
inline bool showsTheNavigationBarAtItsFoot(const juce::Image& image) {
    const int width = juce::jmin(image.getWidth(), 600);
    const int top = image.getHeight() - 22;
    if (top < 0 || width < 300)
        return false;
    const auto level = [&image](int x, int y) {
        const auto colour = image.getPixelAt(x, y);
        return static_cast<int>(juce::jmax(colour.getRed(), colour.getGreen(), colour.getBlue()));
    };
    // Lighter than the band's own background, whatever shade lies over it.
    std::vector<int> levels;
    for (int y = top; y < top + 10; ++y)
        for (int x = 0; x < width; ++x)
            levels.push_back(level(x, y));
    std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2), levels.end());
    const int light = levels[levels.size() / 2] * 135 / 100 + 1;
    // The names: runs of columns with a light pixel, more than six dark columns apart.
    std::vector<juce::Range<int>> names;
    for (int x = 0; x < width && names.size() <= 5; ++x) {
        bool lit = false;
        for (int y = top; y < top + 10 && !lit; ++y)
            lit = level(x, y) > light;
        if (!lit)
            continue;
        if (!names.empty() && x - names.back().getEnd() <= 6)
            names.back().setEnd(x);
        else
            names.push_back({x, x});
    }
    if (names.size() < 5)
        return false;
    const auto centre = [&names](size_t k) { return (names[k].getStart() + names[k].getEnd()) / 2.0f; };
    for (size_t k = 1; k < 5; ++k)
        if (std::abs(centre(k) - centre(0) * static_cast<float>(2 * k + 1)) > centre(0) / 2)
            return false;
    return centre(0) > 10;
}

// Asks the window manager for the size, waits until the window has it, then
// until the application has laid the window out anew for it.
inline bool resizeTo(const juce::String& window, WindowSize size) {
    // A file of this test's own: window ids repeat on the displays of tests running beside it.
    const auto laidOut = [&window] {
        const juce::TemporaryFile shot(".png");
        return waitForScreen(window, shot.getFile(), showsTheNavigationBarAtItsFoot, kWindowWaitMs);
    };
    if (size == WindowSize::maximised) {
        setMaximised(window, true);
        return waitForWindowWidth(window, screenArea().getWidth()) && laidOut();
    }
    setMaximised(window, false);
    const int width = size == WindowSize::smallest ? 790 : 1023;
    const int height = size == WindowSize::smallest ? 600 : 768;
    // Asked again until it holds: leaving the maximised state the window
    // manager puts back the size it kept, in its own time.
    int polls = 0;
    return support::shell::waitUntil(
               [&] {
                   if (polls++ % 20 == 0)
                       support::shell::runCommand(
                           {"xdotool", "windowsize", window, juce::String(width), juce::String(height)});
                   return windowSize(window) == juce::Point<int>(width, height);
               },
               kWindowWaitMs) &&
           laidOut();
}

// The library column's result rows: 65 pixels high from y 54.
inline constexpr int kListRowTop = 54;
inline constexpr int kListRowHeight = 65;
// The library column's width in a window of the first size.
inline constexpr int kListColumnWidth = 380;
// The tab bar at the column's foot, the chosen tab lit, and the column's rows
// above it, the scroll bar left out: where a click on a tab, a row or Back
// and a key in the list change the look.
inline const juce::Rectangle<int> kTabBarArea{0, 705, kListColumnWidth, 60};
inline const juce::Rectangle<int> kListArea{0, kListRowTop, kListColumnWidth - 20, 690 - kListRowTop};

// The library column's width, which grows with a wide window: where the gap
// between it and the right pane starts.
inline int columnWidth(const juce::Image& image) {
    for (int x = kListColumnWidth; x + 2 < image.getWidth(); ++x)
        if (isNear(image.getPixelAt(x, 600), 0xff445b65) && isNear(image.getPixelAt(x + 2, 600), 0xff445b65))
            return x;
    return kListColumnWidth;
}

// The tab lit in the navigation bar along the column's foot, 0 (User) to 4
// (Pedal or Boards): the one fifth of the bar with near-white icon and name.
// -1 where none is lit, as under a page or a dialog over the column.
inline int litTab(const juce::Image& image) {
    const int width = columnWidth(image), top = image.getHeight() - 53;
    if (top < 0)
        return -1;
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    int counts[5] = {};
    for (int y = top; y < top + 50; ++y)
        for (int x = 0; x < width; ++x) {
            const auto colour = pixels.getPixelColour(x, y);
            if (juce::jmax(colour.getRed(), colour.getGreen(), colour.getBlue()) > 200)
                ++counts[juce::jmin(4, x * 5 / width)];
        }
    const auto lit = std::max_element(std::begin(counts), std::end(counts));
    const bool alone =
        *lit > 100 && std::count_if(std::begin(counts), std::end(counts), [](int count) { return count > 20; }) == 1;
    return alone ? static_cast<int>(lit - std::begin(counts)) : -1;
}

// The columns of an area that ink covers, run by run (a run a letter or a
// few joined); the shades of cards and hover marks are not ink.
inline std::vector<juce::Range<int>> inkRuns(const juce::Image& image, juce::Rectangle<int> area,
                                             bool (*isInk)(juce::Colour)) {
    const auto clipped = area.getIntersection(image.getBounds());
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    std::vector<juce::Range<int>> runs;
    for (int x = clipped.getX(); x < clipped.getRight(); ++x) {
        bool ink = false;
        for (int y = clipped.getY(); y < clipped.getBottom() && !ink; ++y)
            ink = isInk(pixels.getPixelColour(x, y));
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().getEnd() == x)
            runs.back().setEnd(x + 1);
        else
            runs.emplace_back(x, x + 1);
    }
    return runs;
}

inline juce::String runsText(const std::vector<juce::Range<int>>& runs) {
    juce::String read;
    for (const auto& run : runs)
        read << run.getStart() << "-" << run.getEnd() << " ";
    return read;
}

// The text in an area, run by run, each run with how much ink it holds and
// how it lies below the run's top: the same words read alike wherever the
// area's edge falls above them, other words, or another letter of the same
// width (a 3 for a 1), otherwise.
inline juce::String inkText(const juce::Image& image, juce::Rectangle<int> area, bool (*isInk)(juce::Colour)) {
    const auto clipped = area.getIntersection(image.getBounds());
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    juce::String read;
    for (const auto& run : inkRuns(image, clipped, isInk)) {
        std::vector<juce::Point<int>> ink;
        int top = clipped.getBottom();
        for (int x = run.getStart(); x < run.getEnd(); ++x)
            for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
                if (isInk(pixels.getPixelColour(x, y))) {
                    ink.emplace_back(x, y);
                    top = juce::jmin(top, y);
                }
        int depth = 0;
        for (const auto& point : ink)
            depth += point.y - top;
        read << run.getStart() << "-" << run.getEnd() << ":" << static_cast<int>(ink.size()) << "/" << depth << " ";
    }
    return read;
}

// The lines of light text in the area: the runs of its rows with a light pixel.
inline int textLinesIn(const juce::Image& image, juce::Rectangle<int> area) {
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

// Light text on the window's dark pages.
inline bool isLightInk(juce::Colour colour) {
    return colour.getBrightness() > 0.6f;
}

inline juce::String lightTextIn(const juce::Image& image, juce::Rectangle<int> area) {
    return inkText(image, area, isLightInk);
}

// The editor's title and the values written inside its first row of knobs,
// inside their rings: what an edit of them changes.
inline juce::String editorTitleAndFirstValues(const juce::Image& image) {
    juce::String read = lightTextIn(image, editorTitleArea());
    for (const int x : {477, 620, 765})
        read << "| " << lightTextIn(image, {x - 38, 162, 76, 50});
    return read;
}

// The library column's caption at its top, between the back button and the
// account's and settings' buttons: it names the tab whose lists show, where
// the Library and Templates tabs list the same products.
inline juce::Rectangle<int> captionArea(const juce::Image& image) {
    return {40, 12, columnWidth(image) - 130, 30};
}

// The caption reads `text`: its light pixels span the text's width in the
// caption's font, a few pixels either way; another tab's is tens off.
inline bool showsCaption(const juce::Image& image, const juce::String& text) {
    const auto runs = inkRuns(image, captionArea(image), isLightInk);
    if (runs.empty())
        return false;
    const int width = runs.back().getEnd() - runs.front().getStart();
    return std::abs(width - juce::roundToInt(ui::makeSansFont16().getStringWidthFloat(text))) <= 4;
}

// The captions of the tabs' lists, from the User tab to the Favorites tab.
inline const char* const kTabCaptions[] = {"User SonoCrafts", "Artist Sonocrafts", "Templates", "Favorites"};

// The tab lit, 0 (User) to 3 (Favorites), and its lists under the column's caption.
inline bool showsTab(const juce::Image& image, int tab) {
    return litTab(image) == tab && showsCaption(image, kTabCaptions[tab]);
}

// The names the library column's rows show, row by row: each card's title
// line, found from the card's top edge down, where the keyboard's ring lies
// along the edges and the name's line below stays out. What the list shows,
// which a scroll, a level or a rename changes and the ring, the mark or the
// pointer's hover do not.
inline juce::String listNames(const juce::Image& image) {
    const int edgeX = columnWidth(image) - 40;
    const auto gap = [&](int y) { return isNear(image.getPixelAt(edgeX, y), 0xff0e222c, 4); };
    juce::String read;
    for (int y = kListRowTop; y + 32 <= 690; ++y)
        if (!gap(y) && gap(y - 1))
            read << lightTextIn(image, {40, y + 12, columnWidth(image) - 80, 20}) << "| ";
    return read;
}

// The top of the thumb of the library column's scroll bar; -1 where the
// list fits the column and shows none.
inline int scrollThumbTop(const juce::Image& image) {
    const int x = columnWidth(image) - 9;
    for (int y = kListRowTop; y < 690 && x < image.getWidth(); ++y)
        if (isNear(image.getPixelAt(x, y), 0xff16323f, 3))
            return y;
    return -1;
}

// The title of the detail page beside the list, and its artist's line below it.
inline juce::String detailTitle(const juce::Image& image) {
    return lightTextIn(image, {390, 60, 520, 60});
}

// The result row carrying the selection's gold bar at its left edge; -1 when none does.
inline int markedRow(const juce::Image& image) {
    for (int row = 0; kListRowTop + (row + 1) * kListRowHeight < 690; ++row)
        if (isNear(image.getPixelAt(6, kListRowTop + row * kListRowHeight + kListRowHeight / 2), 0xffbe9f5c))
            return row;
    return -1;
}

// Whether the white ring around the keyboard's place in the list has its top
// edge on that line of the window.
inline bool isKeyboardRingEdge(const juce::Image& image, int y) {
    int white = 0;
    for (int x = 20; x < 360; ++x)
        white += isNear(image.getPixelAt(x, y), 0xffe2e2e2, 12) ? 1 : 0;
    return white > 300;
}

// The list row ringed in white, the keyboard's place in the list; -1 when none
// is. The ring's top edge is enough, a few pixels either way: a list scrolled
// to its end is shifted a little and shows a tenth row partly under the tab bar.
inline int keyboardPlaceRow(const juce::Image& image) {
    for (int row = 0; kListRowTop + row * kListRowHeight + 4 < 690; ++row)
        for (int y = kListRowTop + row * kListRowHeight - 3; y < kListRowTop + row * kListRowHeight + 4; ++y)
            if (isKeyboardRingEdge(image, y))
                return row;
    return -1;
}

// The line of the ring's top edge in a list scrolled by any number of pixels; -1 when no ring shows.
inline int keyboardPlaceTop(const juce::Image& image) {
    for (int y = kListRowTop - 3; y < 690; ++y)
        if (isKeyboardRingEdge(image, y))
            return y;
    return -1;
}

// The middle of the list row drawn with the connected product's frame; -1 when none shows.
inline int connectedRowY(const juce::Image& image) {
    const auto framed = [&image](int y) { return isNear(image.getPixelAt(3, y), 0xff67c7ea); };
    for (int y = 60; y < 690; y += 5)
        if (framed(y) && framed(y + 15))
            return y + 15;
    return -1;
}

// Rows shown in the library column: each row's card, right of its picture
// and texts, the selected one drawn lighter.
inline int listedRows(const juce::Image& image) {
    const auto isCard = [](juce::Colour colour) { return isPanelColour(colour) || isNear(colour, 0xff2d4652, 3); };
    int rows = 0;
    for (int y = kListRowTop + 50; y < 690 && isCard(image.getPixelAt(340, y)); y += kListRowHeight)
        ++rows;
    return rows;
}

// The library column's scroll bar has its thumb at the foot of its track: the
// list shows its last rows.
inline bool listAtItsEnd(const juce::Image& image) {
    return image.getWidth() >= 700 && isNear(image.getPixelAt(371, 692), 0xff16323f);
}

// Where the first two result rows' cards are: one of them is not the marked
// (lighter) selected row.
inline bool eitherOfTheFirstRows(const juce::Image& image, bool (*test)(juce::Colour)) {
    return image.getWidth() >= 700 && (test(image.getPixelAt(300, 100)) || test(image.getPixelAt(300, 165)));
}

// A result row's card in the library column, undimmed.
inline bool showsTheLibraryUndimmed(const juce::Image& image) {
    return eitherOfTheFirstRows(image, isPanelColour);
}

// The overlay dims the library column: a card's colour at four tenths.
inline bool showsADialog(const juce::Image& image) {
    return eitherOfTheFirstRows(
        image, [](juce::Colour colour) { return colour.getBlue() < 0x3f / 2 && colour.getBlue() > 0; });
}

// The back button's chevron left of the caption: shown below a tab's first level.
inline bool showsBackButton(const juce::Image& image) {
    for (int y = 16; y < 38; ++y)
        for (int x = 8; x < 26; ++x)
            if (isNear(image.getPixelAt(x, y), 0xffe2e2e2, 40))
                return true;
    return false;
}

// The detail page's panel, where the empty page shows the window's background;
// the editor's panel starts lower, below its title and tabs.
inline bool showsDetail(const juce::Image& image) {
    return image.getWidth() >= 790 && isPanelColour(image.getPixelAt(700, 400)) &&
           isPanelColour(image.getPixelAt(700, 60));
}

// A user preset's detail page: its panel beside the description's darker
// box, where the editor shows its title and tabs at the top.
inline bool showsUserPresetDetail(const juce::Image& image) {
    return image.getWidth() >= 1000 && isPanelColour(image.getPixelAt(900, 450)) &&
           isPanelColour(image.getPixelAt(700, 60));
}

// The editor's panel below its title and tabs; an editor without tabs shows none.
inline bool showsEditor(const juce::Image& image) {
    return image.getWidth() >= 790 && isPanelColour(image.getPixelAt(700, 400)) &&
           !isPanelColour(image.getPixelAt(700, 60));
}

// The tab of the editor's (or the developer page's) tab bar at that place is
// the one shown: drawn in the panel's colour, the tabs beside it darker,
// where a detail page is of the panel's colour across.
inline bool tabLitAt(const juce::Image& image, int x) {
    if (image.getWidth() < 1000 || !isPanelColour(image.getPixelAt(x, 62)))
        return false;
    int left = x, right = x;
    while (left > 385 && isPanelColour(image.getPixelAt(left - 1, 62)))
        --left;
    while (right < 1015 && isPanelColour(image.getPixelAt(right + 1, 62)))
        ++right;
    return right - left < 300;
}

// The editor's tab shown, drawn in the panel's colour along its tab bar: the
// left end of its run; -1 where none is.
inline int shownEditorTab(const juce::Image& image) {
    for (int x = 385; x < juce::jmin(image.getWidth(), 1020); ++x)
        if (isPanelColour(image.getPixelAt(x, 62)))
            return x;
    return -1;
}

// The whole window a shade darker while it waits for the pedal: the
// navigation bar's background (blue 0x2c) under the busy shade alone (seven
// tenths) or under a dialog's overlay too (four tenths of that).
inline bool showsBusyShade(const juce::Image& image) {
    const int blue = image.getWidth() >= 1000 ? image.getPixelAt(200, 760).getBlue() : 0;
    return (blue >= 26 && blue <= 36) || (blue >= 8 && blue <= 15);
}

// The busy shade's panel at the window's top, a dark card 620 pixels wide
// from 24 to 102 down, with its light text: what the window waits for. No
// dialog lies over it.
inline bool showsShadePanel(const juce::Image& image) {
    if (image.getWidth() < 1000)
        return false;
    const int left = (image.getWidth() - 620) / 2;
    constexpr juce::uint32 kPanel = 0xff16323f;
    if (!isNear(image.getPixelAt(left + 8, 30), kPanel) || !isNear(image.getPixelAt(left + 612, 96), kPanel))
        return false;
    int light = 0;
    for (int y = 32; y < 94; ++y)
        for (int x = left + 16; x < left + 604; x += 2)
            light += image.getPixelAt(x, y).getBrightness() > 0.6f ? 1 : 0;
    return light > 40;
}

// The notice of what could not be done: the orange of its warning sign at the
// top of its card.
inline bool showsANotice(const juce::Image& image) {
    const auto sign = image.getPixelAt(image.getWidth() / 2 - 7, image.getHeight() / 2 - 79);
    return showsADialog(image) && sign.getRed() > 180 && sign.getGreen() > 110 && sign.getGreen() < 190 &&
           sign.getBlue() < 100;
}

// The news that a save went where it says: a card with one button across its
// foot, red above its word where a question has its three buttons and the
// gaps between them, and no warning sign.
inline bool tellsASave(const juce::Image& image) {
    const int middle = image.getWidth() / 2, y = image.getHeight() / 2 + 90;
    const auto red = [&image, y](int x) { return isNear(image.getPixelAt(x, y), 0xff9b0000, 12); };
    return showsADialog(image) && !showsANotice(image) && red(middle - 164) && red(middle) && red(middle + 162);
}

// The editor under that title, the mark included.
inline bool showsEditorTitled(const juce::Image& image, const juce::String& title) {
    return showsEditor(image) && std::abs(textWidthOff(image, editorTitleArea(), title)) <= kTextWidthTolerance;
}
// The question about the edit of that preset, where a notice has its sign.
inline bool asksAboutTheEditOf(const juce::Image& image, const juce::String& name) {
    return showsADialog(image) && !showsANotice(image) &&
           std::abs(textWidthOff(image, questionNameLine(), unsavedQuestionLine(name))) <= kTextWidthTolerance;
}

// Waits for the notice (its screenshot left in `shot`) and closes it with its
// OK, found below the middle of the window as a card of more lines puts it;
// false when none came or it stayed. `isTheNotice` tells the card of another
// one-button notice than one with the warning sign.
inline bool answerNotice(const juce::String& window, const juce::File& shot,
                         bool (*isTheNotice)(const juce::Image&) = showsANotice) {
    if (!waitForScreen(window, shot, isTheNotice, kWindowWaitMs))
        return false;
    const auto image = juce::ImageFileFormat::loadFrom(shot);
    int okY = image.getHeight() / 2;
    while (okY < image.getHeight() - 1 && !isNear(image.getPixelAt(image.getWidth() / 2, okY), 0xff9b0000, 12))
        ++okY;
    return giveAndWaitForChange(
        window, shot.getSiblingFile(shot.getFileNameWithoutExtension() + "_closed.png"),
        [&window, okY] { click(window, 512, okY + 10); },  // "OK"
        [](const juce::Image& image) { return !showsADialog(image); });
}

// The same for the notice an input brings, given once the window shows none.
inline bool giveAndAnswerNotice(const juce::String& window, const juce::File& shot, const std::function<void()>& give) {
    return giveAndWaitForChange(window, shot, give, showsANotice) && answerNotice(window, shot);
}

// A click at that place of the window, an input to give.
inline std::function<void()> clickAt(const juce::String& window, int x, int y) {
    return [window, x, y] { click(window, x, y); };
}

// Keys pressed in turn, an input to give.
inline std::function<void()> keysPressed(const juce::StringArray& keys) {
    return [keys] { pressKeys(keys); };
}

// The width of the tooltip shown in the window: the longest run of its
// background along a row.
inline int tooltipWidth(const juce::Image& image) {
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    int longest = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        int run = 0;
        for (int x = 0; x < image.getWidth(); ++x) {
            run = isNear(pixels.getPixelColour(x, y), 0xff445b65, 2) ? run + 1 : 0;
            longest = juce::jmax(longest, run);
        }
    }
    return longest;
}

// The settings page's radio button at (x, y) is the chosen one.
std::function<bool(const juce::Image&)> chosenRadio(int x, int y) {
    return [x, y](const juce::Image& image) { return isNear(image.getPixelAt(x, y), 0xff67c7ea, 12); };
}

// The notice of an address no browser opened: the white field with the
// address under the text, above the notice's one button.
inline bool showsAddressField(const juce::Image& image) {
    if (!showsADialog(image))
        return false;
    int white = 0, dark = 0;
    for (int x = 290; x < 730; x += 2) {
        white += isNear(image.getPixelAt(x, 440), 0xffffffff, 8) ? 1 : 0;
        for (int y = 450; y < 465; ++y)
            dark += image.getPixelAt(x, y).getBrightness() < 0.3f ? 1 : 0;
    }
    return white > 180 && dark > 40;
}

// The OK of that notice, below the field.
inline constexpr int kAddressNoticeOkX = 512, kAddressNoticeOkY = 513;

// A PATH whose only web opener fails, as one does that finds no browser:
// given to the application, no address it opens reaches a browser. The
// opener keeps the address it was given.
class FailingAddressOpener {
public:
    FailingAddressOpener() {
        const auto opener = folder.getFile().getChildFile("xdg-open");
        ready = folder.getFile().createDirectory() &&
                opener.replaceWithText("#!/bin/sh\necho \"$1\" > \"$0.got\"\nexit 3\n", false, false, "\n") &&
                opener.setExecutePermission(true);
    }

    ~FailingAddressOpener() { folder.getFile().deleteRecursively(); }

    bool isReady() const { return ready; }
    juce::StringPairArray environment() const {
        juce::StringPairArray variables;
        variables.set("PATH", folder.getFile().getFullPathName());
        return variables;
    }
    // The address the application gave the opener last; empty when none.
    juce::String addressGiven() const {
        return folder.getFile().getChildFile("xdg-open.got").loadFileAsString().trim();
    }

private:
    const juce::TemporaryFile folder;
    bool ready = false;
};

// The notes of a first start: their wide red button under their text.
inline bool showsWhatsNew(const juce::Image& image) {
    return image.getWidth() >= 1000 && isNear(image.getPixelAt(300, 583), 0xff9b0000, 12);
}

// Closes the notes of a first start with their button whenever they show,
// until the screen shows something `done` accepts that is not the notes. A
// click the window takes while it waits for the pedal is lost, so the button
// is clicked again while the notes stay; false when `done` never came.
template <typename Done>
bool closeNotesUntil(const juce::String& window, const juce::File& shot, Done done, int timeoutMs) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (juce::Time::getMillisecondCounter() < until) {
        const auto left = static_cast<int>(until - juce::Time::getMillisecondCounter());
        if (!waitForScreen(
                window, shot, [&done](const juce::Image& image) { return showsWhatsNew(image) || done(image); }, left))
            return false;
        if (!showsWhatsNew(juce::ImageFileFormat::loadFrom(shot)))
            return true;
        click(window, 512, 583);  // "Thanks, got it"
        waitForScreen(
            window, shot, [](const juce::Image& image) { return !showsWhatsNew(image); }, kPageWaitMs);
    }
    return false;
}

// Waits for a dialog other than the notes of a first start that takes
// clicks; false when none came in time. Under the busy shade the notes'
// button is too dark to tell them from another dialog.
inline bool waitForDialogAfterTheNotes(const juce::String& window, const juce::File& shot, int timeoutMs) {
    return closeNotesUntil(
        window, shot, [](const juce::Image& image) { return showsADialog(image) && !showsBusyShade(image); },
        timeoutMs);
}

// Waits until no dialog shows, closing the notes of a first start when they
// come (before or after another dialog was answered).
inline bool waitForNoDialogClosingTheNotes(const juce::String& window, const juce::File& shot, int timeoutMs) {
    return closeNotesUntil(
        window, shot, [](const juce::Image& image) { return !showsADialog(image); }, timeoutMs);
}

// Waits for the library's rows, which come with the content, and closes the
// notes a first start shows with them; false when no rows came. A click
// before then would be lost: the pages take none while the content gets ready.
inline bool closeStartNotes(const juce::String& window, const juce::File& shot) {
    if (!waitForScreen(
            window, shot,
            [](const juce::Image& image) { return showsTheLibraryUndimmed(image) || showsADialog(image); },
            kWindowWaitMs))
        return false;
    // A prompt queued behind the notes keeps the pages until the pedal answers it.
    return waitForNoDialogClosingTheNotes(window, shot, kWindowWaitMs);
}

// A first start installs the library, and ends.
inline bool installLibrary(const juce::File& root, const juce::File& shot) {
    support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = first.waitForWindow(kWindowWaitMs);
    return window.isNotEmpty() && closeStartNotes(window, shot) && first.terminateAndWait(kShutdownLimitMs) == 0;
}

// Presets of the user's for a product (the first start's simulated pedal
// unless another is given), copies of its first factory preset: `count` of
// them, ids and names made of their number i by the SQL expressions given.
inline bool addUserPresets(const juce::File& database, int count, const juce::String& id, const juce::String& name,
                           int product = 10) {
    return storage::TestContentDatabase::exec(
        database, appdatabase::ContentDatabaseKey::deriveDefault(),
        ("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + juce::String(count - 1) +
         ") INSERT INTO sonocraft (id, creatorId, productId, effectId, modelId, sonocraftEffectName, name, segment, "
         "data, isUser) SELECT " +
         id + ", 'local', productId, effectId, modelId, sonocraftEffectName, " + name +
         ", segment, data, 1 FROM n, (SELECT * FROM sonocraft WHERE isUser=0 AND modelId=" + juce::String(product) +
         " LIMIT 1)")
            .toRawUTF8());
}

// An older preset whose key names no pedal product: it cannot be imported,
// and the start says so.
inline bool writeAnUnimportableOlderPreset(const juce::File& dataFolder) {
    return storage::writeOlderPresets(dataFolder, {{"0123456789abcdef0123456789abcdef", "Orphan~|~AAAAAAAAAAAAAAAA"}});
}

// Gives the window some input (a click, a drag, the wheel) once the screen
// shows it undimmed, until `took` finds its effect. While the window waits
// for the pedal (its first answers, a command answered late, a store) its
// busy shade refuses the input, and the shade can come a moment after the
// screen showed the window open: input it refused is given again once it
// has gone. False when the window stayed shaded or the input never took.
inline bool giveUntilTaken(const juce::String& window, const juce::File& shot, const std::function<void()>& give,
                           const std::function<bool()>& took) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!waitForScreen(
                window, shot, [](const juce::Image& image) { return !showsBusyShade(image); }, kWindowWaitMs))
            return false;
        give();
        if (took())
            return true;
    }
    return false;
}

// A click at (x, y) given so.
inline bool clickUntil(const juce::String& window, int x, int y, const juce::File& shot,
                       const std::function<bool()>& took) {
    return giveUntilTaken(
        window, shot, [&] { click(window, x, y); }, took);
}

// A click at (x, y) once the window has stood without the busy shade for two
// looks in a row, none showing what `shows` accepts, and the wait until two
// looks in a row show it. A click the window drops without a word is a fault
// to see: the test fails there, saying the click was not taken. Only a click
// the busy shade refused, as it refuses every click while the window waits
// for the pedal (the shade can come a moment after any command whose answer
// is late), is given again once the shade has gone, when what it was to show
// has not come by then either.
inline bool clickAndWaitFor(const juce::String& window, int x, int y, const juce::File& shot,
                            const std::function<bool(const juce::Image&)>& shows) {
    const juce::String where = "the click at " + juce::String(x) + "," + juce::String(y);
    const auto fail = [&shot](const juce::String& why) {
        ADD_FAILURE() << why << " (" << shot.getFileName() << ")";
        return false;
    };
    const auto unshaded = [&shows](const juce::Image& previous, const juce::Image& look) {
        return previous.isValid() && !showsBusyShade(previous) && !showsBusyShade(look) &&
               shows(previous) == shows(look);
    };
    const auto shownTwice = [&shows](const juce::Image& previous, const juce::Image& look) {
        return previous.isValid() && !showsBusyShade(look) && shows(previous) && shows(look);
    };
    for (int refused = 0; refused < 4; ++refused) {
        juce::Image before;
        support::shell::waitForLooks(
            window, shot,
            [&](const juce::Image& previous, const juce::Image& look) {
                if (unshaded(previous, look))
                    before = look;
                return before.isValid();
            },
            kWindowWaitMs);
        if (!before.isValid())
            return fail("the window never stood without the busy shade before " + where);
        if (shows(before))
            return refused > 0 || fail("the look before " + where + " shows what it is to show already");
        click(window, x, y);
        // Until it shows, or the shade came and has gone again.
        bool shaded = false, shadeGone = false;
        const bool ended = support::shell::waitForLooks(
            window, shot,
            [&](const juce::Image& previous, const juce::Image& look) {
                if (shownTwice(previous, look))
                    return true;
                shaded = shaded || showsBusyShade(look);
                shadeGone = shaded && unshaded(previous, look);
                return shadeGone;
            },
            kWindowWaitMs);
        if (ended && !shadeGone)
            return true;
        if (!shaded)
            return fail(where +
                        " was not taken: no look after it showed what it was to show, and no busy shade "
                        "refused it");
        if (!shadeGone)
            return fail("the busy shade came after " + where + " and stayed");
        // What the click asked for may come with the shade's end.
        if (support::shell::waitForLooks(window, shot, shownTwice, kPageWaitMs))
            return true;
    }
    return fail("the busy shade refused " + where + " four times");
}

// The painted window of a start with its notes closed (when shown) and the
// Library tab chosen, lit and its caption shown where the start showed
// Templates; empty when no window came or the tab did not show.
inline juce::String showLibraryTab(const support::shell::ApplicationProcess& process, const juce::File& shot) {
    const auto window = process.waitForWindow(kWindowWaitMs);
    if (!process.waitForPaintedWindow(window, shot, kWindowWaitMs))
        return {};
    closeStartNotes(window, shot);
    return clickAndWaitFor(window, 114, 735, shot, [](const juce::Image& image) { return showsTab(image, 1); })
               ? window
               : juce::String();
}

// The Boards tab chosen and the pedal's boards listed, which come with its
// answers: the white cards of the first row and of `lastRow`.
inline bool showBoardsOnceTheyCome(const juce::String& window, const juce::File& shot, int lastRow) {
    const auto rowsShown = [lastRow](const juce::Image& image) {
        const auto cardAt = [&](int row) { return isNear(image.getPixelAt(150, 60 + 65 * row), 0xffffffff); };
        return image.getWidth() >= 1000 && cardAt(0) && cardAt(lastRow);
    };
    return clickAndWaitFor(window, 341, 735, shot, rowsShown);  // the Boards tab
}

// A start against the simulated pedal with its notes closed and the Library
// tab chosen; `shot` keeps the screenshots taken on the way.
class StartedApplication {
public:
    // What shows the window of a start; the window, or empty when it did not show.
    using Show = std::function<juce::String(const support::shell::ApplicationProcess&, const juce::File& shot)>;

    StartedApplication(const juce::File& root, juce::File shotFile,
                       const juce::StringArray& pedal = {"--simulated-pedal", "legacy"},
                       const juce::StringPairArray& environment = {}, const Show& show = showLibraryTab)
        : process(SONOCRAFT_EXECUTABLE, root, pedal, environment), shot(std::move(shotFile)) {
        if (process.isStarted())
            window = show(process, shot);
    }

    bool isUp() const { return window.isNotEmpty(); }
    // Up, and the editor of the connected product's first preset open.
    bool openConnectedPreset() const;

    support::shell::ApplicationProcess process;
    juce::String window;
    const juce::File shot;
};

namespace detail {
// Held as the first base, so that the manager is up before the window comes.
struct Framed {
    const WindowManager windowManager;
};
}  // namespace detail

// The same framed by a window manager, as on a person's desktop.
class StartedOnADesktop : private detail::Framed, public StartedApplication {
public:
    using StartedApplication::StartedApplication;

    bool isUp() const { return windowManager.started && StartedApplication::isUp(); }
    bool openConnectedPreset() const { return windowManager.started && StartedApplication::openConnectedPreset(); }
};

// The pointer put beside the window, as a user leaves it who has stopped
// using the application; false when the screen has no room there.
inline bool movePointerAway(const juce::String& window) {
    const auto beside = support::shell::besideTheWindow(window);
    if (beside)
        support::shell::moveTo(window, beside->x, beside->y);
    return beside.has_value();
}

// The settings gear at the column's top right, and whether it shows white,
// as under the pointer, where it is near-white otherwise.
inline juce::Point<int> settingsGear(const juce::Image& image) {
    return {columnWidth(image) - 30, 22};
}

inline bool gearLit(const juce::Image& image) {
    const auto gear = settingsGear(image);
    int white = 0;
    for (int y = gear.y - 10; y <= gear.y + 10; ++y)
        for (int x = gear.x - 10; x <= gear.x + 10; ++x)
            white += isNear(image.getPixelAt(x, y), 0xffffffff, 8) ? 1 : 0;
    return white > 20;
}

// Gives an input that is to leave the library column as it was (a click
// where nothing answers, a right-click, a key with nothing to do) and waits
// until the window has taken it, then until two looks in a row show what
// `shows` wants. A look for no change could come before the input was
// taken; so the pointer goes onto the settings gear, which lightens once the
// window has had the events before that move too, and then beside the
// window (where the window fills the screen, back where the input left it),
// and the gear dark again and no tip tell that it has gone. The list hides
// the keyboard's ring while the pointer moves over it.
inline ::testing::AssertionResult giveAndWaitUntilTaken(const juce::String& window, const juce::File& shot,
                                                        const std::function<void()>& give,
                                                        const std::function<bool(const juce::Image&)>& shows) {
    const auto before = settledLook(window, shot, gearLit);
    if (!before.isValid() || gearLit(before))
        return ::testing::AssertionFailure() << "no settled look with the gear dark before the input";
    give();
    const auto pointer = support::shell::runCommand({"xdotool", "getmouselocation", "--shell"});
    const auto at = [&pointer](const char* name) {
        return pointer.fromFirstOccurrenceOf(juce::String(name) + "=", false, false).getIntValue();
    };
    const auto gear = settingsGear(before);
    support::shell::moveTo(window, gear.x, gear.y);
    if (!waitForScreen(window, shot, gearLit, kWindowWaitMs))
        return ::testing::AssertionFailure()
               << "the gear never lit: the window did not take the input (" << shot.getFileName() << ")";
    if (!movePointerAway(window))
        support::shell::runCommand({"xdotool", "mousemove", juce::String(at("X")), juce::String(at("Y"))});
    const auto settled = [&shows](const juce::Image& image) {
        return !gearLit(image) && tooltipWidth(image) < 60 && shows(image);
    };
    if (support::shell::waitForLooks(
            window, shot,
            [&settled](const juce::Image& previous, const juce::Image& look) {
                return previous.isValid() && settled(previous) && settled(look);
            },
            kWindowWaitMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the input left the window not as the wait looks for ("
                                         << shot.getFileName() << ")";
}

// The captions of an open row menu (RENAME, COPY, DELETE) in the row's lower
// part, its texts slid out of view: the runs of light grey columns, one a word.
inline std::vector<juce::Range<int>> menuCaptions(const juce::Image& image, int row) {
    const int top = kListRowTop + row * kListRowHeight + 44;
    std::vector<juce::Range<int>> words;
    const int width = columnWidth(image);
    for (int x = 0; x < width; ++x) {
        bool light = false;
        for (int y = top; y < top + 10 && !light; ++y) {
            // Light grey, not the blue outline of the row.
            const auto colour = image.getPixelAt(x, y);
            light = colour.getBrightness() > 0.6f && colour.getSaturation() < 0.2f;
        }
        if (!light)
            continue;
        if (!words.empty() && x - words.back().getEnd() <= 6)
            words.back().setEnd(x + 1);
        else
            words.emplace_back(x, x + 1);
    }
    return words;
}

// The three captions whole, a button's width apart, the last clear of the column's edge.
inline bool showsTheWholeMenu(const juce::Image& image, int row) {
    const auto words = menuCaptions(image, row);
    const auto centre = [&](size_t i) { return (words[i].getStart() + words[i].getEnd()) / 2; };
    return words.size() == 3 && std::abs(centre(1) - centre(0) - 65) <= 3 &&
           std::abs(centre(2) - centre(1) - 65) <= 3 && words[2].getEnd() <= columnWidth(image) - 4;
}

// Opens the row at that height, then the first row of each level, until a
// detail page shows (four clicks at most), each given once the window is
// undimmed and waited for until the rows' names change, the clicked row
// is marked beside the detail, or the busy shade comes: a click the shade
// refused leaves the level as it was for the next one. `showsTheDetail`
// tells the detail page of the list's presets.
inline bool clickRowsUntilDetail(const juce::String& window, int firstRowY, const juce::File& shot,
                                 bool (*showsTheDetail)(const juce::Image&) = showsDetail) {
    const auto open = [](const juce::Image& image) { return !showsBusyShade(image); };
    const auto rowsDetailAndShade = [showsTheDetail](const juce::Image& image) {
        return listNames(image) + juce::String(markedRow(image)) + (showsTheDetail(image) ? " detail" : "") +
               (showsBusyShade(image) ? " shaded" : "");
    };
    // A preset's detail can come under the shade of its send to the pedal.
    for (int clicks = 0, y = firstRowY; clicks < 4; ++clicks, y = kListRowTop + kListRowHeight / 2) {
        const int row = (y - kListRowTop) / kListRowHeight;
        const auto names =
            waitForScreen(window, shot, open, kWindowWaitMs) ? settledRead(window, shot, listNames) : std::nullopt;
        if (!names ||
            !giveAndWaitForChange(
                window, shot, [&window, y] { click(window, 190, y); }, rowsDetailAndShade,
                [&](const juce::Image& image) {
                    return listNames(image) != *names || (showsTheDetail(image) && markedRow(image) == row) ||
                           showsBusyShade(image);
                }) ||
            !waitForScreen(window, shot, open, kWindowWaitMs))
            return false;
        if (showsTheDetail(juce::ImageFileFormat::loadFrom(shot)))
            return true;
    }
    return false;
}

// The same from the list's first row.
inline bool clickFirstRowsUntilDetail(const juce::String& window, const juce::File& shot,
                                      bool (*showsTheDetail)(const juce::Image&) = showsDetail) {
    return clickRowsUntilDetail(window, kListRowTop + kListRowHeight / 2, shot, showsTheDetail);
}

// From the Library tab's products to the editor of the first preset of the
// product in the row at that height, through its detail page's edit button.
inline bool openFirstPresetInEditor(const juce::String& window, int productRowY, const juce::File& shot) {
    return clickRowsUntilDetail(window, productRowY, shot) &&
           giveAndWaitForChange(
               window, shot, [&window] { click(window, 942, 88); }, showsEditor);  // the detail page's edit button
}

// The same for the first-start simulated pedal's product, ninth in the list.
inline bool openConnectedPresetInEditor(const juce::String& window, const juce::File& shot) {
    return openFirstPresetInEditor(window, 595, shot);
}

inline bool StartedApplication::openConnectedPreset() const {
    return isUp() && openConnectedPresetInEditor(window, shot);
}

// The editor's "Save SonoCraft" button.
inline constexpr int kSaveButtonX = 700, kSaveButtonY = 728;

// The parts of a name dialog (510 x 340) centred in a window of that size:
// the name field, Cancel and Done.
struct NameDialog {
    juce::Rectangle<int> field, cancel, done;
};

NameDialog nameDialogIn(juce::Point<int> size) {
    const juce::Point<int> topLeft(static_cast<int>(std::lround(size.x * 0.5)) - 255,
                                   static_cast<int>(std::lround(size.y * 0.5)) - 170);
    return {juce::Rectangle<int>(20, 217, 470, 48) + topLeft, juce::Rectangle<int>(20, 277, 225, 45) + topLeft,
            juce::Rectangle<int>(265, 277, 225, 45) + topLeft};
}

// The text in a white field: the runs of its dark columns, the caret (a
// run of a column or two after the text, which blinks) left out.
inline std::vector<juce::Range<int>> fieldInk(const juce::Image& image, juce::Rectangle<int> field) {
    auto runs = inkRuns(image, field, [](juce::Colour colour) { return colour.getBrightness() < 0.4f; });
    if (!runs.empty() && runs.back().getLength() <= 2)
        runs.pop_back();
    return runs;
}

inline juce::String textInField(const juce::Image& image, juce::Rectangle<int> field) {
    return runsText(fieldInk(image, field));
}

// The name in a name dialog's field.
inline juce::String typedName(const juce::Image& image) {
    return textInField(image, nameDialogIn({image.getWidth(), image.getHeight()}).field.reduced(6));
}

// The focus ring: sky blue lines just above and below the part, along most of its width.
bool ringAround(const juce::Image& image, juce::Rectangle<int> part) {
    const auto lineAt = [&](int y) {
        int blue = 0;
        for (int x = part.getX() + 8; x < part.getRight() - 8; ++x)
            blue += isNear(image.getPixelAt(x, y), 0xff67c7ea, 40) ? 1 : 0;
        return blue > (part.getWidth() - 16) * 3 / 4;
    };
    const auto anyLine = [&](int from, int to) {
        for (int y = from; y <= to; ++y)
            if (lineAt(y))
                return true;
        return false;
    };
    return anyLine(part.getY() - 4, part.getY() - 1) && anyLine(part.getBottom(), part.getBottom() + 3);
}

// A name dialog's field, which opens with the focus ring around it, where
// a question's card has its text or buttons.
inline bool showsNameField(const juce::Image& image) {
    return ringAround(image, nameDialogIn({image.getWidth(), image.getHeight()}).field);
}

// The white field reads `text` in the font, the name dialogs' unless
// another is given: its dark runs span the text's width, a few pixels either
// way (`tolerance`, less than a letter of the font), or the whole field
// where the text is wider and scrolls in it.
inline bool fieldReads(const juce::Image& image, juce::Rectangle<int> field, const juce::String& text,
                       const juce::Font& font = ui::makeSansFont28(), int tolerance = 6) {
    const auto runs = fieldInk(image, field);
    if (runs.empty())
        return text.isEmpty();
    const int width = runs.back().getEnd() - runs.front().getStart();
    const int expected = juce::roundToInt(font.getStringWidthFloat(text));
    return expected < field.getWidth() - 10 ? std::abs(width - expected) <= tolerance : width >= field.getWidth() - 30;
}

// Opens a name dialog with `open` (a save, a rename, a copy; none for one up
// already), types the name over the text it offers and presses its "Done";
// true once the dialog has gone and `done` shows what the name changed (the
// editor, the list).
// Screenshots: `<name>.png` with the dialog up, `<name>_typed.png` with the
// name in it, `<name>_done.png` after. `showsTheDialog` tells the dialog on
// the page behind it.
inline bool enterNameInDialog(const juce::String& window, const std::function<void()>& open,
                              const juce::String& presetName, const juce::File& artifacts, const juce::String& shotName,
                              const std::function<bool(const juce::Image&)>& done,
                              bool (*showsTheDialog)(const juce::Image&) = showsADialog) {
    // The name dialog, not a question before it that a click answered.
    const auto asked = [showsTheDialog](const juce::Image& image) {
        return showsTheDialog(image) && showsNameField(image);
    };
    const auto field = [](const juce::Image& image) {
        return nameDialogIn({image.getWidth(), image.getHeight()}).field.reduced(6);
    };
    // Over the whole of a name the dialog offers to change.
    const auto type = [&] {
        support::shell::runCommand({"xdotool", "key", "--window", window, "ctrl+a"});
        support::shell::runCommand({"xdotool", "type", "--window", window, presetName});
    };
    const auto dialogShot = artifacts.getChildFile(shotName + ".png");
    return (open ? bool(giveAndWaitForChange(window, dialogShot, open, asked))
                 : waitForScreen(window, dialogShot, asked, kWindowWaitMs)) &&
           giveAndWaitForChange(
               window, artifacts.getChildFile(shotName + "_typed.png"), type, typedName,
               [&](const juce::Image& image) { return asked(image) && fieldReads(image, field(image), presetName); }) &&
           giveAndWaitForChange(
               window, artifacts.getChildFile(shotName + "_done.png"), [&window] { click(window, 633, 513); },
               [&](const juce::Image& image) { return !showsTheDialog(image) && done(image); });  // "Done"
}

// Saves the preset open in the editor, a factory one, as a new user preset
// with that name; true once the editor shows again.
inline bool saveAsUserPreset(const juce::String& window, const juce::String& presetName, const juce::File& artifacts,
                             const juce::String& shotName) {
    return enterNameInDialog(
        window, [&window] { click(window, kSaveButtonX, kSaveButtonY); }, presetName, artifacts, shotName, showsEditor);
}

// The windows the process shows: its main window, and a menu while one is open.
inline int shownWindows(pid_t process) {
    return juce::StringArray::fromLines(
               support::shell::runCommand({"xdotool", "search", "--onlyvisible", "--pid", juce::String(process)}))
        .size();
}

// The developer page's tab `item` (from 1) of those its tab bar cannot show,
// from the bar's menu of them: the keys go to the menu once it shows, and
// the choice is made once it has gone. False when the menu did not come or go.
inline bool chooseDeveloperTabFromTheMenu(const juce::String& window, pid_t process, int item) {
    const int shown = shownWindows(process);
    click(window, 1005, 72);
    if (!support::shell::waitUntil([&] { return shownWindows(process) > shown; }, kWindowWaitMs))
        return false;
    for (int down = 0; down < item; ++down)
        support::shell::runCommand({"xdotool", "key", "Down"});
    support::shell::runCommand({"xdotool", "key", "Return"});
    return support::shell::waitUntil([&] { return shownWindows(process) == shown; }, kWindowWaitMs);
}

// The application's wakes in a span: every thread's voluntary switches, not
// the preemptions, which grow with the machine's load.
inline long long wakesIn(const support::shell::SpanWakes& span) {
    return span.count(support::shell::Switches::wakes, [](int, const support::shell::ThreadWakes&) { return true; });
}

// How long the pedal's own traffic is counted, and the rest after an edit.
inline constexpr int kTrafficSpanMs = 10000;
inline constexpr int kRestSpanMs = 20000;

// The application's wakes a second with nothing to do but the pedal's own
// traffic: counted over kTrafficSpanMs once two spans of two seconds running
// have woken it about as often (within one a second), the work of what came
// before (the start's, a page's) done.
inline double trafficWakesPerSecond(pid_t pid) {
    constexpr int kProbeMs = 2000, kProbes = 15;
    long long previous = -1;
    support::shell::restWithinSpans(pid, kProbeMs, kProbes, [&previous](const support::shell::SpanWakes& span) {
        const long long now = wakesIn(span);
        const bool steady = previous >= 0 && std::llabs(now - previous) <= kProbeMs / 1000;
        previous = now;
        return steady;
    });
    return static_cast<double>(wakesIn(support::shell::wakesOverASpan(pid, kTrafficSpanMs))) * 1000.0 / kTrafficSpanMs;
}

// The application rests through the span, waking (as wakesIn counts) no
// more than `perSecond` a second, once what came before has ended: the
// span starts with the first second that keeps to it, within a few. Counted
// a second at a time, so that one that does not rest fails at once, not at
// the span's end.
inline ::testing::AssertionResult restsThrough(pid_t pid, int spanMs, double perSecond) {
    using support::shell::SpanWakes;
    constexpr int kSecondMs = 1000, kSecondsToSettle = 5;
    // The thread that woke most in the span, for the message.
    const auto busiest = [](const SpanWakes& span) {
        juce::String name;
        long long most = -1;
        for (const auto& [id, thread] : span.threads)
            if (thread.voluntary > most) {
                most = thread.voluntary;
                name = thread.name + " (" + juce::String(most) + ")";
            }
        return name;
    };
    const auto settled = support::shell::restWithinSpans(pid, kSecondMs, kSecondsToSettle, [&](const SpanWakes& span) {
        return static_cast<double>(wakesIn(span)) <= perSecond;
    });
    if (static_cast<double>(wakesIn(settled)) > perSecond)
        return ::testing::AssertionFailure()
               << "no second within " << kSecondsToSettle << " kept to " << perSecond << " wakes; the last had "
               << wakesIn(settled) << ", most of them " << busiest(settled);
    const double allowed = perSecond * spanMs / kSecondMs;
    long long woken = 0;
    for (int counted = kSecondMs; counted <= spanMs; counted += kSecondMs) {
        const auto second = support::shell::wakesOverASpan(pid, kSecondMs);
        if (second.threads.empty())
            return ::testing::AssertionFailure() << "the application ended";
        woken += wakesIn(second);
        if (static_cast<double>(woken) > allowed)
            return ::testing::AssertionFailure()
                   << woken << " wakes within " << counted / kSecondMs << " s, of the " << allowed << " allowed in "
                   << spanMs / kSecondMs << " s; in the last second most of them " << busiest(second);
    }
    return ::testing::AssertionSuccess() << woken << " wakes in " << spanMs / kSecondMs << " s";
}

}  // namespace windowtest
