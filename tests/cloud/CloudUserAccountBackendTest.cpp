/*
 * Drives an account's requests against a running backend and checks three sides of each: the
 * answer delivered to the listener, the state the account then reports, and what the server itself
 * holds. The harness starts a request, waits for the worker and dispatches its messages on the
 * test's thread. The server is shared by the suite while each test gets its own harness, so login
 * names come from uniqueName. The second fixture pauses the server in mid-test to check requests
 * that go unanswered, and resumes it afterwards.
 */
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
        // A fatal failure here keeps the test body from running, so the tests can use the harness
        // without checking it for null.
        ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
        harness = std::make_unique<AccountHarness>(server->getServerUrl());
    }

    std::unique_ptr<AccountHarness> harness;
};

// One account goes through all the steps in order, and later checks rest on what earlier steps
// left behind: the e-mail with the "new" prefix must come back from the server at the second
// log-in.
TEST_F(CloudUserAccountBackendTest, SignUpUpdateLogOutAndLogInAgain) {
    auto& account = harness->account;
    const auto name = uniqueName("flow");
    // The request starts while the argument is evaluated, before answerOf counts the answers. That
    // loses nothing, because answers are only added to the list while this thread dispatches
    // messages.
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
    // This asks the server with the session's token, so it checks the stored e-mail and not just
    // the account's own copy.
    EXPECT_EQ(server->readAsSession("/users/me", account.getSessionToken())["email"].toString(), name + "@example.com");
    EXPECT_TRUE(server->acceptsLogIn(name, "secret123"));
    EXPECT_FALSE(server->acceptsLogIn(name, "another99"));

    answer = harness->answerOf(account.requestUpdateEmail("new" + name + "@example.com", "secret123"));
    EXPECT_EQ(answer.json["message"].toString(), "Email successfully updated");
    EXPECT_EQ(account.getEmail(), "new" + name + "@example.com");
    // The proof's own session is ended: the account's is the user's only one.
    const auto sessions = server->readAsSession("/sessions", account.getSessionToken())["results"];
    // Fatal on a mismatch, since the next line indexes the first session.
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0]["sessionToken"].toString(), account.getSessionToken());

    // Read before the change, because a password change must leave the account with a different
    // session token.
    const auto oldToken = account.getSessionToken();
    answer = harness->answerOf(account.requestUpdatePassword("another99", "another99", "secret123"));
    EXPECT_EQ(answer.type, 74);
    EXPECT_EQ(answer.json["message"].toString(), "Password successfully updated");
    // The password typed for the change must not stay behind in the SDK's global configuration.
    EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getPassword(), "");
    EXPECT_NE(account.getSessionToken(), oldToken);

    answer = harness->answerOf(account.requestLogOut());
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    // A log-out gives more than one answer of type 75, and a null key selects the one that is not
    // pending. The search begins at the first stored answer, so it also finds one that answerOf
    // has already delivered.
    EXPECT_EQ(harness->awaitAnswer(75, nullptr).json["message"].toString(),
              "Logged out. The account server has ended the session.");
    EXPECT_FALSE(account.isLoggedIn());
    EXPECT_EQ(account.getLoginName(), "");
    // The last login name outlives the log-out, while the current one is emptied and the user id
    // falls back to "local".
    EXPECT_EQ(account.getLastLoginName(), name);
    EXPECT_EQ(account.getUserId(), "local");

    // The old password must fail before the new one is tried: together they show that the server
    // really changed it.
    answer = harness->answerOf(account.requestLogIn(name, "secret123"));
    EXPECT_EQ(answer.json["message"].toString(), "Invalid login name/password.");
    answer = harness->answerOf(account.requestLogIn(name, "another99"));
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_EQ(account.getUserId(), userId);
    EXPECT_EQ(account.getEmail(), "new" + name + "@example.com");

    answer = harness->answerOf(account.requestLogIn(uniqueName("nobody"), "another99"));
    EXPECT_EQ(answer.json["message"].toString(), "Invalid login name/password.");
    // The account was logged in just before this attempt, so a refused log-in leaves nobody logged
    // in rather than the previous user.
    EXPECT_FALSE(account.isLoggedIn());
}

