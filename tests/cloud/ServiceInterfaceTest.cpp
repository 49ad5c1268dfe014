/*
 * Runs the background content jobs of cloud::ServiceInterface against a test server and checks
 * what they report, request and leave in the database. A recording listener stores the callbacks
 * under one mutex; a test starts a job, blocks until the expected event line has arrived and
 * usually waits for the threads to stop before it checks the results. Server faults hold or fail
 * requests so that a test can act in the middle of a run, and server->reset() lifts the fault and
 * empties the request log between phases. Recorded events add up over a whole test, so a second
 * run is awaited by a higher count.
 */
#include "contentservice/ContentUpdaterFixture.h"

#include "cloud/content/ServiceInterface.h"

#include <condition_variable>
#include <regex>

namespace {

// Records what the threads report, as lines "name success|info" in order.
class RecordingEvents : public cloud::ContentServiceEventsIf {
public:
    // The text is appended without a separator, so a line that is exactly "ready" means that no
    // pictures were named.
    void contentReady(const juce::String& picturesNotWritten) override { add("ready" + picturesNotWritten); }
    void allOnlineContentDone() override { add("allOnlineDone"); }
    void activeBetaContentDone(bool ok, const juce::String& info) override { add(done("betaDone", ok, info)); }
    void cleanDatabaseDone(bool ok, const juce::String& info) override { add(done("cleanDone", ok, info)); }
    void publicContentDone(bool ok, const juce::String& info) override { add(done("publicDone", ok, info)); }
    void serviceAppearsOffline() override { add("offline"); }
    // Progress is kept apart from the event lines, so tests can compare the event list as a whole.
    // Text and fraction are added under one lock and share an index; ids are stored once each, so
    // a single id in the list proves that the whole run used it.
    void progressUpdate(float progress, const juce::String& message, const juce::String& id) override {
        const std::lock_guard<std::mutex> guard(lock);
        progressTexts.add(message);
        progressIds.addIfNotAlreadyThere(id);
        fractions.push_back(progress);
        changed.notify_all();
    }

    // Waits (bounded) until an event line starting with the prefix arrived.
    bool waitFor(const juce::String& prefix, int count = 1) {
        // The condition is tested before sleeping, so an event that came before the call counts
        // too. The count covers all matching lines since the test began: a second "publicDone"
        // needs count 2, as 1 would return at once.
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(60), [&] { return countLocked(prefix) >= count; });
    }
    // Returns at once if any progress was recorded earlier, so it marks the start of a run only
    // for the first run in a test.
    bool waitForProgress() {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(60), [&] { return !progressTexts.isEmpty(); });
    }
    int count(const juce::String& prefix) {
        const std::lock_guard<std::mutex> guard(lock);
        return countLocked(prefix);
    }
    // Returns a copy made under the lock, which a test can index while threads still add lines.
    juce::StringArray getEvents() {
        const std::lock_guard<std::mutex> guard(lock);
        return events;
    }

    std::mutex lock;  // guards everything below
    std::condition_variable changed;
    // Tests read the progress lists without the lock, but only after waitUntilIdle, when no job
    // thread can still add to them.
    juce::StringArray events, progressTexts, progressIds;
    std::vector<float> fractions;

