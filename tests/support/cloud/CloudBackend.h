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

    // What the backend answers to a GET of the path (after ".../parse") asked
    // as the session's user, parsed; void without an answer.
    juce::var readAsSession(const juce::String& path, const juce::String& sessionToken) const;
    // Whether the backend takes the name and password for a log-in; the
    // session such a log-in opens is ended again.
    bool acceptsLogIn(const juce::String& loginName, const juce::String& password) const;
    // Signs a new user up, as another computer would, and ends the session
    // the sign-up opened; false when the backend refused.
    bool createUser(const juce::String& loginName, const juce::String& password, const juce::String& email) const;

    // Stops the backend's server process where it is (SIGSTOP), as a server
    // that hangs: connections are still taken, nothing is answered. `resume`
    // lets it go on with what came meanwhile (SIGCONT).
    bool pause();
    bool resume();

private:
    bool signalServer(int signalNumber) const;

    juce::File folder;
    bool paused = false;
    juce::String serverUrl;
    juce::String startOutput;
};

}  // namespace support::cloud
