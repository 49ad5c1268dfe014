#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

#include <functional>
#include <map>

// How often the threads of a running process woke, read from /proc. A
// voluntary switch ends a wake: the thread ran until it slept again; an
// involuntary one is a preemption, the thread's core given to another while
// it ran, and those grow with the machine's load. A thread that never woke
// has neither.
namespace support::shell {

// One thread: its name and its context switches so far.
struct ThreadWakes {
    juce::String name;
    long long voluntary = 0;
    long long involuntary = 0;
};

// Every thread of the process by its id; empty once the process has ended.
std::map<int, ThreadWakes> readThreadWakes(pid_t pid);

// Which switches a count takes: the wakes alone, for a thread allowed a few;
// or the preemptions too, for one that must not run at all, so that a thread
// that runs without ever sleeping is seen.
enum class Switches { wakes, wakesAndPreemptions };

// What the threads of a process did over a span.
struct SpanWakes {
    pid_t pid = 0;
    // Each thread's switches within the span (one that began during it, all
    // of its own); empty when the process ended.
    std::map<int, ThreadWakes> threads;

    // Of the threads `picked` picks.
    long long count(Switches kind, const std::function<bool(int id, const ThreadWakes&)>& picked) const;
    // Of the thread of that name, or without a name of the main thread (the
    // message thread); -1 when the process has no such thread.
    long long ofThread(Switches kind, const juce::String& name = {}) const;
};

// The switches over a span of `spanMs`: a span counted in, not a wait for
// something to happen.
SpanWakes wakesOverASpan(pid_t pid, int spanMs);

// Spans one after the other until one finds the process at rest, as `rests`
// tells, at most `spans` of them or until the process ends; the last span.
SpanWakes restWithinSpans(pid_t pid, int spanMs, int spans, const std::function<bool(const SpanWakes&)>& rests);

// The system call a thread of the process sleeps in, as /proc tells it: its
// number, then its arguments; "running" while it runs; empty once it has ended.
juce::StringArray sleepingCall(pid_t pid, int thread);

// Each thread of the process by name with what it does now, running or the
// call it sleeps in, and whether it is in the scheduler's idle class
// ("the message thread: futex, ServiceInterfac: running (idle class)"),
// for a test's report of what held a process up; empty once it has ended or is ending.
juce::String describeThreads(pid_t pid);

}  // namespace support::shell
