#include "analytics/AnalyticsDispatcher.h"

#include "analytics/AnalyticsHitBuilder.h"

namespace app {

AnalyticsDispatcher::AnalyticsDispatcher(const AppSettings& settings_, const juce::String& versionText_,
                                         const juce::File& queueFile_, AnalyticsSenderIf& sender_)
    : settings(settings_), versionText(versionText_), queueFile(queueFile_), sender(sender_) {}

bool AnalyticsDispatcher::isEnabled() const {
    return settings.getBool(AppSettings::kAnalyticsEnabled);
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

void AnalyticsDispatcher::dropEverything() {
    const juce::ScopedLock lock(queueLock);
    queue.clear();
    queueFile.erase();
}

void AnalyticsDispatcher::restoreOnce() {
    {
        const juce::ScopedLock lock(queueLock);
        if (restored)
            return;
    }
    std::deque<AnalyticsEvent> earlier;
    queueFile.restore(earlier);
    const juce::ScopedLock lock(queueLock);
    queue.insert(queue.begin(), earlier.begin(), earlier.end());
    restored = true;
}

int AnalyticsDispatcher::runCycle() {
    if (!isEnabled()) {
        dropEverything();
        return kUntilNextEvent;
    }
    restoreOnce();

    std::vector<AnalyticsEvent> batch;
    {
        const juce::ScopedLock lock(queueLock);
        for (size_t i = 0; i < queue.size() && batch.size() < static_cast<size_t>(kMaxBatchSize); ++i)
            batch.push_back(queue[i]);
    }
    if (batch.empty())
        return kUntilNextEvent;

    const AnalyticsHitBuilder builder(settings.getString(AppSettings::kAnalyticsTrackingId), versionText);
    const juce::String body = builder.buildBody(batch);
    // A batch of events without lines has nothing to send.
    const int status = body.isEmpty() ? 200 : sender.post(settings.getString(AppSettings::kAnalyticsEndpoint), body);
    const bool delivered = status >= 200 && status < 300;

    if (!delivered) {
        batchPeriodMs = juce::jmin(batchPeriodMs.load() * 2, kMaxBatchPeriodMs);
        return batchPeriodMs.load();
    }
    batchPeriodMs = kInitialBatchPeriodMs;
    const juce::ScopedLock lock(queueLock);
    // New events are only ever appended, so the batch is still the head.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(batch.size()));
    return queue.empty() ? kUntilNextEvent : batchPeriodMs.load();
}

void AnalyticsDispatcher::stop() {
    sender.cancel();
}

void AnalyticsDispatcher::saveUnsent() {
    if (!isEnabled())
        return;
    const juce::ScopedLock lock(queueLock);
    if (!queue.empty() && queueFile.save(queue))
        queue.clear();
}

}  // namespace app
