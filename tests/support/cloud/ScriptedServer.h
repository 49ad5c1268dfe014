#pragma once

#include <juce_core/juce_core.h>

namespace support::cloud {

// The scripted HTTP server (tests/cloud/server/scripted_server.py) on
// 127.0.0.1: gives the answers a test scripts and records every request.
class ScriptedServer {
public:
    struct Answer {
        Answer(int status_ = 200, juce::String body_ = {}, juce::String contentType_ = "application/json",
               bool stall_ = false)
            : status(status_), body(std::move(body_)), contentType(std::move(contentType_)), stall(stall_) {}

        int status;
        juce::String body;
        juce::String contentType;
        bool stall;             // answers nothing until the client gives up
        bool drip = false;      // a body that never ends, a byte every 50 ms
        juce::String location;  // sent as the Location header when set
        int delayMs = 0;        // the answer comes this late
    };

    // A body too big or too deep to script as text: `head`, then `unit`
    // `count` times, then `tail`, streamed by the server.
    struct RepeatedAnswer {
        int status = 200;
        juce::String head, unit, tail;
        juce::int64 count = 0;
        bool announceLength = true;  // false: the end of the connection ends the body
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
    void script(const RepeatedAnswer& answer);
    std::vector<Request> takeRequests();      // the recorded requests; forgets them and the script
    std::vector<Request> receivedRequests();  // the recorded requests; forgets nothing

private:
    juce::var control(const juce::String& path, const juce::String& postBody);

    juce::TemporaryFile portFile;
    juce::ChildProcess process;
    int port = 0;
};

}  // namespace support::cloud
