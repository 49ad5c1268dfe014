/*
 * Runs an HTTP request through libcurl on the calling thread and follows redirects itself, one
 * loop pass per hop. Every pass has a new curl handle and a new Transfer, which is shared with
 * three callbacks: watchTransfer decides whether to go on, while appendBody and appendHeader
 * collect the answer. The deadline and the overdue notice live outside the loop, so the hops share
 * them. The answer is moved into the result only when a final one has come; a failure leaves
 * `completed` false and sets `error`.
 */
#include "cloud/cloudsdk/HttpExchange.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace cloudsdk {

namespace {

using Clock = std::chrono::steady_clock;

// Exchanges may start on several threads, and call_once makes late callers wait until the first
// has finished the global setup.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One deleter type serves three kinds of libcurl pointer; the overload is chosen by the pointer's
// type.
struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// The body is grown in place (a large block is moved by the system, not
// copied) and never beyond the cap, so an answer takes about its own size.
constexpr size_t kFirstBodyBlock = 64 * 1024;

struct Transfer {
    juce::MemoryBlock bytes;
    // The filled part of `bytes`, which may be larger; it never passes maxBytes.
    size_t used = 0;
    juce::StringArray headerLines;
    size_t maxBytes = 0;
    bool overflowed = false;
    // Tells a cancelled request from a stalled one, since watchTransfer ends both with the same
    // return value.
    bool stopped = false;
    bool answering = false;  // the status line of an answer has come
    Clock::duration stallLimit{};
    Clock::time_point lastActivity = Clock::now();
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
    // Shared by the hops of one exchange.
    Clock::time_point* overdueAt = nullptr;
    const std::function<void()>* onOverdue = nullptr;
};

// libcurl calls this repeatedly, also while nothing moves; a non-zero return aborts the transfer.
// The stall clock starts when the Transfer is made, so time spent connecting counts too.
int watchTransfer(void* userData, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<Transfer*>(userData);
    if (juce::Thread::currentThreadShouldExit()) {
        transfer.stopped = true;
        return 1;
    }
    const auto now = Clock::now();
    // Moving the shared time to max before the call makes the notice fire once per exchange, not
    // once per hop.
    if (transfer.overdueAt != nullptr && !transfer.answering && downloaded == 0 && now >= *transfer.overdueAt) {
        *transfer.overdueAt = Clock::time_point::max();
        (*transfer.onOverdue)();
    }
    if (downloaded != transfer.lastDown || uploaded != transfer.lastUp) {
        transfer.lastDown = downloaded;
        transfer.lastUp = uploaded;
        transfer.lastActivity = now;
        return 0;
    }
    return now - transfer.lastActivity > transfer.stallLimit ? 1 : 0;
}

size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const size_t length = size * count;
    // The subtraction cannot wrap, because `used` stays within maxBytes, whereas a sum might
    // overflow. With a cap of 100 and 90 used, 10 bytes fit and 11 do not.
    if (length > transfer.maxBytes - transfer.used) {
        transfer.overflowed = true;
        return 0;  // ends the transfer with an error
    }
    // With the default cap, a first piece of 16 KB allocates 64 KB; when 80 KB are needed, the
    // block doubles to 128 KB. Doubling keeps the number of resizes low.
    const size_t needed = transfer.used + length;
    if (needed > transfer.bytes.getSize())
        transfer.bytes.setSize(
            std::min(transfer.maxBytes, std::max({needed, 2 * transfer.bytes.getSize(), kFirstBodyBlock})));
    std::memcpy(static_cast<char*>(transfer.bytes.getData()) + transfer.used, data, length);
    transfer.used = needed;
    return length;
}

// The data is not null-terminated, so the length is passed on. Trimming leaves the blank line that
// closes the headers empty, and it is skipped. A return value other than the length would abort
// the transfer.
size_t appendHeader(char* data, size_t size, size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const size_t length = size * count;
    const auto line = juce::String::fromUTF8(data, static_cast<int>(length)).trimEnd();
    if (line.startsWith("HTTP/")) {
        transfer.headerLines.clear();  // a new answer (after a redirect or "100 Continue")
        transfer.answering = true;
    } else if (line.isNotEmpty())
        transfer.headerLines.add(line);
    return length;
}

