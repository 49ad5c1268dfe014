#include "ui/ThreadRest.h"

#include <juce_events/juce_events.h>

namespace uitest {

namespace {

// The wakes so far of this program's thread of that name; -1 when there is none.
long long wakesOfThread(const juce::String& name) {
    for (const auto& task : juce::File("/proc/self/task").findChildFiles(juce::File::findDirectories, false)) {
        if (task.getChildFile("comm").loadFileAsString().trim() != name)
            continue;
        for (const auto& line : juce::StringArray::fromLines(task.getChildFile("status").loadFileAsString()))
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.fromFirstOccurrenceOf(":", false, false).trim().getLargeIntValue();
    }
    return -1;
}

}  // namespace

bool threadSleptThroughASpan(const juce::String& name, int spanMs) {
    const long long before = wakesOfThread(name);
    // A span counted in, not a wait for an event: it runs its whole length.
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(spanMs);
    for (auto now = juce::Time::getMillisecondCounter(); now < end; now = juce::Time::getMillisecondCounter())
        juce::MessageManager::getInstance()->runDispatchLoopUntil(static_cast<int>(end - now));
    return before >= 0 && wakesOfThread(name) == before;
}

bool threadSleepsWithinSpans(const juce::String& name, int spanMs, int spans) {
    for (int span = 0; span < spans; ++span)
        if (threadSleptThroughASpan(name, spanMs))
            return true;
    return false;
}

}  // namespace uitest
