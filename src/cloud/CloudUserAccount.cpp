#include "cloud/CloudUserAccount.h"

#include "framework/text/JsonText.h"
#include "settings/AppSettings.h"
#include "cloud/CloudAccountMessages.h"
#include "cloud/cloudsdk/Keys.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/RestRequest.h"
#include "cloud/cloudsdk/UserClients.h"

#include <algorithm>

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
// The backend's error code for a log-in whose name or password it does not know.
constexpr int kInvalidCredentials = 101;

// A failure the backend gave no text for (no connection, a time-out) still
// tells the user something.
juce::String failureText(const juce::String& error) {
    return error.isNotEmpty() ? error : juce::String("HTTP request failed, check your internet connection");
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

CloudUserAccount::Endpoint CloudUserAccount::Endpoint::fromSettingsAndEnvironment(const app::AppSettings& settings) {
    Endpoint endpoint;
    const auto configured = [&settings](const char* variable, const char* key) {
        const auto value = juce::SystemStats::getEnvironmentVariable(variable, {}).trim();
        return value.isNotEmpty() ? value : settings.getString(key).trim();
    };
    if (const auto url = configured(kServerUrlVariable, kServerUrlKey); url.isNotEmpty())
        endpoint.serverUrl = url;
    if (const auto id = configured(kApplicationIdVariable, kApplicationIdKey); id.isNotEmpty())
        endpoint.applicationId = id;
    if (const auto seconds = settings.getInt(app::AppSettings::kHttpTimeout); seconds > 0 && seconds < 3600)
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
    waitForThreadToExit(-1);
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

bool CloudUserAccount::requestLogOut() {
    return accept(logOut, {});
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

    if (request == signUp || request == logIn || request == logOut) {
        const juce::ScopedLock lock(stateLock);
        sessionKeptOffline = false;
    }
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
        case logOut:
            outcome = performLogOut();
            break;
        default:
            outcome = performUpdate(request, requestTexts);
            break;
    }
    // The session token carries the session on; no password stays here.
    configuration.setPassword({});
    refreshState();
    answer(request, outcome, true);

    const juce::ScopedLock lock(requestLock);
    texts = {};
    flags[request] = false;
}

void CloudUserAccount::answer(Request request, const Outcome& outcome, bool keepAsLastResponse) {
    auto result = new juce::DynamicObject();
    result->setProperty("succes", outcome.success ? "true" : "false");
    if (outcome.hasMessage)
        result->setProperty("message", outcome.message);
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
    auto user = ParseUser::signUp(t.email, t.loginName, t.password, t.artistName, &error);
    if (user != nullptr && user->getSessionToken().isNotEmpty() && configuration.isLoggedIn())
        return {true, false, {}};
    if (user != nullptr)
        return {false, true, "Your account was created - please log in"};
    return {false, true, toLoginNameWording(failureText(error))};
}

CloudUserAccount::Outcome CloudUserAccount::performLogIn(const Texts& t) {
    if (t.loginName.isEmpty())
        return {false, true, "login name required!"};
    if (t.password.isEmpty())
        return {false, true, "Password required!"};
    juce::String error;
    auto user = ParseUser::logIn(t.loginName, t.password, &error);
    if (user != nullptr && configuration.isLoggedIn())
        return {true, false, {}};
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
    const bool refused =
        unsendable || (!resumed && status >= 400 && status < 500 && errorCode != 0 && status != 408 && status != 429);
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
    // Whoever sits at a signed-in computer must still know the password to
    // change how the account is reached or opened.
    if (request == updateEmail || request == updatePassword) {
        if (const auto refused = checkPassword(request == updateEmail ? t.password : t.oldPassword);
            refused.isNotEmpty())
            return {false, true, refused};
    }

    juce::String error;
    bool updated = false;
    juce::String done;
    if (request == updateArtistName) {
        updated = user->update({}, {}, {}, t.artistName, &error);
        done = "Artist name successfully updated";
    } else if (request == updateEmail) {
        updated = user->update(t.email, {}, {}, {}, &error);
        done = "Email successfully updated";
    } else {
        updated = user->update({}, {}, t.password, {}, &error);
        done = "Password successfully updated";
    }
    return updated ? Outcome{true, true, done} : Outcome{false, true, failureText(error)};
}

juce::String CloudUserAccount::checkPassword(const juce::String& password) {
    juce::String error;
    int code = 0;
    const auto proven = ParseUser::checkPassword(configuration.getUsername(), password, &error, &code);
    if (proven != nullptr && proven->getObjectId() == configuration.getCurrentUserId())
        return {};
    if (proven != nullptr || code == kInvalidCredentials)
        return kWrongPassword;
    return failureText(error);
}

CloudUserAccount::Outcome CloudUserAccount::performLogOut() {
    if (!configuration.isLoggedIn())
        return {false, true, "User not logged in - cannot log out!"};
    auto user = ParseUser::getCurrentUser();
    cloudsdk::client::user::Logout logout(&configuration);
    if (const auto reply = logout.call(); !reply->success)
        return {false, true, failureText(reply->errorMessage)};
    ParseUser::forgetLocalSession(user.get());
    return {true, true, "User successfully logged out"};
}

}  // namespace cloud
