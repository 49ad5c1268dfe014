#pragma once

#include <juce_core/juce_core.h>

namespace support::analytics {

// The names of the events in a usage-event queue file, comma-separated in the
// file's order, as the next start reads them; the file stays.
juce::String queuedEventNames(const juce::File& queueFile);

}  // namespace support::analytics
