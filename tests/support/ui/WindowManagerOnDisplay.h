#pragma once

// For tests that open real windows: what holds the display they run on. A
// person's desktop always has a window manager; a bare X server (xvfb-run)
// has none until a test starts one. The tests pass on both.
namespace uitest {

// Whether a window manager holds the display now: the screen's WM_Sn
// selection has an owner, which every current one takes as it starts.
// False without a display.
bool windowManagerRuns();

// Whether one held the display when the test program started, before any
// test could start one of its own; asked first by the window tests' main.
bool desktopHasWindowManager();

}  // namespace uitest
