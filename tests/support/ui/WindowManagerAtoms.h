#pragma once

// For tests that open real windows under Xvfb. A bare X server without a
// window manager lacks the window-manager atoms that the toolkit only looks
// up; creating them lets a window open there. The connection stays open while
// this object lives: the server forgets its atoms when its last client goes.
// Made before the toolkit opens the display, by the window tests' main.
namespace uitest {

class WindowManagerAtoms {
public:
    WindowManagerAtoms();
    ~WindowManagerAtoms();
    WindowManagerAtoms(const WindowManagerAtoms&) = delete;
    WindowManagerAtoms& operator=(const WindowManagerAtoms&) = delete;

    // False when there is no X display (not run under xvfb-run).
    bool isAvailable() const { return display != nullptr; }

private:
    void* display = nullptr;
};

// One connection holding the atoms for the whole test program: a bare server
// resets when its last client goes, and a connection opened during the reset
// is refused. Made at the first call.
const WindowManagerAtoms& programWindowManagerAtoms();

}  // namespace uitest
