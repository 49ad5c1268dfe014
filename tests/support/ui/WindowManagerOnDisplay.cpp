/*
 * Asks the X server whether a screen's window-manager selection has an owner, over a short
 * connection of its own.
 */
#include "ui/WindowManagerOnDisplay.h"

#include <X11/Xlib.h>

#include <string>

namespace uitest {

bool windowManagerRuns() {
    auto* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return false;
    const auto selection = "WM_S" + std::to_string(DefaultScreen(connection));
    const bool held = XGetSelectionOwner(connection, XInternAtom(connection, selection.c_str(), False)) != 0;
    XCloseDisplay(connection);
    return held;
}

bool desktopHasWindowManager() {
    // Filled by the first call alone, so later window managers don't change it.
    static const bool atStart = windowManagerRuns();
    return atStart;
}

}  // namespace uitest