private:
    // A failure with info "x" becomes "publicDone 0|x". The prefix "publicDone" thus matches
    // either outcome, and "publicDone 0|" only a failed one.
    static juce::String done(const char* name, bool ok, const juce::String& info) {
        return juce::String(name) + " " + (ok ? "1" : "0") + "|" + info;
    }
    void add(const juce::String& line) {
        const std::lock_guard<std::mutex> guard(lock);
        events.add(line);
        changed.notify_all();
    }
    // The caller must hold the lock. Locking here again is not possible, since std::mutex is not
    // recursive and waitFor calls this with it held.
    int countLocked(const juce::String& prefix) const {
        int n = 0;
        for (const auto& line : events)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

class ServiceInterfaceTest : public cloudtest::ContentUpdaterFixture {
protected:
    // The listener is set before a test can start a thread, so no event is lost.
    void SetUp() override {
        ContentUpdaterFixture::SetUp();
        service = std::make_unique<cloud::ServiceInterface>(*updater, *settings, messageThread);
        service->setListener(&events);
    }
    // The service goes first because it was built on the updater and settings of the base fixture
    // and its threads may still be using them.
    void TearDown() override {
        service.reset();
        ContentUpdaterFixture::TearDown();
    }

    // Every content image the service's files name, served as a small picture.
    void serveAllImages() {
        const auto base = serviceUrl("files/");
        for (const auto& file : getServiceFolder().findChildFiles(juce::File::findFiles, false, "*.xml")) {
            const auto text = file.loadFileAsString().toStdString();
            // Dots in the base address are escaped to match literally, and the group captures up
            // to the next "<". Text with "files/a.png<" after the base's start gives the name
            // "a.png".
            const std::regex url(std::regex_replace(base.toStdString(), std::regex(R"([.])"), R"(\.)") + R"(([^<]+))");
            for (std::sregex_iterator it(text.begin(), text.end(), url), end; it != end; ++it) {
                const auto bytes = pngBytes();
                getServiceFolder()
                    .getChildFile("files")
                    .getChildFile((*it)[1].str())
                    .replaceWithData(bytes.getData(), bytes.getSize());
            }
        }
    }

    // Polls every 10 ms, for about 30 s at most. A final event can arrive while its thread is
    // still running, so waiting for the event alone is not enough. A failed ASSERT leaves only
    // this helper, not the calling test.
    void waitUntilIdle() {
        for (int i = 0; i < 3000 && service->isAnyThreadRunning(); ++i)
            juce::Thread::sleep(10);
        ASSERT_FALSE(service->isAnyThreadRunning());
    }

    // Declared before the service and so destroyed after it, which keeps the listener pointer
    // valid for the service's whole life.
    RecordingEvents events;
    std::unique_ptr<cloud::ServiceInterface> service;
};

TEST_F(ServiceInterfaceTest, TheStartUpRunPreparesImportsAndArmsTheTimerFromTheEndOfEachRun) {
    settings->setInt(settings::AppSettings::kUpdateRate, 1);
    service->startInitThread();
    ASSERT_TRUE(events.waitFor("ready"));
    waitUntilIdle();
    EXPECT_TRUE(updater->isInitialised());
    EXPECT_GE(count("sonocraft"), 300);

    // The timer is armed by a call posted to the message thread.
    ASSERT_TRUE(messageThread.waitForPosted(10000));
    messageThread.runPending();
    // Drops the requests of the start-up run, so that the single request expected below can only
    // come from the periodic update.
    server->reset();
    // An update rate of 1 means 60000 ms: after 59999 nothing may run, and one more millisecond
    // starts the update.
    messageThread.advance(60000 - 1);
    EXPECT_FALSE(service->isAnyThreadRunning());
    messageThread.advance(1);  // the periodic update runs: one version request, content unchanged
    ASSERT_TRUE(messageThread.waitForPosted(10000));
    waitUntilIdle();
    const auto requests = server->getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].body.contains("GetVersionsAndInfo"));
    // The periodic update adds no line of its own; the one "ready" is from the start-up run.
    EXPECT_EQ(events.getEvents(), juce::StringArray("ready"));
}

TEST_F(ServiceInterfaceTest, PublicDownloadReportsProgressAndSucceedsOnlyWhenImagesArrived) {
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitFor("publicDone"));
    waitUntilIdle();
    EXPECT_EQ(events.getEvents().size(), 1);
    EXPECT_TRUE(events.getEvents()[0].startsWith("publicDone 0|"));  // no image could be fetched
    EXPECT_EQ(events.progressIds, juce::StringArray("downloadAndUpdateAllOnlineContent"));
    // At least 6 package texts, 2 database texts and 3 image package texts: 11.
    ASSERT_GE(events.progressTexts.size(), 11);
    EXPECT_EQ(events.progressTexts[0], "Downloading 1 of 6 packages...");
    EXPECT_FLOAT_EQ(events.fractions[0], 1.0f / 12.0f);
    // Indexes 0 to 5 belong to the six packages, so the database phase begins at 6.
    EXPECT_EQ(events.progressTexts[6], "Updating database...");
    EXPECT_EQ(events.progressTexts[7], "Loading artists and SonoCrafts into database...");
    EXPECT_TRUE(events.progressTexts.contains("Downloading image package 3 of 3..."));
    for (size_t i = 1; i < events.fractions.size(); ++i)
        EXPECT_GE(events.fractions[i], events.fractions[i - 1]);

    // Only the images differ from the first run, so they alone turn its failure into success.
    serveAllImages();
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitFor("publicDone", 2));
    EXPECT_TRUE(events.getEvents()[1].startsWith("publicDone 1|"));
}

