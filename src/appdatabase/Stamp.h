#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The ISO 8601 time stamps of the content tables. They are written in UTC
// with "Z", so that comparing two stamps as texts (as the statements do)
// compares the times, whatever the local time zone was when each was written.
class Stamp {
public:
    // "%04d-%02d-%02dT%02d:%02d:%06.03fZ" of the time in UTC, to the millisecond.
    static juce::String fromTime(juce::Time time);
    static juce::String now();
    // The stamp of time 0 (start of 1970): "never" for graphicsUpdated.
    static juce::String zero();
    // Zero time for an empty text or one that is not ISO 8601.
    static juce::Time parse(const juce::String& text);
    // The same for zero-terminated UTF-8 (a null pointer reads as empty), as
    // the preset readers get it from a row without building a String first.
    static juce::Time parse(const char* utf8);
};

}  // namespace appdatabase
