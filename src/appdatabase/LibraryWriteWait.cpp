#include "appdatabase/LibraryWriteWait.h"

#include <sqlite3.h>

#include <optional>

namespace appdatabase {

namespace {
// The deadline of the wait under way on this thread; none outside one.
thread_local std::optional<juce::uint32> current;
}  // namespace

LibraryWriteWait::LibraryWriteWait() : outermost(!current.has_value()) {
    if (outermost)
        current = juce::Time::getMillisecondCounter() + kLockWaitMs;
}

LibraryWriteWait::~LibraryWriteWait() {
    if (outermost)
        current.reset();
}

juce::uint32 LibraryWriteWait::deadline() {
    return current.value_or(juce::Time::getMillisecondCounter() + kLockWaitMs);
}

int LibraryWriteWait::waitOutLocks(const std::function<int()>& attempt) {
    constexpr int kPauseMs = 10;
    const auto until = deadline();
    for (;;) {
        const int result = attempt();
        if (!isLockResult(result) || juce::Time::getMillisecondCounter() >= until)
            return result;
        sqlite3_sleep(kPauseMs);
    }
}

bool LibraryWriteWait::isLockResult(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace appdatabase
