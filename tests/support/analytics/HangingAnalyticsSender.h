#pragma once

#include "analytics/AnalyticsSenderIf.h"

#include <condition_variable>
#include <mutex>

namespace support::analytics {

// A sender whose posts hang, cancelled or not, until the test lets them go
// (a server that never answers behind a look-up that cannot be cut short),
// and then answer with the status given.
class HangingAnalyticsSender : public ::analytics::AnalyticsSenderIf {
public:
    explicit HangingAnalyticsSender(int status);

    int post(const juce::String& endpoint, const juce::String& body) override;
    void cancel() override;

    // Waits (bounded, in real time) until a post hangs.
    bool waitUntilPosting(int timeoutMs);
    // The hanging post and every later one answer at once.
    void release();
    bool wasCancelled() const;

private:
    const int status;
    mutable std::mutex lock;  // guards the fields below
    std::condition_variable changed;
    bool posting = false;
    bool released = false;
    bool cancelled = false;
};

}  // namespace support::analytics
