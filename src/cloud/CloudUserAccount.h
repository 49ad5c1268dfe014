#pragma once

#include "appdatabase/storage/UserAccountIf.h"
#include "cloud/CloudAccountIf.h"
#include "cloud/cloudsdk/ClientConfiguration.h"

#include <juce_events/juce_events.h>

namespace app {
class AppSettings;
}

namespace cloud {

// The cloud account of the person using the application: sign-up, log-in,
// changes of artist name, e-mail and password, log-out, one request at a time
// on its own thread "CloudUserAccountThread". Every request is answered with
// one message (types 70 to 75, see CloudAccountMessages.h) whose payload is a
// JSON object: "succes" ("true" or "false", as texts) and usually "message".
// It owns the configuration the cloud client library works on.
//
// Threads: the request operations and getters run on the message thread; the
// requests run on the worker. `requestLock` guards the flags, the request
// texts and the listener; `stateLock` guards the last response and the
// account state the getters read (refreshed by the worker after each request).
class CloudUserAccount : public juce::Thread, public appdatabase::UserAccountIf, public CloudAccountIf {
public:
    // Settings that say where the backend is; empty values take the defaults.
    static constexpr const char* kServerUrlKey = "cloudServerUrl";
    static constexpr const char* kApplicationIdKey = "cloudApplicationId";
    static constexpr const char* kDefaultServerUrl = "https://cloud.sonocraft.invalid/parse";
    static constexpr const char* kDefaultApplicationId = "C0B5A1F9E7D28";
    // Environment variables that point one run at another backend; they win
    // over the settings.
    static constexpr const char* kServerUrlVariable = "SONOCRAFT_CLOUD_SERVER_URL";
    static constexpr const char* kApplicationIdVariable = "SONOCRAFT_CLOUD_APPLICATION_ID";

    static constexpr int kMaxLoginNameLength = 32;
    static constexpr int kMaxPasswordLength = 32;
    static constexpr int kMinPasswordLength = 8;

    // The answer to a request made while another one runs.
    static constexpr const char* kBusyMessage = "Busy - another account request is still running, please try again";
    // The answers to a resume the backend refused, and to one it could not answer.
    static constexpr const char* kSessionEndedMessage = "Your session has ended - please log in again";
    static constexpr const char* kOfflineMessage =
        "Offline - the SonoCraft cloud cannot be reached; your session is kept and tried again later";

    struct Endpoint {
        juce::String serverUrl = kDefaultServerUrl;
        juce::String applicationId = kDefaultApplicationId;
        int requestTimeoutMs = cloudsdk::ClientConfiguration::kDefaultRequestTimeoutMs;

        // From "cloudServerUrl", "cloudApplicationId" and "httpTimeout"
        // (seconds), the server and id overridden by the environment variables.
        static Endpoint fromSettingsAndEnvironment(const app::AppSettings& settings);
    };

    CloudUserAccount();
    ~CloudUserAccount() override;

    // Message thread, while idle (false otherwise).
    bool setEndpoint(const Endpoint& endpoint);
    // Receives the answers; without one they are only kept as the last response.
    void setListener(juce::MessageListener* listener);

    // Each returns true when the request was taken. While another request is
    // pending or running it is refused and answered at once with "succes"
    // "false" and kBusyMessage, in a message of its own type.
    bool requestSignUp(const juce::String& email, const juce::String& loginName, const juce::String& artistName,
                       const juce::String& password, const juce::String& confirmPassword) override;
    bool requestLogIn(const juce::String& loginName, const juce::String& password) override;
    // Continues a session kept from an earlier run; answered as a log-in.
    bool requestResumeSession(const juce::String& sessionToken) override;
    bool requestUpdateArtistName(const juce::String& artistName) override;
    bool requestUpdateEmail(const juce::String& email, const juce::String& password) override;
    // The new password must match its confirmation and follow the sign-up
    // rules.
    bool requestUpdatePassword(const juce::String& newPassword, const juce::String& confirmPassword,
                               const juce::String& oldPassword) override;
    bool requestLogOut() override;

    bool isBusy() const override;

    bool isLoggedIn() const override;
    juce::String getLoginName() const override;  // empty while logged out
    juce::String getLastLoginName() const override;
    juce::String getEmail() const override;
    juce::String getArtistName() const override;
    juce::String getUserId() const override;  // "local" while logged out
    juce::String getSessionToken() const override;
    juce::String getRefusedSessionToken() const override;
    bool isSessionKeptOffline() const override;
    juce::String getLastResponse() const;

private:
    enum Request { signUp, logIn, resumeSession, updateArtistName, updateEmail, updatePassword, logOut, numRequests };

    struct Texts {
        juce::String loginName, artistName, email, password, confirmPassword, oldPassword, sessionToken;
    };

    // No password: the account keeps none beyond the request that uses it.
    struct State {
        bool loggedIn = false;
        juce::String loginName, lastLoginName, email, artistName, userId, sessionToken;
    };

    struct Outcome {
        bool success = false;
        bool hasMessage = true;
        juce::String message;
    };

    void run() override;
    bool accept(Request request, const Texts& requestTexts);
    void answer(Request request, const Outcome& outcome, bool keepAsLastResponse);
    void refreshState();

    Outcome performSignUp(const Texts& requestTexts);
    Outcome performLogIn(const Texts& requestTexts);
    Outcome performResumeSession(const Texts& requestTexts);
    Outcome performUpdate(Request request, const Texts& requestTexts);
    // Empty when the backend takes the password for the signed-in account's.
    juce::String checkPassword(const juce::String& password);
    Outcome performLogOut();

    cloudsdk::ClientConfiguration configuration;  // changed only by the worker
    bool flags[numRequests] = {};                 // guarded by requestLock
    Texts texts;                                  // guarded by requestLock; read by the worker while busy
    juce::MessageListener* listener = nullptr;    // guarded by requestLock
    State state;                                  // guarded by stateLock
    juce::String lastResponse;                    // guarded by stateLock
    juce::String refusedSessionToken;             // guarded by stateLock
    bool sessionKeptOffline = false;              // guarded by stateLock
    mutable juce::CriticalSection requestLock;
    mutable juce::CriticalSection stateLock;

    JUCE_DECLARE_NON_COPYABLE(CloudUserAccount)
};

}  // namespace cloud