TEST_F(ServiceInterfaceTest, AStartWhileRunningIsLostAndALaterStartRunsAgain) {
    // The held request keeps the first run alive, so the second start surely falls inside it.
    server->setFault("stall", "GetAllSonocraftsFullBeta");
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitForProgress());
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitFor("publicDone"));
    waitUntilIdle();
    // Checked once idle: a start that had been queued instead of dropped would have added a second
    // line by now.
    EXPECT_EQ(events.count("publicDone"), 1);

    server->reset();
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitFor("publicDone", 2));
    waitUntilIdle();
    EXPECT_EQ(events.count("publicDone"), 2);
}

TEST_F(ServiceInterfaceTest, ShutdownEndsARunThatWaitsForAStalledServer) {
    // Longer than any test may take: only the stop request can end the wait.
    service.reset();
    settings->setInt(settings::AppSettings::kHttpTimeout, 3600);
    // The service refers to the updater, so it was destroyed before the updater is replaced and is
    // then built on the new one.
    makeUpdater();
    service = std::make_unique<cloud::ServiceInterface>(*updater, *settings, messageThread);
    service->setListener(&events);
    // Fills the database first, so that the clean-up has content it could wrongly lose.
    storeServiceContent();
    ASSERT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    const int presets = count("sonocraft");

    server->setFault("stall", "GetAllArtistsFullBeta");
    service->startCleanDBAndDownloadPublicContent();
    service->startUpdateThread();  // waits for the service lock
    // Shut down once the request is waiting for the server.
    const auto stalled = [] {
        // The log shows a request as soon as it arrives, while its answer is still held back.
        for (const auto& request : server->getRequests())
            if (request.body.contains("GetAllArtistsFullBeta"))
                return true;
        return false;
    };
    for (int i = 0; i < 1000 && !stalled(); ++i)
        juce::Thread::sleep(10);
    ASSERT_TRUE(stalled());
    // Must end both threads, one inside the HTTP wait and one waiting for the service lock. If
    // either missed the stop request, this could block for up to the 3600 s timeout.
    service.reset();

    // The clean-up was stopped during its download, before it removed anything, so the count is
    // unchanged.
    EXPECT_EQ(count("sonocraft"), presets);
    EXPECT_TRUE(tempFiles(xmlFolder()).isEmpty());
    EXPECT_TRUE(tempFiles(imageFolder()).isEmpty());
}

// "Cancel" in the download dialog: a download held by a server that drips
// its answer ends at once as failed, changes nothing, and can run again.
TEST_F(ServiceInterfaceTest, ACancelledDownloadEndsAsFailedAndCanRunAgain) {
    service.reset();
    settings->setInt(settings::AppSettings::kHttpTimeout, 3600);  // only the cancel can end the wait
    makeUpdater();
    service = std::make_unique<cloud::ServiceInterface>(*updater, *settings, messageThread);
    service->setListener(&events);

    server->setFault("drip", "GetAllArtistsFullBeta");
    service->startDownloadAndUpdatePublicContent();
    const auto dripping = [] {
        for (const auto& request : server->getRequests())
            if (request.body.contains("GetAllArtistsFullBeta"))
                return true;
        return false;
    };
    for (int i = 0; i < 1000 && !dripping(); ++i)
        juce::Thread::sleep(10);
    ASSERT_TRUE(dripping());
    service->cancelDownloads();
    ASSERT_TRUE(events.waitFor("publicDone"));
    EXPECT_TRUE(events.getEvents()[0].startsWith("publicDone 0|")) << events.getEvents()[0];
    // Nothing was imported before in this test, so 0 shows that the cancelled run stored nothing.
    EXPECT_EQ(count("sonocraft"), 0);
    // Needed before the next start, because a start while the same job is still running is lost.
    waitUntilIdle();

    server->reset();
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitFor("publicDone", 2));
    EXPECT_GE(count("sonocraft"), 300);
}

