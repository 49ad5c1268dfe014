/*
 * Turns a method name and a key into a SOAP request, posts it and cuts the method's result element
 * out of the answer. The service methods all go through call(), which picks the key, builds the
 * envelope, posts it and unwraps the response. An empty text is the one sign of failure, and
 * getLastFailure() then gives the reason. The key and that reason are shared between threads under
 * keyLock, which is not held while the request is under way.
 */
#include "cloud/content/ContentServiceClient.h"

#include "settings/AppSettings.h"
#include "cloud/content/ContentXml.h"

namespace cloud {

namespace {

// The ampersand has to go first, or it would escape the entities added by the later steps: "<"
// would end as "&amp;lt;". In this order "a<b&c" becomes "a&lt;b&amp;c".
juce::String escapeXmlText(const juce::String& text) {
    return text.replace("&", "&amp;")
        .replace("<", "&lt;")
        .replace(">", "&gt;")
        .replace("\"", "&quot;")
        .replace("'", "&apos;");
}
}  // namespace

ContentServiceConfig ContentServiceConfig::fromSettings(const settings::AppSettings& settings) {
    ContentServiceConfig config;
    config.host = settings.getString(settings::AppSettings::kWebServer);
    // A host written with "http://" (a local test service) is reached over
    // plain http; anything else goes over https with verified certificates.
    for (const char* scheme : {"http", "https"}) {
        const auto prefix = juce::String(scheme) + "://";
        if (config.host.startsWithIgnoreCase(prefix)) {
            config.scheme = scheme;
            config.host = config.host.substring(prefix.length());
        }
    }
    config.servicePath = settings.getString(settings::AppSettings::kWebService);
    config.timeoutSeconds = settings.getInt(settings::AppSettings::kHttpTimeout);
    return config;
}

// The default key is in place from the start, so calls work before any setKey().
ContentServiceClient::ContentServiceClient(ContentServiceConfig config_)
    : config(std::move(config_)), currentKey(getDefaultKey()) {}

// A call that has already built its envelope still goes out with the earlier key.
void ContentServiceClient::setKey(const juce::String& key) {
    const std::lock_guard<std::mutex> guard(keyLock);
    currentKey = key;
}

// Leaves the locking to setKey(): keyLock is not recursive, so taking it here as well would block
// this thread on itself.
void ContentServiceClient::resetKey() {
    setKey(getDefaultKey());
}

juce::String ContentServiceClient::getKey() const {
    const std::lock_guard<std::mutex> guard(keyLock);
    return currentKey;
}

juce::String ContentServiceClient::getDefaultKey() {
    // The public content's key, which the service expects of every client.
    return juce::String("RB42TJ9WMC5PEH7N") + "_wgiplom";
}

// The client's own key wins over the argument. The argument counts only after setKey() was given
// an empty text: then a call with "abc" sends "abc", otherwise "abc" is ignored.
juce::String ContentServiceClient::effectiveKey(const juce::String& argument) const {
    const auto key = getKey();
    return key.isNotEmpty() ? key : argument;
}

juce::String ContentServiceClient::getVersionsAndInfo() {
    return call("GetVersionsAndInfo", {});
}

juce::String ContentServiceClient::getAllSonocraftsFullBeta(const juce::String& key) {
    return call("GetAllSonocraftsFullBeta", key);
}

juce::String ContentServiceClient::getAllArtistsFullBeta(const juce::String& key) {
    return call("GetAllArtistsFullBeta", key);
}

juce::String ContentServiceClient::getAllProductsFullBeta(const juce::String& key) {
    return call("GetAllProductsFullBeta", key);
}

juce::String ContentServiceClient::getAllEffectsFullBeta(const juce::String& key) {
    return call("GetAllEffectsFullBeta", key);
}

juce::String ContentServiceClient::getAllProductTypesFull(const juce::String& key) {
    return call("GetAllProductTypesFull", key);
}

juce::String ContentServiceClient::getAllSelectTypes(const juce::String& key) {
    return call("GetAllSelectTypes", key);
}

// A failed post keeps the reason the transport gave; a post that succeeds but does not unwrap gets
// a reason naming the method. With calls on several threads, lastFailure belongs to the one that
// finished last.
juce::String ContentServiceClient::call(const juce::String& methodName, const juce::String& keyArgument) {
    const auto body = buildEnvelope(methodName, effectiveKey(keyArgument));
    juce::String response, failure, result;
    if (postSoapRequest(methodName, body, response, failure)) {
        result = unwrapSoapResult(response);
        if (result.isEmpty())
            failure = "an answer without the " + methodName + " result";
    }
    // Taken only after the exchange: held during the post, it would block setKey() and getKey()
    // until the service answers or the deadline passes.
    const std::lock_guard<std::mutex> guard(keyLock);
    lastFailure = failure;
    return result;
}

juce::String ContentServiceClient::getLastFailure() const {
    const std::lock_guard<std::mutex> guard(keyLock);
    return lastFailure;
}

juce::String ContentServiceClient::buildEnvelope(const juce::String& methodName, const juce::String& key) {
    juce::String body;
    body << "<s:Envelope xmlns:s=\"" << kSoapEnvelopeNamespace << "\"><s:Body>";
    body << "<" << methodName << " xmlns = \"" << kServiceNamespace << "\">";
    body << "<key>" << escapeXmlText(key) << "</key>";
    body << "</" << methodName << ">";
    body << "</s:Body></s:Envelope>";
    return body;
}

bool ContentServiceClient::postSoapRequest(const juce::String& methodName, const juce::String& body,
                                           juce::String& response, juce::String& failure) const {
    juce::String headers;
    // The namespace ends in a slash, so the interface name follows it directly. The method name
    // here must be the one in the envelope, which is why call() passes the same text to both.
    headers << "SOAPAction: \"" << kServiceNamespace << "ISonoCraftService/" << methodName << "\"\r\n";
    headers << "Content-Type: text/xml; charset=utf-8\r\n";
    const HttpAddress address{config.scheme, config.host, config.servicePath};
    return HttpTransport::httpPost(headers, body, address, {}, {}, config.timeoutSeconds, config.deadlineSeconds,
                                   config.trust, response, &failure);
}

// Goes down one level at a time and gives up at the first that does not fit. Tag names are
// compared with their prefix, so an envelope under a prefix other than "s" gives an empty text. A
// SOAP fault ends at the "Response" test, as its element is the body's first child and lacks that
// word.
juce::String ContentServiceClient::unwrapSoapResult(const juce::String& responseText) {
    const auto envelope = ContentXml::parse(responseText);
    if (envelope == nullptr || envelope->getTagName() != "s:Envelope")
        return {};
    const auto* soapBody = ContentXml::firstChildNamed(*envelope, "s:Body");
    if (soapBody == nullptr)
        return {};
    const auto* methodResponse = ContentXml::firstChildElement(*soapBody);
    if (methodResponse == nullptr || !methodResponse->getTagName().contains("Response"))
        return {};
    const auto* result = ContentXml::firstChildElement(*methodResponse);
    if (result == nullptr || !result->getTagName().contains("Result"))
        return {};
    return result->toString();
}

}  // namespace cloud
