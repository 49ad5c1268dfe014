#pragma once

#include <juce_graphics/juce_graphics.h>

#include <sys/types.h>

// A window read straight from the X server, in a few milliseconds, for
// benchmarks that time a window as it changes and for tests that wait for
// what it shows: found by its title and process, its picture taken without
// a helper program.
namespace support::shell {

class WindowWatch {
public:
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // False without an X display.
    bool isAvailable() const { return display != nullptr; }
    // The shown top-level window with this title that the process made, as
    // the decimal id xdotool uses; empty while there is none.
    juce::String findWindow(const juce::String& title, pid_t process) const;
    // The window's picture as it is on the screen, or of the part of it in
    // `area` (window coordinates; empty: all of it); a null image when it
    // cannot be read. A part costs the server and the caller less.
    juce::Image grab(const juce::String& windowId, juce::Rectangle<int> area = {}) const;
    // The screen where the window lies, as a person sees it: windows in
    // front of it (a message box, a menu, a tip) included, the part off the
    // screen left out. A null image while the window is not shown; an X
    // error about it (the window gone) goes to the display's error handler.
    juce::Image grabScreen(const juce::String& windowId) const;

private:
    void* display = nullptr;
};

// More colours than an undrawn frame with its edges ever shows.
inline constexpr int kFewestPaintedColours = 16;

// Painted means the application's dark pages are on it: a frame the server
// has not had drawn yet shows white, or black with a few white edges; drawn
// text and pictures bring many colours.
bool looksPainted(const juce::Image& window);

}  // namespace support::shell
