#include "app/WindowWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>

namespace support::shell {

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// The process id a window carries in _NET_WM_PID; -1 when it has none.
long processOf(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

// WM_NAME in whichever text form the window set it (UTF-8 here, which Xlib's
// own XFetchName does not read).
bool hasTitle(Display* display, Window window, const juce::String& title) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format,
                                         &items, &after, &data) == Success &&
                      data != nullptr && format == 8;
    const bool same =
        read && title == juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(items));
    if (data != nullptr)
        XFree(data);
    return same;
}

// The window or one of its descendants (a window manager frames the
// application's window in a window of its own).
Window findIn(Display* display, Window parent, const juce::String& title, pid_t process, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        if (hasTitle(display, children[i], title) && processOf(display, children[i]) == process)
            found = children[i];
        else if (depth > 0)
            found = findIn(display, children[i], title, process, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// The server's picture as an opaque image; a null image for none. Frees it.
juce::Image toImage(XImage* picture) {
    if (picture == nullptr)
        return {};
    juce::Image image(juce::Image::ARGB, picture->width, picture->height, false);
    {
        const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < picture->height; ++y) {
            auto* row = reinterpret_cast<juce::uint32*>(pixels.getLinePointer(y));
            if (picture->bits_per_pixel == 32 && picture->byte_order == LSBFirst) {
                // The server's usual layout, 0x00RRGGBB words: copied a row at a time.
                const auto* source = reinterpret_cast<const juce::uint32*>(picture->data + y * picture->bytes_per_line);
                for (int x = 0; x < picture->width; ++x)
                    row[x] = source[x] | 0xff000000u;
            } else {
                for (int x = 0; x < picture->width; ++x)
                    row[x] = static_cast<juce::uint32>(XGetPixel(picture, x, y)) | 0xff000000u;
            }
        }
    }
    XDestroyImage(picture);
    return image;
}

// Errors (a window gone between two looks) are answered as no picture.
template <typename Read>
XImage* readQuietly(Display* display, Read read) {
    const auto previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* picture = read();
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    return picture;
}

}  // namespace

WindowWatch::WindowWatch() : display(XOpenDisplay(nullptr)) {}

WindowWatch::~WindowWatch() {
    if (display != nullptr)
        XCloseDisplay(asDisplay(display));
}

juce::String WindowWatch::findWindow(const juce::String& title, pid_t process) const {
    if (display == nullptr)
        return {};
    const Window found = findIn(asDisplay(display), DefaultRootWindow(asDisplay(display)), title, process, 2);
    return found != 0 ? juce::String(static_cast<juce::int64>(found)) : juce::String();
}

juce::Image WindowWatch::grab(const juce::String& windowId, juce::Rectangle<int> area) const {
    if (display == nullptr || windowId.isEmpty())
        return {};
    Display* d = asDisplay(display);
    const auto window = static_cast<Window>(windowId.getLargeIntValue());
    return toImage(readQuietly(d, [&]() -> XImage* {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(d, window, &attributes) == 0 || attributes.map_state != IsViewable)
            return nullptr;
        const juce::Rectangle<int> whole(attributes.width, attributes.height);
        const auto part = area.isEmpty() ? whole : area.getIntersection(whole);
        if (part.isEmpty())
            return nullptr;
        return XGetImage(d, window, part.getX(), part.getY(), static_cast<unsigned int>(part.getWidth()),
                         static_cast<unsigned int>(part.getHeight()), AllPlanes, ZPixmap);
    }));
}

juce::Image WindowWatch::grabScreen(const juce::String& windowId) const {
    if (display == nullptr || windowId.isEmpty())
        return {};
    Display* d = asDisplay(display);
    const auto window = static_cast<Window>(windowId.getLargeIntValue());
    const Window root = DefaultRootWindow(d);
    // The root's picture at the window's place: the window's own would wait
    // for its expose while the application holds the server. An X error (the
    // window gone) goes to the handler in place, as a test's other requests do.
    XWindowAttributes attributes{};
    XWindowAttributes screen{};
    int x = 0;
    int y = 0;
    Window child = 0;
    const bool placed = XGetWindowAttributes(d, window, &attributes) != 0 && attributes.map_state == IsViewable &&
                        XGetWindowAttributes(d, root, &screen) != 0 &&
                        XTranslateCoordinates(d, window, root, 0, 0, &x, &y, &child) != 0;
    const auto part =
        juce::Rectangle<int>(x, y, attributes.width, attributes.height).getIntersection({screen.width, screen.height});
    if (!placed || part.isEmpty())
        return {};
    return toImage(XGetImage(d, root, part.getX(), part.getY(), static_cast<unsigned int>(part.getWidth()),
                             static_cast<unsigned int>(part.getHeight()), AllPlanes, ZPixmap));
}

bool looksPainted(const juce::Image& window) {
    if (!window.isValid())
        return false;
    std::set<juce::uint32> colours;
    double brightness = 0;
    int samples = 0;
    // Every other pixel in both directions tells the same.
    for (int y = 0; y < window.getHeight(); y += 2) {
        for (int x = 0; x < window.getWidth(); x += 2) {
            const juce::Colour colour = window.getPixelAt(x, y);
            if (colours.size() <= kFewestPaintedColours)
                colours.insert(colour.getARGB());
            brightness += colour.getPerceivedBrightness();
            ++samples;
        }
    }
    return colours.size() > kFewestPaintedColours && samples > 0 && brightness / samples < 0.5;
}

}  // namespace support::shell
