/*
 * Runs the analytics dispatcher against a local HTTP server that records what it is sent. The
 * tests of the dispatcher alone call runCycle themselves, one turn of sending at a time, and check
 * the wait it returns, the queue count and the recorded requests. The last two tests start the
 * destination's own thread and so have to wait for its effects. Settings are changed between turns
 * to move the endpoint or switch analytics off. What is still unsent goes to the queue file
 * through saveUnsent and is read back from there.
 */
#include "analytics/AnalyticsDispatcher.h"

#include "analytics/CaptureHttpServer.h"
#include "analytics/HangingAnalyticsSender.h"
#include "analytics/QueuedEventNames.h"
#include "analytics/HttpAnalyticsSender.h"
#include "analytics/UsageAnalyticsDestination.h"
#include "pedal/ManualMessageThread.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>
#include <thread>

using analytics::AnalyticsDispatcher;
using analytics::AnalyticsEvent;
using settings::AppSettings;
using support::analytics::CaptureHttpServer;

namespace {

// The cd1 value marks an event, so that a test can recognise it in a posted line or tell one run
// from another.
AnalyticsEvent makeEvent(const juce::String& name, const juce::String& cd1 = {}) {
    AnalyticsEvent event;
    event.name = name;
    event.userID = "client";
    event.parameters.set("cd1", cd1);
    return event;
}

// A body holds one event per line. A line break at the end would count as one more, empty line, so
// the sizes checked below also show that there is none.
juce::StringArray lines(const CaptureHttpServer::Request& request) {
    return juce::StringArray::fromTokens(request.body, "\n", "");
}

class AnalyticsDispatcherTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the server already has the address
    // that goes into the settings.
    AnalyticsDispatcherTest() {
        settings.setBool(AppSettings::kAnalyticsEnabled, true);
        settings.setString(AppSettings::kAnalyticsTrackingId, "SC-TEST");
        pointAt(server.getUrl("/batch"));
    }

    void pointAt(const juce::String& endpoint) { settings.setString(AppSettings::kAnalyticsEndpoint, endpoint); }

    // An address where nothing listens.
    static juce::String closedEndpoint() {
        int port = 0;
        {
            // Made only to obtain a port number. It is gone at the closing brace, before the
            // address is used, so a post there fails.
            const CaptureHttpServer gone;
            port = gone.getPort();
        }
        return "http://127.0.0.1:" + juce::String(port) + "/batch";
    }

    juce::File queueFile() const { return profile.getDataFolder().getChildFile("analytics_events.xml"); }

    juce::String keptNames() const { return support::analytics::queuedEventNames(queueFile()); }

    // The dispatcher sees later changes to the settings: tests move the endpoint or switch
    // analytics off after this call and expect the next turn to follow.
    std::unique_ptr<AnalyticsDispatcher> makeDispatcher() {
        return std::make_unique<AnalyticsDispatcher>(settings, "4.6.18", queueFile(), sender);
    }

    // The order counts: the settings are built from the profile's folder and the clock, so both
    // have to come before them.
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread clock;
    AppSettings settings{profile.getDataFolder(), clock};
    CaptureHttpServer server;
    analytics::HttpAnalyticsSender sender;
};

}  // namespace

TEST_F(AnalyticsDispatcherTest, TwentyFiveEventsGoOutAsTwentyThenFive) {
    const auto dispatcher = makeDispatcher();
    for (int i = 0; i < 25; ++i)
        dispatcher->logEvent(makeEvent("startup", juce::String(i)));

    // The first turn posts 20 events and asks for the normal period because 5 are left; the second
    // turn posts those 5.
    EXPECT_EQ(dispatcher->runCycle(), AnalyticsDispatcher::kInitialBatchPeriodMs);
    // Sent out: the loop waits for the next event.
    EXPECT_EQ(dispatcher->runCycle(), AnalyticsDispatcher::kUntilNextEvent);
    // A turn with an empty queue posts nothing, which the count of two requests below confirms.
    EXPECT_EQ(dispatcher->runCycle(), AnalyticsDispatcher::kUntilNextEvent);

    const auto requests = server.getRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/batch");
    EXPECT_EQ(lines(requests[0]).size(), 20);
    EXPECT_EQ(lines(requests[1]).size(), 5);
    // cd1 holds the loop index: the first line is event 0 and the fifth line of the second batch
    // is event 24 (20 + 4), so the order holds across batches.
    EXPECT_TRUE(lines(requests[0])[0].startsWith("v=1&tid=SC-TEST&t=event&cd1=0&"));
    EXPECT_TRUE(lines(requests[1])[4].startsWith("v=1&tid=SC-TEST&t=event&cd1=24&"));
    EXPECT_EQ(dispatcher->getQueuedCount(), 0u);
}

TEST_F(AnalyticsDispatcherTest, ValuesArePercentEncodedOnTheWire) {
    const auto dispatcher = makeDispatcher();
    dispatcher->logEvent(makeEvent("startup", "a b/c"));
    dispatcher->runCycle();
    ASSERT_EQ(server.getRequests().size(), 1u);
    // A space is sent as %20 rather than as a plus sign, and a slash as %2F.
    EXPECT_TRUE(server.getRequests()[0].body.contains("&cd1=a%20b%2Fc&"));
}

