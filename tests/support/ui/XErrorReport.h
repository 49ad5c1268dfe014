#pragma once

#include <string>

// Xlib's own handler ends the whole program on an X error, such as a request
// about a window that vanished meanwhile, without saying which test made it.
// Handed to `report` instead, described, the error fails only the test that
// made it; the request then answers as failed. A toolkit that opens the
// display puts its own handler in place while it runs.
namespace uitest {

void reportXErrorsTo(void (*report)(const std::string& description));

}  // namespace uitest
