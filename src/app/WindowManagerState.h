#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace app::windowmanager {

// Whether the window manager keeps the window maximised, as it tells every
// client (both maximised states in the window's state list). The toolkit's
// own full-screen flag follows only its own calls, never the window
// manager's buttons or keys. Nothing when no window manager that maximises
// windows runs, or without a display.
std::optional<bool> isMaximised(juce::ComponentPeer& peer);

// The window's place on the screen as the display server has it now, in the
// toolkit's units. The toolkit's own bounds follow the server's reports as
// they are read, so they may still miss a move or resize the window manager
// has already made. Nothing without a display.
std::optional<juce::Rectangle<int>> placeOnTheServer(juce::ComponentPeer& peer);

// Names the window for window managers and task lists in the form they read
// first, UTF-8 (_NET_WM_NAME and _NET_WM_ICON_NAME): the toolkit writes only
// the older name, as UTF-8 under a type that lists and `wmctrl` take for no
// name at all. Nothing without a display.
void nameWindow(juce::ComponentPeer& peer, const juce::String& name);

}  // namespace app::windowmanager