TEST_F(AnalyticsDispatcherTest, FailuresBackOffUpToTheCapAndSuccessResets) {
    const auto dispatcher = makeDispatcher();
    dispatcher->logEvent(makeEvent("startup"));
    pointAt(closedEndpoint());
    // Each failed turn doubles the wait and leaves the event queued.
    EXPECT_EQ(dispatcher->runCycle(), 2000);
    EXPECT_EQ(dispatcher->runCycle(), 4000);
    EXPECT_EQ(dispatcher->runCycle(), 8000);
    // Without the cap, twenty more doublings from 8000 would pass eight billion milliseconds, more
    // than a 32-bit int can hold.
    for (int i = 0; i < 20; ++i)
        dispatcher->runCycle();
    EXPECT_EQ(dispatcher->getBatchPeriodMs(), AnalyticsDispatcher::kMaxBatchPeriodMs);
    EXPECT_EQ(dispatcher->getQueuedCount(), 1u);

    pointAt(server.getUrl("/batch"));
    // One success both empties the queue and puts the period back, so a later failure starts from
    // the short wait again.
    EXPECT_EQ(dispatcher->runCycle(), AnalyticsDispatcher::kUntilNextEvent);
    EXPECT_EQ(dispatcher->getBatchPeriodMs(), AnalyticsDispatcher::kInitialBatchPeriodMs);
    EXPECT_EQ(dispatcher->getQueuedCount(), 0u);
}

TEST_F(AnalyticsDispatcherTest, OnlyTwoHundredsCountAsDelivered) {
    const auto dispatcher = makeDispatcher();
    dispatcher->logEvent(makeEvent("startup"));
    // A redirect counts as a failure just as the error answers do: the event stays queued and is
    // posted again on the next turn.
    for (const int status : {500, 404, 301}) {
        server.setStatus(status);
        dispatcher->runCycle();
        EXPECT_EQ(dispatcher->getQueuedCount(), 1u) << status;
    }
    server.setStatus(204);
    dispatcher->runCycle();
    EXPECT_EQ(dispatcher->getQueuedCount(), 0u);
    // The same event was posted four times: three refused and the last one accepted with 204.
    EXPECT_EQ(server.getRequests().size(), 4u);
}

TEST_F(AnalyticsDispatcherTest, BatchWithoutKnownEventsIsDroppedWithoutPost) {
    const auto dispatcher = makeDispatcher();
    // This name gives no line to send. Kept in the queue, such an event would come up again on
    // every turn without ever being delivered.
    dispatcher->logEvent(makeEvent("not in the table"));
    dispatcher->runCycle();
    EXPECT_EQ(dispatcher->getQueuedCount(), 0u);
    EXPECT_TRUE(server.getRequests().empty());
}

TEST_F(AnalyticsDispatcherTest, QueueFileOfAnOfflineRunIsSentBeforeTheNextStartup) {
    pointAt(closedEndpoint());
    {
        const auto offline = makeDispatcher();
        offline->logEvent(makeEvent("startup", "first run"));
        offline->logEvent(makeEvent("shutdown", "first run"));
        offline->runCycle();
        // The file is the only thing that passes from this dispatcher to the next one, as this one
        // ends at the brace.
        offline->saveUnsent();
    }
    ASSERT_TRUE(queueFile().existsAsFile());

    pointAt(server.getUrl("/batch"));
    const auto online = makeDispatcher();
    online->logEvent(makeEvent("startup", "second run"));
    online->runCycle();

    ASSERT_EQ(server.getRequests().size(), 1u);
    const auto sent = lines(server.getRequests()[0]);
    // One post carries both runs: the two restored events come first, although the new startup was
    // logged before the first turn.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent[0].contains("cd1=first%20run") && sent[0].contains("ea=appStarted"));
    EXPECT_TRUE(sent[1].contains("cd1=first%20run") && sent[1].contains("ea=appStopped"));
    EXPECT_TRUE(sent[2].contains("cd1=second%20run"));
    // Once its events are taken over the file is gone, so they are not restored a second time.
    EXPECT_FALSE(queueFile().exists());
}

TEST_F(AnalyticsDispatcherTest, NothingIsQueuedKeptOrSentWhileAnalyticsIsOff) {
    // Events left by an earlier run, put there so that the last check of this part shows that the
    // file is removed while analytics is off.
    ASSERT_TRUE(analytics::AnalyticsQueueFile(queueFile()).save({makeEvent("startup")}));
    settings.setBool(AppSettings::kAnalyticsEnabled, false);
    const auto dispatcher = makeDispatcher();
    dispatcher->logEvent(makeEvent("startup"));
    EXPECT_EQ(dispatcher->getQueuedCount(), 0u);
    dispatcher->runCycle();
    dispatcher->saveUnsent();
    EXPECT_TRUE(server.getRequests().empty());
    EXPECT_FALSE(queueFile().exists());

    // Switched off while events wait: they are dropped, not sent later.
    settings.setBool(AppSettings::kAnalyticsEnabled, true);
    dispatcher->logEvent(makeEvent("startup"));
    settings.setBool(AppSettings::kAnalyticsEnabled, false);
    // This turn, run while analytics is off, is what drops the waiting event; the turn after
    // switching on again then finds nothing to post.
    dispatcher->runCycle();
    settings.setBool(AppSettings::kAnalyticsEnabled, true);
    dispatcher->runCycle();
    EXPECT_TRUE(server.getRequests().empty());
}

