#pragma once

#include "analytics/AnalyticsEvent.h"

#include <deque>

namespace analytics {

// The unsent events kept between runs ("analytics_events.xml" in the data
// folder). Writes replace the file in one step; reads are bounded and skip
// what they cannot use.
class AnalyticsQueueFile {
public:
    static constexpr const char* kFileName = "analytics_events.xml";
    // Beyond these the file is not read (and the oldest events are not kept).
    static constexpr juce::int64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxEvents = 5000;

    explicit AnalyticsQueueFile(const juce::File& file);

    // Appends the events to those already in the file; false when it could not be written.
    bool save(const std::deque<AnalyticsEvent>& events) const;
    // Appends the file's events to out in file order and deletes the file.
    // A missing, oversized or foreign file is left alone and gives nothing.
    void restore(std::deque<AnalyticsEvent>& out) const;
    // The events of the file's bytes as restore reads them; false when they
    // are not a queue (also when they are not valid UTF-8 text).
    static bool parse(const juce::MemoryBlock& bytes, std::deque<AnalyticsEvent>& out);
    bool erase() const;

    const juce::File& getFile() const { return file; }

private:
    juce::File file;
};

}  // namespace analytics
