/*
 * Collects usage events under a mutex, so that they can be logged on one thread and read on
 * another.
 */
#pragma once

#include "analytics/UsageLogIf.h"

#include <mutex>
#include <vector>

namespace support::model {

// Records every usage event logged.
class RecordingUsageLog : public analytics::UsageLogIf {
public:
    struct Entry {
        juce::String name;
        juce::StringPairArray parameters;
    };

    void logEvent(const juce::String& name, const juce::StringPairArray& parameters) override {
        const std::lock_guard<std::mutex> guard(mutex);
        entries.push_back({name, parameters});
    }

    // Returns a copy, so the caller can walk through it while further events are being logged.
    std::vector<Entry> getEntries() const {
        const std::lock_guard<std::mutex> guard(mutex);
        return entries;
    }

private:
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

}  // namespace support::model
