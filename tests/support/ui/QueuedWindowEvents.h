#pragma once

// The toolkit hands out X events when its connection to the server turns
// readable. Its own requests and the bookkeeping of its paints read whatever
// the server has sent into Xlib's queue, where an event then waits for the
// next one to arrive; the application's window lets such events through
// (app::PendingWindowEvents); for a test's own window, the waits of
// ComponentRendering.h call this on each turn. A pointer moved once by a
// test, or a window given the keyboard, sends no next event.
namespace uitest {

// Hands out the events the toolkit has read but not handed out; whether
// there were any.
bool handOutQueuedWindowEvents();

}  // namespace uitest
