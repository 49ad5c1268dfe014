#include "ApplicationCoreFixture.h"

#include "app/AppAccountPreferences.h"
#include "app/CloudAccountHandlers.h"
#include "settings/AppSettings.h"
#include "cloud/CloudAccountMessages.h"
#include "cloud/FakeCloudAccount.h"

#include <gtest/gtest.h>

namespace {

class CloudAccountHandlersTest : public ApplicationCoreFixture {
protected:
    void SetUp() override {
        startCore();
        handlers = std::make_unique<app::CloudAccountHandlers>(*core, account, clock);
        handlers->registerHandlers();
        account.loginName = "player1";
        account.sessionToken = "r:token-1";
        appModel->setShouldSaveAccountCredentials(true);
    }
    ~CloudAccountHandlersTest() override { core.reset(); }

    juce::String savedIdentifier() const {
        return appModel->getSettings().getString(settings::AppSettings::kAccountIdentifier);
    }

    // Moves the clock on a retry interval at a time until the condition holds.
    bool retryUntil(const std::function<bool()>& condition) {
        return runUntil(condition, app::CloudAccountHandlers::kResumeRetryIntervalMs);
    }

    support::cloud::FakeCloudAccount account;
    std::unique_ptr<app::CloudAccountHandlers> handlers;
};

TEST_F(CloudAccountHandlersTest, OnlyTheTextTrueCountsAsSuccess) {
    const struct {
        const char* json;
        bool success;
        const char* message;
    } cases[] = {
        {R"({"succes":"true","message":"Welcome"})", true, "Welcome"},
        {R"({"succes":"false","message":"Wrong password"})", false, "Wrong password"},
        {R"({"succes":"True","message":"m"})", false, "m"},
        {R"({"succes":true,"message":"m"})", false, "m"},
        {R"({"message":"m"})", false, "m"},
        {R"(not json {)", false, ""},
        {R"(["succes","true"])", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto answer = app::CloudAccountHandlers::parseAnswer(c.json);
        EXPECT_EQ(answer.success, c.success);
        EXPECT_EQ(answer.message, juce::String(c.message));
    }
}

TEST_F(CloudAccountHandlersTest, ASuccessfulLogInKeepsTheNameAndToken) {
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true","message":"Welcome"})"));
    EXPECT_EQ(content.count("onLoginResult Welcome 1"), 1);
    EXPECT_EQ(savedIdentifier(), "player1");
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-1");
}

TEST_F(CloudAccountHandlersTest, AFailedLogInOrPasswordChangeKeepsWhatWasStored) {
    core->handleMessage(cloud::SignUpResponseReceivedMessage(R"({"succes":"true","message":"Created"})"));
    ASSERT_EQ(appModel->getSavedSessionToken(), "r:token-1");
    account.loginName = "intruder";
    account.sessionToken = "r:token-2";
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":true,"message":"Nope"})"));
    core->handleMessage(
        cloud::UpdatePasswordResponseReceivedMessage(R"({"succes":"false","message":"Password too short"})"));
    EXPECT_EQ(content.count("onLoginResult Nope 0"), 1);
    EXPECT_EQ(content.count("onPasswordUpdateResult Password too short 0"), 1);
    EXPECT_EQ(savedIdentifier(), "player1");
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-1");
}

TEST_F(CloudAccountHandlersTest, AKeptSessionIsDroppedOnlyWhenTheBackendRefusedThatSession) {
    const struct {
        const char* refused;
        const char* answer;
        const char* keptAfterwards;
    } cases[] = {
        {"r:token-1", R"({"succes":"false","message":"Your session has ended - please log in again"})", ""},
        // The backend could not be reached: the next start tries again.
        {"", R"({"succes":"false","message":"Offline"})", "r:token-1"},
        // An older token was refused; the one kept since is another.
        {"r:token-0", R"({"succes":"false","message":"Your session has ended - please log in again"})", "r:token-1"},
        {"r:token-1", R"({"succes":"true","message":"Welcome"})", "r:token-1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer + juce::String(" refused ") + each.refused);
        ASSERT_TRUE(appModel->saveSessionToken("r:token-1"));
        account.refusedSessionToken = each.refused;
        core->handleMessage(cloud::LogInResponseReceivedMessage(each.answer));
        EXPECT_EQ(appModel->getSavedSessionToken(), each.keptAfterwards);
    }
}

// A kept session the backend could not check stays kept, the window says
// offline instead of asking to log in, and the session is tried again until
// the backend answers; a busy account is left alone until it is free.
TEST_F(CloudAccountHandlersTest, ASessionKeptOfflineIsTriedAgainUntilTheBackendAnswers) {
    ASSERT_TRUE(appModel->saveSessionToken("r:token-1"));
    handlers->resumeKeptSession();
    ASSERT_EQ(account.requests, (std::vector<juce::String>{"resumeSession|r:token-1"}));

    account.keptOffline = true;
    account.busy = true;
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"false","message":"Offline"})"));
    EXPECT_EQ(content.count("onSessionKeptOffline Offline"), 1);
    EXPECT_EQ(content.count("onLoginResult Offline 0"), 0);
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-1");
    // Busy with a request of the user's own: the tries look and leave it alone.
    ASSERT_TRUE(retryUntil([this] { return account.busyChecks >= 3; }));
    EXPECT_EQ(account.requests.size(), 1u);

    account.busy = false;
    ASSERT_TRUE(retryUntil([this] { return account.requests.size() == 2; }));
    EXPECT_EQ(account.requests[1], "resumeSession|r:token-1");

    account.keptOffline = false;
    account.loggedIn = true;
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true"})"));
    EXPECT_EQ(content.count("onLoginResult  1"), 1);
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-1");
}

