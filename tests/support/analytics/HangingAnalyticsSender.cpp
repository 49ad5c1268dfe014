/*
 * Holds each post on a condition variable until release sets a flag that is never reset. The same
 * variable also signals the test that a post has begun, so every change notifies all waiters and
 * each rechecks its own flag.
 */
#include "analytics/HangingAnalyticsSender.h"

#include <chrono>

namespace support::analytics {

HangingAnalyticsSender::HangingAnalyticsSender(int status_) : status(status_) {}

int HangingAnalyticsSender::post(const juce::String&, const juce::String&) {
    std::unique_lock<std::mutex> guard(lock);
    posting = true;
    changed.notify_all();
    changed.wait(guard, [this] { return released; });
    posting = false;
    return status;
}

void HangingAnalyticsSender::cancel() {
    const std::lock_guard<std::mutex> guard(lock);
    // Only recorded: nothing is notified and post doesn't look at this flag, so a hanging post
    // stays.
    cancelled = true;
}

bool HangingAnalyticsSender::waitUntilPosting(int timeoutMs) {
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return posting; });
}

void HangingAnalyticsSender::release() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        released = true;
    }
    changed.notify_all();
}

bool HangingAnalyticsSender::wasCancelled() const {
    const std::lock_guard<std::mutex> guard(lock);
    return cancelled;
}

}  // namespace support::analytics
