#pragma once

#include "analytics/AnalyticsSenderIf.h"

#include <atomic>

namespace analytics {

// Posts over HTTP(S) through the cloud library's one HTTP exchange: its
// deadline, answer size cap and redirects within the same server. A post on a
// juce::Thread ends as soon as that thread is asked to stop.
class HttpAnalyticsSender : public AnalyticsSenderIf {
public:
    static constexpr int kConnectionTimeoutMs = 10000;
    static constexpr int kDeadlineMs = 30000;
    // The collector answers with a status; its text is never read.
    static constexpr size_t kLargestAnswerBytes = 64 * 1024;

    int post(const juce::String& endpoint, const juce::String& body) override;
    // No post starts after it.
    void cancel() override { stopRequested = true; }

private:
    std::atomic<bool> stopRequested{false};
};

}  // namespace analytics
