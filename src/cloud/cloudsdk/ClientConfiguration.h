#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace cloudsdk {

// The one configuration of the cloud client library: where the backend is,
// which application speaks, and who is signed in. Changed only by the user
// operations, which run one at a time on the account's worker thread.
class ClientConfiguration {
public:
    // A stalled backend must never hold the account's thread for good.
    static constexpr int kDefaultRequestTimeoutMs = 15000;
    // Nor a backend that answers a byte at a time.
    static constexpr int kDefaultRequestDeadlineMs = 60000;

    const juce::String& getUsername() const { return username; }
    void setUsername(const juce::String& value) { username = value; }
    const juce::String& getPassword() const { return password; }
    void setPassword(const juce::String& value) { password = value; }
    const juce::String& getApplicationId() const { return applicationId; }
    void setApplicationId(const juce::String& value) { applicationId = value; }
    const juce::String& getRestApiKey() const { return restApiKey; }
    const juce::String& getServerUrl() const { return serverUrl; }
    void setServerUrl(const juce::String& value) { serverUrl = value; }
    void setUserObjectId(const juce::String& value) { userObjectId = value; }
    const juce::String& getSessionToken() const { return sessionToken; }
    void setSessionToken(const juce::String& value) { sessionToken = value; }
    bool isLoggedIn() const { return loggedIn; }
    void setLoggedIn(bool value) { loggedIn = value; }
    int getRequestTimeoutMs() const { return requestTimeoutMs; }
    // Values of 0 or below fall back to the default: a request always ends.
    void setRequestTimeoutMs(int value) { requestTimeoutMs = value > 0 ? value : kDefaultRequestTimeoutMs; }
    // The longest one request may take, answer included.
    int getRequestDeadlineMs() const { return requestDeadlineMs; }
    void setRequestDeadlineMs(int value) { requestDeadlineMs = value > 0 ? value : kDefaultRequestDeadlineMs; }
    // A write the server may act on whatever the client does next: its
    // requests keep waiting this long past the time-out for a late answer,
    // and `onOverdue` is called (on the requesting thread) once per request
    // when the time-out has passed unanswered. 0 and no call: the time-out
    // ends the request.
    int getLateAnswerWindowMs() const { return lateAnswerWindowMs; }
    const std::function<void()>& getOverdueNotice() const { return overdueNotice; }
    void waitForLateAnswers(int windowMs, std::function<void()> onOverdue) {
        lateAnswerWindowMs = juce::jmax(0, windowMs);
        overdueNotice = std::move(onOverdue);
    }

    void resetUserObjectId() { userObjectId = localUserId; }
    // The user's id in paths and pointers: the object id while signed in.
    juce::String getCurrentUserId() const { return loggedIn ? userObjectId : localUserId; }

private:
    juce::String localUserId{"local"};
    bool loggedIn = false;
    juce::String username;
    juce::String password;
    juce::String applicationId;
    juce::String restApiKey;  // never set: the header is never sent
    juce::String serverUrl;
    juce::String userObjectId;
    juce::String sessionToken;
    int requestTimeoutMs = kDefaultRequestTimeoutMs;
    int requestDeadlineMs = kDefaultRequestDeadlineMs;
    int lateAnswerWindowMs = 0;
    std::function<void()> overdueNotice;
};

// The library's global configuration; the cloud account registers the one it
// embeds. Not owned: the library never deletes it.
void setGlobalConfiguration(ClientConfiguration* configuration);
ClientConfiguration* getGlobalConfiguration();
bool isUserLoggedIn();
juce::String getGlobalUsername();
juce::String getGlobalPassword();

}  // namespace cloudsdk
