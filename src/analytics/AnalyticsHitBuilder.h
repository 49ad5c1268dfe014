#pragma once

#include "analytics/AnalyticsEvent.h"

#include <vector>

namespace analytics {

// Turns a batch of events into the body of one batch request: one line of
// URL-encoded pairs per known event, joined by line feeds. Events whose names
// are not in the table add no line.
class AnalyticsHitBuilder {
public:
    static constexpr const char* kApplicationName = "SonoCraft";

    AnalyticsHitBuilder(const juce::String& trackingId, const juce::String& versionText);

    // The line of one event; empty when its name is not in the table.
    juce::String buildLine(const AnalyticsEvent& event) const;
    juce::String buildBody(const std::vector<AnalyticsEvent>& batch) const;

private:
    juce::String trackingId;
    juce::String versionText;
};

}  // namespace analytics