struct ServerParts {
    std::string scheme, host, port;
};

bool splitServer(const juce::String& url, ServerParts& parts) {
    std::unique_ptr<CURLU, CurlDeleter> handle(curl_url());
    if (handle == nullptr || curl_url_set(handle.get(), CURLUPART_URL, url.toRawUTF8(), 0) != CURLUE_OK)
        return false;
    const auto get = [&](CURLUPart part, unsigned flags, std::string& into) {
        char* text = nullptr;
        if (curl_url_get(handle.get(), part, &text, flags) != CURLUE_OK)
            return false;
        // Scheme and host ignore case, so they are compared in lower case. The text is copied
        // before curl_free releases it.
        into = juce::String(text).toLowerCase().toStdString();
        curl_free(text);
        return true;
    };
    // A URL without a port gets its scheme's default, so https without a port matches https with
    // port 443.
    return get(CURLUPART_SCHEME, 0, parts.scheme) && get(CURLUPART_HOST, 0, parts.host) &&
           get(CURLUPART_PORT, CURLU_DEFAULT_PORT, parts.port);
}

// Other 3xx codes, such as 304, are handed back as ordinary answers.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// A URL that cannot be split matches nothing, so a redirect to one is refused.
bool isSameServer(const juce::String& first, const juce::String& second) {
    ServerParts a;
    ServerParts b;
    return splitServer(first, a) && splitServer(second, b) && a.scheme == b.scheme && a.host == b.host &&
           a.port == b.port;
}

