/*
 * Searches and prints the recorded calls for a test.
 */
#include "app/RecordingMainContent.h"

#include <algorithm>

namespace support::shell {

int RecordingMainContent::count(const juce::String& operation) const {
    // The added space keeps longer names out: "showDetail" does not count "showDetailView", while
    // "refreshList" counts "refreshList 1".
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const juce::String& call) {
        return call == operation || call.startsWith(operation + " ");
    }));
}

juce::String RecordingMainContent::describeCalls() const {
    juce::StringArray lines;
    for (const auto& call : calls)
        lines.add(call);
    return lines.joinIntoString("\n");
}

}  // namespace support::shell
