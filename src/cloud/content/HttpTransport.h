#pragma once

#include "cloud/content/ContentXml.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace cloud {

// Where an HTTP request goes: scheme + "://" + host + "/" + path. The path is
// used as given, slashes and all.
struct HttpAddress {
    juce::String scheme = "https";
    juce::String host;
    juce::String path;

    juce::String toUrl() const { return scheme + "://" + host + "/" + path; }
};

// Which servers a connection trusts. Certificates and host names are always
// verified; caFile replaces the system's certificate store when it is set.
struct HttpTrust {
    juce::File caFile;
};

// The plain HTTP operations of the content code, on the cloud library's
// HTTP exchange. Both run synchronously on the calling thread and keep
// nothing between calls; on a juce::Thread that has been asked to stop they
// end early and fail. Each ends by its deadline whatever the server does,
// and a redirect is followed only within the server asked.
class HttpTransport {
public:
    // Upper bound of a response read into memory, by default that of the
    // content readers (nothing longer could be read); a longer one counts as failed.
    static constexpr size_t kMaxResponseBytes = ContentXml::kMaxBytes;
    static constexpr int kMaxRedirects = 3;
    static constexpr int kGetConnectTimeoutMs = 5000;
    static constexpr int kGetDeadlineMs = 60000;

    // POSTs the body's UTF-8 bytes with the extra header lines (each ended by
    // CR LF). Parameter pairs go into the query only when both lists have the
    // same non-zero length. The connection may stall for timeoutSeconds and
    // the whole exchange take deadlineSeconds. True when the server answered
    // with a success status (2xx) and a body, which becomes the response;
    // otherwise failure, when given, says what came instead: "status 500",
    // "an empty answer" or "no answer (" and the reason ")".
    static bool httpPost(const juce::String& extraHeaders, const juce::String& postBody, const HttpAddress& address,
                         const juce::StringArray& parameterNames, const juce::StringArray& parameterValues,
                         int timeoutSeconds, int deadlineSeconds, const HttpTrust& trust, juce::String& response,
                         juce::String* failure = nullptr);

    // GETs the URL; the body as a stream when the exchange completed (any
    // status, handed back through statusCode when given), null otherwise, and
    // null when the body is longer than maxBytes.
    static std::unique_ptr<juce::InputStream> openHttpGetStream(const juce::String& url, const HttpTrust& trust,
                                                                int* statusCode = nullptr,
                                                                size_t maxBytes = kMaxResponseBytes);
};

}  // namespace cloud
