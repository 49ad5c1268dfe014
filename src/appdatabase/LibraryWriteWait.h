#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace appdatabase {

// One wait for all that one write the user asks for does with the library,
// or all that a start does before it opens it: the reads that check or fetch
// what it changes and the statements that change it wait out another
// program's lock for kLockWaitMs in all, so a write of several statements
// gives up when a write of one does, never once per statement. Only the time
// spent waiting on locks counts: a start whose own work (a recovery, a copy
// of the library) is slow still waits its whole length for a hold. A wait
// begun within another on the same thread shares the outer one's. A statement
// outside any waits the same length on its own. Kept per thread; writes run
// on the message thread. A wait of the start that goes on outside this scope
// (the import of the older presets, which waits between turns of the message
// loop so that the window paints) takes what this one left (remainingMs()).
class LibraryWriteWait {
public:
    // How long a user's read or write, or a start, waits for another program's lock.
    static constexpr juce::uint32 kLockWaitMs = 1500;

    LibraryWriteWait();
    // A wait of no more than `allowedMs` in all, when it is the outermost.
    explicit LibraryWriteWait(juce::uint32 allowedMs);
    ~LibraryWriteWait();

    LibraryWriteWait(const LibraryWriteWait&) = delete;
    LibraryWriteWait& operator=(const LibraryWriteWait&) = delete;

    // How long a statement this thread runs now may still wait for a lock:
    // what the wait under way has left, else kLockWaitMs.
    static juce::uint32 remainingMs();
    // Whether a wait is under way on this thread.
    static bool isUnderWay();

    // Runs `attempt`, which answers an SQLite result, again while another
    // connection holds the file locked, for up to remainingMs(), which the
    // time it waited then takes from; answers the last result.
    static int waitOutLocks(const std::function<int()>& attempt);
    // SQLITE_BUSY or SQLITE_LOCKED, as a primary or extended code.
    static bool isLockResult(int result);

private:
    bool outermost;
};

}  // namespace appdatabase
