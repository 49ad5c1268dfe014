#pragma once

#include "appdatabase/DBalSqlite3.h"

#include <mutex>

namespace appdatabase {
class SonocraftStorage;
}

namespace app {

// What the ordered shutdown keeps for the user, step by step, as an end by
// the shutdown deadline finds it: that end closes the library itself where
// the shutdown has not, from the deadline's thread, whatever holds the
// message thread (a display another program holds, long work), and says
// on standard error what it could not do.
class ShutdownSteps {
public:
    enum class Step { keepUsageEvents, closeLibrary, keepSettings };

    // How long the end waits for a call on the library under way on another
    // thread: a list read on a busy machine ends well within it.
    static constexpr int kLibraryLimitMs = 1000;

    // There is something for the step to keep. Message thread.
    void toDo(Step step);
    // The run has the library open: closing it is to do. Message thread.
    void libraryOpened(appdatabase::SonocraftStorage& storage);
    // The ordered shutdown did the step; the library's close is noted before
    // its storage goes, and waits while the end is closing it (the process
    // ends meanwhile). Message thread.
    void done(Step step);

    // The deadline's end, on its thread: closes the library where it is
    // still open, waiting at most kLibraryLimitMs for a call on it under
    // way, and ends the process (ShutdownDeadline::endTheProcess) with a note
    // of what it leaves undone. A step the shutdown notes meanwhile waits.
    [[noreturn]] void endTheProcess();

private:
    static unsigned bit(Step step) { return 1u << static_cast<unsigned>(step); }

    std::mutex lock;  // guards the fields below
    unsigned stepsToDo = 0;
    unsigned stepsDone = 0;
    appdatabase::SonocraftStorage* library = nullptr;
    // Kept until the process ends: no thread uses the library again.
    appdatabase::DBalSqlite3::EndHold libraryHeld;
};

}  // namespace app