TEST_F(CloudUserAccountBackendTest, ExistingLoginNameIsRefusedInTheApplicationsWords) {
    const auto name = uniqueName("taken");
    auto answer =
        harness->answerOf(harness->account.requestSignUp(name + "@example.com", name, "Art", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true");
    harness->answerOf(harness->account.requestLogOut());
    // The final log-out answer has to be in before the next request. answerOf waits for just one
    // more answer, so one still outstanding could be taken for the sign-up's.
    harness->awaitAnswer(75, nullptr);

    // The e-mail differs from the first one, so the login name is the only clash the server can
    // refuse.
    answer = harness->answerOf(
        harness->account.requestSignUp("x" + name + "@example.com", name, "Art", "secret123", "secret123"));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_TRUE(answer.json["message"].toString().contains("login name")) << answer.json["message"].toString();
    // "username" is the server's own field name and must not reach the user in the message.
    EXPECT_FALSE(answer.json["message"].toString().containsIgnoreCase("username"));
}

TEST_F(CloudUserAccountBackendTest, KeptSessionResumesUntilItIsLoggedOut) {
    const auto name = uniqueName("resume");
    auto answer =
        harness->answerOf(harness->account.requestSignUp(name + "@example.com", name, "Art", "secret123", "secret123"));
    ASSERT_EQ(answer.json["succes"].toString(), "true");
    // Both values are copied out now because the account that holds them is destroyed below.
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
    // The token from before the restart still reads the profile, so resuming continued the same
    // session and the e-mail change did not replace it.
    EXPECT_EQ(server->readAsSession("/users/me", token)["email"].toString(), "other" + name + "@example.com");

    answer = harness->answerOf(harness->account.requestLogOut());
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_EQ(harness->awaitAnswer(75, nullptr).json["succes"].toString(), "true");
    answer = harness->answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_FALSE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->account.getUserId(), "local");
    // The server answered and turned the token down, so it is recorded as refused. The unreachable
    // server below gives the same "false" in its answer, and only this value tells the two cases
    // apart.
    EXPECT_EQ(harness->account.getRefusedSessionToken(), token);

    // No backend answers: the token is not refused, only not resumed.
    harness = std::make_unique<AccountHarness>("http://127.0.0.1:1/parse");
    answer = harness->answerOf(harness->account.requestResumeSession(token));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_EQ(harness->account.getRefusedSessionToken(), "");
}

// The backend's server process stopped (SIGSTOP), as a server that hangs:
// it takes connections and answers nothing until it goes on (SIGCONT).
class CloudUserAccountHangingBackendTest : public CloudUserAccountBackendTest {
protected:
    void SetUp() override {
        CloudUserAccountBackendTest::SetUp();
        // Replaces the harness built by the base class with one whose requests time out after 1000
        // ms instead of 2000, so the "not answered" replies come sooner. The late-answer window
        // keeps its default.
        harness = std::make_unique<AccountHarness>(server->getServerUrl(), 1000);
    }
    // Runs even when a test stops at a failed assertion or ends with the server still paused.
    // Without it the shared server would stay stopped for the tests that follow.
    void TearDown() override { server->resume(); }

    // A new account, signed in; its session token.
    juce::String signUp(const juce::String& name) {
        const auto answer = harness->answerOf(
            harness->account.requestSignUp(name + "@example.com", name, "Before Hang", kPassword, kPassword));
        // Not an ASSERT, because gtest's fatal assertions can't be used in a function that returns
        // a value.
        EXPECT_EQ(answer.json["succes"].toString(), "true") << answer.json["message"].toString();
        // Drops the sign-up's answer, so that later searches, which start at the first stored
        // answer, see just what the test itself causes.
        harness->listener.answers.clear();
        return harness->account.getSessionToken();
    }

    static constexpr const char* kPassword = "secret123";
};

TEST_F(CloudUserAccountHangingBackendTest, AChangeIsToldNotConfirmedAndItsLateAnswerShown) {
    auto& account = harness->account;
    const auto token = signUp(uniqueName("hang"));
    ASSERT_TRUE(server->pause());
    // answerOf would not do here: it first waits for the worker to exit, but the request has to
    // stay open while the server is paused. awaitAnswer only dispatches messages, so it can catch
    // the interim answer.
    ASSERT_TRUE(account.requestUpdateArtistName("During Hang"));
    const auto waiting = harness->awaitAnswer(72, "pending");
    EXPECT_EQ(waiting.json["succes"].toString(), "false");
    EXPECT_EQ(waiting.json["message"].toString(),
              "Your new artist name is not confirmed yet: the account server has not answered. Waiting for its "
              "answer...");
    EXPECT_TRUE(account.isBusy());
    // The new name is not taken over until the server confirms it.
    EXPECT_EQ(account.getArtistName(), "Before Hang");

    ASSERT_TRUE(server->resume());
    // The pending answer of type 72 is still in the list. The null key skips it and waits for the
    // final one.
    const auto last = harness->awaitAnswer(72, nullptr);
    const auto held = server->readAsSession("/users/me", token)["realName"].toString();
    EXPECT_EQ(held, "During Hang");
    EXPECT_EQ(account.getArtistName(), held);
    EXPECT_EQ(last.json["succes"].toString(), "true");
    EXPECT_EQ(last.json["message"].toString(), "Artist name successfully updated");
}

// The sign-up reaches the server while it hangs: the account may be made, so
// it is told as not confirmed and waited for, and once the server goes on the
// new account is signed in. A log-in while it hangs is told as unanswered.
TEST_F(CloudUserAccountHangingBackendTest, ASignUpWhileTheServerHangsIsWaitedForAndSignedInOnceItGoesOn) {
    auto& account = harness->account;
    const auto name = uniqueName("hangjoin");
    ASSERT_TRUE(server->pause());
    ASSERT_TRUE(account.requestSignUp(name + "@example.com", name, "Joined Late", kPassword, kPassword));
    // Any first answer ends this wait, and the checks below then require it to be the pending one.
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !harness->listener.answers.empty(); }, 60000));
    const auto waiting = harness->listener.answers.front();
    EXPECT_EQ(waiting.json["pending"].toString(), "true");
    EXPECT_EQ(waiting.json["succes"].toString(), "false");
    EXPECT_EQ(waiting.json["message"].toString(),
              "No answer yet from the account server: your account may still be created. Waiting...");
    EXPECT_TRUE(account.isBusy());
    EXPECT_FALSE(account.isLoggedIn());

    ASSERT_TRUE(server->resume());
    const auto last = harness->awaitAnswer(70, nullptr);
    EXPECT_EQ(last.json["succes"].toString(), "true") << last.json["message"].toString();
    EXPECT_EQ(account.getLoginName(), name);
    EXPECT_EQ(account.getArtistName(), "Joined Late");
    EXPECT_EQ(server->readAsSession("/users/me", account.getSessionToken())["username"].toString(), name);
    // The count of 0 is already met, so this just waits for the worker to finish before the next
    // request is made.
    ASSERT_TRUE(harness->settle(0));

    harness->answerOf(account.requestLogOut());
    harness->awaitAnswer(75, nullptr);
    ASSERT_TRUE(server->pause());
    // Unlike the sign-up, an unanswered log-in ends with a plain failure and is not waited for, so
    // answerOf can be used while the server is paused.
    const auto logIn = harness->answerOf(account.requestLogIn(name, kPassword));
    EXPECT_EQ(logIn.json["succes"].toString(), "false");
    EXPECT_EQ(logIn.json["message"].toString(), "Not logged in: the account server did not answer in time.");
}

