#pragma once

#include <juce_core/juce_core.h>

namespace cloud {

// What the login and profile pages use of the cloud account: the requests
// (answered later by messages 70 to 75 and 89) and the account's state.
// Message thread only.
class CloudAccountIf {
public:
    virtual ~CloudAccountIf() = default;

    // True when the request was taken; a refused one is answered "busy".
    virtual bool requestSignUp(const juce::String& email, const juce::String& loginName, const juce::String& artistName,
                               const juce::String& password, const juce::String& confirmPassword) = 0;
    virtual bool requestLogIn(const juce::String& loginName, const juce::String& password) = 0;
    virtual bool requestUpdateArtistName(const juce::String& artistName) = 0;
    // The e-mail and the password changes send nothing before the backend
    // has taken the typed password (the current one) for the account's.
    virtual bool requestUpdateEmail(const juce::String& email, const juce::String& password) = 0;
    virtual bool requestUpdatePassword(const juce::String& newPassword, const juce::String& confirmPassword,
                                       const juce::String& oldPassword) = 0;
    virtual bool requestLogOut() = 0;
    // Reads the signed-in account's artist name and e-mail address from the
    // server again; answered by message 89.
    virtual bool requestReadProfile() = 0;
    // Continues a session kept from an earlier run; answered as a log-in.
    virtual bool requestResumeSession(const juce::String& sessionToken) = 0;
    // True while a request is pending or running.
    virtual bool isBusy() const = 0;

    virtual bool isLoggedIn() const = 0;
    virtual juce::String getLoginName() const = 0;
    // The login name of the account signed in last in this run, kept after
    // its log-out; empty before any.
    virtual juce::String getLastLoginName() const = 0;
    virtual juce::String getEmail() const = 0;
    virtual juce::String getArtistName() const = 0;
    // False while the signed-in account's artist name and e-mail address are
    // not known here: a sign-up could not read them back. Empty getters then
    // mean "not known", not "none".
    virtual bool isProfileRead() const = 0;
    // The session to keep for the next run; empty while logged out.
    virtual juce::String getSessionToken() const = 0;
    // The kept session token the backend refused at the last resume; empty
    // when it took it or could not be reached.
    virtual juce::String getRefusedSessionToken() const = 0;
    // True after a resume that could not reach the backend, or that the
    // backend could not answer (a server error): the session is not refused,
    // only not checked yet, and is worth another try later.
    virtual bool isSessionKeptOffline() const = 0;
};

// What the pages use of the application model for the account: the
// "Stay logged in" setting, the kept sign-in name and the local profile
// picture.
class AccountPreferencesIf {
public:
    virtual ~AccountPreferencesIf() = default;

    virtual bool getShouldSaveAccountCredentials() const = 0;
    virtual void setShouldSaveAccountCredentials(bool shouldSave) = 0;
    // {"accountIdentifier": ..., "accountPassword": ...}
    virtual juce::String getAccountCredentialsJson() const = 0;
    // The full path of the user's picture, or empty.
    virtual juce::String getUserProfileImagePath() const = 0;
};

}  // namespace cloud
