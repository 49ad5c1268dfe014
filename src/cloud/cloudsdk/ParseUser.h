#pragma once

#include "cloud/cloudsdk/ParseObject.h"

namespace cloudsdk {

class ClientConfiguration;

// A user of the backend. The signed-in user is `currentUser`: set by log-in
// and sign-up on the account's thread, read by the pages on the message
// thread, so it is reached only under `currentUserLock`.
class ParseUser : public ParseObject {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ParseUser>;

    explicit ParseUser(const juce::var& json) : ParseObject(json) {}

    juce::String getSessionToken() const;
    juce::String getRealName() const;
    juce::String getEmail() const;
    void setRealName(const juce::String& realName);
    void setEmail(const juce::String& email);

    static Ptr getCurrentUser();
    static void clearCurrentUser();

    static juce::var makePointer(const juce::String& objectId);

    // The user operations on the global configuration. Synchronous; the error
    // text and code are written only on failure. Where given, statusCode
    // receives the HTTP status of the request (0: no answer) and requestSent
    // whether it reached the server at all, answered or not.
    static Ptr logIn(juce::String username, juce::String password, juce::String* errorMessage = nullptr,
                     int* errorCode = nullptr, int* statusCode = nullptr, bool* requestSent = nullptr);
    // Proves the password with a log-in of its own, on a copy of the global
    // configuration, and ends the session that log-in opened: the global
    // configuration and the current user stay as they are. The user the
    // log-in answered, or null.
    // statusCode, when given, receives the HTTP status of the log-in (0: no answer).
    static Ptr checkPassword(juce::String username, juce::String password, juce::String* errorMessage = nullptr,
                             int* errorCode = nullptr, int* statusCode = nullptr);
    // The status and the sending are those of the registration, not of the
    // read-back that follows it.
    static Ptr signUp(juce::String email, juce::String username, juce::String password, juce::String realName,
                      juce::String* errorMessage = nullptr, int* errorCode = nullptr, int* statusCode = nullptr,
                      bool* requestSent = nullptr);
    // statusCode, when given, receives the HTTP status (0: no answer);
    // errorCode the backend's error code (0 without one).
    static Ptr fetch(juce::String objectId, int* statusCode = nullptr, int* errorCode = nullptr);
    // Empty texts are left unchanged.
    bool update(juce::String email, juce::String username, juce::String password, juce::String realName,
                juce::String* errorMessage = nullptr, int* errorCode = nullptr, int* statusCode = nullptr,
                bool* requestSent = nullptr);
    // Forgets the session here without asking the server: password, object
    // id, token, the logged-in mark, and the current user when the
    // configuration is the global one, whose user that is.
    static void forgetLocalSession(ClientConfiguration& configuration);
    // Reads the user (an empty id: the current one) and makes it the current
    // user when found; for a session whose user object is missing here.
    static Ptr restoreCurrentUser(juce::String objectId, int* statusCode = nullptr, int* errorCode = nullptr);

private:
    static void setCurrentUser(Ptr user);
};

}  // namespace cloudsdk
