#pragma once

#include "analytics/AnalyticsQueueFile.h"
#include "analytics/AnalyticsSenderIf.h"
#include "settings/AppSettings.h"

#include <atomic>
#include <cstdint>
#include <deque>

namespace analytics {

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

    AnalyticsDispatcher(const settings::AppSettings& settings, const juce::String& versionText,
                        const juce::File& queueFile, AnalyticsSenderIf& sender);

    void logEvent(const AnalyticsEvent& event);
    // One turn of the loop; the wait in milliseconds before the next one, or
    // kUntilNextEvent when the queue is empty (or analytics is off).
    int runCycle();
    // No further post starts, a running one is cancelled and the queue file
    // is no longer taken back into the queue.
    void stop();
    // Moves the queued events to the queue file (when analytics is on). A
    // batch being posted meanwhile is in the file too: when its post still
    // succeeds it is sent again at the next start rather than lost.
    void saveUnsent();

    int getBatchPeriodMs() const { return batchPeriodMs.load(); }
    size_t getQueuedCount() const;
    bool isEnabled() const;

private:
    void restoreOnce();
    void dropEverything();
    // Takes the first count events off the queue; queueLock held.
    void removeHead(size_t count);

    const settings::AppSettings& settings;
    const juce::String versionText;
    const AnalyticsQueueFile queueFile;
    AnalyticsSenderIf& sender;

    // Guards the queue file and restored; taken before queueLock.
    juce::CriticalSection fileLock;
    bool restored = false;
    // Guards queue and removed.
    mutable juce::CriticalSection queueLock;
    std::deque<AnalyticsEvent> queue;
    // How many events have left the queue's head, delivered or saved: a
    // delivered batch removes only those of its events still queued.
    std::uint64_t removed = 0;

    std::atomic<bool> stopped{false};

    std::atomic<int> batchPeriodMs{kInitialBatchPeriodMs};
};

}  // namespace analytics
