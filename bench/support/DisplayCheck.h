#pragma once

#include "support/CheckedRun.h"
#include "ui/WindowManagerAtoms.h"

namespace bench {

// A case that starts the application's window needs an X display: without
// one, it fails at once, naming this step. The connection it opens holds the
// atoms of the close request for the rest of the run, as a bare X server
// forgets them whenever its last client goes: every start's window can be
// closed.
inline void needDisplay() {
    if (!uitest::programWindowManagerAtoms().isAvailable())
        fail("the X display", "none to open (run the benchmark under xvfb-run)");
}

}  // namespace bench
