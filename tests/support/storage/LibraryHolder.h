#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <thread>

namespace storage {

// Another program's hold on the library, for real: a process of its own
// (library_holder_child) that opened it with its key and took it with BEGIN
// EXCLUSIVE, or as a reader in the middle of a read (shared: others read,
// none writes), until it is released, which ends the process, or goes. The
// application under test and the connections of this process meet the lock
// alike.
class LibraryHolder {
public:
    enum class Kind { exclusive, shared };

    LibraryHolder(const juce::File& file, const juce::String& key, Kind kind = Kind::exclusive);
    ~LibraryHolder();

    LibraryHolder(const LibraryHolder&) = delete;
    LibraryHolder& operator=(const LibraryHolder&) = delete;

    bool isHeld() const { return held; }
    // Whether another process waits to write the library past a shared hold
    // now: it holds SQLite's pending lock while it waits.
    bool isWaitedForByAWriter() const;
    // The lock is gone once this returns. Any thread.
    void release();

private:
    const juce::File file;
    juce::ChildProcess process;
    std::atomic<bool> held{false};
};

// Another program that holds the library and lets go of it `holdMs` after a
// connection of this process is first seen waiting for it: the fault's
// length, counted from the wait it causes, not a wait for an event.
class LibraryHolderForAWhile {
public:
    LibraryHolderForAWhile(const juce::File& file, const juce::String& key, int holdMs);
    ~LibraryHolderForAWhile();

    bool isHeld() const { return holder.isHeld() || released; }
    // True once it has let go after the wait was seen.
    bool finish();

private:
    LibraryHolder holder;
    std::atomic<bool> released{false};
    std::thread releaser;
};

// A moment's hold of the library by another program, which the wait for it
// outlasts.
int aMomentsHoldMs();

// How long another program holds the library in a test of the wait for it:
// a moment, which the wait outlasts, or `longer` times the wait, which
// outlasts it.
struct LibraryHold {
    const char* name;
    int holdMs;
    bool outlastsTheWait;
};
std::array<LibraryHold, 2> holdsAroundTheLibraryWait(double longer);

}  // namespace storage
