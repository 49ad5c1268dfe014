#pragma once

#include <juce_core/juce_core.h>

// Whether a thread of this test program sleeps while its message loop runs:
// read from the thread's voluntary context switches, each the end of one of
// its wakes, so a machine's load does not blur the count.
namespace uitest {

// Runs the message loop for a span of spanMs; whether the thread of that name
// slept through it without waking once.
bool threadSleptThroughASpan(const juce::String& name, int spanMs);

// Spans one after the other until the thread sleeps through one, at most
// `spans` of them: what set it off has that long to end.
bool threadSleepsWithinSpans(const juce::String& name, int spanMs, int spans);

}  // namespace uitest
