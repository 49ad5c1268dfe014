#include "ui/TopLevelWindowWatch.h"

#include <X11/Xlib.h>

namespace uitest {

TopLevelWindowWatch::TopLevelWindowWatch() {
    auto* connection = XOpenDisplay(nullptr);
    if (connection == nullptr)
        return;
    XSelectInput(connection, DefaultRootWindow(connection), SubstructureNotifyMask);
    XSync(connection, False);
    display = connection;
}

TopLevelWindowWatch::~TopLevelWindowWatch() {
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

TopLevelWindowWatch::Seen TopLevelWindowWatch::seen() {
    auto* connection = static_cast<Display*>(display);
    if (connection == nullptr)
        return events;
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
    }
    return events;
}

}  // namespace uitest
