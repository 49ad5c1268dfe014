/*
 * Sends one batch body as a form-encoded POST, bounded in time and answer size, and reduces the
 * outcome to one status number.
 */
#include "analytics/HttpAnalyticsSender.h"

#include "cloud/cloudsdk/HttpExchange.h"

namespace analytics {

int HttpAnalyticsSender::post(const juce::String& endpoint, const juce::String& body) {
    // The flag is not reset, so one cancel ends this object's use.
    if (stopRequested)
        return 0;
    cloudsdk::HttpExchangeRequest request;
    request.method = "POST";
    request.url = endpoint;
    request.headerLines.add("Content-Type: application/x-www-form-urlencoded");
    request.body.append(body.toRawUTF8(), body.getNumBytesAsUTF8());
    request.limits.connectTimeoutMs = kConnectionTimeoutMs;
    request.limits.stallTimeoutMs = kConnectionTimeoutMs;
    request.limits.deadlineMs = kDeadlineMs;
    request.limits.maxResponseBytes = kLargestAnswerBytes;
    const auto result = cloudsdk::performHttpExchange(request);
    // An exchange cut short gives 0 whatever status it holds.
    return result.completed ? result.statusCode : 0;
}

}  // namespace analytics
