#include "cloud/content/HttpTransport.h"

#include "framework/text/Utf8Text.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <string>

namespace cloud {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyHandle {
    EasyHandle() : handle(curl_easy_init()) {}
    ~EasyHandle() {
        if (headers != nullptr)
            curl_slist_free_all(headers);
        if (handle != nullptr)
            curl_easy_cleanup(handle);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;

    CURL* handle;
    curl_slist* headers = nullptr;
};

struct BoundedBody {
    std::string bytes;
    bool overflowed = false;
    // The transfer ends once nothing moved in either direction for stallLimit.
    std::chrono::steady_clock::duration stallLimit{};
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
};

int checkStall(void* userData, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& body = *static_cast<BoundedBody*>(userData);
    // A worker asked to stop leaves its transfer at once, so shutdown never
    // waits for a stalled server.
    if (juce::Thread::currentThreadShouldExit())
        return 1;
    const auto now = std::chrono::steady_clock::now();
    if (downloaded != body.lastDown || uploaded != body.lastUp) {
        body.lastDown = downloaded;
        body.lastUp = uploaded;
        body.lastActivity = now;
        return 0;
    }
    return now - body.lastActivity > body.stallLimit ? 1 : 0;
}

size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto& body = *static_cast<BoundedBody*>(userData);
    const size_t length = size * count;
    if (body.bytes.size() + length > HttpTransport::kMaxResponseBytes) {
        body.overflowed = true;
        return 0;  // ends the transfer with an error
    }
    body.bytes.append(data, length);
    return length;
}

// Options every request shares: verified TLS, http(s) only (also after a
// redirect), a bounded number of redirects, and a transfer that gives up once
// nothing moves for the time-out.
bool setCommonOptions(EasyHandle& easy, const juce::String& url, long connectTimeoutMs, const HttpTrust& trust,
                      BoundedBody& body) {
    CURL* h = easy.handle;
    body.stallLimit = std::chrono::milliseconds(connectTimeoutMs);
    bool ok = curl_easy_setopt(h, CURLOPT_URL, url.toRawUTF8()) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(HttpTransport::kMaxRedirects)) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkStall) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFODATA, &body) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (trust.caFile != juce::File())
        ok = ok && curl_easy_setopt(h, CURLOPT_CAINFO, trust.caFile.getFullPathName().toRawUTF8()) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, &body) == CURLE_OK;
    return ok;
}

juce::String withQuery(const juce::String& url, const juce::StringArray& names, const juce::StringArray& values) {
    if (names.isEmpty() || names.size() != values.size())
        return url;
    juce::String query;
    for (int i = 0; i < names.size(); ++i)
        query << (i == 0 ? "?" : "&") << juce::URL::addEscapeChars(names[i], true) << "="
              << juce::URL::addEscapeChars(values[i], true);
    return url + query;
}

}  // namespace

bool HttpTransport::httpPost(const juce::String& extraHeaders, const juce::String& postBody, const HttpAddress& address,
                             const juce::StringArray& parameterNames, const juce::StringArray& parameterValues,
                             int timeoutSeconds, const HttpTrust& trust, juce::String& response) {
    response = {};
    initialiseCurlOnce();
    EasyHandle easy;
    if (easy.handle == nullptr)
        return false;

    BoundedBody body;
    const auto url = withQuery(address.toUrl(), parameterNames, parameterValues);
    if (!setCommonOptions(easy, url, static_cast<long>(juce::jmax(1, timeoutSeconds)) * 1000L, trust, body))
        return false;

    for (const auto& line : juce::StringArray::fromLines(extraHeaders))
        if (line.isNotEmpty())
            easy.headers = curl_slist_append(easy.headers, line.toRawUTF8());
    // The body goes out at once, without waiting for a "100 Continue".
    easy.headers = curl_slist_append(easy.headers, "Expect:");

    const std::string data = postBody.toStdString();
    bool ok = curl_easy_setopt(easy.handle, CURLOPT_POST, 1L) == CURLE_OK;
    ok = ok &&
         curl_easy_setopt(easy.handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size())) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy.handle, CURLOPT_COPYPOSTFIELDS, data.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy.handle, CURLOPT_HTTPHEADER, easy.headers) == CURLE_OK;
    if (!ok || curl_easy_perform(easy.handle) != CURLE_OK || body.overflowed)
        return false;

    response = framework::text::Utf8Text::repair(body.bytes.data(), body.bytes.size());
    return response.isNotEmpty();
}

std::unique_ptr<juce::InputStream> HttpTransport::openHttpGetStream(const juce::String& url, const HttpTrust& trust,
                                                                    int* statusCode) {
    if (statusCode != nullptr)
        *statusCode = 0;
    initialiseCurlOnce();
    EasyHandle easy;
    if (easy.handle == nullptr)
        return nullptr;

    BoundedBody body;
    if (!setCommonOptions(easy, url, kGetConnectTimeoutMs, trust, body) ||
        curl_easy_setopt(easy.handle, CURLOPT_HTTPGET, 1L) != CURLE_OK || curl_easy_perform(easy.handle) != CURLE_OK ||
        body.overflowed)
        return nullptr;

    long status = 0;
    if (statusCode != nullptr && curl_easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
        *statusCode = static_cast<int>(status);
    return std::make_unique<juce::MemoryInputStream>(juce::MemoryBlock(body.bytes.data(), body.bytes.size()), true);
}

}  // namespace cloud
