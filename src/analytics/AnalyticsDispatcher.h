#pragma once

#include "analytics/AnalyticsQueueFile.h"
#include "analytics/AnalyticsSenderIf.h"
#include "settings/AppSettings.h"

#include <atomic>
#include <deque>

namespace app {

// The queue of usage events and the sending loop's turns: restore the unsent
// events of the last run ahead of the new ones, send the head of the queue as
// one batch, back off while sending fails. Nothing is queued, kept or sent
// while the analytics setting is off; the endpoint and tracking id are read
// from the settings at each batch. runCycle runs on the analytics thread (or a
// test); logEvent on any thread.
class AnalyticsDispatcher {
public:
    static constexpr int kMaxBatchSize = 20;
    static constexpr int kInitialBatchPeriodMs = 1000;
    static constexpr int kMaxBatchPeriodMs = 10 * 60 * 1000;
    // What runCycle answers when nothing is left to send: wait for an event.
    static constexpr int kUntilNextEvent = -1;

    AnalyticsDispatcher(const AppSettings& settings, const juce::String& versionText, const juce::File& queueFile,
                        AnalyticsSenderIf& sender);

    void logEvent(const AnalyticsEvent& event);
    // One turn of the loop; the wait in milliseconds before the next one, or
    // kUntilNextEvent when the queue is empty (or analytics is off).
    int runCycle();
    // No further post starts and a running one is cancelled.
    void stop();
    // Writes the queued events to the queue file (when analytics is on).
    void saveUnsent();

    int getBatchPeriodMs() const { return batchPeriodMs.load(); }
    size_t getQueuedCount() const;
    bool isEnabled() const;

private:
    void restoreOnce();
    void dropEverything();

    const AppSettings& settings;
    const juce::String versionText;
    const AnalyticsQueueFile queueFile;
    AnalyticsSenderIf& sender;

    // Guards queue and restored.
    mutable juce::CriticalSection queueLock;
    std::deque<AnalyticsEvent> queue;
    bool restored = false;

    std::atomic<int> batchPeriodMs{kInitialBatchPeriodMs};
};

}  // namespace app
