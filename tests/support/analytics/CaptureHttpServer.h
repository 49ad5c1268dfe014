#pragma once

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace support::analytics {

// A small HTTP server on 127.0.0.1 (a free port) that records every request
// and answers each with the status set by the test.
class CaptureHttpServer : private juce::Thread {
public:
    struct Request {
        juce::String method;
        juce::String path;
        juce::String body;
    };

    CaptureHttpServer();
    ~CaptureHttpServer() override;

    int getPort() const { return port; }
    // "http://127.0.0.1:<port>" followed by path.
    juce::String getUrl(const juce::String& path) const;
    void setStatus(int status);

    std::vector<Request> getRequests() const;
    // Waits (bounded, in real time) until count requests have arrived.
    bool waitForRequests(size_t count, int timeoutMs) const;

private:
    void run() override;
    void serve(juce::StreamingSocket& connection);

    juce::StreamingSocket listener;
    int port = 0;

    // Guards requests and status.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Request> requests;
    int status = 200;
};

}  // namespace support::analytics