// A read of the profile with the session gives what the server holds; while
// the server hangs it is told as unanswered, and the session stays open.
TEST_F(CloudUserAccountHangingBackendTest, AReadOfTheProfileGivesWhatTheServerHoldsOrSaysItGotNoAnswer) {
    auto& account = harness->account;
    const auto name = uniqueName("read");
    const auto token = signUp(name);
    const auto read = harness->answerOf(account.requestReadProfile());
    EXPECT_EQ(read.type, 89);
    EXPECT_EQ(read.json["succes"].toString(), "true") << read.json["message"].toString();
    EXPECT_TRUE(account.isProfileRead());
    const auto held = server->readAsSession("/users/me", token);
    // Compared with the server's record rather than a literal, so the check covers what the read
    // brought back.
    EXPECT_EQ(account.getArtistName(), held["realName"].toString());
    EXPECT_EQ(account.getEmail(), held["email"].toString());
    EXPECT_EQ(account.getEmail(), name + "@example.com");

    ASSERT_TRUE(server->pause());
    const auto unanswered = harness->answerOf(account.requestReadProfile());
    EXPECT_EQ(unanswered.json["succes"].toString(), "false");
    EXPECT_EQ(unanswered.json["message"].toString(),
              "Your artist name and e-mail address could not be read: the account server did not answer.");
    EXPECT_TRUE(account.isLoggedIn());
    EXPECT_EQ(account.getSessionToken(), token);
    ASSERT_TRUE(server->resume());
    // The same token still works once the server goes on: the timeout failed the read alone and
    // did not cost the session.
    EXPECT_EQ(server->readAsSession("/users/me", token)["username"].toString(), name);
}

