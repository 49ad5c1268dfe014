/*
 * Creates a fixed set of window manager atoms on the X server and holds the connection open for
 * the object's life; the shared instance is made at the first call and lasts until the program
 * exits.
 */
#include "ui/WindowManagerAtoms.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace uitest {

WindowManagerAtoms::WindowManagerAtoms() {
    auto* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return;
    for (const char* name :
         {"WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE",
          "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE_NORMAL",
          "_NET_WM_ALLOWED_ACTIONS", "_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS", "_NET_WORKAREA"})
        XInternAtom(connection, name, False);
    XSync(connection, False);
    // Kept open because a server that resets when its last client leaves forgets its atoms.
    display = connection;
}

WindowManagerAtoms::~WindowManagerAtoms() {
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

const WindowManagerAtoms& programWindowManagerAtoms() {
    static const WindowManagerAtoms atoms;
    return atoms;
}

}  // namespace uitest
