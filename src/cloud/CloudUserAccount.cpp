#include "cloud/CloudUserAccount.h"

#include "framework/text/JsonText.h"
#include "settings/AppSettings.h"
#include "cloud/CloudAccountMessages.h"
#include "cloud/cloudsdk/Keys.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/RestRequest.h"
#include "cloud/cloudsdk/UserClients.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace cloud {

namespace {

using cloudsdk::ParseUser;

const char* const kLoginNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890_";
// The backend's path piece for the user of the session that asks.
const char* const kSessionUser = "me";

// The backend's texts speak of the "username"; the application of the "login name".
juce::String toLoginNameWording(juce::String text) {
    for (int at = text.indexOfIgnoreCase("username"); at >= 0; at = text.indexOfIgnoreCase(at + 10, "username"))
        text = text.replaceSection(at, 8, "login name");
    return text;
}

// The length and content rules of a new password; empty when it passes.
juce::String checkPasswordRules(const juce::String& password, const juce::String& loginName) {
    if (password.length() < CloudUserAccount::kMinPasswordLength)
        return "Password should be at least " + juce::String(CloudUserAccount::kMinPasswordLength) +
               " characters long!";
    if (password.length() > CloudUserAccount::kMaxPasswordLength)
        return "Password should be less than " + juce::String(CloudUserAccount::kMaxPasswordLength + 1) +
               " characters long!";
    if (loginName.isNotEmpty() && password.contains(loginName))
        return "Password must not contain the login name!";
    return {};
}

const char* const kPasswordMismatch = "Password and confirm password does not match!";
const char* const kWrongPassword = "Wrong password!";
// The backend's error codes for a log-in whose name or password it does not
// know, and for a session it does not know (any more).
constexpr int kInvalidCredentials = 101;
constexpr int kInvalidSessionToken = 209;

const char* const kLoggingOut = "Logged out. Ending the session at the account server...";
const char* const kLogOutOverdue =
    "Logged out. The account server has not confirmed yet that it ended the session - waiting for its answer...";
const char* const kNotLoggedIn = "User not logged in - cannot log out!";

// An error answer of the server's own to a request of the session, neither a
// time-out nor throttling: the server no longer takes the session.
bool refusesTheSession(int status) {
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

// Whether the server's session is over after its answer to a log-out.
bool endedAtServer(const cloudsdk::ApiResponseBase& reply) {
    return reply.success || (reply.isAnswered() && reply.errorCode == kInvalidSessionToken);
}

// The answer of the server to a log-out, the session here being gone already.
juce::String logOutResult(const cloudsdk::ApiResponseBase& reply) {
    if (reply.success)
        return "Logged out. The account server has ended the session.";
    if (endedAtServer(reply))
        return "Logged out. The account server had already ended the session.";
    if (reply.isAnswered())
        return "Logged out. The account server did not end the session: " + reply.errorMessage;
    if (reply.requestSent)
        return "Logged out. The account server did not confirm that it ended the session.";
    return "Logged out. The log-out did not reach the account server, so its session there was not ended.";
}

// The texts of the answers about one kind of change.
struct ChangeTexts {
    const char* done;
    const char* overdue;          // no answer yet, still waiting
    const char* notSent;          // the server could not be reached: nothing changed
    const char* checkUnanswered;  // the password check got no answer: nothing sent
    // The session ended here (a log-out, or the application going) while the
    // change waited: unanswered, it may still be made; unsent, it was not.
    const char* endedUnconfirmed;
    const char* endedUnsent;
    const char* serverHolds;  // read back: the server has something else, named after this
};

const ChangeTexts kArtistNameTexts{
    "Artist name successfully updated",
    "Your new artist name is not confirmed yet: the account server has not answered. Waiting for its answer...",
    "Your artist name was not changed: the account server could not be reached.",
    "",
    "Your new artist name was not confirmed when the session ended: the account server may still apply it.",
    "Your artist name was not changed: the session ended before the change was sent.",
    "Your artist name was not changed. The account server holds: "};
const ChangeTexts kEmailTexts{
    "Email successfully updated",
    "Your new e-mail address is not confirmed yet: the account server has not answered. Waiting for its answer...",
    "Your e-mail address was not changed: the account server could not be reached.",
    "Your e-mail address was not changed: the account server did not answer the password check.",
    "Your new e-mail address was not confirmed when the session ended: the account server may still apply it.",
    "Your e-mail address was not changed: the session ended before the change was sent.",
    "Your e-mail address was not changed. The account server holds: "};
const ChangeTexts kPasswordTexts{
    "Password successfully updated",
    "Your password change is not confirmed yet: the account server has not answered. Waiting for its answer...",
    "Your password was not changed: the account server could not be reached.",
    "Your password was not changed: the account server did not answer the password check.",
    "Your password change was not confirmed when the session ended: the account server may still apply it.",
    "Your password was not changed: the session ended before the change was sent.",
    "Your password was not changed: the account server did not take the change."};

const ChangeTexts& changeTexts(bool email, bool password) {
    return email ? kEmailTexts : password ? kPasswordTexts : kArtistNameTexts;
}

// Waits for late answers while it lives: the server may make a change whose
// answer comes after the time-out.
class LateAnswers {
public:
    LateAnswers(cloudsdk::ClientConfiguration& configurationToUse, int windowMs, std::function<void()> onOverdue)
        : configuration(configurationToUse) {
        configuration.waitForLateAnswers(windowMs, std::move(onOverdue));
    }
    ~LateAnswers() { configuration.waitForLateAnswers(0, {}); }

private:
    cloudsdk::ClientConfiguration& configuration;
};

// A refusal the backend gave no text for still tells the user something.
juce::String failureText(const juce::String& error) {
    return error.isNotEmpty() ? error : juce::String("The account server gave an answer that cannot be used.");
}

// A log-in changes nothing here until it is answered: one that got no answer
// is told apart only from one that never reached the server.
const char* const kLogInUnanswered = "Not logged in: the account server did not answer in time.";
const char* const kLogInUnreached =
    "Not logged in: the account server could not be reached - check your internet connection.";

// A sign-up that reached the server may make the account however late the
// answer comes, or if it never does.
const char* const kSignUpOverdue =
    "No answer yet from the account server: your account may still be created. Waiting...";
const char* const kSignUpUnreached = "Your account was not created: the account server could not be reached.";
const char* const kSignUpUnconfirmed =
    "The account server did not answer: your account may have been created. Try logging in later.";

// A read of the profile the server did not give.
const char* const kProfileUnanswered =
    "Your artist name and e-mail address could not be read: the account server did not answer.";
juce::String profileRefused(int status) {
    return "Your artist name and e-mail address could not be read: the account server answered with an error "
           "(status " +
           juce::String(status) + ").";
}

// The signed-in user, read back once more when a sign-up could not read it.
ParseUser::Ptr currentUserOrFetched(juce::String& problem) {
    if (auto user = ParseUser::getCurrentUser())
        return user;
    if (auto user = ParseUser::restoreCurrentUser({}))
        return user;
    problem = "Your account could not be read - please log in again";
    return nullptr;
}

}  // namespace

// Ends one session at the server, on its own thread: the session here is gone
// already. One request, heard out up to the late-answer window; the token
// goes with it.
class CloudUserAccount::SessionEnder : public juce::Thread {
public:
    SessionEnder(CloudUserAccount& accountToTell, const cloudsdk::ClientConfiguration& endpoint,
                 const juce::String& token, bool tellUser, int sessionsBegunBefore)
        : juce::Thread("CloudSessionEnderThread"),
          account(accountToTell),
          telling(tellUser),
          sessionsBegunAtLogOut(sessionsBegunBefore) {
        configuration.setServerUrl(endpoint.getServerUrl());
        configuration.setApplicationId(endpoint.getApplicationId());
        configuration.setRequestTimeoutMs(endpoint.getRequestTimeoutMs());
        configuration.setRequestDeadlineMs(endpoint.getRequestDeadlineMs());
        configuration.setSessionToken(token);
    }

