#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace cloudsdk {

// How long and how large one HTTP exchange may be. Every exchange ends: at
// the overall deadline whatever the server does, earlier when nothing moves
// for the stall time, and at once when the calling juce::Thread is asked to
// stop.
struct HttpLimits {
    int connectTimeoutMs = 5000;
    int stallTimeoutMs = 5000;
    int deadlineMs = 60000;
    size_t maxResponseBytes = 16u * 1024u * 1024u;
    int maxRedirects = 3;
    // Called once, on the calling thread, when this long has passed and no
    // answer has begun; the exchange goes on. 0: never.
    int overdueNoticeMs = 0;
    std::function<void()> onOverdue;
};

struct HttpExchangeRequest {
    juce::String method = "GET";
    juce::String url;
    juce::StringArray headerLines;  // "Name: value" each
    juce::MemoryBlock body;         // sent when not empty
    juce::File caFile;              // replaces the system's certificate store when set
    HttpLimits limits;
};

struct HttpExchangeResult {
    // The whole answer arrived (any status); false for a failed connection,
    // a deadline or stall, a stop request, an answer past the size limit,
    // and a redirect to another server.
    bool completed = false;
    int statusCode = 0;
    juce::StringPairArray headers{true};  // of the last answer
    juce::MemoryBlock body;
    juce::String error;     // why it did not complete
    bool tooLarge = false;  // the answer went past maxResponseBytes
    // A connection was made and the request written to it: the server may
    // have acted on it even when no answer came.
    bool requestSent = false;

    bool succeeded() const { return completed && statusCode >= 200 && statusCode < 300; }
};

// One request over libcurl on the calling thread: verified TLS, http and
// https only. Redirects are followed only within the server the request
// went to (same scheme, host and port), so its headers and body, which may
// carry keys, never reach another one.
HttpExchangeResult performHttpExchange(const HttpExchangeRequest& request);

// True when both URLs name the same scheme, host and port.
bool isSameServer(const juce::String& first, const juce::String& second);

}  // namespace cloudsdk
