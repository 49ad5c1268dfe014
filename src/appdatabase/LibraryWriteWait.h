#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// One wait for all that one write the user asks for does with the library:
// the reads that check or fetch what it changes and the statements that
// change it wait out another program's lock until one deadline, so a write
// of several statements gives up when a write of one does, never once per
// statement. A wait begun within another on the same thread keeps the outer
// one's deadline. A statement outside any waits the same length on its own.
// Kept per thread; writes run on the message thread.
class LibraryWriteWait {
public:
    // How long a user's read or write waits for another program's lock.
    static constexpr juce::uint32 kLockWaitMs = 1500;

    LibraryWriteWait();
    ~LibraryWriteWait();

    LibraryWriteWait(const LibraryWriteWait&) = delete;
    LibraryWriteWait& operator=(const LibraryWriteWait&) = delete;

    // Until when (millisecond counter) a statement this thread runs now
    // waits: the deadline of the wait under way, else kLockWaitMs from now.
    static juce::uint32 deadline();

private:
    bool outermost;
};

}  // namespace appdatabase
