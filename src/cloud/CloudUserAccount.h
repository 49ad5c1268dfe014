#pragma once

#include "appdatabase/storage/UserAccountIf.h"
#include "cloud/CloudAccountIf.h"
#include "cloud/cloudsdk/ClientConfiguration.h"

#include <juce_events/juce_events.h>

namespace settings {
class AppSettings;
}

namespace cloud {

// The cloud account of the person using the application: sign-up, log-in,
// changes of artist name, e-mail and password, one request at a time on its
// own thread "CloudUserAccountThread", and log-out. Every request is answered
// with a message (types 70 to 75 and 89, see CloudAccountMessages.h) whose
// payload is a JSON object: "succes" ("true" or "false", as texts) and usually
// "message". It owns the configuration the cloud client library works on.
//
// A change or a sign-up the server does not answer in time is not a failure:
// the server may still make it. The account says so ("pending"), keeps
// waiting for the late answer and, when none comes, reads back what the
// server holds (for a sign-up, with a log-in); the last answer tells that.
// A request that never reached the server is told as such. A log-out ends
// the session here at once and then asks the server to end it, on a thread
// of its own, and tells what it answered in later messages, unless a session
// has begun since. A change it cuts short is answered after the log-out's
// first answer, marked "afterLogOut": sent and unanswered, the server may
// still make it.
//
// Threads: the request operations and getters run on the message thread; the
// requests run on the worker, the server's end of a log-out on its own
// thread. `requestLock` guards the flags, the request texts, the listener and
// the log-out threads; `stateLock` guards the last response and the account
// state the getters read (refreshed by the worker after each request, and
// emptied by a log-out). Where both are taken, `requestLock` comes first.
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

    // How long past the time-out a change or a log-out still waits for the
    // server's answer.
    static constexpr int kDefaultLateAnswerWindowMs = 5 * 60 * 1000;

    struct Endpoint {
        juce::String serverUrl = kDefaultServerUrl;
        juce::String applicationId = kDefaultApplicationId;
        int requestTimeoutMs = cloudsdk::ClientConfiguration::kDefaultRequestTimeoutMs;
        int lateAnswerWindowMs = kDefaultLateAnswerWindowMs;

        // From "cloudServerUrl", "cloudApplicationId" and "httpTimeout"
        // (seconds), the server and id overridden by the environment variables.
        static Endpoint fromSettingsAndEnvironment(const settings::AppSettings& settings);
    };

    CloudUserAccount();
    ~CloudUserAccount() override;

    // Message thread, while idle (false otherwise).
    bool setEndpoint(const Endpoint& endpoint);
    // Receives the answers; without one they are only kept as the last response.
    void setListener(juce::MessageListener* listener);

    // Each returns true when the request was taken. While another request is
    // pending or running it is refused and answered at once with "succes"
    // "false" and kBusyMessage, in a message of its own type. A log-out is
    // never refused.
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
    bool requestReadProfile() override;

    bool isBusy() const override;

    bool isLoggedIn() const override;
    juce::String getLoginName() const override;  // empty while logged out
    juce::String getLastLoginName() const override;
    juce::String getEmail() const override;
    juce::String getArtistName() const override;
    bool isProfileRead() const override;
    juce::String getUserId() const override;  // "local" while logged out
    juce::String getSessionToken() const override;
    juce::String getRefusedSessionToken() const override;
    bool isSessionKeptOffline() const override;
    juce::String getLastResponse() const;

private:
    enum Request {
        signUp,
        logIn,
        resumeSession,
        updateArtistName,
        updateEmail,
        updatePassword,
        readProfile,
        logOut,
        numRequests
    };

    struct Texts {
        juce::String loginName, artistName, email, password, confirmPassword, oldPassword, sessionToken;
    };

    // No password: the account keeps none beyond the request that uses it.
    struct State {
        bool loggedIn = false;
        bool profileRead = false;  // email and artistName are the server's
        juce::String loginName, lastLoginName, email, artistName, userId, sessionToken;
    };

    struct Outcome {
        bool success = false;
        bool hasMessage = true;
        juce::String message;
        bool pending = false;       // another answer to the same request follows
        bool followUp = false;      // an earlier answer to the same request came before
        bool sessionEnded = false;  // the server ended the session; it is gone here too
        bool afterLogOut = false;   // a log-out ended the session while the request ran
    };

    class SessionEnder;

    void run() override;
    bool accept(Request request, const Texts& requestTexts);
    void answer(Request request, const Outcome& outcome, bool keepAsLastResponse);
    void refreshState();
    // Forgets the session in the configuration and the current user; only
    // while no request runs, or on the worker.
    void forgetSessionHere();
    // The server no longer takes the session: forgets it here too and
    // answers that it has ended. On the worker.
    Outcome forgetEndedSession();
    // Asks the server to end the session of the token, on a thread of its
    // own; tells the user what came of it when asked to.
    void endSessionAtServer(const juce::String& token, bool tellUser);
    // What the server made of a log-out, told only while no session has begun
    // since: the login page then speaks for the newer one.
    void answerLogOutFollowUp(const Outcome& outcome, int sessionsBegunAtLogOut, bool keepAsLastResponse);

    Outcome performSignUp(const Texts& requestTexts);
    Outcome performLogIn(const Texts& requestTexts);
    Outcome performResumeSession(const Texts& requestTexts);
    Outcome performUpdate(Request request, const Texts& requestTexts);
    Outcome performReadProfile();
    // Empty when the backend takes the password for the signed-in account's;
    // `answered` tells whether it answered at all.
    juce::String checkPassword(const juce::String& password, bool& answered);
    // Tells once per request that its answer is overdue.
    void tellOverdue(Request request);
    // After a change that got no answer: what the server holds, once it answers.
    Outcome readBackUnansweredChange(Request request, const Texts& requestTexts);

    cloudsdk::ClientConfiguration configuration;          // changed by the worker, or while no request runs
    bool flags[numRequests] = {};                         // guarded by requestLock
    Texts texts;                                          // guarded by requestLock; read by the worker while busy
    juce::MessageListener* listener = nullptr;            // guarded by requestLock
    State state;                                          // guarded by stateLock
    juce::String lastResponse;                            // guarded by stateLock
    juce::String refusedSessionToken;                     // guarded by stateLock
    bool sessionKeptOffline = false;                      // guarded by stateLock
    bool loggedOutWhileBusy = false;                      // guarded by requestLock
    juce::String endedSessionToken;                       // guarded by requestLock
    juce::OwnedArray<SessionEnder> sessionEnders;         // guarded by requestLock
    int sessionsBegun = 0;                                // sign-ups, log-ins, resumes; guarded by requestLock
    int lateAnswerWindowMs = kDefaultLateAnswerWindowMs;  // set while idle
    bool overdueTold = false;                             // the worker's
    mutable juce::CriticalSection requestLock;
    mutable juce::CriticalSection stateLock;

    JUCE_DECLARE_NON_COPYABLE(CloudUserAccount)
};

}  // namespace cloud
