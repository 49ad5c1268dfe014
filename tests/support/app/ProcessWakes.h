#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

#include <map>

// How often the threads of a running process wake, read from /proc: a
// measure of rest that does not depend on how busy the machine is.
namespace support::shell {

// One thread: its name and its context switches so far. Its wakes are both
// kinds summed: a preempted thread ran as surely as one that woke.
struct ThreadWakes {
    juce::String name;
    long long voluntary = 0;
    long long involuntary = 0;

    long long wakes() const { return voluntary + involuntary; }
};

// Every thread of the process by its id; empty once the process has ended.
std::map<int, ThreadWakes> readThreadWakes(pid_t pid);

}  // namespace support::shell
