/*
 * Collects events from any thread and posts them in batches from the head of the queue, outside
 * the queue lock, so that logging doesn't wait for the network. A batch stays queued until its
 * post succeeds; a failure only lengthens the wait. Saving may empty the queue during a post, so a
 * running count of removed events tells the cycle how much of its batch is still there. Where both
 * locks are needed, fileLock is taken first.
 */
#include "analytics/AnalyticsDispatcher.h"

#include "analytics/AnalyticsHitBuilder.h"

#include <algorithm>

namespace analytics {

AnalyticsDispatcher::AnalyticsDispatcher(const settings::AppSettings& settings_, const juce::String& versionText_,
                                         const juce::File& queueFile_, AnalyticsSenderIf& sender_)
    : settings(settings_), versionText(versionText_), queueFile(queueFile_), sender(sender_) {}

bool AnalyticsDispatcher::isEnabled() const {
    return settings.getBool(settings::AppSettings::kAnalyticsEnabled);
}

void AnalyticsDispatcher::logEvent(const AnalyticsEvent& event) {
    if (!isEnabled())
        return;
    const juce::ScopedLock lock(queueLock);
    queue.push_back(event);
}

size_t AnalyticsDispatcher::getQueuedCount() const {
    const juce::ScopedLock lock(queueLock);
    return queue.size();
}

void AnalyticsDispatcher::removeHead(size_t count) {
    count = std::min(count, queue.size());
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    // Counts dropped events as well as sent and saved ones, since runCycle relies on the
    // difference across a post.
    removed += count;
}

void AnalyticsDispatcher::dropEverything() {
    const juce::ScopedLock fileGuard(fileLock);
    const juce::ScopedLock lock(queueLock);
    removeHead(queue.size());
    queueFile.erase();
}

void AnalyticsDispatcher::restoreOnce() {
    // Whole under the file's lock: events saved meanwhile are neither lost
    // with the file nor, once stopped, taken back out of it.
    const juce::ScopedLock fileGuard(fileLock);
    if (restored || stopped)
        return;
    std::deque<AnalyticsEvent> earlier;
    queueFile.restore(earlier);
    const juce::ScopedLock lock(queueLock);
    // Goes in front with its order kept, so the earlier run's events are sent first.
    queue.insert(queue.begin(), earlier.begin(), earlier.end());
    restored = true;
}

int AnalyticsDispatcher::runCycle() {
    if (!isEnabled()) {
        dropEverything();
        return kUntilNextEvent;
    }
    if (stopped)
        return kUntilNextEvent;
    restoreOnce();

    std::vector<AnalyticsEvent> batch;
    std::uint64_t removedBefore = 0;
    {
        const juce::ScopedLock lock(queueLock);
        // Read under the same lock as the copy, so the count matches the batch exactly.
        removedBefore = removed;
        for (size_t i = 0; i < queue.size() && batch.size() < static_cast<size_t>(kMaxBatchSize); ++i)
            batch.push_back(queue[i]);
    }
    if (batch.empty())
        return kUntilNextEvent;

    const AnalyticsHitBuilder builder(settings.getString(settings::AppSettings::kAnalyticsTrackingId), versionText);
    const juce::String body = builder.buildBody(batch);
    // A batch of events without lines has nothing to send.
    const int status =
        body.isEmpty() ? 200 : sender.post(settings.getString(settings::AppSettings::kAnalyticsEndpoint), body);
    const bool delivered = status >= 200 && status < 300;

    if (!delivered) {
        // The doubled value is already the next wait: 2000 ms after the first failure, 512000
        // after the ninth, then the cap of 600000.
        batchPeriodMs = juce::jmin(batchPeriodMs.load() * 2, kMaxBatchPeriodMs);
        return batchPeriodMs.load();
    }
    batchPeriodMs = kInitialBatchPeriodMs;
    const juce::ScopedLock lock(queueLock);
    // New events are only ever appended, so what is left of the batch is the
    // head; what left meanwhile was saved to the file.
    const auto leftMeanwhile = static_cast<size_t>(std::min<std::uint64_t>(removed - removedBefore, batch.size()));
    // Example: 20 of 25 events are posted, saveUnsent moves all 25 and 3 new ones arrive. Then
    // min(25, 20) = 20 have left, nothing is removed and the 3 stay queued.
    removeHead(batch.size() - leftMeanwhile);
    return queue.empty() ? kUntilNextEvent : batchPeriodMs.load();
}

void AnalyticsDispatcher::stop() {
    stopped = true;
    sender.cancel();
}

void AnalyticsDispatcher::saveUnsent() {
    if (!isEnabled())
        return;
    const juce::ScopedLock fileGuard(fileLock);
    const juce::ScopedLock lock(queueLock);
    // If the save fails, the events stay in the queue.
    if (!queue.empty() && queueFile.save(queue))
        removeHead(queue.size());
}

}  // namespace analytics