TEST_F(CloudAccountHandlersTest, ALogOutForgetsTheAccountEvenWhenTheBackendFails) {
    for (const char* json : {R"({"succes":"true","message":"Bye"})", R"({"succes":"false","message":"Offline"})"}) {
        SCOPED_TRACE(json);
        appModel->setShouldSaveAccountCredentials(true);
        core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true","message":"Hi"})"));
        ASSERT_EQ(appModel->getSavedSessionToken(), "r:token-1");
        core->handleMessage(cloud::LogOutResponseReceivedMessage(json));
        EXPECT_FALSE(appModel->getShouldSaveAccountCredentials());
        EXPECT_EQ(savedIdentifier(), "");
        EXPECT_EQ(appModel->getSavedSessionToken(), "");
    }
    EXPECT_EQ(content.count("onLoggedOut Bye"), 1);
    EXPECT_EQ(content.count("onLoggedOut Offline"), 1);
    core->handleMessage(cloud::UpdateEmailResponseReceivedMessage(R"({"succes":"true","message":"Email updated"})"));
    EXPECT_EQ(content.count("onAccountUpdateResult Email updated"), 1);
}

// Where an answer stands among those to its request decides what it does: a
// pending change keeps the page waiting; an ended session is a log-out; what
// the server made of a log-out that has already ended the session here only
// says so, and leaves alone a session signed in since.
TEST_F(CloudAccountHandlersTest, AnswersActByWhereTheyStandAmongThoseToTheirRequest) {
    const auto answer = app::CloudAccountHandlers::parseAnswer(
        R"({"succes":"false","message":"m","pending":"true","followUp":"true","sessionEnded":"true"})");
    EXPECT_TRUE(answer.pending);
    EXPECT_TRUE(answer.followUp);
    EXPECT_TRUE(answer.sessionEnded);
    EXPECT_FALSE(app::CloudAccountHandlers::parseAnswer(R"({"pending":true})").pending);

    // A sign-up not answered yet keeps the login page waiting; nothing is kept before it is made.
    core->handleMessage(
        cloud::SignUpResponseReceivedMessage(R"({"succes":"false","message":"No answer yet","pending":"true"})"));
    EXPECT_EQ(content.count("onSignUpPending No answer yet"), 1);
    EXPECT_EQ(content.count("onLoginResult No answer yet 0"), 0);
    EXPECT_EQ(appModel->getSavedSessionToken(), "");

    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true"})"));
    ASSERT_EQ(appModel->getSavedSessionToken(), "r:token-1");
    core->handleMessage(cloud::UpdateArtistNameResponseReceivedMessage(
        R"({"succes":"false","message":"Not confirmed yet","pending":"true"})"));
    core->handleMessage(cloud::UpdatePasswordResponseReceivedMessage(
        R"({"succes":"false","message":"Password not confirmed yet","pending":"true"})"));
    EXPECT_EQ(content.count("onAccountChangePending Not confirmed yet"), 1);
    EXPECT_EQ(content.count("onAccountChangePending Password not confirmed yet"), 1);
    EXPECT_EQ(content.count("onAccountUpdateResult Not confirmed yet"), 0);
    EXPECT_EQ(content.count("onPasswordUpdateResult Password not confirmed yet 0"), 0);

    // A password change answered late brings its new session.
    account.sessionToken = "r:token-2";
    core->handleMessage(cloud::UpdatePasswordResponseReceivedMessage(R"({"succes":"true","message":"Changed"})"));
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-2");

    core->handleMessage(cloud::UpdateArtistNameResponseReceivedMessage(
        R"({"succes":"false","message":"Your session has ended","sessionEnded":"true"})"));
    EXPECT_EQ(content.count("onLoggedOut Your session has ended"), 1);
    EXPECT_EQ(appModel->getSavedSessionToken(), "");

    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true"})"));
    core->handleMessage(
        cloud::LogOutResponseReceivedMessage(R"({"succes":"true","message":"Logged out. Ending","pending":"true"})"));
    EXPECT_EQ(content.count("onLoggedOut Logged out. Ending"), 1);
    EXPECT_EQ(appModel->getSavedSessionToken(), "");
    EXPECT_FALSE(appModel->getShouldSaveAccountCredentials());

    // Signed in again before the server's answer came: that session stays kept.
    appModel->setShouldSaveAccountCredentials(true);
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true"})"));
    core->handleMessage(
        cloud::LogOutResponseReceivedMessage(R"({"succes":"true","message":"Server ended it","followUp":"true"})"));
    EXPECT_EQ(content.count("onLogOutAnswered Server ended it"), 1);
    EXPECT_EQ(content.count("onLoggedOut Server ended it"), 0);
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-2");
    EXPECT_TRUE(appModel->getShouldSaveAccountCredentials());
}

