#pragma once

#include <juce_core/juce_core.h>

namespace support::cloud {

// The scripted HTTP server (tests/cloud/server/scripted_server.py) on
// 127.0.0.1: gives the answers a test scripts and records every request.
class ScriptedServer {
public:
    struct Answer {
        int status = 200;
        juce::String body;
        juce::String contentType = "application/json";
        bool stall = false;  // answers nothing until the client gives up
    };

    struct Request {
        juce::String method;
        juce::String path;  // with the query string
        juce::StringPairArray headers{true};
        juce::StringArray headerNames;  // in the order they arrived
        juce::String body;
    };

    ScriptedServer();
    ~ScriptedServer();

    bool isRunning() const { return port > 0; }
    juce::String getBaseUrl() const;  // "http://127.0.0.1:<port>"

    void script(const std::vector<Answer>& answers);
    std::vector<Request> takeRequests();  // the recorded requests; forgets them and the script

private:
    juce::var control(const juce::String& path, const juce::String& postBody);

    juce::TemporaryFile portFile;
    juce::ChildProcess process;
    int port = 0;
};

}  // namespace support::cloud
