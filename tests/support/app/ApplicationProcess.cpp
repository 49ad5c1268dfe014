#include "app/ApplicationProcess.h"

#include "app/ProcessWakes.h"
#include "app/WindowWatch.h"
#include "ui/WaitsCutShort.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace support::shell {

namespace {
bool isExpired(juce::uint32 until) {
    return juce::Time::getMillisecondCounter() >= until;
}

// A wait ends when its time is up, or at once when the test has failed already.
bool isOver(juce::uint32 until) {
    return isExpired(until) || uitest::waitsAreCutShort();
}

// The window's place on the screen and its size, as "WxH+X+Y"; empty when it
// has no size yet. Asked of the server directly: under a window manager that
// frames windows, xdotool reports the place shifted by the frame's edges.
juce::String screenArea(const juce::String& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return {};
    const auto window = static_cast<Window>(windowId.getLargeIntValue());
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    juce::String area;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width > 0 &&
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0)
        area = juce::String(attributes.width) + "x" + juce::String(attributes.height) + "+" + juce::String(x) + "+" +
               juce::String(y);
    XCloseDisplay(display);
    return area;
}

// A name beside `png` that no other writer uses, for a picture moved there
// only once whole.
juce::File partBeside(const juce::File& png) {
    return png.getSiblingFile(png.getFileName() + ".part-" + juce::String(::getpid()) + "-" +
                              juce::String::toHexString(juce::Random::getSystemRandom().nextInt64()));
}

// The window's own id would make import wait for an expose event while it
// holds the server, and the application's reply to the raise waits on the
// server: the screen cut to the window's place never blocks.
// The picture is written beside its place and moved there only once import
// has finished it: a reader never loads a half-written file (a corrupt PNG
// ends the whole test program in the decoder), whether a slow import is still
// writing or another waiter writes the same name.
bool takeScreenshot(const juce::String& windowId, const juce::File& png) {
    constexpr int kImportLimitMs = 20000;
    const auto crop = screenArea(windowId);
    if (crop.isEmpty())
        return false;
    const auto part = partBeside(png);
    juce::ChildProcess import;
    if (!import.start({"import", "-window", "root", "-crop", crop, "+repage", "png:" + part.getFullPathName()}, 0))
        return false;
    const bool written = import.waitForProcessToFinish(kImportLimitMs) && import.getExitCode() == 0 &&
                         part.getSize() > 0 && part.moveFileTo(png);
    if (!written) {
        import.kill();
        part.deleteFile();
    }
    return written;
}

// Written beside its place and moved there once whole, as a screenshot is.
bool writePicture(const juce::Image& image, const juce::File& png) {
    const auto part = partBeside(png);
    bool written = false;
    {
        juce::FileOutputStream out(part);
        written = out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
    }
    written = written && part.moveFileTo(png);
    if (!written)
        part.deleteFile();
    return written;
}

}  // namespace

bool waitUntil(const std::function<bool()>& happened, int timeoutMs) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (!happened()) {
        if (isOver(until))
            return false;
        juce::Thread::sleep(50);
    }
    return true;
}

juce::String runCommand(const juce::StringArray& command) {
    juce::ChildProcess process;
    if (!process.start(command, juce::ChildProcess::wantStdOut))
        return {};
    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish(10000);
    return output.trim();
}

