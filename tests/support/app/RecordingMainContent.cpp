#include "app/RecordingMainContent.h"

#include <algorithm>

namespace support::shell {

int RecordingMainContent::count(const juce::String& operation) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const juce::String& call) {
        return call == operation || call.startsWith(operation + " ");
    }));
}

}  // namespace support::shell
