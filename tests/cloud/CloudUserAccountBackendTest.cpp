#include "AccountTestSupport.h"
#include "cloud/CloudBackend.h"

#include <gtest/gtest.h>

namespace {

using cloudtest::AccountHarness;
using support::cloud::CloudBackend;

// The account's flows against the real backend, started once for the suite.
class CloudUserAccountBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { backend = new CloudBackend(); }
    static void TearDownTestSuite() {
        delete backend;
        backend = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(backend->isRunning()) << backend->getStartOutput();
        harness = std::make_unique<AccountHarness>(backend->getServerUrl());
    }

    cloudtest::RecordingListener::Answer answerOf(bool taken) {
        EXPECT_TRUE(taken);
        const auto before = harness->listener.answers.size();
        EXPECT_TRUE(harness->settle(before + 1));
        return harness->last();
    }

    static juce::String uniqueName(const juce::String& stem) { return stem + juce::String(++counter); }

    static CloudBackend* backend;
    static int counter;
    std::unique_ptr<AccountHarness> harness;
};

CloudBackend* CloudUserAccountBackendTest::backend = nullptr;
int CloudUserAccountBackendTest::counter = 0;

TEST_F(CloudUserAccountBackendTest, SignUpUpdateLogOutAndLogInAgain) {
    auto& account = harness->account;
    const auto name = uniqueName("flow");
    auto answer =
        answerOf(account.requestSignUp(name + "@example.com", name, "First Artist", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true") << answer.json["message"].toString();
    EXPECT_EQ(account.getLoginName(), name);
    EXPECT_EQ(account.getArtistName(), "First Artist");
    EXPECT_NE(account.getUserId(), "local");
    const auto userId = account.getUserId();

    answer = answerOf(account.requestUpdateArtistName("Second Artist"));
    EXPECT_EQ(answer.json["message"].toString(), "Artist name successfully updated");
    EXPECT_EQ(account.getArtistName(), "Second Artist");

    answer = answerOf(account.requestUpdateEmail("new" + name + "@example.com"));
    EXPECT_EQ(answer.json["message"].toString(), "Email successfully updated");
    EXPECT_EQ(account.getEmail(), "new" + name + "@example.com");

    const auto oldToken = account.getSessionToken();
    answer = answerOf(account.requestUpdatePassword("another99", "another99", "secret123"));
    EXPECT_EQ(answer.type, 74);
    EXPECT_EQ(answer.json["message"].toString(), "Password successfully updated");
    EXPECT_EQ(account.getPassword(), "another99");
    EXPECT_NE(account.getSessionToken(), oldToken);

    answer = answerOf(account.requestLogOut());
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_EQ(answer.json["message"].toString(), "User successfully logged out");
    EXPECT_FALSE(account.isLoggedIn());
    EXPECT_EQ(account.getLoginName(), "");
    EXPECT_EQ(account.getUserId(), "local");

    answer = answerOf(account.requestLogIn(name, "secret123"));
    EXPECT_EQ(answer.json["message"].toString(), "Invalid login name/password.");
    answer = answerOf(account.requestLogIn(name, "another99"));
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_EQ(account.getUserId(), userId);
    EXPECT_EQ(account.getEmail(), "new" + name + "@example.com");

    answer = answerOf(account.requestLogIn(uniqueName("nobody"), "another99"));
    EXPECT_EQ(answer.json["message"].toString(), "Invalid login name/password.");
    EXPECT_FALSE(account.isLoggedIn());
}

TEST_F(CloudUserAccountBackendTest, ExistingLoginNameIsRefusedInTheApplicationsWords) {
    const auto name = uniqueName("taken");
    auto answer =
        answerOf(harness->account.requestSignUp(name + "@example.com", name, "Art", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true");
    answerOf(harness->account.requestLogOut());

    answer =
        answerOf(harness->account.requestSignUp("x" + name + "@example.com", name, "Art", "secret123", "secret123"));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_TRUE(answer.json["message"].toString().contains("login name")) << answer.json["message"].toString();
    EXPECT_FALSE(answer.json["message"].toString().containsIgnoreCase("username"));
}

TEST_F(CloudUserAccountBackendTest, KeptSessionResumesUntilItIsLoggedOut) {
    const auto name = uniqueName("resume");
    auto answer =
        answerOf(harness->account.requestSignUp(name + "@example.com", name, "Art", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true");
    const auto token = harness->account.getSessionToken();
    const auto userId = harness->account.getUserId();

    // The next run starts from the kept token alone.
    harness.reset();
    harness = std::make_unique<AccountHarness>(backend->getServerUrl());
    answer = answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.type, 71);
    ASSERT_EQ(answer.json["succes"].toString(), "true") << answer.json["message"].toString();
    EXPECT_EQ(harness->account.getLoginName(), name);
    EXPECT_EQ(harness->account.getUserId(), userId);
    EXPECT_EQ(harness->account.getArtistName(), "Art");
    EXPECT_EQ(harness->account.getPassword(), "");

    answer = answerOf(harness->account.requestLogOut());
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    answer = answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_FALSE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->account.getUserId(), "local");
}

}  // namespace
