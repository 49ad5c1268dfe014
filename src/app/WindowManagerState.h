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

}  // namespace app::windowmanager
