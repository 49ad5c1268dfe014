/*
 * Turns an X error event into one line of text and hands it to a single callback kept for the
 * whole process.
 */
#include "ui/XErrorReport.h"

#include <X11/Xlib.h>

#include <cstdio>

namespace uitest {

namespace {

void (*reportTo)(const std::string&) = nullptr;

int describeError(Display* display, XErrorEvent* error) {
    char name[128] = {};
    XGetErrorText(display, error->error_code, name, sizeof name);
    char request[64] = {};
    // The error database names requests by decimal number; the number also serves as the fallback
    // text.
    const auto code = std::to_string(error->request_code);
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), code.c_str(), request, sizeof request);
    char resource[32] = {};
    std::snprintf(resource, sizeof resource, "0x%lx", error->resourceid);
    reportTo(std::string("X error: ") + name + " in request " + request + " on resource " + resource);
    return 0;
}

}  // namespace

void reportXErrorsTo(void (*report)(const std::string& description)) {
    // Set before the handler is installed, because describeError calls through it.
    reportTo = report;
    XSetErrorHandler(describeError);
}

}  // namespace uitest