TEST_F(ServiceInterfaceTest, AJobStartedDuringAnotherWaitsForItAndRunsAfterwards) {
    // The public download waits for a stalled answer while the clean-up is started.
    server->setFault("stall", "GetAllSonocraftsFullBeta");
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitForProgress());
    // Unlike a second start of the same job, a different job is not dropped but waits its turn.
    service->startCleanDBAndDownloadPublicContent();
    ASSERT_TRUE(events.waitFor("publicDone"));
    // Lifts the stall for the waiting clean-up. The public run has failed, so the content counted
    // at the end comes from the clean-up's own download.
    server->reset();
    ASSERT_TRUE(events.waitFor("cleanDone"));
    waitUntilIdle();
    const auto lines = events.getEvents();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("publicDone 0|"));
    EXPECT_TRUE(lines[1].startsWith("cleanDone"));
    EXPECT_GE(count("sonocraft"), 300);
}

TEST_F(ServiceInterfaceTest, OfflineRunsReportOnlyThatTheServiceSeemsOffline) {
    server->setFault("refused");
    service->startDownloadAndUpdatePublicContent();
    ASSERT_TRUE(events.waitFor("offline"));
    service->startCleanDBAndDownloadPublicContent();
    ASSERT_TRUE(events.waitFor("offline", 2));
    service->startActivatedBetaContentDownload({"k1"});
    ASSERT_TRUE(events.waitFor("offline", 3));
    waitUntilIdle();
    // Comparing the whole list also proves that no "done" line was reported next to an "offline"
    // one.
    EXPECT_EQ(events.getEvents(), juce::StringArray({"offline", "offline", "offline"}));
}

TEST_F(ServiceInterfaceTest, ActivatedBetaDownloadRunsOncePerKeyAndEndsOnTheDefaultKey) {
    service->startActivatedBetaContentDownload({"k1", "k2", "k3"});
    ASSERT_TRUE(events.waitFor("betaDone"));
    waitUntilIdle();
    EXPECT_EQ(events.progressIds, juce::StringArray("activatedBetaContentDownload"));
    EXPECT_EQ(events.progressTexts[0], "Removing factory beta sonocrafts.");
    // With 3 keys each fills a third of the bar, and 1/39 is a thirteenth of that third.
    EXPECT_FLOAT_EQ(events.fractions[0], 1.0f / 39.0f);
    int cleanUps = 0;
    for (const auto& text : events.progressTexts)
        cleanUps += text == "Removing factory beta sonocrafts." ? 1 : 0;
    EXPECT_EQ(cleanUps, 3);
    // The job switches the updater's key for each run, so the default must be back in place at the
    // end.
    EXPECT_EQ(updater->getBetaKey(), updater->getDefaultBetaKey());

    // One request type stands for a whole download. Repeats are kept on purpose, so the list shows
    // both the order of the keys and how often each was used.
    juce::StringArray keys;
    for (const auto& request : server->getRequests())
        if (request.body.contains("GetAllSelectTypes"))
            keys.add(request.key);
    // Each key downloads twice: for the clean-up and for the reload.
    EXPECT_EQ(keys, juce::StringArray({"k1", "k1", "k2", "k2", "k3", "k3"}));

    // No keys: nothing to download is no success.
    service->startActivatedBetaContentDownload({});
    ASSERT_TRUE(events.waitFor("betaDone", 2));
    EXPECT_TRUE(events.getEvents()[1].startsWith("betaDone 0|"));
}

TEST_F(ServiceInterfaceTest, AllBetaDownloadWithNoKeysRunsForTheDefaultKey) {
    ASSERT_TRUE(updater->checkOnline());
    // Drops the requests of the online check, so the keys collected below come from the job alone.
    server->reset();
    // An empty list falls back to the default key here, whereas the activated beta download
    // reports failure for it.
    service->startAllBetaContentDownload({});
    ASSERT_TRUE(events.waitFor("allOnlineDone"));
    waitUntilIdle();
    juce::StringArray keys;
    // Keys are collected once each from every request, so the comparison fails if even one request
    // used another key.
    for (const auto& request : server->getRequests())
        keys.addIfNotAlreadyThere(request.key);
    EXPECT_EQ(keys, juce::StringArray(updater->getDefaultBetaKey()));
    EXPECT_GE(count("sonocraft"), 300);
}

}  // namespace
