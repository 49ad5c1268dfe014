/*
 * Loads the whole queue file into memory and joins the names of the events its parser yields; a
 * file that can't be loaded gives an empty string.
 */
#include "analytics/QueuedEventNames.h"

#include "analytics/AnalyticsQueueFile.h"

namespace support::analytics {

juce::String queuedEventNames(const juce::File& queueFile) {
    juce::MemoryBlock bytes;
    std::deque<::analytics::AnalyticsEvent> kept;
    if (queueFile.loadFileAsData(bytes))
        ::analytics::AnalyticsQueueFile::parse(bytes, kept);
    juce::StringArray names;
    for (const auto& event : kept)
        names.add(event.name);
    return names.joinIntoString(",");
}

}  // namespace support::analytics
