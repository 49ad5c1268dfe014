/*
 * Starts the content jobs on their worker threads, passes what they report to a listener, and ends
 * them at shutdown. A start call only sets a thread going; the running job later calls the post
 * methods, which reach the listener through one helper under the listener lock. The timer closes a
 * loop: its callback starts the periodic update, and that run arms the timer again by posting to
 * the message thread. Destruction cuts this loop first and only then stops the threads.
 */
#include "cloud/content/ServiceInterface.h"

#include "settings/AppSettings.h"

namespace cloud {

ServiceInterface::ServiceInterface(ContentUpdater& updater_, const settings::AppSettings& settings_,
                                   device::MessageThreadIf& messageThread_)
    : updater(updater_),
      settings(settings_),
      messageThread(messageThread_),
      initThread(*this, updater_),
      updateThread(*this, updater_),
      activatedBetaThread(*this, updater_),
      allBetaThread(*this, updater_),
      cleanDBThread(*this, updater_),
      publicContentThread(*this, updater_),
      self(std::make_shared<ServiceInterface*>(this)) {
    // The callback holds a bare this, so the timer has to be stopped before the service goes. Its
    // interval comes later, from startUpdateTimer.
    updateTimer = messageThread.createTimer([this] { startUpdateThread(); });
}

ServiceInterface::~ServiceInterface() {
    // Posted timer starts hold a weak pointer to this; once it is released they find nothing and
    // leave the timer alone.
    self.reset();
    updateTimer->stopTimer();
    const auto threads = threadsInStopOrder();
    // All are asked first, so they wind down together.
    for (auto* thread : threads)
        thread->signalThreadShouldExit();
    // The second wait has no time limit, so the thread members are destroyed only after all six
    // runs have returned.
    for (auto* thread : threads) {
        // Transfers and waits end at a stop request, so this is quick; a
        // thread that is still writing is waited for rather than killed.
        if (!thread->waitForThreadToExit(kStopTimeoutMs))
            thread->waitForThreadToExit(-1);
    }
}

std::array<juce::Thread*, 6> ServiceInterface::threadsInStopOrder() {
    return {&initThread, &updateThread, &activatedBetaThread, &allBetaThread, &cleanDBThread, &publicContentThread};
}

// These are six separate questions, not one snapshot. A thread that still waits for the service
// lock counts as running.
bool ServiceInterface::isAnyThreadRunning() const {
    return initThread.isThreadRunning() || updateThread.isThreadRunning() || activatedBetaThread.isThreadRunning() ||
           allBetaThread.isThreadRunning() || cleanDBThread.isThreadRunning() || publicContentThread.isThreadRunning();
}

void ServiceInterface::setListener(ContentServiceEventsIf* newListener) {
    const std::lock_guard<std::mutex> guard(listenerLock);
    listener = newListener;
}

void ServiceInterface::start(juce::Thread& thread) {
    // The lowest that still has its share of a busy machine: the toolkit's
    // background priority is the scheduler's idle class here, which such a
    // machine gives hardly any time, and the shutdown waits for each thread
    // to see its stop request.
    thread.startThread(juce::Thread::Priority::low);
}

void ServiceInterface::startInitThread() {
    start(initThread);
}

void ServiceInterface::startUpdateThread() {
    start(updateThread);
}

void ServiceInterface::startDownloadAndUpdatePublicContent() {
    start(publicContentThread);
}

void ServiceInterface::startCleanDBAndDownloadPublicContent() {
    start(cleanDBThread);
}

// The keys go in before the start, so a new run finds them. If the thread is already running the
// start is lost, but a run that has not yet taken its copy still works on the new keys.
void ServiceInterface::startActivatedBetaContentDownload(const juce::StringArray& keys) {
    activatedBetaThread.keys.replace(keys);
    start(activatedBetaThread);
}

void ServiceInterface::startAllBetaContentDownload(const juce::StringArray& keys) {
    allBetaThread.keys.replace(keys);
    start(allBetaThread);
}

// Only asks and does not wait. The init and update threads are left out, so start-up and the
// periodic update go on.
void ServiceInterface::cancelDownloads() {
    for (juce::Thread* thread :
         {static_cast<juce::Thread*>(&publicContentThread), static_cast<juce::Thread*>(&cleanDBThread),
          static_cast<juce::Thread*>(&activatedBetaThread), static_cast<juce::Thread*>(&allBetaThread)})
        thread->signalThreadShouldExit();
}

void ServiceInterface::startUpdateTimer() {
    // A setting of zero or less counts as one minute; 30 gives 30 * 60000 = 1800000 ms.
    const int intervalMs = juce::jmax(1, settings.getInt(settings::AppSettings::kUpdateRate)) * kMinuteMs;
    // The weak pointer is looked up when the message runs. Destruction happens on that same
    // thread, so the service cannot vanish between the lookup and the use.
    messageThread.post([weak = std::weak_ptr<ServiceInterface*>(self), intervalMs] {
        if (const auto service = weak.lock())
            (*service)->updateTimer->startTimer(intervalMs);
    });
}

// The lock is held during the call itself, so setListener waits for a report under way and the old
// listener gets no call after it returns. The listener must not call setListener from inside a
// report, as the mutex is not recursive.
template <typename Report>
void ServiceInterface::report(Report&& call) {
    const std::lock_guard<std::mutex> guard(listenerLock);
    if (listener != nullptr)
        call(*listener);
}

// The lambda borrows the arguments by reference, which works because report calls it before
// returning.
void ServiceInterface::postProgress(float progress, const juce::String& text, const juce::String& progressId) {
    report([&](ContentServiceEventsIf& sink) { sink.progressUpdate(progress, text, progressId); });
}

void ServiceInterface::postContentReady(const juce::String& picturesNotWritten) {
    report([&](ContentServiceEventsIf& sink) { sink.contentReady(picturesNotWritten); });
}

void ServiceInterface::postDeviceAppearOffline() {
    report([](ContentServiceEventsIf& sink) { sink.serviceAppearsOffline(); });
}

void ServiceInterface::postDownloadAndUpdatePublicContentIsDone(bool success, const juce::String& info) {
    report([&](ContentServiceEventsIf& sink) { sink.publicContentDone(success, info); });
}

void ServiceInterface::postCleanDBAndDownloadPublicContentIsDone(bool success, const juce::String& info) {
    report([&](ContentServiceEventsIf& sink) { sink.cleanDatabaseDone(success, info); });
}

void ServiceInterface::postDownloadAndUpdateActiveBetaContentIsDone(bool success, const juce::String& info) {
    report([&](ContentServiceEventsIf& sink) { sink.activeBetaContentDone(success, info); });
}

void ServiceInterface::postDownloadAndUpdateAllOnlineContentIsDone() {
    report([](ContentServiceEventsIf& sink) { sink.allOnlineContentDone(); });
}

}  // namespace cloud
