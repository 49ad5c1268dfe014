#include "appdatabase/LibraryWriteWait.h"

#include <sqlite3.h>

#include <optional>

namespace appdatabase {

namespace {
// What the wait under way on this thread has left to wait; none outside one.
thread_local std::optional<juce::uint32> remaining;
}  // namespace

LibraryWriteWait::LibraryWriteWait() : LibraryWriteWait(kLockWaitMs) {}

LibraryWriteWait::LibraryWriteWait(juce::uint32 allowedMs) : outermost(!remaining.has_value()) {
    if (outermost)
        remaining = allowedMs;
}

LibraryWriteWait::~LibraryWriteWait() {
    if (outermost)
        remaining.reset();
}

juce::uint32 LibraryWriteWait::remainingMs() {
    return remaining.value_or(kLockWaitMs);
}

bool LibraryWriteWait::isUnderWay() {
    return remaining.has_value();
}

int LibraryWriteWait::waitOutLocks(const std::function<int()>& attempt) {
    constexpr int kPauseMs = 10;
    const juce::uint32 allowed = remainingMs();
    // From the start of the first attempt a lock refused; the work of the
    // attempt that got through is no wait.
    std::optional<juce::uint32> waitingSince;
    juce::uint32 waited = 0;
    int result = SQLITE_OK;
    for (;;) {
        const juce::uint32 attempted = juce::Time::getMillisecondCounter();
        if (waitingSince)
            waited = attempted - *waitingSince;
        result = attempt();
        if (!isLockResult(result))
            break;
        if (!waitingSince)
            waitingSince = attempted;
        waited = juce::Time::getMillisecondCounter() - *waitingSince;
        if (waited >= allowed)
            break;
        sqlite3_sleep(kPauseMs);
    }
    if (remaining)
        *remaining -= juce::jmin(*remaining, waited);
    return result;
}

bool LibraryWriteWait::isLockResult(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace appdatabase
