#include "ApplicationCoreFixture.h"

#include "app/ContentServicesHost.h"
#include "contentservice/ContentServiceServer.h"

#include <gtest/gtest.h>

namespace {

// The core with the real content services, which announce the content once
// their start-up run against the loopback content service is over.
class ContentServicesHostTest : public ApplicationCoreFixture {
protected:
    static constexpr int kStartUpRunMs = 60000;

    ~ContentServicesHostTest() override {
        if (core != nullptr)
            core->shutdown();
        host.reset();
        core.reset();
    }

    void startWithServices(const juce::String& webServer) {
        appModel = start();
        appModel->getSettings().setString(settings::AppSettings::kWebServer, webServer);
        appModel->getSettings().setInt(settings::AppSettings::kHttpTimeout, 2);
        host = std::make_unique<app::ContentServicesHost>(*appModel, clock, &usageLog, nullptr);
        core = std::make_unique<app::ApplicationCore>(
            app::ApplicationCore::Services{*appModel, clock, ports, &usageLog, false, {}});
        host->setListener(&core->getContentServiceEvents());
        core->initialise(content);
    }

    // Runs posted calls until `done` holds; the start-up run may download
    // the library, so a longer bound than runUntil's.
    bool waitFor(const std::function<bool()>& done) {
        const auto until = juce::Time::getMillisecondCounter() + kStartUpRunMs;
        while (!done() && juce::Time::getMillisecondCounter() < until) {
            clock.runPending();
            clock.waitForPosted(20);
        }
        return done();
    }

    bool waitForContentReady() {
        return waitFor([this] { return content.count("onContentReady") > 0; }) && content.count("onContentReady") == 1;
    }

    std::unique_ptr<app::ContentServicesHost> host;
};

TEST_F(ContentServicesHostTest, TheContentIsAnnouncedByTheServicesAfterTheirStartUpRun) {
    contentservice::ContentServiceServer::Options options;
    options.publicFolder = juce::File(SONOCRAFT_CONTENT_FOLDER);
    contentservice::ContentServiceServer server(options);
    ASSERT_TRUE(server.isRunning());

    startWithServices("http://" + server.getHost());
    clock.runPending();
    // Not before the services say so.
    EXPECT_EQ(content.count("onContentReady"), 0);

    ASSERT_TRUE(waitForContentReady());
    EXPECT_TRUE(host->getUpdater().isInitialised());
    // The start-up run goes on to ask the service for its versions; the
    // services are then shut down in the middle of that run.
    ASSERT_TRUE(waitFor([&] { return !server.getRequests().empty(); }));
    EXPECT_EQ(server.getRequests().front().method, "GetVersionsAndInfo");
}

TEST_F(ContentServicesHostTest, WithoutTheServiceTheShippedLibraryIsStillAnnounced) {
    // A port nothing listens on: the service appears offline.
    juce::StreamingSocket probe;
    ASSERT_TRUE(probe.createListener(0, "127.0.0.1"));
    const int closedPort = probe.getBoundPort();
    probe.close();

    startWithServices("http://127.0.0.1:" + juce::String(closedPort));
    ASSERT_TRUE(waitForContentReady());
    ASSERT_TRUE(waitFor([this] { return !host->getService().isAnyThreadRunning(); }));
    EXPECT_FALSE(host->getUpdater().isOnline());
    EXPECT_TRUE(appModel->getStorage().getDBal().isOpened());
}

}  // namespace
