#pragma once

#include "appdatabase/DBalSqlite3.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <thread>

namespace storage {

// Another program's hold on the library: a connection of its own that took
// the file with BEGIN EXCLUSIVE, until it is released or goes. Another
// process (the application under test) and other connections of this one
// meet the lock alike.
class LibraryHolder {
public:
    LibraryHolder(const juce::File& file, const juce::String& key);
    ~LibraryHolder();

    LibraryHolder(const LibraryHolder&) = delete;
    LibraryHolder& operator=(const LibraryHolder&) = delete;

    bool isHeld() const { return held; }
    void release();

private:
    appdatabase::DBalSqlite3 other;
    bool held = false;
};

// The same hold taken by another program for real: a process of its own
// (library_holder_child), which lets go as it ends.
class LibraryHolderProcess {
public:
    LibraryHolderProcess(const juce::File& file, const juce::String& key);
    ~LibraryHolderProcess();

    LibraryHolderProcess(const LibraryHolderProcess&) = delete;
    LibraryHolderProcess& operator=(const LibraryHolderProcess&) = delete;

    bool isHeld() const { return held; }
    // Ends the process; the lock is gone once this returns.
    void release();

private:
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
    LibraryHolderProcess holder;
    std::atomic<bool> released{false};
    std::thread releaser;
};

}  // namespace storage
