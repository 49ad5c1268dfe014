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

}  // namespace app::windowmanager
