// Feeds untrusted bytes to the reader of the analytics queue file and sends
// what it restores through the batch-line builder.
#include "analytics/AnalyticsHitBuilder.h"
#include "analytics/AnalyticsQueueFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    std::deque<analytics::AnalyticsEvent> events;
    if (!analytics::AnalyticsQueueFile::parse(juce::MemoryBlock(data, size), events))
        return 0;
    if (events.size() > static_cast<size_t>(analytics::AnalyticsQueueFile::kMaxEvents))
        std::abort();
    const analytics::AnalyticsHitBuilder builder("T", "V");
    for (const auto& event : events)
        if (builder.buildLine(event).containsAnyOf("\n\r "))
            std::abort();
    return 0;
}
