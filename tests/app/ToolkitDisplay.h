#pragma once

#include <cstdint>

// The toolkit's own connection to the X server, seen from a test: the calls
// that need Xlib's types, kept out of the test files (its macros clash with
// the test framework's names).
namespace toolkitdisplay {

// Neither Xlib's queue nor the connection holds an event for the toolkit.
bool isQuiet();
// What a window manager sends when its close button is pressed, from a
// connection of its own; false without a display.
bool sendCloseFromOutside(std::uintptr_t window);
// A round trip on the toolkit's connection, as the toolkit's own requests
// make: whatever has arrived is read into Xlib's queue. Answers whether the
// queue now holds events.
bool roundTripLeavesEventsQueued();

}  // namespace toolkitdisplay
