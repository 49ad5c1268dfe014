// Compiled on its own (not in a batch): the X headers come with the toolkit's
// header only when asked for before its first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "app/WindowManagerState.h"

#include <initializer_list>

namespace app::windowmanager {

#if JUCE_LINUX || JUCE_BSD
namespace {

// Whether the window's list of atoms under the property holds every one asked for.
bool listHolds(::Display* display, ::Window window, Atom property, std::initializer_list<Atom> wanted) {
    // Counted in 32-bit units, so up to 1024 atoms are read.
    constexpr long kLongestList = 1024;
    const juce::XWindowSystemUtilities::GetXProperty list(display, window, property, 0, kLongestList, false, XA_ATOM);
    // A property that is not set has no atom type, so a window without the list counts as not
    // holding the atoms.
    if (!list.success || list.actualType != XA_ATOM || list.actualFormat != 32)
        return false;
    // Xlib hands over format 32 items as an array of long, also where long has 64 bits, so
    // stepping by Atom matches the data.
    const auto* atoms = reinterpret_cast<const Atom*>(list.data);
    for (const Atom atom : wanted) {
        bool found = false;
        for (unsigned long i = 0; i < list.numItems && !found; ++i)
            found = atoms[i] == atom;
        if (!found)
            return false;
    }
    return true;
}

}  // namespace
#endif

// Asks two lists in turn: the root window's, whether maximising is supported at all, then the
// window's own. Only the second can give true or false; whatever fails earlier gives no answer.
std::optional<bool> isMaximised(juce::ComponentPeer& peer) {
#if JUCE_LINUX || JUCE_BSD
    // Asking must not start the window system, so a missing instance is accepted and means no
    // display.
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    ::Display* display = system != nullptr ? system->getDisplay() : nullptr;
    if (display == nullptr)
        return std::nullopt;
    auto* x = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    // Only atoms that exist: a window manager that maximises has made them.
    const auto existing = [&](const char* name) { return x->xInternAtom(display, name, True); };
    // With True as the last argument, a name nobody has interned gives None, which the check below
    // turns into no answer.
    const Atom supported = existing("_NET_SUPPORTED");
    const Atom state = existing("_NET_WM_STATE");
    const Atom vertical = existing("_NET_WM_STATE_MAXIMIZED_VERT");
    const Atom horizontal = existing("_NET_WM_STATE_MAXIMIZED_HORZ");
    if (supported == None || state == None || vertical == None || horizontal == None)
        return std::nullopt;
    const ::Window root = x->xRootWindow(display, x->xDefaultScreen(display));
    // Without this support, an absent state would say nothing about the window, so the result is
    // empty rather than false.
    if (!listHolds(display, root, supported, {vertical, horizontal}))
        return std::nullopt;
    const auto window = reinterpret_cast<::Window>(peer.getNativeHandle());
    // Both atoms are needed: a window maximised in height alone gives false.
    return listHolds(display, window, state, {vertical, horizontal});
#else
    juce::ignoreUnused(peer);
    return std::nullopt;
#endif
}

std::optional<juce::Rectangle<int>> placeOnTheServer(juce::ComponentPeer& peer) {
#if JUCE_LINUX || JUCE_BSD
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    if (system == nullptr || system->getDisplay() == nullptr)
        return std::nullopt;
    const auto window = reinterpret_cast<::Window>(peer.getNativeHandle());
    // With 0 as the parent, the position is relative to the root window, not to the window
    // manager's frame.
    const auto physical = system->getWindowBounds(window, 0);
    // From physical pixels to the toolkit's units: at a factor of 2, a window 1600 wide at x = 200
    // becomes 800 wide at x = 100.
    return physical / peer.getPlatformScaleFactor();
#else
    juce::ignoreUnused(peer);
    return std::nullopt;
#endif
}

void nameWindow(juce::ComponentPeer& peer, const juce::String& name) {
#if JUCE_LINUX || JUCE_BSD
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    ::Display* display = system != nullptr ? system->getDisplay() : nullptr;
    if (display == nullptr)
        return;
    auto* x = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    // False creates the atom when it is missing, as this function writes properties rather than
    // looking for them.
    const Atom utf8 = x->xInternAtom(display, "UTF8_STRING", False);
    const auto window = reinterpret_cast<::Window>(peer.getNativeHandle());
    // Points into the string's own storage, so name must stay unchanged until the calls below are
    // done.
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.toRawUTF8());
    // Format 8 counts bytes, not characters, and the terminator is left out: "café" has 4
    // characters and 5 bytes.
    const auto length = static_cast<int>(name.getNumBytesAsUTF8());
    for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
        x->xChangeProperty(display, window, x->xInternAtom(display, property, False), utf8, 8, PropModeReplace, bytes,
                           length);
    // Xlib buffers requests; without the flush the new name could wait there until later traffic.
    x->xFlush(display);
#else
    juce::ignoreUnused(peer, name);
#endif
}

}  // namespace app::windowmanager
