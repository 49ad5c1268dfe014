#include "AccountTestSupport.h"
#include "cloud/CloudBackend.h"

#include "cloud/SharedServerTest.h"

#include <gtest/gtest.h>

namespace {

using cloudtest::AccountHarness;
using support::cloud::CloudBackend;

// The account's flows against the real backend, started once for the suite.
class CloudUserAccountBackendTest : public support::cloud::SharedServerTest<CloudBackend> {
protected:
    void SetUp() override {
        ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
        harness = std::make_unique<AccountHarness>(server->getServerUrl());
    }

    std::unique_ptr<AccountHarness> harness;
};

TEST_F(CloudUserAccountBackendTest, SignUpUpdateLogOutAndLogInAgain) {
    auto& account = harness->account;
    const auto name = uniqueName("flow");
    auto answer =
        harness->answerOf(account.requestSignUp(name + "@example.com", name, "First Artist", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true") << answer.json["message"].toString();
    EXPECT_EQ(account.getLoginName(), name);
    EXPECT_EQ(account.getArtistName(), "First Artist");
    EXPECT_NE(account.getUserId(), "local");
    const auto userId = account.getUserId();

    answer = harness->answerOf(account.requestUpdateArtistName("Second Artist"));
    EXPECT_EQ(answer.json["message"].toString(), "Artist name successfully updated");
    EXPECT_EQ(account.getArtistName(), "Second Artist");

    // A wrong password changes nothing, neither the e-mail nor the password.
    answer = harness->answerOf(account.requestUpdateEmail("taken" + name + "@example.com", "secret124"));
    EXPECT_EQ(answer.json["message"].toString(), "Wrong password!");
    answer = harness->answerOf(account.requestUpdatePassword("another99", "another99", "secret124"));
    EXPECT_EQ(answer.json["message"].toString(), "Wrong password!");
    EXPECT_EQ(account.getEmail(), name + "@example.com");
    EXPECT_EQ(server->readAsSession("/users/me", account.getSessionToken())["email"].toString(), name + "@example.com");
    EXPECT_TRUE(server->acceptsLogIn(name, "secret123"));
    EXPECT_FALSE(server->acceptsLogIn(name, "another99"));

    answer = harness->answerOf(account.requestUpdateEmail("new" + name + "@example.com", "secret123"));
    EXPECT_EQ(answer.json["message"].toString(), "Email successfully updated");
    EXPECT_EQ(account.getEmail(), "new" + name + "@example.com");
    // The proof's own session is ended: the account's is the user's only one.
    const auto sessions = server->readAsSession("/sessions", account.getSessionToken())["results"];
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0]["sessionToken"].toString(), account.getSessionToken());

    const auto oldToken = account.getSessionToken();
    answer = harness->answerOf(account.requestUpdatePassword("another99", "another99", "secret123"));
    EXPECT_EQ(answer.type, 74);
    EXPECT_EQ(answer.json["message"].toString(), "Password successfully updated");
    EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getPassword(), "");
    EXPECT_NE(account.getSessionToken(), oldToken);

    answer = harness->answerOf(account.requestLogOut());
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_EQ(answer.json["message"].toString(), "User successfully logged out");
    EXPECT_FALSE(account.isLoggedIn());
    EXPECT_EQ(account.getLoginName(), "");
    EXPECT_EQ(account.getLastLoginName(), name);
    EXPECT_EQ(account.getUserId(), "local");

    answer = harness->answerOf(account.requestLogIn(name, "secret123"));
    EXPECT_EQ(answer.json["message"].toString(), "Invalid login name/password.");
    answer = harness->answerOf(account.requestLogIn(name, "another99"));
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_EQ(account.getUserId(), userId);
    EXPECT_EQ(account.getEmail(), "new" + name + "@example.com");

    answer = harness->answerOf(account.requestLogIn(uniqueName("nobody"), "another99"));
    EXPECT_EQ(answer.json["message"].toString(), "Invalid login name/password.");
    EXPECT_FALSE(account.isLoggedIn());
}

TEST_F(CloudUserAccountBackendTest, ExistingLoginNameIsRefusedInTheApplicationsWords) {
    const auto name = uniqueName("taken");
    auto answer =
        harness->answerOf(harness->account.requestSignUp(name + "@example.com", name, "Art", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true");
    harness->answerOf(harness->account.requestLogOut());

    answer = harness->answerOf(
        harness->account.requestSignUp("x" + name + "@example.com", name, "Art", "secret123", "secret123"));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_TRUE(answer.json["message"].toString().contains("login name")) << answer.json["message"].toString();
    EXPECT_FALSE(answer.json["message"].toString().containsIgnoreCase("username"));
}

TEST_F(CloudUserAccountBackendTest, KeptSessionResumesUntilItIsLoggedOut) {
    const auto name = uniqueName("resume");
    auto answer =
        harness->answerOf(harness->account.requestSignUp(name + "@example.com", name, "Art", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true");
    const auto token = harness->account.getSessionToken();
    const auto userId = harness->account.getUserId();

    // The next run starts from the kept token alone.
    harness.reset();
    harness = std::make_unique<AccountHarness>(server->getServerUrl());
    answer = harness->answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.type, 71);
    ASSERT_EQ(answer.json["succes"].toString(), "true") << answer.json["message"].toString();
    EXPECT_EQ(harness->account.getRefusedSessionToken(), "");
    EXPECT_EQ(harness->account.getLoginName(), name);
    EXPECT_EQ(harness->account.getUserId(), userId);
    EXPECT_EQ(harness->account.getArtistName(), "Art");

    // No password came with the kept session: the backend proves the typed one.
    answer = harness->answerOf(harness->account.requestUpdateEmail("other" + name + "@example.com", "secret124"));
    EXPECT_EQ(answer.json["message"].toString(), "Wrong password!");
    answer = harness->answerOf(harness->account.requestUpdateEmail("other" + name + "@example.com", "secret123"));
    EXPECT_EQ(answer.json["message"].toString(), "Email successfully updated");
    EXPECT_EQ(server->readAsSession("/users/me", token)["email"].toString(), "other" + name + "@example.com");

    answer = harness->answerOf(harness->account.requestLogOut());
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    answer = harness->answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_FALSE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->account.getUserId(), "local");
    EXPECT_EQ(harness->account.getRefusedSessionToken(), token);

    // No backend answers: the token is not refused, only not resumed.
    harness = std::make_unique<AccountHarness>("http://127.0.0.1:1/parse");
    answer = harness->answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_EQ(harness->account.getRefusedSessionToken(), "");
}

}  // namespace
