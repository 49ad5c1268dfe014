#pragma once

#include "cloud/content/ContentServiceEventsIf.h"
#include "cloud/content/ServiceInterfaceThreads.h"
#include "device/services/MessageThreadIf.h"

#include <array>
#include <memory>

namespace cloud {

// Runs every piece of content-service work off the message thread: six
// worker threads, one per kind of job, and the periodic update timer. Each
// run holds `lock` from start to end, so content jobs never overlap; they
// report only through the events sink.
//
// Locking: `lock` serialises the runs; `listenerLock` guards `listener`.
// Starts, the timer and destruction happen on the message thread.
class ServiceInterface {
public:
    static constexpr int kStopTimeoutMs = 5000;
    static constexpr int kMinuteMs = 60000;
    static constexpr const char* kPublicContentProgressId = "downloadAndUpdateAllOnlineContent";
    static constexpr const char* kActivatedBetaProgressId = "activatedBetaContentDownload";
    static constexpr const char* kCleanDatabaseProgressId = "cleanDBAndDownloadPublicContent";

    ServiceInterface(ContentUpdater& updater, const settings::AppSettings& settings,
                     device::MessageThreadIf& messageThread);
    // Asks every running thread to stop and waits for each; a thread is never
    // killed, so no write is cut off midway.
    ~ServiceInterface();

    ServiceInterface(const ServiceInterface&) = delete;
    ServiceInterface& operator=(const ServiceInterface&) = delete;

    // Set before the first start; null drops every later report.
    void setListener(ContentServiceEventsIf* newListener);

    void startInitThread();
    void startUpdateThread();
    void startDownloadAndUpdatePublicContent();
    void startCleanDBAndDownloadPublicContent();
    void startActivatedBetaContentDownload(const juce::StringArray& keys);
    void startAllBetaContentDownload(const juce::StringArray& keys);
    // Asks the download jobs started by the user (public, clean-up, beta) to
    // stop; a transfer under way ends at once and the job reports failure.
    void cancelDownloads();
    // Arms the update timer with the "updateRate" setting (minutes); safe from any thread.
    void startUpdateTimer();

    int getVersionCheckState() const { return updater.getVersionCheckState(); }
    AppVersionInfo getVersionInfo() const { return updater.getVersionInfo(); }
    bool isAnyThreadRunning() const;

    // Held around work that must not overlap a content job (the developer's
    // database export).
    juce::CriticalSection& getLock() { return lock; }

    // Reports, each passed on to the listener when one is set.
    void postProgress(float progress, const juce::String& text, const juce::String& progressId);
    void postContentReady(const juce::String& picturesNotWritten);
    void postDeviceAppearOffline();
    void postDownloadAndUpdatePublicContentIsDone(bool success, const juce::String& info);
    void postCleanDBAndDownloadPublicContentIsDone(bool success, const juce::String& info);
    void postDownloadAndUpdateActiveBetaContentIsDone(bool success, const juce::String& info);
    void postDownloadAndUpdateAllOnlineContentIsDone();

private:
    template <typename Report>
    void report(Report&& call);
    static void start(juce::Thread& thread);
    std::array<juce::Thread*, 6> threadsInStopOrder();

    ContentUpdater& updater;
    const settings::AppSettings& settings;
    device::MessageThreadIf& messageThread;
    juce::CriticalSection lock;

    ServiceInterfaceInitThread initThread;
    ServiceInterfaceUpdateThread updateThread;
    ServiceInterfaceActivatedBetaContentDownloadThread activatedBetaThread;
    ServiceInterfaceAllBetaContentDownloadThread allBetaThread;
    ServiceInterfaceCleanDBAndDownloadPublicContentThread cleanDBThread;
    ServiceInterfaceDownloadAndUpdatePublicContentThread publicContentThread;

    std::mutex listenerLock;  // guards listener
    ContentServiceEventsIf* listener = nullptr;

    std::unique_ptr<device::TimerIf> updateTimer;  // message thread only
    // Lets a timer start posted from a worker notice that the service has gone.
    std::shared_ptr<ServiceInterface*> self;
};

}  // namespace cloud
