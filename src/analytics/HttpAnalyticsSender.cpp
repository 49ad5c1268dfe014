#include "analytics/HttpAnalyticsSender.h"

namespace app {

int HttpAnalyticsSender::post(const juce::String& endpoint, const juce::String& body) {
    const juce::URL url = juce::URL(endpoint).withPOSTData(body);
    std::shared_ptr<juce::WebInputStream> stream;
    {
        const juce::ScopedLock lock(streamLock);
        if (stopRequested)
            return 0;
        activeStream = std::make_shared<juce::WebInputStream>(url, true);
        activeStream->withConnectionTimeout(kConnectionTimeoutMs);
        stream = activeStream;
    }
    const int status = stream->connect(nullptr) ? stream->getStatusCode() : 0;
    {
        const juce::ScopedLock lock(streamLock);
        if (activeStream == stream)
            activeStream.reset();
    }
    return status;
}

void HttpAnalyticsSender::cancel() {
    const juce::ScopedLock lock(streamLock);
    stopRequested = true;
    if (activeStream != nullptr)
        activeStream->cancel();
}

}  // namespace app