TEST_F(CloudUserAccountHangingBackendTest, ALogOutEndsTheSessionHereAtOnceAndTellsWhenTheServerHasEndedIt) {
    auto& account = harness->account;
    // The test keeps its own copy of the token, since the account's is emptied as soon as the
    // log-out is requested.
    const auto token = signUp(uniqueName("hangout"));
    ASSERT_TRUE(server->pause());
    ASSERT_TRUE(account.requestLogOut());
    // No message has been dispatched since the request, so the local log-out happens inside the
    // call and does not depend on the server.
    EXPECT_FALSE(account.isLoggedIn());
    EXPECT_EQ(account.getSessionToken(), "");
    EXPECT_EQ(harness->awaitAnswer(75, "pending").json["message"].toString(),
              "Logged out. Ending the session at the account server...");
    // This second answer is marked pending as well. Searching for "pending" again would return the
    // first one, so the "followUp" key is what singles it out.
    const auto overdue = harness->awaitAnswer(75, "followUp");
    EXPECT_EQ(overdue.json["pending"].toString(), "true");
    EXPECT_EQ(overdue.json["message"].toString(),
              "Logged out. The account server has not confirmed yet that it ended the session - waiting for its "
              "answer...");

    ASSERT_TRUE(server->resume());
    const auto last = harness->awaitAnswer(75, nullptr);
    EXPECT_EQ(last.json["succes"].toString(), "true");
    EXPECT_EQ(last.json["message"].toString(), "Logged out. The account server has ended the session.");
    // A session the server has ended no longer yields a profile, hence no "username" in the reply.
    EXPECT_FALSE(server->readAsSession("/users/me", token).hasProperty("username"));
}

// The change went out before the log-out: its answer says it may still be
// made, and the server, going on, makes it.
TEST_F(CloudUserAccountHangingBackendTest, ALogOutWhileAChangeWaitsEndsTheSessionAndLetsTheNextLogInThrough) {
    auto& account = harness->account;
    const auto name = uniqueName("hangboth");
    const auto token = signUp(name);
    ASSERT_TRUE(server->pause());
    ASSERT_TRUE(account.requestUpdateArtistName("During Hang"));
    // Waiting for the pending answer makes sure that the change has gone out and timed out before
    // the log-out is requested.
    harness->awaitAnswer(72, "pending");
    ASSERT_TRUE(account.requestLogOut());
    EXPECT_FALSE(account.isLoggedIn());
    // The server is still paused here, so the log-out itself must bring the change's final answer,
    // marked "afterLogOut", without waiting for the server.
    const auto change = harness->awaitAnswer(72, nullptr);
    EXPECT_EQ(change.json["succes"].toString(), "false");
    EXPECT_EQ(change.json["afterLogOut"].toString(), "true");
    EXPECT_EQ(change.json["message"].toString(),
              "Your new artist name was not confirmed when the session ended: the account server may still apply it.");
    // The worker must be able to finish while the server hangs, and its end must not log the
    // account in again.
    ASSERT_TRUE(harness->settle(0));
    EXPECT_FALSE(account.isLoggedIn());

    ASSERT_TRUE(server->resume());
    // The session's end is confirmed only now, after the worker was already seen to finish, so
    // this answer does not depend on the change's request.
    EXPECT_EQ(harness->awaitAnswer(75, nullptr).json["succes"].toString(), "true");
    EXPECT_FALSE(server->readAsSession("/users/me", token).hasProperty("username"));

    const auto again = harness->answerOf(account.requestLogIn(name, kPassword));
    EXPECT_EQ(again.json["succes"].toString(), "true") << again.json["message"].toString();
    // The change was answered with "false", yet the server applied it after going on. That answer
    // therefore means unconfirmed, not rejected, and the next log-in brings the new name.
    EXPECT_EQ(account.getArtistName(), "During Hang");
}

}  // namespace