HttpExchangeResult performHttpExchange(const HttpExchangeRequest& request) {
    HttpExchangeResult result;
    initialiseCurlOnce();
    const auto deadline = Clock::now() + std::chrono::milliseconds(juce::jmax(1, request.limits.deadlineMs));
    auto method = request.method;
    auto url = request.url;
    bool sendBody = !request.body.isEmpty();
    auto overdueAt = request.limits.overdueNoticeMs > 0 && request.limits.onOverdue != nullptr
                         ? Clock::now() + std::chrono::milliseconds(request.limits.overdueNoticeMs)
                         : Clock::time_point::max();

    // The first pass is the request itself, so maxRedirects = 3 allows up to four requests.
    for (int hop = 0; hop <= request.limits.maxRedirects; ++hop) {
        // A hop gets only the time that is left: after 20000 of 60000 ms, the next has 40000. The
        // cast drops fractions, and a zero must not reach CURLOPT_TIMEOUT_MS, where it means no
        // timeout.
        const auto remainingMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (remainingMs <= 0) {
            result.error = "The server did not answer in time";
            return result;
        }
        std::unique_ptr<CURL, CurlDeleter> easy(curl_easy_init());
        if (easy == nullptr) {
            result.error = "No HTTP connection could be made";
            return result;
        }
        CURL* h = easy.get();
        Transfer transfer;
        transfer.maxBytes = request.limits.maxResponseBytes;
        transfer.stallLimit = std::chrono::milliseconds(request.limits.stallTimeoutMs);
        // Max means that no notice is wanted or that it has been given, so later hops do not ask
        // again.
        if (overdueAt != Clock::time_point::max()) {
            transfer.overdueAt = &overdueAt;
            transfer.onOverdue = &request.limits.onOverdue;
        }

        std::unique_ptr<curl_slist, CurlDeleter> headers;
        // Appending to a non-empty list returns the same head. Ownership is released first,
        // because resetting to the pointer already held would free the list.
        for (const auto& line : request.headerLines)
            headers.reset(curl_slist_append(headers.release(), line.toRawUTF8()));
        // A body goes out at once, without waiting for a "100 Continue".
        headers.reset(curl_slist_append(headers.release(), "Expect:"));

        bool ok = curl_easy_setopt(h, CURLOPT_URL, url.toRawUTF8()) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // The loop follows redirects itself, so that it can compare the servers before anything is
        // sent on.
        ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeoutMs)) ==
                       CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(remainingMs)) == CURLE_OK;
        // Without this libcurl would not call watchTransfer, and the stall limit, the stop request
        // and the overdue notice would have no effect.
        ok = ok && curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, watchTransfer) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        if (request.caFile != juce::File())
            ok = ok && curl_easy_setopt(h, CURLOPT_CAINFO, request.caFile.getFullPathName().toRawUTF8()) == CURLE_OK;
        // An answer announced past the cap is refused before its body is read.
        ok = ok &&
             curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes)) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, appendHeader) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK;
        if (sendBody) {
            // libcurl does not copy this data, so request.body must stay unchanged until the
            // transfer ends. The explicit size lets it contain zero bytes.
            ok = ok && curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                                        static_cast<curl_off_t>(request.body.getSize())) == CURLE_OK;
            ok = ok && curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.getData()) == CURLE_OK;
        }
        // POSTFIELDS makes libcurl send a POST, so a method such as PUT is named here. A POST
        // without a body gets an explicit empty one; otherwise it would go out as a GET.
        if (method != "GET" && method != "POST")
            ok = ok && curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.toRawUTF8()) == CURLE_OK;
        else if (method == "POST" && !sendBody)
            ok = ok && curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0)) == CURLE_OK &&
                 curl_easy_setopt(h, CURLOPT_POSTFIELDS, "") == CURLE_OK;
        if (!ok) {
            result.error = "The HTTP request could not be prepared";
            return result;
        }

        const auto outcome = curl_easy_perform(h);
        long requestBytes = 0;
        // Read before the outcome is judged, so a request that was written and then timed out
        // still counts as sent.
        if (curl_easy_getinfo(h, CURLINFO_REQUEST_SIZE, &requestBytes) == CURLE_OK && requestBytes > 0)
            result.requestSent = true;
        // libcurl refuses an announced length past the cap; appendBody stops an answer that grows
        // past it unannounced.
        transfer.overflowed = transfer.overflowed || outcome == CURLE_FILESIZE_EXCEEDED;
        if (outcome != CURLE_OK || transfer.overflowed) {
            result.tooLarge = transfer.overflowed;
            // The flags are tested first because libcurl reports an overflow or a stop only as a
            // general error. A stall gets libcurl's own text.
            result.error = transfer.overflowed                   ? "The answer is larger than allowed"
                           : transfer.stopped                    ? "The request was cancelled"
                           : outcome == CURLE_OPERATION_TIMEDOUT ? "The server did not answer in time"
                                                                 : juce::String(curl_easy_strerror(outcome));
            return result;
        }
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        // libcurl gives an absolute URL here, even for a relative Location. The text belongs to
        // the handle, so it is copied into `next` before the handle goes.
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
        if (isRedirect(status) && location != nullptr) {
            const juce::String next(location);
            if (!isSameServer(url, next)) {
                result.error = "The server sent the request on to another server";
                return result;
            }
            // As browsers do: a 303, and a 301 or 302 after a POST, fetch the new place with GET.
            if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
                // A 307 or 308 keeps the method and body, and so does a 301 or 302 after a PUT.
                method = "GET";
                sendBody = false;
            }
            url = next;
            continue;
        }
        result.completed = true;
        result.statusCode = static_cast<int>(status);
        // Only the first colon splits, so a value may contain more. A repeated name keeps its last
        // value.
        for (const auto& line : transfer.headerLines)
            if (line.containsChar(':'))
                result.headers.set(line.upToFirstOccurrenceOf(":", false, false).trim(),
                                   line.fromFirstOccurrenceOf(":", false, false).trim());
        // Cuts off the unused growth, for example 48 KB when 80 KB lie in a 128 KB block; the swap
        // then hands the bytes over without a copy.
        transfer.bytes.setSize(transfer.used);
        result.body.swapWith(transfer.bytes);
        return result;
    }
    result.error = "Too many redirects";
    return result;
}

}  // namespace cloudsdk
