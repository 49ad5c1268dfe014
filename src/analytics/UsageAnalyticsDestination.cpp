/*
 * Queues usage events in a dispatcher and drives its sending from a background thread. Logging
 * hands the event to the dispatcher and wakes the thread, which runs a cycle and then waits as
 * long as the cycle tells it. Stopping and saving can come before destruction, which repeats both.
 */
#include "analytics/UsageAnalyticsDestination.h"

#include "analytics/HttpAnalyticsSender.h"

namespace analytics {

namespace {

std::unique_ptr<AnalyticsSenderIf> orHttpSender(std::unique_ptr<AnalyticsSenderIf> sender) {
    if (sender != nullptr)
        return sender;
    return std::make_unique<HttpAnalyticsSender>();
}

}  // namespace

// The dispatcher is given a reference to the sender, so the sender member must stay declared
// before it.
UsageAnalyticsDestination::UsageAnalyticsDestination(const settings::AppSettings& settings_,
                                                     const juce::String& versionText, const juce::File& dataFolder,
                                                     std::unique_ptr<AnalyticsSenderIf> sender_)
    : juce::Thread(kThreadName),
      settings(settings_),
      sender(orHttpSender(std::move(sender_))),
      dispatcher(settings_, versionText, dataFolder.getChildFile(AnalyticsQueueFile::kFileName), *sender) {}

UsageAnalyticsDestination::~UsageAnalyticsDestination() {
    stopAndKeepUnsent();
    stopThread(kStopTimeoutMs);
    // Saved again after the wait for the thread, to keep events logged since the first save.
    dispatcher.saveUnsent();
}

void UsageAnalyticsDestination::stopAndKeepUnsent() {
    // The exit flag is set before the wake-up, so the woken loop sees it and ends.
    signalThreadShouldExit();
    dispatcher.stop();
    notify();
    dispatcher.saveUnsent();
}

void UsageAnalyticsDestination::start() {
    startThread();
}

void UsageAnalyticsDestination::logEvent(const AnalyticsEvent& event) {
    dispatcher.logEvent(event);
    notify();
}

void UsageAnalyticsDestination::logEvent(const juce::String& name, const juce::StringPairArray& parameters) {
    AnalyticsEvent event;
    event.name = name;
    event.timestamp = juce::Time::getMillisecondCounter();
    event.parameters = parameters;
    event.userID = settings.getString(settings::AppSettings::kClientId);
    event.userProperties.set("group", "beta");
    logEvent(event);
}

void UsageAnalyticsDestination::run() {
    while (!threadShouldExit()) {
        const int waitMs = dispatcher.runCycle();
        if (waitMs != AnalyticsDispatcher::kUntilNextEvent) {
            wait(waitMs);
            continue;
        }
        // Asleep until an event is logged; the events that follow it within
        // a batch period go out with it.
        wait(-1);
        // Every logged event cuts the wait short, so the loop waits out the rest: with an end at
        // 25000, a wake-up at 21000 leads to another 4000 ms.
        const auto batchEnd =
            juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(dispatcher.getBatchPeriodMs());
        while (!threadShouldExit() && juce::Time::getMillisecondCounter() < batchEnd)
            wait(static_cast<int>(batchEnd - juce::Time::getMillisecondCounter()));
    }
}

}  // namespace analytics
