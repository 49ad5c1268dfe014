#pragma once

#include "cloud/content/HttpTransport.h"

namespace settings {
class AppSettings;
}

#include <mutex>

namespace cloud {

// Where the content service is reached. Host, path and time-out (how long a
// connection may stall) come from the settings "webserver", "webservice" and
// "httpTimeout"; the defaults are theirs.
// The scheme is "https" unless the host setting names "http://" (a loopback
// test service).
struct ContentServiceConfig {
    static constexpr const char* kDefaultHost = "content.sonocraft.invalid";
    static constexpr const char* kDefaultServicePath = "SonoCraftService.svc";
    static constexpr int kDefaultTimeoutSeconds = 5;
    // The longest a call may take, answer included: the largest package at a
    // slow connection's pace, and no call held for good by a server that drips.
    static constexpr int kDefaultDeadlineSeconds = 120;

    juce::String scheme = "https";
    juce::String host = kDefaultHost;
    juce::String servicePath = kDefaultServicePath;
    int timeoutSeconds = kDefaultTimeoutSeconds;
    int deadlineSeconds = kDefaultDeadlineSeconds;
    HttpTrust trust;

    // Host, path and time-out as the settings hold them, read once.
    static ContentServiceConfig fromSettings(const settings::AppSettings& settings);
};

// The only code that speaks to the content web service (SOAP 1.1): builds the
// envelope for a method and key, posts it, and hands back the method's result
// element as an XML document text, or the empty text when anything fails.
// Keeps nothing between calls but the key and what the last call got.
class ContentServiceClient {
public:
    static constexpr const char* kSoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
    // Default namespace of the method element and start of the SOAPAction value.
    static constexpr const char* kServiceNamespace = "http://sonocraft.example/content/";

    explicit ContentServiceClient(ContentServiceConfig config = {});

    // Key handling. Every call sends effectiveKey(its key argument).
    void setKey(const juce::String& key);
    void resetKey();
    juce::String getKey() const;
    static juce::String getDefaultKey();
    juce::String effectiveKey(const juce::String& argument) const;

    // The service's methods; each returns the result document, empty on failure.
    juce::String getVersionsAndInfo();
    juce::String getAllSonocraftsFullBeta(const juce::String& key);
    juce::String getAllArtistsFullBeta(const juce::String& key);
    juce::String getAllProductsFullBeta(const juce::String& key);
    juce::String getAllEffectsFullBeta(const juce::String& key);
    juce::String getAllProductTypesFull(const juce::String& key);
    juce::String getAllSelectTypes(const juce::String& key);

    juce::String call(const juce::String& methodName, const juce::String& keyArgument);
    // What the last call got in place of its result ("status 500", "an empty
    // answer", "no answer (...)", ...); empty when it had its result.
    juce::String getLastFailure() const;

    // The one-line request body. The key is escaped as XML text; method names
    // are our own constants.
    static juce::String buildEnvelope(const juce::String& methodName, const juce::String& key);
    // The result element of a response, written as a document (XML
    // declaration, CR LF line ends); empty when the response is not a SOAP
    // envelope whose body starts with a ...Response element whose first child
    // is a ...Result element.
    static juce::String unwrapSoapResult(const juce::String& responseText);

    const ContentServiceConfig& getConfig() const { return config; }

private:
    bool postSoapRequest(const juce::String& methodName, const juce::String& body, juce::String& response,
                         juce::String& failure) const;

    const ContentServiceConfig config;
    mutable std::mutex keyLock;  // guards currentKey and lastFailure
    juce::String currentKey;
    juce::String lastFailure;
};

}  // namespace cloud
