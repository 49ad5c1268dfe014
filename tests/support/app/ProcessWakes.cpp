#include "app/ProcessWakes.h"

namespace support::shell {

std::map<int, ThreadWakes> readThreadWakes(pid_t pid) {
    std::map<int, ThreadWakes> threads;
    const juce::File tasks("/proc/" + juce::String(pid) + "/task");
    for (const auto& task : tasks.findChildFiles(juce::File::findDirectories, false)) {
        ThreadWakes thread;
        for (const auto& line : juce::StringArray::fromLines(task.getChildFile("status").loadFileAsString())) {
            const auto value = line.fromFirstOccurrenceOf(":", false, false).trim();
            if (line.startsWith("Name:"))
                thread.name = value;
            else if (line.startsWith("voluntary_ctxt_switches:"))
                thread.voluntary = value.getLargeIntValue();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                thread.involuntary = value.getLargeIntValue();
        }
        threads[task.getFileName().getIntValue()] = thread;
    }
    return threads;
}

}  // namespace support::shell
