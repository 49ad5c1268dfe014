#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

#include <map>

// How often the threads of a running process wake, read from /proc: a
// measure of rest that does not depend on how busy the machine is.
namespace support::shell {

// One thread: its name and its wakes so far, the voluntary and involuntary
// context switches summed.
struct ThreadWakes {
    juce::String name;
    long long wakes = 0;
};

// Every thread of the process by its id; empty once the process has ended.
std::map<int, ThreadWakes> readThreadWakes(pid_t pid);

}  // namespace support::shell
