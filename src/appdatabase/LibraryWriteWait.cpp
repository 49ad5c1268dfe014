#include "appdatabase/LibraryWriteWait.h"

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

}  // namespace appdatabase
