/*
 * Holds the bodies of the six content jobs. Each run first wins the service lock, then enters the
 * job's own runLocked, which drives the shared updater and uses the service to report or to arm
 * the timer. The updater keeps the current beta key between calls, so each job sets or resets it
 * before it fetches content, and the beta jobs reset it again at their end. Jobs with progress
 * hand themselves to the updater twice: as the thread to watch for a stop request and as the
 * receiver of progress.
 */
#include "cloud/content/ServiceInterfaceThreads.h"

#include "cloud/content/ServiceInterface.h"

namespace cloud {

namespace {

// How often a thread waiting for the service lock looks for a stop request.
constexpr int kLockPollMs = 20;

}  // namespace

ServiceThread::ServiceThread(const juce::String& name, ServiceInterface& service_, ContentUpdater& updater_)
    : Thread(name), service(service_), updater(updater_) {}

// Final, so a job cannot get round the lock. The lock is polled because a blocking enter could not
// be broken off.
void ServiceThread::run() {
    auto& lock = service.getLock();
    // A thread that waits for another job notices a stop request meanwhile.
    while (!lock.tryEnter()) {
        // A run given up here has not entered runLocked, so it sends no report.
        if (threadShouldExit())
            return;
        wait(kLockPollMs);
    }
    // Leaves the lock on every way out of runLocked, early returns included; otherwise the other
    // jobs would wait for ever.
    struct Release {
        juce::CriticalSection& held;
        ~Release() { held.exit(); }
    } release{lock};
    runLocked();
}

// The progress id is kept as a bare pointer, so its text must outlive the thread; the jobs pass
// string constants.
ProgressServiceThread::ProgressServiceThread(const juce::String& name, ServiceInterface& service_,
                                             ContentUpdater& updater_, int steps, const char* progressId_)
    : ServiceThread(name, service_, updater_), ProgressReceiver(steps), progressId(progressId_) {
    reset();
}

void ProgressServiceThread::setProgress(float newProgress, juce::String text) {
    service.postProgress(newProgress, text, progressId);
}

ServiceInterfaceInitThread::ServiceInterfaceInitThread(ServiceInterface& service_, ContentUpdater& updater_)
    : ServiceThread("ServiceInterfaceInitThread", service_, updater_) {}

// The content is reported ready before the update at start, so the listener need not wait for that
// update. A stop request skips the steps that follow, the timer included.
void ServiceInterfaceInitThread::runLocked() {
    updater.resetBetaKey();
    const bool firstUse = updater.prepareForFirstUse(this);
    if (threadShouldExit())
        return;
    service.postContentReady(updater.getPicturesNotWritten());
    updater.checkAndUpdateAtStart(firstUse, this);
    if (threadShouldExit())
        return;
    updater.reportStepTimes();
    service.startUpdateTimer();
}

ServiceInterfaceUpdateThread::ServiceInterfaceUpdateThread(ServiceInterface& service_, ContentUpdater& updater_)
    : ServiceThread("ServiceInterfaceUpdateThread", service_, updater_) {}

// The timer is armed after the work, so the interval counts from about the end of the run, however
// long it took.
void ServiceInterfaceUpdateThread::runLocked() {
    updater.resetBetaKey();
    updater.checkAndUpdate(this);
    service.startUpdateTimer();
}

void BetaKeyList::replace(const juce::StringArray& newKeys) {
    const std::lock_guard<std::mutex> guard(lock);
    keys = newKeys;
}

// Returns a copy so that the lock is not held while a job works through the keys; a new start does
// not have to wait for a download.
juce::StringArray BetaKeyList::copy() const {
    const std::lock_guard<std::mutex> guard(lock);
    return keys;
}

// Check and insertion share one lock, so a replace cannot fall between them. The comparison
// respects case: keys that differ only in case are two entries.
void BetaKeyList::addIfMissing(const juce::String& key) {
    const std::lock_guard<std::mutex> guard(lock);
    if (!keys.contains(key, false))
        keys.add(key);
}

ServiceInterfaceActivatedBetaContentDownloadThread::ServiceInterfaceActivatedBetaContentDownloadThread(
    ServiceInterface& service_, ContentUpdater& updater_)
    : ProgressServiceThread("ServiceInterfaceActivatedBetaContentDownloadThread", service_, updater_, kStepsPerKey,
                            ServiceInterface::kActivatedBetaProgressId) {}

void ServiceInterfaceActivatedBetaContentDownloadThread::runLocked() {
    const auto runKeys = keys.copy();
    if (updater.checkOnline()) {
        if (runKeys.isEmpty()) {
            // Nothing was downloaded, so this is no success.
            service.postDownloadAndUpdateActiveBetaContentIsDone(false, "No beta keys are activated.");
        } else {
            // The constructor allowed for one key, so each further key adds its share: three keys
            // make 13 + 13 * 2 = 39 steps.
            stepsTotal += kStepsPerKey * (runKeys.size() - 1);
            bool success = true;
            for (const auto& key : runKeys) {
                updater.setBetaKey(key);
                advance("Removing factory beta sonocrafts.");
                updater.removeFactorySonocrafts(this);
                // The call stands left of the && so that it runs for every key; the other way
                // round, one failure would skip the reload of the keys after it. A single failure
                // still makes the whole result false.
                success = updater.reloadAllContent(this, this) && success;
            }
            service.postDownloadAndUpdateActiveBetaContentIsDone(success, resultInfo);
        }
    } else {
        service.postDeviceAppearOffline();
    }
    // Online and offline runs both come through here, so no beta key is left in the updater for
    // the next job.
    reset();
    updater.resetBetaKey();
}

ServiceInterfaceAllBetaContentDownloadThread::ServiceInterfaceAllBetaContentDownloadThread(ServiceInterface& service_,
                                                                                           ContentUpdater& updater_)
    : ServiceThread("ServiceInterfaceAllBetaContentDownloadThread", service_, updater_) {}

void ServiceInterfaceAllBetaContentDownloadThread::runLocked() {
    // The default key joins the stored list, not just this run's copy, and stays until the next
    // replace. Repeated runs do not add it twice.
    keys.addIfMissing(updater.getDefaultBetaKey());
    for (const auto& key : keys.copy()) {
        updater.setBetaKey(key);
        // Asked again for each key, so a short loss of the connection costs only the keys it falls
        // on.
        if (!updater.isOnline())
            continue;
        bool changed = false;
        // The call fills in changed before the right side of the && reads it. A failed or
        // unchanged download skips the import and the images.
        if (updater.downloadContentXml(changed, true, this, nullptr) && changed) {
            updater.updateDatabaseFromXml(true, this, nullptr);
            updater.downloadMissingImages(false, this, nullptr);
        }
    }
    // Sent whatever became of the single keys; this report carries no success flag.
    service.postDownloadAndUpdateAllOnlineContentIsDone();
    updater.resetBetaKey();
}

// An empty list gives an empty text, so the result stays as it was. The leading line breaks set
// the note apart from the text before it.
juce::String describeKeptInvalidUserSonocrafts(const juce::StringArray& names) {
    if (names.isEmpty())
        return {};
    return "\n\nThese user SonoCrafts were built upon old templates and may no longer work. They were kept; "
           "check or delete them yourself:\n" +
           names.joinIntoString("\n");
}

ServiceInterfaceCleanDBAndDownloadPublicContentThread::ServiceInterfaceCleanDBAndDownloadPublicContentThread(
    ServiceInterface& service_, ContentUpdater& updater_)
    : ProgressServiceThread("ServiceInterfaceCleanDBAndDownloadPublicContentThread", service_, updater_, 13,
                            ServiceInterface::kCleanDatabaseProgressId) {}

void ServiceInterfaceCleanDBAndDownloadPublicContentThread::runLocked() {
    if (updater.checkOnline()) {
        updater.resetBetaKey();
        advance("Removing factory sonocrafts.");
        updater.removeFactorySonocrafts(this);
        const bool success = updater.reloadAllContent(this, this);
        // Has to come before the report, because resultInfo goes out with it.
        appendText(describeKeptInvalidUserSonocrafts(updater.getInvalidUserSonocraftNames()));
        service.postCleanDBAndDownloadPublicContentIsDone(success, resultInfo);
    } else {
        service.postDeviceAppearOffline();
    }
    reset();
}

ServiceInterfaceDownloadAndUpdatePublicContentThread::ServiceInterfaceDownloadAndUpdatePublicContentThread(
    ServiceInterface& service_, ContentUpdater& updater_)
    : ProgressServiceThread("ServiceInterfaceDownloadAndUpdatePublicContentThread", service_, updater_, 12,
                            ServiceInterface::kPublicContentProgressId) {}

void ServiceInterfaceDownloadAndUpdatePublicContentThread::runLocked() {
    updater.resetBetaKey();
    if (updater.checkOnline()) {
        bool success = false;
        bool changed = false;
        if (updater.downloadContentXml(changed, true, this, this)) {
            advance("Updating database...");
            // A download that brought nothing new is already a success; the flag is worked out
            // again only when there is something to import.
            success = true;
            if (changed) {
                // Success needs the import and the images as well as the download.
                const bool imported = updater.updateDatabaseFromXml(true, this, this);
                // The images come first in the &&, so they are fetched even when the import
                // failed.
                success = updater.downloadMissingImages(false, this, this) && imported;
            }
        }
        service.postDownloadAndUpdatePublicContentIsDone(success, resultInfo);
    } else {
        service.postDeviceAppearOffline();
    }
    reset();
}

}  // namespace cloud
