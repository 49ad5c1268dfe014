#pragma once

#include "analytics/AnalyticsDispatcher.h"
#include "analytics/UsageLogIf.h"

#include <memory>

namespace analytics {

// The application's usage analytics: events are queued on any thread and sent
// in batches from the thread kThreadName, which sleeps while none waits. At
// destruction the sending stops (a running post is cancelled), the unsent
// events are kept in the queue file of the data folder for the next run, and
// then the thread is waited for.
class UsageAnalyticsDestination : public UsageLogIf, private juce::Thread {
public:
    static constexpr const char* kThreadName = "UsageAnalyticsThread";
    static constexpr int kStopTimeoutMs = 2000;

    // The sender is the HTTP one unless given.
    UsageAnalyticsDestination(const settings::AppSettings& settings, const juce::String& versionText,
                              const juce::File& dataFolder, std::unique_ptr<AnalyticsSenderIf> sender = {});
    ~UsageAnalyticsDestination() override;

    // Starts sending: the unsent events of the last run go first.
    void start();
    // Stops sending and writes the unsent events to the queue file without
    // waiting for the thread, whose post may hang: the shutdown keeps them
    // before anything that can wait. Events logged later are kept at destruction.
    void stopAndKeepUnsent();

    void logEvent(const AnalyticsEvent& event);
    // The event of that name with the parameters, stamped now, for the
    // analytics user id "clientId" with the user properties {"group": "beta"}.
    void logEvent(const juce::String& name, const juce::StringPairArray& parameters) override;

    // Events logged and not yet delivered.
    size_t getQueuedCount() const { return dispatcher.getQueuedCount(); }

private:
    void run() override;

    const settings::AppSettings& settings;
    std::unique_ptr<AnalyticsSenderIf> sender;
    AnalyticsDispatcher dispatcher;
};

}  // namespace analytics
