/*
 * Listens on the root window through its own X connection. The constructor selects the events, and
 * each call of seen drains those that have arrived into the sets kept since the start, then builds
 * an answer in which frames are replaced by the windows they hold. Results are therefore
 * cumulative: a later call repeats what an earlier one reported.
 */
#include "ui/TopLevelWindowWatch.h"

#include <X11/Xlib.h>

namespace uitest {

TopLevelWindowWatch::TopLevelWindowWatch() {
    auto* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return;
    XSelectInput(connection, DefaultRootWindow(connection), SubstructureNotifyMask);
    // Makes sure the server has taken the selection before the constructor returns; False keeps
    // queued events instead of discarding them.
    XSync(connection, False);
    display = connection;
}

TopLevelWindowWatch::~TopLevelWindowWatch() {
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

TopLevelWindowWatch::Seen TopLevelWindowWatch::seen() {
    auto* connection = static_cast<Display*>(display);
    if (connection != nullptr) {
        // The round trip brings every event the server made before it.
        XSync(connection, False);
        const auto root = DefaultRootWindow(connection);
        while (XPending(connection) > 0) {
            XEvent event;
            XNextEvent(connection, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root)
                events.created.insert(event.xcreatewindow.window);
            else if (event.type == MapNotify && event.xmap.event == root)
                events.mapped.insert(event.xmap.window);
            else if (event.type == DestroyNotify && event.xdestroywindow.event == root)
                events.destroyed.insert(event.xdestroywindow.window);
            else if (event.type == ReparentNotify && event.xreparent.event == root && event.xreparent.parent != root)
                clientOfFrame[event.xreparent.parent] = event.xreparent.window;
        }
    }
    // A window manager creates its frames itself; their mapping and
    // destruction are those of the windows they hold.
    const auto client = [this](WindowId window) {
        // If window 20 was put into frame 90, events for 90 count as 20; an unframed window stands
        // for itself.
        const auto frame = clientOfFrame.find(window);
        return frame != clientOfFrame.end() ? frame->second : window;
    };
    Seen windows;
    // Translated only after draining, since a frame's creation comes before the reparenting that
    // shows it is one.
    for (const auto window : events.created)
        if (clientOfFrame.count(window) == 0)
            windows.created.insert(window);
    for (const auto window : events.mapped)
        windows.mapped.insert(client(window));
    for (const auto window : events.destroyed)
        windows.destroyed.insert(client(window));
    return windows;
}

}  // namespace uitest
