#pragma once

#include "cloud/cloudsdk/ClientConfiguration.h"
#include "cloud/cloudsdk/RestResponse.h"

#include <juce_core/juce_core.h>

#include <chrono>

namespace cloudsdk {

// One HTTP request to the backend, assembled by chained builder calls and
// carried out synchronously by `perform`. Used by one thread at a time.
class RestRequest : public juce::ReferenceCountedObject {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<RestRequest>;
    using Clock = std::chrono::steady_clock;

    // Room for one stored object with its fields; lists ask for more.
    static constexpr size_t kDefaultMaxResponseBytes = 1 << 20;

    explicit RestRequest(ClientConfiguration* configuration);
    ~RestRequest() override;

    // Verbs; a non-empty path becomes the last piece of the URL.
    RestRequest& get(const juce::String& path = {});
    RestRequest& post(const juce::String& path = {});
    RestRequest& put(const juce::String& path = {});
    RestRequest& del(const juce::String& path = {});

    RestRequest& addPath(const juce::String& piece);
    RestRequest& addPath(const juce::Identifier& piece) { return addPath(piece.toString()); }
    RestRequest& addPath(const char* piece) { return addPath(juce::String(piece)); }

    RestRequest& set(const juce::Identifier& name, const juce::var& value);
    // Only non-empty texts, integers above 0, objects and arrays.
    RestRequest& setIfNotEmpty(const juce::Identifier& name, const juce::var& value);
    // A value that is not a header value (see isHeaderValue) is not set, and
    // the request then fails without being sent.
    RestRequest& setHeader(const juce::String& name, const juce::String& value);
    RestRequest& setHeaderIfNotEmpty(const juce::String& name, const juce::String& value);
    RestRequest& setBody(const juce::String& contentType, const juce::MemoryBlock& bytes);
    // Sends the file as the body, typed by its extension; an unusable file
    // leaves the request unchanged.
    RestRequest& setImageFile(const juce::String& path);

    // The answer's body is read up to this many bytes; a longer one is
    // refused unread, as no answer.
    RestRequest& setMaxResponseBytes(size_t bytes);
    size_t getMaxResponseBytes() const { return maxResponseBytes; }
    // Whether a header value was refused.
    bool hasRefusedHeader() const { return refusedHeader; }

    // The request ends by this moment, however much of its own deadline is
    // left: the tries of one call share the call's deadline. A request with
    // no time left is not sent.
    RestRequest& endBy(Clock::time_point moment);
    // The moment a request started now ends by, as the configuration sets its
    // deadline and late-answer window now.
    static Clock::time_point deadlineFromNow(const ClientConfiguration& configuration);

    // Blocks until the exchange is over: at most the configuration's time-out
    // without progress and its deadline in all, and only until the calling
    // thread is asked to stop. Changes only the last response.
    RestResponse perform();

    const RestResponse& getLastResponse() const { return lastResponse; }
    const juce::StringPairArray& getHeaders() const { return headers; }
    const juce::URL& getUrl() const { return url; }
    const juce::String& getVerb() const { return verb; }
    juce::DynamicObject& getBodyProperties() { return *bodyProperties; }
    ClientConfiguration* getConfiguration() const { return configuration; }

private:
    RestRequest& setVerb(const char* newVerb, const juce::String& path);

    RestResponse lastResponse;
    ClientConfiguration* configuration;
    juce::URL url;
    juce::StringPairArray headers{true};
    juce::String verb;
    juce::String verbPath;
    juce::DynamicObject::Ptr bodyProperties{new juce::DynamicObject};
    juce::MemoryBlock fileBody;
    size_t maxResponseBytes = kDefaultMaxResponseBytes;
    bool refusedHeader = false;
    Clock::time_point endMoment = Clock::time_point::max();

    JUCE_DECLARE_NON_COPYABLE(RestRequest)
};

// The headers every request of the library carries, in this order:
// content type, cache control, application id, then the REST key and the
// session token only when they are set.
void makeRequestHeaders(const ClientConfiguration& configuration, RestRequest& request);

// True when every character is printable ASCII (space to '~'): nothing that
// could end the header line or start another one. Texts from outside (a
// session token, a configured application id) go into headers only then.
bool isHeaderValue(const juce::String& value);

// "Name: value\n" per header, in order.
juce::String makeHeaderBlock(const juce::StringPairArray& headers);

juce::Result makeConnectionResult(bool streamOpened);

// Takes the body bytes of an answer that arrived: decoded as UTF-8, leading
// white space removed, parsed when it looks like JSON, otherwise status 400
// and an error text.
void readResponseBody(RestResponse& response, const juce::MemoryBlock& bytes);

}  // namespace cloudsdk
