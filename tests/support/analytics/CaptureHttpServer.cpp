/*
 * Serves one connection at a time on a background thread, which starts only if the listener gets
 * its port. Each request is read whole, then recorded under the mutex, and only then answered. A
 * request that breaks off, times out or exceeds a limit is dropped without record or reply. Test
 * threads share the recorded list and the status through the same mutex, and the condition
 * variable wakes those waiting for a count.
 */
#include "analytics/CaptureHttpServer.h"

namespace support::analytics {

namespace {

constexpr int kMaxHeaderBytes = 65536;
constexpr int kMaxBodyBytes = 8 * 1024 * 1024;
constexpr int kReadTimeoutMs = 5000;

// Reads one byte at a time until the blank line after the headers.
bool readHeaders(juce::StreamingSocket& connection, juce::String& headers) {
    // Stopping exactly at the blank line leaves the body's first byte in the socket for serve to
    // read.
    juce::MemoryOutputStream bytes;
    char c = 0;
    while (bytes.getDataSize() < static_cast<size_t>(kMaxHeaderBytes)) {
        if (connection.waitUntilReady(true, kReadTimeoutMs) != 1 || connection.read(&c, 1, true) != 1)
            return false;
        bytes.writeByte(c);
        if (bytes.toString().endsWith("\r\n\r\n")) {
            headers = bytes.toString();
            return true;
        }
    }
    return false;
}

}  // namespace

CaptureHttpServer::CaptureHttpServer() : juce::Thread("CaptureHttpServer") {
    if (listener.createListener(0, "127.0.0.1")) {
        port = listener.getBoundPort();
        startThread();
    }
}

CaptureHttpServer::~CaptureHttpServer() {
    signalThreadShouldExit();
    // The exit flag is set before the close, so run ends its loop instead of polling a closed
    // listener.
    listener.close();
    stopThread(5000);
}

juce::String CaptureHttpServer::getUrl(const juce::String& path) const {
    return "http://127.0.0.1:" + juce::String(port) + path;
}

void CaptureHttpServer::setStatus(int newStatus) {
    const std::lock_guard<std::mutex> guard(mutex);
    status = newStatus;
}

std::vector<CaptureHttpServer::Request> CaptureHttpServer::getRequests() const {
    const std::lock_guard<std::mutex> guard(mutex);
    return requests;
}

bool CaptureHttpServer::waitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> guard(mutex);
    // The predicate is tested before sleeping, so requests that arrived earlier count and a
    // reached count returns at once.
    return arrived.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return requests.size() >= count; });
}

void CaptureHttpServer::run() {
    while (!threadShouldExit()) {
        // The 100 ms limit lets an idle thread notice the exit flag soon.
        if (listener.waitUntilReady(true, 100) != 1)
            continue;
        std::unique_ptr<juce::StreamingSocket> connection(listener.waitForNextConnection());
        if (connection != nullptr)
            serve(*connection);
    }
}

void CaptureHttpServer::serve(juce::StreamingSocket& connection) {
    juce::String headers;
    if (!readHeaders(connection, headers))
        return;

    Request request;
    const juce::String requestLine = headers.upToFirstOccurrenceOf("\r\n", false, false);
    request.method = requestLine.upToFirstOccurrenceOf(" ", false, false);
    request.path = requestLine.fromFirstOccurrenceOf(" ", false, false).upToFirstOccurrenceOf(" ", false, false);

    int length = 0;
    for (const auto& line : juce::StringArray::fromLines(headers))
        if (line.startsWithIgnoreCase("Content-Length:"))
            length = line.fromFirstOccurrenceOf(":", false, false).trim().getIntValue();
    // Checked before the body is allocated; without a Content-Length header the length stays 0 and
    // the body is empty.
    if (length < 0 || length > kMaxBodyBytes)
        return;

    juce::MemoryBlock body(static_cast<size_t>(length));
    int received = 0;
    while (received < length) {
        if (connection.waitUntilReady(true, kReadTimeoutMs) != 1)
            return;
        // A read may return only part of the body: with 10 bytes due and 4 received, the next asks
        // for 6 at offset 4.
        const int got = connection.read(static_cast<char*>(body.getData()) + received, length - received, false);
        if (got <= 0)
            return;
        received += got;
    }
    request.body = body.toString();

    int answer = 200;
    {
        // Status and record change hands under one lock, so a setStatus made after the request is
        // seen applies to later ones.
        const std::lock_guard<std::mutex> guard(mutex);
        answer = status;
        requests.push_back(request);
    }
    arrived.notify_all();

    const juce::String response =
        "HTTP/1.1 " + juce::String(answer) + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    connection.write(response.toRawUTF8(), static_cast<int>(response.getNumBytesAsUTF8()));
}

}  // namespace support::analytics
