/*
 * Keeps the signed-in user and runs the account operations, each through a client from
 * UserClients.h. An operation builds its client on a configuration, calls it, reports the status
 * through the optional out pointers and then reads the reply. Those that sign in or restore a user
 * store it in `currentUser`, which is shared between threads and reached only under its lock.
 * checkPassword works on a copy of the configuration and leaves the current user alone.
 */
#include "cloud/cloudsdk/ParseUser.h"

#include "cloud/cloudsdk/Keys.h"
#include "cloud/cloudsdk/UserClients.h"

#include <utility>

namespace cloudsdk {

namespace {

namespace k = cloudsdk::keys;

juce::CriticalSection currentUserLock;
ParseUser::Ptr currentUser;  // guarded by currentUserLock

// Tells the caller, where it asks, how far the request went.
void reportExchange(const ApiResponseBase& reply, int* statusCode, bool* requestSent) {
    // A null pointer means that the caller does not want this value.
    if (statusCode != nullptr)
        *statusCode = reply.statusCode;
    if (requestSent != nullptr)
        *requestSent = reply.requestSent;
}

}  // namespace

juce::String ParseUser::getSessionToken() const {
    return get(k::user::sessionToken).toString();
}
juce::String ParseUser::getRealName() const {
    return get(k::user::realName).toString();
}
juce::String ParseUser::getEmail() const {
    return get(k::user::email).toString();
}
void ParseUser::setRealName(const juce::String& realName) {
    set(k::user::realName, realName);
}
void ParseUser::setEmail(const juce::String& email) {
    set(k::user::email, email);
}

// The returned Ptr takes its reference while the lock is held, so the user stays alive for the
// caller even if another thread replaces it.
ParseUser::Ptr ParseUser::getCurrentUser() {
    const juce::ScopedLock lock(currentUserLock);
    return currentUser;
}

// A null user signs out locally. If the old user's last reference goes here, its destructor runs
// without making other threads wait for the lock.
void ParseUser::setCurrentUser(Ptr user) {
    Ptr previous;
    {
        const juce::ScopedLock lock(currentUserLock);
        previous = std::exchange(currentUser, std::move(user));
    }
    // The previous user is released outside the lock.
}

void ParseUser::clearCurrentUser() {
    setCurrentUser(nullptr);
}

juce::var ParseUser::makePointer(const juce::String& objectId) {
    return cloudsdk::makePointer(k::path::userClass.toString(), objectId);
}

// Works on the global configuration, which gets the name and password before the client is built
// on it. The current user is replaced only after a successful reply that holds a user.
ParseUser::Ptr ParseUser::logIn(juce::String username, juce::String password, juce::String* errorMessage,
                                int* errorCode, int* statusCode, bool* requestSent) {
    auto* configuration = getGlobalConfiguration();
    configuration->setUsername(username);
    configuration->setPassword(password);
    client::user::Login login(configuration);
    auto reply = login.call();
    reportExchange(*reply, statusCode, requestSent);
    if (reply->success && reply->first() != nullptr) {
        setCurrentUser(reply->first());
        return reply->first();
    }
    reply->getError(errorMessage, errorCode);
    return nullptr;
}

// Tries a name and password without replacing the current user; the login and the logout both run
// on `proof`.
ParseUser::Ptr ParseUser::checkPassword(juce::String username, juce::String password, juce::String* errorMessage,
                                        int* errorCode, int* statusCode) {
    ClientConfiguration proof(*getGlobalConfiguration());
    // The copy starts with the global session's state. Clearing it means that the isLoggedIn()
    // test below cannot pass on a flag left from that session.
    proof.setLoggedIn(false);
    proof.setSessionToken({});
    proof.resetUserObjectId();
    proof.setUsername(username);
    proof.setPassword(password);
    client::user::Login login(&proof);
    auto reply = login.call();
    reportExchange(*reply, statusCode, nullptr);
    if (!reply->success || reply->first() == nullptr || !proof.isLoggedIn()) {
        reply->getError(errorMessage, errorCode);
        return nullptr;
    }
    // The trial session is closed again; the result of the logout does not change the answer.
    client::user::Logout(&proof).call();
    return reply->first();
}

// Only the object id is taken from the registration's answer; the user that is kept is read anew
// with fetch().
ParseUser::Ptr ParseUser::signUp(juce::String email, juce::String username, juce::String password,
                                 juce::String realName, juce::String* errorMessage, int* errorCode, int* statusCode,
                                 bool* requestSent) {
    client::user::Register registration(getGlobalConfiguration(), std::move(email), std::move(username),
                                        std::move(password), std::move(realName));
    auto reply = registration.call();
    reportExchange(*reply, statusCode, requestSent);
    if (reply->success && reply->first() != nullptr) {
        auto user = fetch(reply->first()->getObjectId());
        setCurrentUser(user);
        return user;
    }
    reply->getError(errorMessage, errorCode);
    return nullptr;
}

// Reads a user without making it the current one. The error code is written on success as well, so
// the returned pointer tells whether it worked.
ParseUser::Ptr ParseUser::fetch(juce::String objectId, int* statusCode, int* errorCode) {
    client::user::Get get(getGlobalConfiguration(), std::move(objectId));
    auto reply = get.call();
    reportExchange(*reply, statusCode, nullptr);
    if (errorCode != nullptr)
        *errorCode = reply->errorCode;
    return reply->success ? reply->first() : nullptr;
}

bool ParseUser::update(juce::String email, juce::String username, juce::String password, juce::String realName,
                       juce::String* errorMessage, int* errorCode, int* statusCode, bool* requestSent) {
    // `email` and `realName` are copied, not moved, because they are needed again after the call.
    client::user::Update updateClient(getGlobalConfiguration(), email, std::move(username), std::move(password),
                                      realName);
    auto reply = updateClient.call();
    reportExchange(*reply, statusCode, requestSent);
    if (!reply->success) {
        reply->getError(errorMessage, errorCode);
        return false;
    }
    // The local object is changed only after the backend has accepted the update, so a refused one
    // leaves it as it was.
    if (auto* answer = reply->first())
        setUpdatedAt(answer->get(k::object::updatedAt.toString()).toString());
    // An empty text leaves the local value alone: with an empty email and the name "Ann", only the
    // name changes here.
    if (email.isNotEmpty())
        setEmail(email);
    if (realName.isNotEmpty())
        setRealName(realName);
    return true;
}

// Sends no request and keeps the user name in the configuration. The current user belongs to the
// global configuration, so forgetting the session of another one, such as a copy, does not sign
// that user out.
void ParseUser::forgetLocalSession(ClientConfiguration& configuration) {
    configuration.setPassword({});
    configuration.resetUserObjectId();
    configuration.setSessionToken({});
    configuration.setLoggedIn(false);
    if (getGlobalConfiguration() == &configuration)
        clearCurrentUser();
}

// When the fetch fails, the current user stays as it is and null is returned.
ParseUser::Ptr ParseUser::restoreCurrentUser(juce::String objectId, int* statusCode, int* errorCode) {
    auto user = fetch(std::move(objectId), statusCode, errorCode);
    if (user != nullptr)
        setCurrentUser(user);
    return user;
}

}  // namespace cloudsdk