    ~SessionEnder() override {
        signalThreadShouldExit();
        waitForThreadToExit(-1);
    }

    void run() override {
        const LateAnswers listening(configuration, account.lateAnswerWindowMs, [this] {
            if (telling)
                account.answerLogOutFollowUp({true, true, kLogOutOverdue, true, true}, sessionsBegunAtLogOut, false);
        });
        // The client forgets the token whatever comes of it.
        const auto reply = cloudsdk::client::user::Logout(&configuration).call();
        // Going away with the application: nobody is left to tell.
        if (telling && !threadShouldExit())
            account.answerLogOutFollowUp({endedAtServer(*reply), true, logOutResult(*reply), false, true},
                                         sessionsBegunAtLogOut, true);
    }

private:
    CloudUserAccount& account;
    const bool telling;
    const int sessionsBegunAtLogOut;
    cloudsdk::ClientConfiguration configuration;
};

CloudUserAccount::Endpoint CloudUserAccount::Endpoint::fromSettingsAndEnvironment(
    const settings::AppSettings& settings) {
    Endpoint endpoint;
    const auto configured = [&settings](const char* variable, const char* key) {
        const auto value = juce::SystemStats::getEnvironmentVariable(variable, {}).trim();
        return value.isNotEmpty() ? value : settings.getString(key).trim();
    };
    if (const auto url = configured(kServerUrlVariable, kServerUrlKey); url.isNotEmpty())
        endpoint.serverUrl = url;
    if (const auto id = configured(kApplicationIdVariable, kApplicationIdKey); id.isNotEmpty())
        endpoint.applicationId = id;
    if (const auto seconds = settings.getInt(settings::AppSettings::kHttpTimeout); seconds > 0 && seconds < 3600)
        endpoint.requestTimeoutMs = seconds * 1000;
    return endpoint;
}

CloudUserAccount::CloudUserAccount() : juce::Thread("CloudUserAccountThread") {
    setEndpoint(Endpoint());
    cloudsdk::setGlobalConfiguration(&configuration);
    refreshState();
}

CloudUserAccount::~CloudUserAccount() {
    // A running request ends at the stop request (or at the latest by its
    // deadline); the thread is never killed, which would abort the process.
    signalThreadShouldExit();
    notify();
    {
        const juce::ScopedLock lock(requestLock);
        for (auto* ender : sessionEnders)
            ender->signalThreadShouldExit();
    }
    waitForThreadToExit(-1);
    sessionEnders.clear();
    if (cloudsdk::getGlobalConfiguration() == &configuration) {
        cloudsdk::setGlobalConfiguration(nullptr);
        ParseUser::clearCurrentUser();  // the session ends with its account
    }
}

bool CloudUserAccount::setEndpoint(const Endpoint& endpoint) {
    const juce::ScopedLock lock(requestLock);
    if (isThreadRunning())
        return false;
    configuration.setServerUrl(endpoint.serverUrl);
    configuration.setApplicationId(endpoint.applicationId);
    configuration.setRequestTimeoutMs(endpoint.requestTimeoutMs);
    lateAnswerWindowMs = endpoint.lateAnswerWindowMs;
    return true;
}

void CloudUserAccount::setListener(juce::MessageListener* newListener) {
    const juce::ScopedLock lock(requestLock);
    listener = newListener;
}

bool CloudUserAccount::accept(Request request, const Texts& requestTexts) {
    {
        const juce::ScopedLock lock(requestLock);
        if (!isThreadRunning() && std::none_of(std::begin(flags), std::end(flags), [](bool f) { return f; })) {
            texts = requestTexts;
            flags[request] = true;
            startThread();
            return true;
        }
    }
    answer(request, {false, true, kBusyMessage}, false);
    return false;
}

bool CloudUserAccount::requestSignUp(const juce::String& email, const juce::String& loginName,
                                     const juce::String& artistName, const juce::String& password,
                                     const juce::String& confirmPassword) {
    Texts request;
    request.email = email;
    request.loginName = loginName;
    request.artistName = artistName;
    request.password = password;
    request.confirmPassword = confirmPassword;
    return accept(signUp, request);
}

bool CloudUserAccount::requestLogIn(const juce::String& loginName, const juce::String& password) {
    Texts request;
    request.loginName = loginName;
    request.password = password;
    return accept(logIn, request);
}

bool CloudUserAccount::requestResumeSession(const juce::String& sessionToken) {
    Texts request;
    request.sessionToken = sessionToken;
    return accept(resumeSession, request);
}

bool CloudUserAccount::requestUpdateArtistName(const juce::String& artistName) {
    Texts request;
    request.artistName = artistName;
    return accept(updateArtistName, request);
}

bool CloudUserAccount::requestUpdateEmail(const juce::String& email, const juce::String& password) {
    Texts request;
    request.email = email;
    request.password = password;
    return accept(updateEmail, request);
}

bool CloudUserAccount::requestUpdatePassword(const juce::String& newPassword, const juce::String& confirmPassword,
                                             const juce::String& oldPassword) {
    Texts request;
    request.password = newPassword;
    request.confirmPassword = confirmPassword;
    request.oldPassword = oldPassword;
    request.loginName = getLoginName();
    return accept(updatePassword, request);
}

bool CloudUserAccount::requestReadProfile() {
    return accept(readProfile, {});
}

// The session here ends at once, whatever the server does: the user asked to
// leave. The server is asked to end it too, and its answer told later.
bool CloudUserAccount::requestLogOut() {
    bool wasLoggedIn = false;
    juce::String token;
    {
        const juce::ScopedLock lock(requestLock);
        {
            const juce::ScopedLock stateGuard(stateLock);
            sessionKeptOffline = false;
            wasLoggedIn = state.loggedIn;
            if (wasLoggedIn) {
                token = state.sessionToken;
                State loggedOut;
                loggedOut.lastLoginName = state.loginName;
                loggedOut.userId = "local";
                state = loggedOut;
            }
        }
        if (wasLoggedIn && std::any_of(std::begin(flags), std::end(flags), [](bool f) { return f; })) {
            // The running request is cut short; the worker forgets the session as it ends.
            loggedOutWhileBusy = true;
            endedSessionToken = token;
            signalThreadShouldExit();
            notify();
        } else if (wasLoggedIn) {
            forgetSessionHere();
        }
        // Under the lock: the answer of the request cut short, which the
        // worker posts once it has the lock, comes after the log-out's.
        if (wasLoggedIn)
            answer(logOut, {true, true, kLoggingOut, true}, true);
    }
    if (!wasLoggedIn) {
        answer(logOut, {false, true, kNotLoggedIn}, true);
        return true;
    }
    endSessionAtServer(token, true);
    return true;
}

void CloudUserAccount::forgetSessionHere() {
    ParseUser::forgetLocalSession(configuration);
}

CloudUserAccount::Outcome CloudUserAccount::forgetEndedSession() {
    forgetSessionHere();
    return {false, true, kSessionEndedMessage, false, false, true};
}

void CloudUserAccount::endSessionAtServer(const juce::String& token, bool tellUser) {
    const juce::ScopedLock lock(requestLock);
    for (int i = sessionEnders.size(); --i >= 0;)
        if (!sessionEnders.getUnchecked(i)->isThreadRunning())
            sessionEnders.remove(i);
    sessionEnders.add(new SessionEnder(*this, configuration, token, tellUser, sessionsBegun))->startThread();
}

void CloudUserAccount::answerLogOutFollowUp(const Outcome& outcome, int sessionsBegunAtLogOut,
                                            bool keepAsLastResponse) {
    // Under the lock a session begins under, so that an answer told comes
    // before that session's.
    const juce::ScopedLock lock(requestLock);
    if (sessionsBegun == sessionsBegunAtLogOut)
        answer(logOut, outcome, keepAsLastResponse);
}

bool CloudUserAccount::isBusy() const {
    const juce::ScopedLock lock(requestLock);
    return isThreadRunning() || std::any_of(std::begin(flags), std::end(flags), [](bool f) { return f; });
}

bool CloudUserAccount::isLoggedIn() const {
    const juce::ScopedLock lock(stateLock);
    return state.loggedIn;
}

juce::String CloudUserAccount::getLoginName() const {
    const juce::ScopedLock lock(stateLock);
    return state.loggedIn ? state.loginName : juce::String();
}

juce::String CloudUserAccount::getLastLoginName() const {
    const juce::ScopedLock lock(stateLock);
    return state.lastLoginName;
}

juce::String CloudUserAccount::getEmail() const {
    const juce::ScopedLock lock(stateLock);
    return state.loggedIn ? state.email : juce::String();
}

juce::String CloudUserAccount::getArtistName() const {
    const juce::ScopedLock lock(stateLock);
    return state.loggedIn ? state.artistName : juce::String();
}

bool CloudUserAccount::isProfileRead() const {
    const juce::ScopedLock lock(stateLock);
    return state.loggedIn && state.profileRead;
}

juce::String CloudUserAccount::getUserId() const {
    const juce::ScopedLock lock(stateLock);
    return state.userId;
}

juce::String CloudUserAccount::getSessionToken() const {
    const juce::ScopedLock lock(stateLock);
    return state.loggedIn ? state.sessionToken : juce::String();
}

juce::String CloudUserAccount::getRefusedSessionToken() const {
    const juce::ScopedLock lock(stateLock);
    return refusedSessionToken;
}

bool CloudUserAccount::isSessionKeptOffline() const {
    const juce::ScopedLock lock(stateLock);
    return sessionKeptOffline;
}

juce::String CloudUserAccount::getLastResponse() const {
    const juce::ScopedLock lock(stateLock);
    return lastResponse;
}

void CloudUserAccount::run() {
    Request request = numRequests;
    Texts requestTexts;
    {
        const juce::ScopedLock lock(requestLock);
        for (int r = 0; r < numRequests && request == numRequests; ++r)
            if (flags[r])
                request = static_cast<Request>(r);
        requestTexts = texts;
    }
    if (request == numRequests)
        return;

    if (request == signUp || request == logIn) {
        const juce::ScopedLock lock(stateLock);
        sessionKeptOffline = false;
    }
    overdueTold = false;
    Outcome outcome;
    switch (request) {
        case signUp:
            outcome = performSignUp(requestTexts);
            break;
        case logIn:
            outcome = performLogIn(requestTexts);
            break;
        case resumeSession:
            outcome = performResumeSession(requestTexts);
            break;
        case readProfile:
            outcome = performReadProfile();
            break;
        default:
            outcome = performUpdate(request, requestTexts);
            break;
    }
    // The session token carries the session on; no password stays here.
    configuration.setPassword({});
    {
        // Under the request lock, so that a log-out cannot come between: one
        // that comes after finds the flag cleared and the worker done with
        // the configuration.
        const juce::ScopedLock lock(requestLock);
        if (std::exchange(loggedOutWhileBusy, false)) {
            // A session the request opened meanwhile (a password change
            // answers a new one) is ended at the server as well.
            if (const auto token = configuration.getSessionToken(); token.isNotEmpty() && token != endedSessionToken)
                endSessionAtServer(token, false);
            endedSessionToken = {};
            forgetSessionHere();
            outcome.afterLogOut = true;
        }
        refreshState();
        if (outcome.success && (request == signUp || request == logIn || request == resumeSession))
            ++sessionsBegun;
        texts = {};
        flags[request] = false;
    }
    answer(request, outcome, true);
}

void CloudUserAccount::answer(Request request, const Outcome& outcome, bool keepAsLastResponse) {
    auto result = new juce::DynamicObject();
    result->setProperty("succes", outcome.success ? "true" : "false");
    if (outcome.hasMessage)
        result->setProperty("message", outcome.message);
    for (const auto& [flag, key] :
         {std::pair{outcome.pending, "pending"}, std::pair{outcome.followUp, "followUp"},
          std::pair{outcome.sessionEnded, "sessionEnded"}, std::pair{outcome.afterLogOut, "afterLogOut"}})
        if (flag)
            result->setProperty(key, "true");
    const auto json = framework::text::JsonText::toString(juce::var(result), false, 15);
    if (keepAsLastResponse) {
        const juce::ScopedLock lock(stateLock);
        lastResponse = json;
    }

    CloudAccountMessage* message = nullptr;
    switch (request) {
        case signUp:
            message = new SignUpResponseReceivedMessage(json);
            break;
        case updateArtistName:
            message = new UpdateArtistNameResponseReceivedMessage(json);
            break;
        case updateEmail:
            message = new UpdateEmailResponseReceivedMessage(json);
            break;
        case updatePassword:
            message = new UpdatePasswordResponseReceivedMessage(json);
            break;
        case logOut:
            message = new LogOutResponseReceivedMessage(json);
            break;
        case readProfile:
            message = new ReadProfileResponseReceivedMessage(json);
            break;
        default:
            message = new LogInResponseReceivedMessage(json);
            break;
    }
    CloudAccountMessage::Ptr owned(message);
    const juce::ScopedLock lock(requestLock);
    if (listener != nullptr)
        listener->postMessage(owned.get());
}

void CloudUserAccount::refreshState() {
    State fresh;
    fresh.loggedIn = configuration.isLoggedIn();
    fresh.loginName = configuration.getUsername();
    fresh.userId = configuration.getCurrentUserId();
    fresh.sessionToken = configuration.getSessionToken();
    if (auto user = ParseUser::getCurrentUser()) {
        fresh.profileRead = true;
        fresh.email = user->getEmail();
        fresh.artistName = user->getRealName();
    }
    const juce::ScopedLock lock(stateLock);
    fresh.lastLoginName = fresh.loggedIn ? fresh.loginName : state.lastLoginName;
    state = fresh;
}

CloudUserAccount::Outcome CloudUserAccount::performSignUp(const Texts& t) {
    if (t.email.isEmpty())
        return {false, true, "Email required!"};
    if (t.password != t.confirmPassword)
        return {false, true, kPasswordMismatch};
    if (t.loginName.length() > kMaxLoginNameLength)
        return {false, true,
                "login name should be less than " + juce::String(kMaxLoginNameLength) + " characters long!"};
    if (!t.loginName.containsOnly(kLoginNameCharacters))
        return {false, true, "login name contains invalid characters!"};
    if (const auto problem = checkPasswordRules(t.password, t.loginName); problem.isNotEmpty())
        return {false, true, problem};
    if (t.artistName.isEmpty())
        return {false, true, "Artist name required!"};

    juce::String error;
    int status = 0;
    bool sent = false;
    const auto earlierSession = configuration.getSessionToken();
    {
        // Once sent, the sign-up may make the account however late the server
        // answers: its answer is waited for past the time-out.
        const LateAnswers listening(configuration, lateAnswerWindowMs, [this] { tellOverdue(signUp); });
        ParseUser::signUp(t.email, t.loginName, t.password, t.artistName, &error, nullptr, &status, &sent);
    }
    // Made, and signed in with a session of its own, also when the new account
    // could not be read back (an update reads it then).
    if (configuration.isLoggedIn() && configuration.getSessionToken() != earlierSession)
        return {true, false, {}};
    if (status != 0)
        return {false, true, toLoginNameWording(failureText(error))};
    if (!sent)
        return {false, true, kSignUpUnreached};
    // Unanswered: a log-in with what was sent tells whether the account was made.
    if (!threadShouldExit() && ParseUser::logIn(t.loginName, t.password) != nullptr && configuration.isLoggedIn())
        return {true, false, {}};
    return {false, true, kSignUpUnconfirmed};
}

CloudUserAccount::Outcome CloudUserAccount::performLogIn(const Texts& t) {
    if (t.loginName.isEmpty())
        return {false, true, "login name required!"};
    if (t.password.isEmpty())
        return {false, true, "Password required!"};
    juce::String error;
    int status = 0;
    bool sent = false;
    auto user = ParseUser::logIn(t.loginName, t.password, &error, nullptr, &status, &sent);
    if (user != nullptr && configuration.isLoggedIn())
        return {true, false, {}};
    if (status == 0)
        return {false, true, sent ? kLogInUnanswered : kLogInUnreached};
    return {false, true, toLoginNameWording(failureText(error))};
}

CloudUserAccount::Outcome CloudUserAccount::performResumeSession(const Texts& t) {
    if (t.sessionToken.isEmpty())
        return {false, true, "login name required!"};
    int status = 0;
    int errorCode = 0;
    ParseUser::Ptr user;
    // A kept token that cannot be sent as a header is refused unsent.
    const bool unsendable = !cloudsdk::isHeaderValue(t.sessionToken);
    if (!unsendable) {
        configuration.setSessionToken(t.sessionToken);
        configuration.setPassword({});
        user = ParseUser::restoreCurrentUser(kSessionUser, &status, &errorCode);
    }
    const bool resumed = user != nullptr && user->getObjectId().isNotEmpty();
    // Only the backend's refusal of the token (its own error answer to the
    // request) ends the session. No answer, a server error, a page that is not
    // the backend's, a time-out or a throttled request says nothing about it:
    // the session is kept and tried again later.
    const bool refused = unsendable || (!resumed && refusesTheSession(status) && errorCode != 0);
    {
        const juce::ScopedLock lock(stateLock);
        refusedSessionToken = refused ? t.sessionToken : juce::String();
        sessionKeptOffline = !resumed && !refused;
    }
    if (resumed) {
        configuration.setUserObjectId(user->getObjectId());
        configuration.setUsername(user->get(cloudsdk::keys::user::username).toString());
        configuration.setLoggedIn(true);
        return {true, false, {}};
    }
    ParseUser::clearCurrentUser();
    configuration.setSessionToken({});
    configuration.setLoggedIn(false);
    return {false, true, refused ? kSessionEndedMessage : kOfflineMessage};
}

CloudUserAccount::Outcome CloudUserAccount::performUpdate(Request request, const Texts& t) {
    juce::String problem;
    if (request == updateArtistName && t.artistName.isEmpty())
        problem = "Artist name required!";
    else if (request == updateEmail && t.email.isEmpty())
        problem = "Email required!";
    else if (request == updateEmail && t.password.isEmpty())
        problem = "Password required!";
    else if (request == updatePassword && t.oldPassword.isEmpty())
        problem = "Old password required!";
    else if (request == updatePassword && t.password.isEmpty())
        problem = "Password required!";
    else if (request == updatePassword && t.password != t.confirmPassword)
        problem = kPasswordMismatch;
    else if (request == updatePassword)
        problem = checkPasswordRules(t.password, t.loginName);
    if (problem.isNotEmpty())
        return {false, true, problem};
    if (!configuration.isLoggedIn())
        return {false, true, "User not logged in - cannot update!"};

    auto user = currentUserOrFetched(problem);
    if (user == nullptr)
        return {false, true, problem};

    const auto& said = changeTexts(request == updateEmail, request == updatePassword);
    juce::String error;
    int status = 0;
    bool sent = false;
    bool updated = false;
    {
        // From here on the change may reach the server, which may make it
        // however late it answers: its answer is waited for past the time-out.
        const LateAnswers listening(configuration, lateAnswerWindowMs, [this, request] { tellOverdue(request); });
        // Whoever sits at a signed-in computer must still know the password to
        // change how the account is reached or opened.
        if (request == updateEmail || request == updatePassword) {
            bool answered = false;
            if (const auto refused = checkPassword(request == updateEmail ? t.password : t.oldPassword, answered);
                refused.isNotEmpty())
                return {false, true,
                        answered             ? refused
                        : threadShouldExit() ? juce::String(said.endedUnsent)
                                             : juce::String(said.checkUnanswered)};
        }
        if (request == updateArtistName)
            updated = user->update({}, {}, {}, t.artistName, &error, nullptr, &status, &sent);
        else if (request == updateEmail)
            updated = user->update(t.email, {}, {}, {}, &error, nullptr, &status, &sent);
        else
            updated = user->update({}, {}, t.password, {}, &error, nullptr, &status, &sent);
    }
    if (updated)
        return {true, true, said.done};
    if (status != 0)
        return {false, true, failureText(error)};
    if (!sent)
        return {false, true, threadShouldExit() ? said.endedUnsent : said.notSent};
    return readBackUnansweredChange(request, t);
}

// Changes nothing at the server: a read that gets no answer in time has
// nothing to wait for.
CloudUserAccount::Outcome CloudUserAccount::performReadProfile() {
    if (!configuration.isLoggedIn())
        return {false, true, "User not logged in - cannot read the account!"};
    int status = 0;
    if (ParseUser::restoreCurrentUser(kSessionUser, &status) != nullptr)
        return {true, false, {}};
    if (refusesTheSession(status))
        return forgetEndedSession();
    return {false, true, status == 0 ? juce::String(kProfileUnanswered) : profileRefused(status)};
}

void CloudUserAccount::tellOverdue(Request request) {
    if (!std::exchange(overdueTold, true))
        answer(request,
               {false, true,
                request == signUp ? kSignUpOverdue
                                  : changeTexts(request == updateEmail, request == updatePassword).overdue,
                true},
               false);
}

// The change went out and no answer came: the server may have made it or
// not. Whatever it holds shows once it answers a read, asked until then.
CloudUserAccount::Outcome CloudUserAccount::readBackUnansweredChange(Request request, const Texts& t) {
    const auto& said = changeTexts(request == updateEmail, request == updatePassword);
    for (;;) {
        // Logged out, or the application goes: nobody waits for it any more.
        if (threadShouldExit())
            return {false, true, said.endedUnconfirmed};
        int status = 0;
        int code = 0;
        if (const auto held = ParseUser::restoreCurrentUser(kSessionUser, &status, &code)) {
            // A password change ends every session but the one it answers: this
            // one still open, the change was not made.
            if (request == updatePassword)
                return {false, true, said.serverHolds};
            const auto value = request == updateEmail ? held->getEmail() : held->getRealName();
            if (value == (request == updateEmail ? t.email : t.artistName))
                return {true, true, said.done};
            return {false, true, said.serverHolds + value};
        }
        if (refusesTheSession(status)) {
            // The server no longer takes the session. A password change does
            // that; the new password then opens a new one.
            if (request == updatePassword && ParseUser::logIn(t.loginName, t.password) != nullptr &&
                configuration.isLoggedIn())
                return {true, true, said.done};
            return forgetEndedSession();
        }
        wait(configuration.getRequestTimeoutMs());
    }
}

juce::String CloudUserAccount::checkPassword(const juce::String& password, bool& answered) {
    juce::String error;
    int code = 0;
    int status = 0;
    const auto proven = ParseUser::checkPassword(configuration.getUsername(), password, &error, &code, &status);
    answered = status != 0;
    if (proven != nullptr && proven->getObjectId() == configuration.getCurrentUserId())
        return {};
    if (proven != nullptr || code == kInvalidCredentials)
        return kWrongPassword;
    return failureText(error);
}

}  // namespace cloud