// Stopped, it leaves the queue file alone: what the file holds is what the
// next start sends, also when the process ends before the thread does.
TEST_F(AnalyticsDispatcherTest, StoppedDispatcherPostsNothingAndKeepsItsEvents) {
    ASSERT_TRUE(analytics::AnalyticsQueueFile(queueFile()).save({makeEvent("startup", "last run")}));
    const auto dispatcher = makeDispatcher();
    dispatcher->logEvent(makeEvent("shutdown"));
    dispatcher->stop();
    dispatcher->runCycle();
    // After stop a turn does not touch the file: it still holds the last run's event alone.
    EXPECT_EQ(keptNames().toStdString(), "startup");
    dispatcher->saveUnsent();
    EXPECT_TRUE(server.getRequests().empty());
    // Saving appends to what the file holds, so the last run's startup stays ahead of this run's
    // shutdown.
    EXPECT_EQ(keptNames().toStdString(), "startup,shutdown");
}

// Events saved while their batch is being posted are in the file whatever
// the post answers (sent again at the next start rather than lost), and a
// delivery then takes nothing logged after the save.
TEST_F(AnalyticsDispatcherTest, ABatchDeliveredAfterItWasSavedTakesNothingLoggedLater) {
    // Holds the post open until release is called, so that the test can act while a batch is under
    // way.
    support::analytics::HangingAnalyticsSender hanging(200);
    AnalyticsDispatcher dispatcher(settings, "4.6.18", queueFile(), hanging);
    dispatcher.logEvent(makeEvent("startup"));
    dispatcher.logEvent(makeEvent("midi connected"));
    std::thread sending([&] { dispatcher.runCycle(); });
    // From here until release the batch is neither delivered nor failed, which puts the stop, the
    // save and the new event all between the post and its answer.
    EXPECT_TRUE(hanging.waitUntilPosting(10000));
    dispatcher.stop();
    dispatcher.saveUnsent();
    dispatcher.logEvent(makeEvent("shutdown"));
    hanging.release();
    sending.join();

    // The delivery removes the two posted events and not the third, which joined the queue after
    // them.
    EXPECT_EQ(dispatcher.getQueuedCount(), 1u);
    dispatcher.saveUnsent();
    // The second save adds only the shutdown; the two events saved earlier appear once each.
    EXPECT_EQ(keptNames().toStdString(), "startup,midi connected,shutdown");
}

TEST_F(AnalyticsDispatcherTest, DestinationThreadSendsAndKeepsTheRestAtShutdown) {
    {
        // The inner scope ends the destination, and with it the thread, before the queue file is
        // read below.
        analytics::UsageAnalyticsDestination destination(settings, "4.6.18", profile.getDataFolder());
        settings.setString(AppSettings::kClientId, "client-7");
        juce::StringPairArray dimensions;
        dimensions.set("cd1", "115");
        destination.logEvent("startup", dimensions);
        destination.start();
        ASSERT_TRUE(server.waitForRequests(1, 10000));
        // The server has the batch; the thread counts it delivered once the answer is in.
        for (int i = 0; i < 2000 && destination.getQueuedCount() > 0; ++i)
            juce::Thread::sleep(5);
        ASSERT_EQ(destination.getQueuedCount(), 0u);
        // Logged after the first batch: waits for the next turn and is kept at shutdown.
        destination.logEvent("shutdown", dimensions);
    }
    const auto sent = lines(server.getRequests()[0]);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].contains("&cid=client-7&"));

    std::deque<AnalyticsEvent> kept;
    analytics::AnalyticsQueueFile(queueFile()).restore(kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "shutdown");
    // The test sets no user property itself: the group is added on the destination's side and
    // survives the file.
    EXPECT_EQ(kept[0].userProperties["group"], "beta");
}

// The thread sleeps while nothing waits to be sent: an event logged long
// after the last batch still goes out.
TEST_F(AnalyticsDispatcherTest, DestinationThreadWakesForAnEventAfterAQuietTime) {
    analytics::UsageAnalyticsDestination destination(settings, "4.6.18", profile.getDataFolder());
    destination.start();
    destination.logEvent("startup", {});
    ASSERT_TRUE(server.waitForRequests(1, 10000));
    for (int i = 0; i < 2000 && destination.getQueuedCount() > 0; ++i)
        juce::Thread::sleep(5);
    // With the queue empty the first batch is finished, so the next event cannot travel with it
    // and has to cause a second request.
    ASSERT_EQ(destination.getQueuedCount(), 0u);

    destination.logEvent("midi connected", {});
    EXPECT_TRUE(server.waitForRequests(2, 10000));
}
