#pragma once

#include <juce_core/juce_core.h>

namespace support::cloud {

// The real cloud backend (parse-server on its own PostgreSQL cluster, both on
// 127.0.0.1) in a temporary folder, started by tests/cloud/server/backend.sh
// and stopped with this object. Start it once per test program.
class CloudBackend {
public:
    static constexpr const char* kApplicationId = "C0B5A1F9E7D28";

    CloudBackend();
    ~CloudBackend();

    bool isRunning() const { return serverUrl.isNotEmpty(); }
    const juce::String& getServerUrl() const { return serverUrl; }  // ".../parse"
    const juce::String& getStartOutput() const { return startOutput; }

private:
    juce::File folder;
    juce::String serverUrl;
    juce::String startOutput;
};

}  // namespace support::cloud
