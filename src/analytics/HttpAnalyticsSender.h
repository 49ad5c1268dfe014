#pragma once

#include "analytics/AnalyticsSenderIf.h"

#include <memory>

namespace app {

// Posts over HTTP(S) with the framework's web streams.
class HttpAnalyticsSender : public AnalyticsSenderIf {
public:
    static constexpr int kConnectionTimeoutMs = 10000;

    int post(const juce::String& endpoint, const juce::String& body) override;
    void cancel() override;

private:
    // Guards stopRequested and activeStream: a cancel either prevents the next
    // post or cancels the running one.
    juce::CriticalSection streamLock;
    bool stopRequested = false;
    std::shared_ptr<juce::WebInputStream> activeStream;
};

}  // namespace app
