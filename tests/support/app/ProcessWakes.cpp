/*
 * Reads the kernel's files for each thread under /proc to count how often a process's threads were
 * switched out and to name the calls they sleep in. readThreadWakes takes one reading of running
 * totals, wakesOverASpan turns two readings into a difference, and restWithinSpans repeats that
 * until its caller's test passes. describeThreads takes ids and names from the same reading and
 * asks sleepingCall about each thread. The files are read one after another, so a thread can end
 * between two reads.
 */
#include "app/ProcessWakes.h"

#include <csignal>
#include <sched.h>
#include <sys/syscall.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace support::shell {

std::map<int, ThreadWakes> readThreadWakes(pid_t pid) {
    std::map<int, ThreadWakes> threads;
    const juce::File tasks("/proc/" + juce::String(pid) + "/task");
    for (const auto& task : tasks.findChildFiles(juce::File::findDirectories, false)) {
        ThreadWakes thread;
        for (const auto& line : juce::StringArray::fromLines(task.getChildFile("status").loadFileAsString())) {
            const auto value = line.fromFirstOccurrenceOf(":", false, false).trim();
            // Only the start of a line is compared: "nonvoluntary_ctxt_switches" contains the
            // other counter's name, so a search within the line would mix the two.
            if (line.startsWith("Name:"))
                thread.name = value;
            else if (line.startsWith("voluntary_ctxt_switches:"))
                thread.voluntary = value.getLargeIntValue();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                thread.involuntary = value.getLargeIntValue();
        }
        threads[task.getFileName().getIntValue()] = thread;
    }
    return threads;
}

// A picked thread with 3 voluntary and 2 involuntary switches adds 3 for wakes alone and 5 with
// preemptions.
long long SpanWakes::count(Switches kind, const std::function<bool(int id, const ThreadWakes&)>& picked) const {
    long long counted = 0;
    for (const auto& [id, thread] : threads)
        if (picked(id, thread))
            counted += thread.voluntary + (kind == Switches::wakesAndPreemptions ? thread.involuntary : 0);
    return counted;
}

// Threads sharing a name are added together. Linux keeps 15 characters of a thread's name, so a
// longer one must be given cut short.
long long SpanWakes::ofThread(Switches kind, const juce::String& name) const {
    const auto isIt = [&](int id, const ThreadWakes& thread) {
        return name.isEmpty() ? id == pid : thread.name == name;
    };
    // Asked apart from the count, so that a thread which is there but never switched gives 0 and
    // not -1.
    const bool has =
        std::any_of(threads.begin(), threads.end(), [&](const auto& entry) { return isIt(entry.first, entry.second); });
    return has ? count(kind, isIt) : -1;
}

SpanWakes wakesOverASpan(pid_t pid, int spanMs) {
    const auto before = readThreadWakes(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(spanMs));
    SpanWakes span{pid, readThreadWakes(pid)};
    // Totals of 120 before and 125 after leave 5. Only the second reading is walked, so a thread
    // that ended during the span is missing from the result.
    for (auto& [id, thread] : span.threads) {
        const auto earlier = before.find(id);
        if (earlier != before.end()) {
            thread.voluntary -= earlier->second.voluntary;
            thread.involuntary -= earlier->second.involuntary;
        }
    }
    return span;
}

// One span is measured even when `spans` is below 1. The last one comes back whether or not it was
// at rest, so the caller has to judge it again.
SpanWakes restWithinSpans(pid_t pid, int spanMs, int spans, const std::function<bool(const SpanWakes&)>& rests) {
    auto span = wakesOverASpan(pid, spanMs);
    for (int more = 1; more < spans && !span.threads.empty() && !rests(span); ++more)
        span = wakesOverASpan(pid, spanMs);
    return span;
}

juce::StringArray sleepingCall(pid_t pid, int thread) {
    const auto text =
        juce::File("/proc/" + juce::String(pid) + "/task/" + juce::String(thread) + "/syscall").loadFileAsString();
    return juce::StringArray::fromTokens(text, false);
}

namespace {

// The fields of a thread's stat after its name, counted from 0: its state
// first ('Z' once it has ended), its scheduling policy the 38th.
juce::StringArray statFields(pid_t pid, int thread) {
    // The name stands in brackets and may itself hold spaces or brackets, so the cut is made after
    // the last closing one.
    const auto stat =
        juce::File("/proc/" + juce::String(pid) + "/task/" + juce::String(thread) + "/stat").loadFileAsString();
    return juce::StringArray::fromTokens(stat.fromLastOccurrenceOf(")", false, false), false);
}

constexpr int kStateField = 0;
constexpr int kPolicyField = 38;

// Whether the process is ending: its first thread has ended, or has been
// told to (a kill pending, which a call it is held in, an fsync, waits out),
// while its other threads are gone already.
bool isEnding(pid_t pid) {
    if (statFields(pid, pid)[kStateField] == "Z")
        return true;
    const auto status =
        juce::File("/proc/" + juce::String(pid) + "/task/" + juce::String(pid) + "/status").loadFileAsString();
    const auto pending =
        status.fromFirstOccurrenceOf("SigPnd:", false, false).trim().upToFirstOccurrenceOf("\n", false, false);
    // Signal n is bit n - 1 of the hexadecimal mask: SIGKILL is 9 on Linux, so its bit is 0x100.
    constexpr juce::int64 kKill = juce::int64(1) << (SIGKILL - 1);
    return (pending.getHexValue64() & kKill) != 0;
}

}  // namespace

juce::String describeThreads(pid_t pid) {
    // The calls a thread of the application sleeps in, by name.
    const std::map<int, const char*> names = {
        {SYS_futex, "futex"},     {SYS_ppoll, "poll"},  {SYS_nanosleep, "sleep"}, {SYS_clock_nanosleep, "sleep"},
        {SYS_read, "read"},       {SYS_write, "write"}, {SYS_fsync, "fsync"},     {SYS_fdatasync, "fsync"},
        {SYS_recvmsg, "recvmsg"},
#ifdef SYS_poll
        {SYS_poll, "poll"},
#endif
    };
    // What an ending process does says nothing of what held it up.
    if (isEnding(pid))
        return {};
    juce::StringArray threads;
    for (const auto& [id, thread] : readThreadWakes(pid)) {
        const auto call = sleepingCall(pid, id);
        if (call.isEmpty())
            continue;
        // "running" reads as the number 0, which is SYS_read on x86-64, so the text is compared
        // first below; otherwise a running thread would be reported as reading.
        const auto named = names.find(call[0].getIntValue());
        const juce::String doing = call[0] == "running"   ? juce::String("running")
                                   : named != names.end() ? juce::String(named->second)
                                                          : "call " + call[0];
        // The scheduler's idle class gets hardly any time on a busy machine.
        const bool idleClass = statFields(pid, id)[kPolicyField].getIntValue() == SCHED_IDLE;
        threads.add((id == pid ? juce::String("the message thread") : thread.name) + ": " + doing +
                    (idleClass ? " (idle class)" : ""));
    }
    return threads.joinIntoString(", ");
}

}  // namespace support::shell