ApplicationProcess::ApplicationProcess(const juce::String& executable, const juce::File& dataRoot,
                                       const juce::StringArray& arguments, const juce::StringPairArray& extra,
                                       const juce::File& output) {
    std::vector<std::string> strings{executable.toStdString()};
    for (const auto& argument : arguments)
        strings.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (auto& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    auto variables = extra;
    variables.set("SONOCRAFT_DATA_DIR", dataRoot.getFullPathName());
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const juce::String name = juce::String(*entry).upToFirstOccurrenceOf("=", false, false);
        if (!variables.containsKey(name))
            environment.emplace_back(*entry);
    }
    for (int i = 0; i < variables.size(); ++i)
        environment.push_back((variables.getAllKeys()[i] + "=" + variables.getAllValues()[i]).toStdString());
    std::vector<char*> envp;
    for (auto& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto outputPath = output.getFullPathName().toStdString();
    if (output != juce::File()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // Started as from a terminal of its own, whatever the test's starter ignores
    // (nohup): the termination signals have their default action.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGHUP, SIGTERM, SIGINT})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0)
        pid = -1;
    started = pid > 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ApplicationProcess::~ApplicationProcess() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

bool ApplicationProcess::hasEnded() const {
    if (pid <= 0)
        return true;
    // Looked at without taking its exit status, which waitForExit answers.
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

juce::String ApplicationProcess::waitForWindow(int timeoutMs, const juce::String& title) const {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    for (;;) {
        // Asked before the end is looked at: a window shown just before it still counts.
        const bool ended = hasEnded();
        const auto found = runCommand({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
        if (found.isNotEmpty())
            return found.upToFirstOccurrenceOf("\n", false, false);
        if (ended || isOver(until))
            return {};
        juce::Thread::sleep(50);
    }
}

bool ApplicationProcess::requestClose() const {
    // Sent straight to the application rather than through the window
    // manager, which may not have taken the window over yet on a busy machine.
    const auto windows = juce::StringArray::fromLines(
        runCommand({"xdotool", "search", "--onlyvisible", "--name", "^SonoCraft$"}).trim());
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || windows.isEmpty()) {
        if (display != nullptr)
            XCloseDisplay(display);
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // A window that went between the search and the request is no fault:
    // Xlib's own handler would end the test program on its BadWindow.
    const auto previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    for (const auto& window : windows) {
        event.xclient.window = static_cast<Window>(window.getLargeIntValue());
        XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    }
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return true;
}

bool ApplicationProcess::waitForPaintedWindow(const juce::String& windowId, const juce::File& png,
                                              int timeoutMs) const {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    for (;;) {
        const bool ended = hasEnded();
        if (takeScreenshot(windowId, png)) {
            // Painted means the application's dark pages are on it: a frame the
            // server has not yet had drawn shows white, or black with a few
            // white edges; drawn text and pictures bring many colours.
            const auto stats = juce::StringArray::fromTokens(
                runCommand({"identify", "-format", "%k %[fx:mean]", png.getFullPathName()}), false);
            if (stats[0].getIntValue() > kFewestPaintedColours && stats[1].getDoubleValue() < 0.5)
                return true;
        }
        if (ended || isOver(until))
            return false;
        juce::Thread::sleep(50);
    }
}

HeldDisplay::HeldDisplay() {
    auto* const opened = XOpenDisplay(nullptr);
    if (opened == nullptr)
        return;
    XGrabServer(opened);
    XSync(opened, False);
    display = opened;
}

bool HeldDisplay::tellMoved(const juce::String& window) const {
    if (display == nullptr)
        return false;
    auto* const opened = static_cast<Display*>(display);
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = static_cast<Window>(window.getLargeIntValue());
    event.xconfigure.window = event.xconfigure.event;
    const auto sent = XSendEvent(opened, event.xconfigure.window, False, StructureNotifyMask, &event);
    XSync(opened, False);
    return sent != 0;
}

HeldDisplay::~HeldDisplay() {
    if (display == nullptr)
        return;
    auto* const opened = static_cast<Display*>(display);
    XUngrabServer(opened);
    XCloseDisplay(opened);
}

void click(const juce::String& window, int x, int y) {
    runCommand({"xdotool", "mousemove", "--window", window, juce::String(x), juce::String(y)});
    runCommand({"xdotool", "mousemove", "--window", window, juce::String(x + 1), juce::String(y)});
    runCommand({"xdotool", "click", "1"});
}

void typeText(const juce::String& text) {
    runCommand({"xdotool", "type", "--delay", "20", text});
}

void pressKey(const juce::String& key) {
    runCommand({"xdotool", "key", key});
}

bool waitForScreen(const juce::String& window, const juce::File& png,
                   const std::function<bool(const juce::Image&)>& shows, int timeoutMs) {
    return waitForLooks(
        window, png, [&shows](const juce::Image&, const juce::Image& look) { return shows(look); }, timeoutMs);
}

bool waitForLooks(const juce::String& window, const juce::File& png,
                  const std::function<bool(const juce::Image& previous, const juce::Image& look)>& accepts,
                  int timeoutMs) {
    if (window.isEmpty())
        return false;
    constexpr int kLookIntervalMs = 50;
    const WindowWatch watch;
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    juce::Image previous, last;
    bool accepted = false;
    for (;;) {
        if (auto image = watch.grabScreen(window); image.isValid()) {
            previous = std::move(last);
            last = std::move(image);
            accepted = accepts(previous, last);
        }
        if (accepted || isOver(until))
            break;
        juce::Thread::sleep(kLookIntervalMs);
    }
    return last.isValid() && writePicture(last, png) && accepted;
}

bool ApplicationProcess::sendSignal(int signalNumber) const {
    return pid > 0 && ::kill(pid, signalNumber) == 0;
}

ApplicationProcess::SignalState ApplicationProcess::signalState(int signalNumber) const {
    if (pid <= 0)
        return SignalState::byDefault;
    const auto bit = juce::uint64{1} << (signalNumber - 1);
    const auto has = [bit](const juce::String& line) {
        return (static_cast<juce::uint64>(line.fromFirstOccurrenceOf(":", false, false).trim().getHexValue64()) &
                bit) != 0;
    };
    auto state = SignalState::byDefault;
    for (const auto& line :
         juce::StringArray::fromLines(juce::File("/proc/" + juce::String(pid) + "/status").loadFileAsString())) {
        if (line.startsWith("SigCgt:") && has(line))
            return SignalState::caught;
        if (line.startsWith("SigBlk:") && has(line))
            state = SignalState::heldBack;
    }
    return state;
}

bool ApplicationProcess::messageThreadWaitsOnOneDescriptor() const {
    if (pid <= 0)
        return false;
    // A poll's second argument is how many descriptors it waits on.
    const auto call = sleepingCall(pid, pid);
    const int number = call[0].getIntValue();
    bool polls = number == SYS_ppoll;
#ifdef SYS_poll
    polls = polls || number == SYS_poll;
#endif
    return polls && call[2] == "0x1";
}

int ApplicationProcess::closeAndWait(int timeoutMs) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    if (!waitUntil([this] { return requestClose(); }, timeoutMs))
        return -1;
    const auto left = static_cast<int>(until - juce::Time::getMillisecondCounter());
    return waitForExit(juce::jmax(0, left));
}

int ApplicationProcess::signalAndWait(int signal, int timeoutMs) {
    if (pid <= 0)
        return -1;
    ::kill(pid, signal);
    return waitForExit(timeoutMs);
}

int ApplicationProcess::waitForExit(int timeoutMs) {
    if (pid <= 0)
        return -1;
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (waitpid(pid, &waitStatus, WNOHANG) == 0) {
        if (isExpired(until))
            return -1;
        juce::Thread::sleep(10);
    }
    pid = -1;
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

juce::String ApplicationProcess::describeEnd() const {
    if (!started)
        return "not started";
    if (pid > 0)
        return "still running";
    if (WIFSIGNALED(waitStatus)) {
        const int signal = WTERMSIG(waitStatus);
        return "ended by signal " + juce::String(signal) + " (" + juce::String(strsignal(signal)) + ")" +
               (WCOREDUMP(waitStatus) ? ", its core dumped" : "");
    }
    return "ended with status " + juce::String(WEXITSTATUS(waitStatus));
}

}  // namespace support::shell
