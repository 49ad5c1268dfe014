/*
 * Builds one HTTP request and turns its outcome into a RestResponse. The builder calls collect the
 * path, verb, properties, headers and an optional body. `perform` combines them into an
 * HttpExchangeRequest, takes its limits from the configuration and passes the arriving bytes to
 * `readResponseBody`. A refused header or a passed end moment ends the call before the exchange.
 * Since `perform` works on copies of the URL and the properties, the assembled request is
 * unchanged afterwards and only `lastResponse` differs.
 */
#include "cloud/cloudsdk/RestRequest.h"

#include "cloud/cloudsdk/HttpExchange.h"

#include "framework/text/JsonText.h"
#include "framework/text/Utf8Text.h"

#include <algorithm>

#include <vector>

namespace cloudsdk {

namespace {

const char* const kConnectionFailed = "HTTP request failed, check your internet connection";
const char* const kNotJson = "Response does not look like JSON";
const char* const kUnsendableHeader = "A request header holds characters that cannot be sent";
const char* const kAnswerTooLarge = "The server's answer is larger than expected";

// The extension is lower-cased and loses its dot: "a.PNG" gives "image/png". Only ".jpg" needs a
// case of its own, because its registered type is "image/jpeg".
juce::String imageContentType(const juce::File& file) {
    const auto name = file.getFileName();
    const auto dot = name.lastIndexOfChar('.');
    const auto extension = dot >= 0 ? name.substring(dot).toLowerCase() : juce::String();
    return "image/" + (extension == ".jpg" ? juce::String("jpeg") : extension.substring(1));
}

// How long the exchange may stall and last as the configuration sets it now:
// a write waiting for its late answer waits past the time-out.
HttpLimits limitsOf(const ClientConfiguration& configuration) {
    // With a time-out of 10000 ms, a deadline of 15000 and a window of 20000, the stall limit
    // becomes 30000, the deadline is raised to 30000 so that it cannot cut the wait short, and the
    // overdue notice is due at 10000. With a window of 0 the limits stay 10000 and 15000, and no
    // notice is set.
    HttpLimits limits;
    limits.connectTimeoutMs = configuration.getRequestTimeoutMs();
    limits.stallTimeoutMs = configuration.getRequestTimeoutMs();
    limits.deadlineMs = configuration.getRequestDeadlineMs();
    if (const int window = configuration.getLateAnswerWindowMs(); window > 0) {
        limits.stallTimeoutMs = configuration.getRequestTimeoutMs() + window;
        limits.deadlineMs = juce::jmax(limits.deadlineMs, limits.stallTimeoutMs);
        limits.overdueNoticeMs = configuration.getRequestTimeoutMs();
        limits.onOverdue = configuration.getOverdueNotice();
    }
    return limits;
}

// Malformed sequences become U+FFFD (the framework's own decoder overruns its
// buffers on them). The text ends at the first NUL, which no JSON text holds.
juce::String decodeResponseText(const juce::MemoryBlock& bytes) {
    // Without a NUL, `std::find` answers `end`, so the whole block is decoded.
    const auto* data = static_cast<const char*>(bytes.getData());
    const auto* end = data + bytes.getSize();
    return framework::text::Utf8Text::repair(data, static_cast<size_t>(std::find(data, end, '\0') - data));
}

}  // namespace

// The server URL is read once, here, while `perform` reads the time limits anew. The configuration
// is dereferenced at once and kept as a plain pointer, so it must not be null and must outlive the
// request.
RestRequest::RestRequest(ClientConfiguration* configurationToUse)
    : configuration(configurationToUse), url(configurationToUse->getServerUrl()) {}

RestRequest::~RestRequest() = default;

RestRequest& RestRequest::setVerb(const char* newVerb, const juce::String& path) {
    verb = newVerb;
    // An empty path keeps the one set by an earlier verb call.
    if (path.isNotEmpty())
        verbPath = path;
    return *this;
}

RestRequest& RestRequest::get(const juce::String& path) {
    return setVerb("GET", path);
}
RestRequest& RestRequest::post(const juce::String& path) {
    return setVerb("POST", path);
}
RestRequest& RestRequest::put(const juce::String& path) {
    return setVerb("PUT", path);
}
RestRequest& RestRequest::del(const juce::String& path) {
    return setVerb("DELETE", path);
}

RestRequest& RestRequest::addPath(const juce::String& piece) {
    url = url.getChildURL(piece);
    return *this;
}

RestRequest& RestRequest::set(const juce::Identifier& name, const juce::var& value) {
    bodyProperties->setProperty(name, value);
    return *this;
}

RestRequest& RestRequest::setIfNotEmpty(const juce::Identifier& name, const juce::var& value) {
    // The test goes by the type held in the var: a bool, a double or a 64-bit integer is left out
    // whatever its value. Callers that must send 0 or an empty text use `set`.
    const bool worthSending = (value.isString() && value.toString().isNotEmpty()) ||
                              (value.isInt() && static_cast<int>(value) > 0) || value.isObject() || value.isArray();
    return worthSending ? set(name, value) : *this;
}

RestRequest& RestRequest::setHeader(const juce::String& name, const juce::String& value) {
    // The name is held to the same rule as the value. A refusal also removes an earlier value of
    // that header, and the mark stays for good: setting a valid value later does not make the
    // request sendable again.
    if (!isHeaderValue(name) || !isHeaderValue(value)) {
        refusedHeader = true;
        headers.remove(juce::StringRef(name));
        return *this;
    }
    headers.set(name, value);
    return *this;
}

RestRequest& RestRequest::setMaxResponseBytes(size_t bytes) {
    maxResponseBytes = bytes;
    return *this;
}

RestRequest& RestRequest::endBy(Clock::time_point moment) {
    endMoment = moment;
    return *this;
}

RestRequest::Clock::time_point RestRequest::deadlineFromNow(const ClientConfiguration& configuration) {
    // Goes through `limitsOf`, so a late-answer window lengthens this moment just as it lengthens
    // a single exchange.
    return Clock::now() + std::chrono::milliseconds(limitsOf(configuration).deadlineMs);
}

RestRequest& RestRequest::setHeaderIfNotEmpty(const juce::String& name, const juce::String& value) {
    return value.isNotEmpty() ? setHeader(name, value) : *this;
}

RestRequest& RestRequest::setBody(const juce::String& contentType, const juce::MemoryBlock& bytes) {
    // Replaces a content type set before. `makeRequestHeaders` sets the JSON type, so it has to
    // run before this call, not after it.
    setHeader("Content-Type", contentType);
    fileBody = bytes;
    return *this;
}

RestRequest& RestRequest::setImageFile(const juce::String& path) {
    if (path.isEmpty() || !juce::File::isAbsolutePath(path))
        return *this;
    const juce::File file(path);
    if (!file.existsAsFile())
        return *this;
    juce::MemoryBlock bytes;
    // Comparing the sizes catches a file that was read only in part or changed length meanwhile,
    // so no truncated image is sent.
    if (!file.loadFileAsData(bytes) || static_cast<juce::int64>(bytes.getSize()) != file.getSize())
        return *this;
    return setBody(imageContentType(file), bytes);
}

RestResponse RestRequest::perform() {
    auto target = url.getChildURL(verbPath);
    juce::MemoryBlock postData;

    const auto& properties = bodyProperties->getProperties();
    if (!properties.isEmpty()) {
        // The same properties travel in two ways: as one line of JSON in the body, or for GET as
        // parameters of the URL.
        if (verb != "GET") {
            const auto text = juce::JSON::toString(juce::var(bodyProperties.get()), true, 10);
            // The byte count leaves out the terminating NUL, which must not become part of the
            // body.
            postData.append(text.toRawUTF8(), text.getNumBytesAsUTF8());
        } else {
            // Objects and arrays, such as a set of query constraints, become JSON text within
            // their parameter; plain values go as their own text.
            for (const auto& property : properties) {
                const auto& value = property.value;
                target = target.withParameter(property.name.toString(), value.isObject() || value.isArray()
                                                                            ? juce::JSON::toString(value, true, 15)
                                                                            : value.toString());
            }
        }
    }
    // Bytes given by `setBody` win over the JSON of the properties. An empty block counts as none
    // given.
    if (!fileBody.isEmpty())
        postData = fileBody;

    // Recorded before the first early return, so a request that was not sent can still be
    // identified from its response.
    lastResponse.url = target.toString(true);
    lastResponse.requestHeaders = makeHeaderBlock(headers);
    lastResponse.method = verb;
    lastResponse.requestSent = false;
    if (refusedHeader) {
        lastResponse.statusCode = 0;
        lastResponse.error = kUnsendableHeader;
        return lastResponse;
    }

    HttpExchangeRequest exchange;
    exchange.method = verb.isEmpty() ? juce::String("GET") : verb;
    exchange.url = target.toString(true);
    for (int i = 0; i < headers.size(); ++i)
        exchange.headerLines.add(headers.getAllKeys()[i] + ": " + headers.getAllValues()[i]);
    exchange.body = postData;
    exchange.limits = limitsOf(*configuration);
    exchange.limits.maxResponseBytes = maxResponseBytes;
    // The maximum time point stands for no end moment, and the configuration's deadline then
    // applies alone.
    if (endMoment != Clock::time_point::max()) {
        const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(endMoment - Clock::now()).count();
        if (leftMs <= 0) {
            lastResponse.statusCode = 0;
            lastResponse.error = kConnectionFailed;
            return lastResponse;
        }
        // The shorter limit wins: a deadline of 30000 ms with 4200 ms left becomes 4200. Taking
        // the minimum before the cast keeps the result within an int however far off the end
        // moment is.
        exchange.limits.deadlineMs = static_cast<int>(juce::jmin<long long>(exchange.limits.deadlineMs, leftMs));
    }
    const auto result = performHttpExchange(exchange);

    // Copied before the failure checks, so that a caller can tell a write that may have reached
    // the server from one that did not.
    lastResponse.requestSent = result.requestSent;
    lastResponse.headers = result.headers;
    lastResponse.statusCode = result.statusCode;
    // A longer answer than the call can use is refused, so memory stays
    // bounded whatever the server sends.
    if (result.tooLarge) {
        // Overwrites the status just copied, so the refused answer reads as no answer.
        lastResponse.statusCode = 0;
        lastResponse.error = kAnswerTooLarge;
        return lastResponse;
    }
    // An answer cut off by a time-out, a stop or its size is no answer.
    const auto connection = makeConnectionResult(result.completed);
    if (connection.failed()) {
        lastResponse.error = connection.getErrorMessage();
        return lastResponse;
    }
    readResponseBody(lastResponse, result.body);
    return lastResponse;
}

void readResponseBody(RestResponse& response, const juce::MemoryBlock& bytes) {
    response.error = {};
    // White space has to go first, because the next test looks only at the first character.
    response.body = decodeResponseText(bytes).trimStart();
    if (response.body.startsWithChar('[') || response.body.startsWithChar('{')) {
        juce::var parsed;
        // The message is empty when parsing succeeds, which is what marks the response as good. A
        // body that starts like JSON but does not parse keeps its HTTP status and gets the error
        // text.
        response.error = framework::text::JsonText::parse(response.body, parsed).getErrorMessage();
        response.json = parsed;
    } else {
        // Replaces the server's own status: an HTML page sent with 502 is reported as 400. An
        // empty body ends here too.
        response.statusCode = 400;
        response.error = kNotJson;
        response.json = juce::var();
    }
}

void makeRequestHeaders(const ClientConfiguration& configuration, RestRequest& request) {
    request.setHeader("Content-Type", "application/json; charset=utf-8");
    request.setHeader("Cache-Control", "no-cache");
    request.setHeader("X-Parse-Application-Id", configuration.getApplicationId());
    // The key and the token are optional. The application id above is set even when empty.
    request.setHeaderIfNotEmpty("X-Parse-REST-API-Key", configuration.getRestApiKey());
    request.setHeaderIfNotEmpty("X-Parse-Session-Token", configuration.getSessionToken());
}

bool isHeaderValue(const juce::String& value) {
    for (auto p = value.getCharPointer(); !p.isEmpty();) {
        const auto c = p.getAndAdvance();
        // Carriage return (0x0d) and line feed (0x0a) lie below 0x20, and so does the tab. An
        // empty text passes.
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

juce::String makeHeaderBlock(const juce::StringPairArray& headers) {
    juce::String block;
    for (int i = 0; i < headers.size(); ++i)
        block << headers.getAllKeys()[i] << ": " << headers.getAllValues()[i] << "\n";
    return block;
}

juce::Result makeConnectionResult(bool streamOpened) {
    return streamOpened ? juce::Result::ok() : juce::Result::fail(kConnectionFailed);
}

}  // namespace cloudsdk
