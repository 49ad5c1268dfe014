#pragma once

#include "cloud/CloudAccountIf.h"

#include <vector>

namespace support::cloud {

// Records each request as one line ("logIn|name|password") and answers the
// getters from its fields.
class FakeCloudAccount : public ::cloud::CloudAccountIf {
public:
    // The parts keep the order of the parameters, and a test that compares whole lines depends on
    // it.
    bool requestSignUp(const juce::String& email, const juce::String& loginName, const juce::String& artistName,
                       const juce::String& password, const juce::String& confirmPassword) override {
        return record({"signUp", email, loginName, artistName, password, confirmPassword});
    }
    bool requestLogIn(const juce::String& loginName, const juce::String& password) override {
        return record({"logIn", loginName, password});
    }
    bool requestUpdateArtistName(const juce::String& artistName) override {
        return record({"updateArtistName", artistName});
    }
    bool requestUpdateEmail(const juce::String& email, const juce::String& password) override {
        return record({"updateEmail", email, password});
    }
    // The old password comes last: changing "a" to "b" is recorded as "updatePassword|b|b|a".
    bool requestUpdatePassword(const juce::String& newPassword, const juce::String& confirmPassword,
                               const juce::String& oldPassword) override {
        return record({"updatePassword", newPassword, confirmPassword, oldPassword});
    }
    bool requestLogOut() override { return record({"logOut"}); }
    bool requestReadProfile() override { return record({"readProfile"}); }
    bool requestResumeSession(const juce::String& token) override { return record({"resumeSession", token}); }
    // Counts the calls so that a test can see whether, and how often, the code under test polls.
    // The count is mutable because the interface makes this method const.
    bool isBusy() const override {
        ++busyChecks;
        return busy;
    }

    bool isLoggedIn() const override { return loggedIn; }
    juce::String getLoginName() const override { return loginName; }
    juce::String getLastLoginName() const override { return lastLoginName; }
    juce::String getEmail() const override { return email; }
    juce::String getArtistName() const override { return artistName; }
    bool isProfileRead() const override { return profileRead; }
    juce::String getSessionToken() const override { return sessionToken; }
    juce::String getRefusedSessionToken() const override { return refusedSessionToken; }
    bool isSessionKeptOffline() const override { return keptOffline; }

    std::vector<juce::String> requests;
    bool refuseRequests = false;  // as while busy: recorded, not taken
    bool loggedIn = false;
    // Independent of refuseRequests: setting it alone changes what isBusy() answers, while
    // requests are still taken.
    bool busy = false;
    mutable int busyChecks = 0;
    bool keptOffline = false;
    bool profileRead = true;
    juce::String loginName, lastLoginName, email, artistName, sessionToken, refusedSessionToken;

private:
    // The line is stored before the refusal is decided, so refused requests show up in the list
    // too. A "|" inside a value is not escaped, and a request without values is just its name,
    // such as "logOut".
    bool record(const juce::StringArray& parts) {
        requests.push_back(parts.joinIntoString("|"));
        return !refuseRequests;
    }
};

// The account settings in memory.
class FakeAccountPreferences : public ::cloud::AccountPreferencesIf {
public:
    bool getShouldSaveAccountCredentials() const override { return shouldSave; }
    // Logs every call, even one that sets the value already held, so setting true twice leaves
    // "1", "1" in writes.
    void setShouldSaveAccountCredentials(bool value) override {
        shouldSave = value;
        writes.push_back(value ? "1" : "0");
    }
    juce::String getAccountCredentialsJson() const override { return credentialsJson; }
    juce::String getUserProfileImagePath() const override { return profileImagePath; }

    bool shouldSave = false;
    juce::String credentialsJson = R"({"accountIdentifier": "", "accountPassword": ""})";
    juce::String profileImagePath;
    std::vector<juce::String> writes;
};

}  // namespace support::cloud
