/*
 * Builds bounded HTTP requests and runs them through cloudsdk::performHttpExchange. makeRequest
 * sets what both kinds share, and each caller then adds its time limits. They treat error pages
 * differently: httpPost accepts only a successful, non-empty answer, while openHttpGetStream hands
 * over the body of any completed exchange with its status, which the caller must check.
 */
#include "cloud/content/HttpTransport.h"

#include "cloud/cloudsdk/HttpExchange.h"
#include "framework/text/Utf8Text.h"

namespace cloud {

namespace {

// Escapes names and values, so a value of b&c is sent as b%26c and cannot start a new parameter.
// Lists of unequal length leave the address without a query.
juce::String withQuery(const juce::String& url, const juce::StringArray& names, const juce::StringArray& values) {
    if (names.isEmpty() || names.size() != values.size())
        return url;
    juce::String query;
    for (int i = 0; i < names.size(); ++i)
        query << (i == 0 ? "?" : "&") << juce::URL::addEscapeChars(names[i], true) << "="
              << juce::URL::addEscapeChars(values[i], true);
    return url + query;
}

cloudsdk::HttpExchangeRequest makeRequest(const juce::String& method, const juce::String& url, const HttpTrust& trust) {
    cloudsdk::HttpExchangeRequest request;
    request.method = method;
    request.url = url;
    request.caFile = trust.caFile;
    request.limits.maxResponseBytes = HttpTransport::kMaxResponseBytes;
    request.limits.maxRedirects = HttpTransport::kMaxRedirects;
    return request;
}

}  // namespace

bool HttpTransport::httpPost(const juce::String& extraHeaders, const juce::String& postBody, const HttpAddress& address,
                             const juce::StringArray& parameterNames, const juce::StringArray& parameterValues,
                             int timeoutSeconds, int deadlineSeconds, const HttpTrust& trust, juce::String& response,
                             juce::String* failure) {
    response = {};
    auto request = makeRequest("POST", withQuery(address.toUrl(), parameterNames, parameterValues), trust);
    // Zero or negative times are raised to one second (0 becomes 1000 ms).
    request.limits.connectTimeoutMs = juce::jmax(1, timeoutSeconds) * 1000;
    request.limits.stallTimeoutMs = request.limits.connectTimeoutMs;
    request.limits.deadlineMs = juce::jmax(1, deadlineSeconds) * 1000;
    for (const auto& line : juce::StringArray::fromLines(extraHeaders))
        if (line.isNotEmpty())
            request.headerLines.add(line);
    request.body.append(postBody.toRawUTF8(), postBody.getNumBytesAsUTF8());

    // An error page is no answer, whatever its body holds.
    const auto result = cloudsdk::performHttpExchange(request);
    // The response stays empty for an error status, so the one test below covers all failures.
    if (result.succeeded())
        response =
            framework::text::Utf8Text::repair(static_cast<const char*>(result.body.getData()), result.body.getSize());
    if (response.isNotEmpty())
        return true;
    // Completion is tested first, because a status says something only once an exchange has
    // completed. The text is left untouched on success.
    if (failure != nullptr)
        *failure = !result.completed     ? "no answer (" + result.error + ")"
                   : !result.succeeded() ? "status " + juce::String(result.statusCode)
                                         : juce::String("an empty answer");
    return false;
}

std::unique_ptr<juce::InputStream> HttpTransport::openHttpGetStream(const juce::String& url, const HttpTrust& trust,
                                                                    int* statusCode, size_t maxBytes) {
    // Stays 0 when no exchange completes, which goes with the null stream.
    if (statusCode != nullptr)
        *statusCode = 0;
    auto request = makeRequest("GET", url, trust);
    request.limits.connectTimeoutMs = kGetConnectTimeoutMs;
    request.limits.stallTimeoutMs = kGetConnectTimeoutMs;
    request.limits.deadlineMs = kGetDeadlineMs;
    // Replaces the general size limit set by makeRequest with the caller's own.
    request.limits.maxResponseBytes = maxBytes;
    auto result = cloudsdk::performHttpExchange(request);
    if (!result.completed)
        return nullptr;
    if (statusCode != nullptr)
        *statusCode = result.statusCode;
    // The body is already complete in memory, so reading the stream does not touch the network.
    return std::make_unique<juce::MemoryInputStream>(std::move(result.body));
}

}  // namespace cloud