// A change a log-out cut short is told on the login page, whatever its kind
// and however it ended; a new session it may have brought is never kept.
TEST_F(CloudAccountHandlersTest, AChangeALogOutCutShortIsToldWhereTheLogOutLed) {
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true"})"));
    core->handleMessage(cloud::LogOutResponseReceivedMessage(R"({"succes":"true","message":"Bye","pending":"true"})"));
    ASSERT_EQ(appModel->getSavedSessionToken(), "");
    account.sessionToken = "r:token-2";
    core->handleMessage(cloud::UpdateArtistNameResponseReceivedMessage(
        R"({"succes":"false","message":"Name may still be applied","afterLogOut":"true"})"));
    core->handleMessage(cloud::UpdateEmailResponseReceivedMessage(
        R"({"succes":"false","message":"E-mail not sent","afterLogOut":"true"})"));
    core->handleMessage(cloud::UpdatePasswordResponseReceivedMessage(
        R"({"succes":"true","message":"Password successfully updated","afterLogOut":"true"})"));
    for (const char* text : {"Name may still be applied", "E-mail not sent", "Password successfully updated"})
        EXPECT_EQ(content.count(juce::String("onChangeEndedWithSession ") + text), 1) << text;
    EXPECT_EQ(content.count("onAccountUpdateResult Name may still be applied"), 0);
    EXPECT_EQ(content.count("onPasswordUpdateResult Password successfully updated 1"), 0);
    EXPECT_EQ(appModel->getSavedSessionToken(), "");
}

// A read of the profile is shown on the profile page, read or not; one that
// found the session ended is a log-out; one a log-out cut short is not told.
TEST_F(CloudAccountHandlersTest, AReadOfTheProfileIsToldOnTheProfilePage) {
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true"})"));
    const struct {
        const char* json;
        const char* told;  // null: nothing
    } cases[] = {
        {R"({"succes":"true"})", "onAccountUpdateResult "},
        {R"({"succes":"false","message":"Could not be read"})", "onAccountUpdateResult Could not be read"},
        {R"({"succes":"false","message":"Cut short","afterLogOut":"true"})", nullptr},
        {R"({"succes":"false","message":"Your session has ended","sessionEnded":"true"})",
         "onLoggedOut Your session has ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        content.clear();
        core->handleMessage(cloud::ReadProfileResponseReceivedMessage(c.json));
        EXPECT_EQ(content.calls, c.told != nullptr ? std::vector<juce::String>{c.told} : std::vector<juce::String>());
    }
    EXPECT_EQ(appModel->getSavedSessionToken(), "");
}

// "Stay logged in" switched on in the profile keeps the running session as a
// log-in with the switch on does, for the next start; switched off it
// forgets what was kept. Signed out, switching it on keeps nothing.
TEST_F(CloudAccountHandlersTest, StayLoggedInSwitchedWhileSignedInKeepsOrForgetsTheSession) {
    app::AppAccountPreferences preferences(*appModel, account);
    preferences.setShouldSaveAccountCredentials(false);
    core->handleMessage(cloud::LogInResponseReceivedMessage(R"({"succes":"true","message":"Welcome"})"));
    ASSERT_EQ(appModel->getSavedSessionToken(), "");
    account.loggedIn = true;

    preferences.setShouldSaveAccountCredentials(true);
    EXPECT_EQ(appModel->getSavedSessionToken(), "r:token-1");
    EXPECT_EQ(savedIdentifier(), "player1");
    EXPECT_TRUE(appModel->getShouldSaveAccountCredentials());

    preferences.setShouldSaveAccountCredentials(false);
    EXPECT_EQ(appModel->getSavedSessionToken(), "");
    EXPECT_EQ(savedIdentifier(), "");

    account.loggedIn = false;
    preferences.setShouldSaveAccountCredentials(true);
    EXPECT_EQ(appModel->getSavedSessionToken(), "");
}

}  // namespace
