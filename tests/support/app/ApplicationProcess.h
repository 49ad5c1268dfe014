#pragma once

#include <juce_graphics/juce_graphics.h>

#include <csignal>
#include <sys/types.h>

#include <functional>

namespace support::shell {

// The real SonoCraft executable in a process of its own, on the display the
// caller runs on (Xvfb in the tests), with its data folder under `dataRoot`.
// Found and photographed with xdotool and ImageMagick.
class ApplicationProcess {
public:
    // `environment`: variables set for this process only, over the caller's;
    // `output`, when given, receives its standard output and error in place
    // of the caller's.
    ApplicationProcess(const juce::String& executable, const juce::File& dataRoot, const juce::StringArray& arguments,
                       const juce::StringPairArray& environment = {}, const juce::File& output = {});
    // Kills a process that is still running.
    ~ApplicationProcess();

    bool isStarted() const { return pid > 0; }
    // The process id while it runs; -1 once it has ended.
    pid_t getPid() const { return pid; }
    // Whether the process has ended (its exit not yet waited for, or waited for).
    bool hasEnded() const;
    // The window with this title once it is shown; empty when none came within
    // the time, or the process ended without it.
    juce::String waitForWindow(int timeoutMs, const juce::String& title = "SonoCraft") const;
    // Takes screenshots of the window until the application's dark pages
    // show on it (the first frames are black or white); the last one is left
    // in `png`. False when the time is up or the process has ended.
    bool waitForPaintedWindow(const juce::String& windowId, const juce::File& png, int timeoutMs) const;
    // Asks every shown "SonoCraft" window to close, as a window manager does
    // when its close button is pressed (WM_DELETE_WINDOW); false when none is shown.
    bool requestClose() const;
    // Sends the signal to the running process; false when it is not running.
    bool sendSignal(int signalNumber) const;
    // How the process stands to the signal now, as /proc tells: its default
    // action, held back (blocked) or caught by a handler of its own.
    enum class SignalState { byDefault, heldBack, caught };
    SignalState signalState(int signalNumber) const;
    // Its message thread sleeps until one descriptor turns readable, as Xlib
    // does while it waits for the server's answer to a request (the message
    // loop sleeps on several): read from /proc.
    bool messageThreadWaitsOnOneDescriptor() const;
    // Asks once to close (as soon as a window shows) and waits until the
    // process ends or the time is up; its exit status as waitForExit answers.
    // One request must do, whatever the application is busy with.
    int closeAndWait(int timeoutMs);
    // Sends SIGTERM and waits (bounded) for the end; the exit status, or -1
    // when the process did not end within the time or ended by a signal.
    int terminateAndWait(int timeoutMs) { return signalAndWait(SIGTERM, timeoutMs); }
    // The same with any signal (SIGINT for Ctrl-C in a terminal).
    int signalAndWait(int signal, int timeoutMs);
    // Waits (bounded) for the process to end by itself; the exit status as above.
    int waitForExit(int timeoutMs);
    // How it stands since the last of those waits, for a test's report: not
    // started, running, ended with its status, or ended by a signal.
    juce::String describeEnd() const;

private:
    pid_t pid = -1;
    bool started = false;
    int waitStatus = 0;  // of the ended process, as waitpid gave it
};

// Another program holding the display: it grabs the X server, as a window
// manager moving a window or a screenshot tool does, and every request of
// the application that waits for the server's answer waits until it lets
// go, when the object goes.
class HeldDisplay {
public:
    HeldDisplay();
    ~HeldDisplay();
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

    // False without an X display.
    bool isHeld() const { return display != nullptr; }
    // Tells the window it was moved, as a window manager does: the toolkit
    // then asks the server where the window is, and waits for the answer.
    bool tellMoved(const juce::String& window) const;

private:
    void* display = nullptr;
};

// Asks `happened` every 50 ms until it answers true or the time is up; its
// last answer. Every wait of these waits asks once more and ends when the
// waits are cut short (ui/WaitsCutShort.h: the test has failed already).
bool waitUntil(const std::function<bool()>& happened, int timeoutMs);

// Runs a command and returns its standard output.
juce::String runCommand(const juce::StringArray& command);

// A click as a person makes it: the pointer moves in, then presses. The
// place is in the window's own coordinates.
void click(const juce::String& window, int x, int y);

// Text typed into whatever has the keyboard focus, and a key (xdotool's names).
void typeText(const juce::String& text);
void pressKey(const juce::String& key);

// Looks at the window until it shows what `shows` wants, within the time;
// false when it never did, at once without a window. Each look is read
// straight from the X server in milliseconds, where a screenshot program
// takes a second or more on a busy machine and could miss what shows only
// for a few seconds (the caption of a save, a passing notice). The last look
// is left in `png`.
bool waitForScreen(const juce::String& window, const juce::File& png,
                   const std::function<bool(const juce::Image&)>& shows, int timeoutMs);

// Looks at the window as waitForScreen does until `accepts` takes a look
// together with the one before it (a null image at the first look): for a
// wait that wants the window still, or what it waits for shown in two looks
// in a row rather than in a frame caught half drawn. The last look is left
// in `png`.
bool waitForLooks(const juce::String& window, const juce::File& png,
                  const std::function<bool(const juce::Image& previous, const juce::Image& look)>& accepts,
                  int timeoutMs);

}  // namespace support::shell
