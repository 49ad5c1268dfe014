/*
 * Drives one account object through HTTP exchanges with a scripted local server, and checks the
 * answers it gives, the state it keeps and the requests that arrive. A test usually queues the
 * server's answers with script(), makes a request, waits through the harness (answerOf for a
 * single answer, awaitAnswer and settle where several may come) and then empties the server's log
 * with takeRequests() to count and inspect what was sent. The server outlives a test while the
 * harness is made anew, so the log has to be emptied between steps or old requests are counted
 * again. Answers carry a number for the kind of request: 70 sign-up, 71 log-in, 72 artist name, 73
 * e-mail, 74 password, 75 log-out and 89 profile read. Rows of a table mostly share one account,
 * so their order and the clearing between them matter.
 */
#include "AccountTestSupport.h"
#include "settings/AppSettings.h"
#include "cloud/ScriptedServer.h"
#include "pedal/ManualMessageThread.h"

#include "cloud/SharedServerTest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using cloudtest::AccountHarness;
using support::cloud::ScriptedServer;

// The account's local checks, its answers and its refusals, with the
// scripted server standing in for the backend.
class CloudUserAccountTest : public support::cloud::SharedServerTest<ScriptedServer> {
protected:
    // The server is shared, so its log is emptied before the account exists: tests compare exact
    // request counts and must start from zero. The 1000 is the request time-out in milliseconds,
    // short enough that a test with a server that stays silent ends soon.
    void SetUp() override {
        ASSERT_TRUE(server->isRunning());
        server->takeRequests();
        harness = std::make_unique<AccountHarness>(server->getBaseUrl() + "/parse", 1000);
    }

    // The account goes first and takes any running request with it. Emptying the log before that
    // could let a last request slip in and be counted by the next test.
    void TearDown() override {
        harness.reset();
        server->takeRequests();
    }

    // Held by pointer so that a test can destroy the account midway or replace it with a
    // signed-out one that has an empty list of answers.
    std::unique_ptr<AccountHarness> harness;
};

// The user a log-in, a session check or a read back is answered with. Later checks rest on its
// values: changes go to /users/u1/ and carry the token r:1. It has no e-mail field.
const char* const kUserJson = R"({"objectId":"u1","username":"al","realName":"Al","sessionToken":"r:1"})";
// The backend's refusal of a name in use. It also serves as a cheap proof that a sign-up passed
// the local checks: the request arrives, yet nobody ends up signed in.
const char* const kTakenName = R"({"code":202,"error":"Account already exists for this Username."})";

// The local checks stop at the first failure, so a row that breaks several rules shows which one
// is looked at first.
TEST_F(CloudUserAccountTest, SignUpChecksRunInOrderWithTheirTexts) {
    const juce::String name32 = juce::String::repeatedString("a", 32);
    // One character past the limit. The pair pins the boundary: 32 characters go through to the
    // backend, 33 are refused here.
    const juce::String name33 = name32 + "a";
    struct Case {
        const char* what;
        const char* email;
        juce::String loginName;
        const char* artistName;
        juce::String password;
        juce::String confirm;
        const char* message;  // null: passes every check and reaches the backend
    };
    // The first row breaks the e-mail, the confirmation ("x" against "y"), the login name and the
    // artist name, and is told only about the e-mail. The second has an e-mail and so falls to the
    // mismatch, although its login name and artist name would fail too. The login name is looked
    // for in the password with its case: "alice" is found in "xxalicexx" but not in "xxALICExx".
    const Case cases[] = {
        {"empty e-mail first", "", "bad name!", "", "x", "y", "Email required!"},
        {"mismatch before the login name", "e@x", "bad name!", "", "secret123", "secret124",
         "Password and confirm password does not match!"},
        {"33 characters", "e@x", name33, "Art", "secret123", "secret123",
         "login name should be less than 32 characters long!"},
        {"32 characters", "e@x", name32, "Art", "secret123", "secret123", nullptr},
        {"blank inside", "e@x", "al ice", "Art", "secret123", "secret123", "login name contains invalid characters!"},
        {"umlaut", "e@x", juce::String::fromUTF8("j\xc3\xbcrgen"), "Art", "secret123", "secret123",
         "login name contains invalid characters!"},
        {"7 characters", "e@x", "al", "Art", "1234567", "1234567", "Password should be at least 8 characters long!"},
        {"8 characters", "e@x", "al", "Art", "12345678", "12345678", nullptr},
        {"32-character password", "e@x", "al", "Art", juce::String::repeatedString("p", 32),
         juce::String::repeatedString("p", 32), nullptr},
        {"33-character password", "e@x", "al", "Art", juce::String::repeatedString("p", 33),
         juce::String::repeatedString("p", 33), "Password should be less than 33 characters long!"},
        {"login name inside the password", "e@x", "alice", "Art", "xxalicexx", "xxalicexx",
         "Password must not contain the login name!"},
        {"login name in another case", "e@x", "alice", "Art", "xxALICExx", "xxALICExx", nullptr},
        {"empty artist name", "e@x", "alice", "", "secret123", "secret123", "Artist name required!"},
        {"empty login name goes to the backend", "e@x", "", "Art", "secret123", "secret123", nullptr},
    };
    // All rows use the same account. That works because none of them signs in: each is refused
    // either here or by the scripted backend.
    for (const auto& c : cases) {
        // A null message marks a row that passes the local checks, so only such a row needs an
        // answer from the server.
        if (c.message == nullptr)
            server->script({{400, kTakenName}});
        const auto answer = harness->answerOf(
            harness->account.requestSignUp(c.email, c.loginName, c.artistName, c.password, c.confirm));
        EXPECT_EQ(answer.type, 70) << c.what;
        EXPECT_EQ(answer.json["succes"].toString(), "false") << c.what;
        // For rows that reach the backend the expected text is the account's own wording, "login
        // name", and not the "Username" of the scripted error.
        EXPECT_EQ(answer.json["message"].toString(),
                  c.message != nullptr ? c.message : "Account already exists for this login name.")
            << c.what;
        // The count tells a local refusal (0) from one by the backend (1), which the answer alone
        // would not show. Taking the requests also empties the log for the next row.
        EXPECT_EQ(server->takeRequests().size(), c.message != nullptr ? 0u : 1u) << c.what;
    }
}

TEST_F(CloudUserAccountTest, AnswersAreJsonWithSuccesTexts) {
    // A sign-up takes two exchanges. The 201 brings just the id and the token; the login name,
    // e-mail and artist name checked below come from the user read back with the second answer.
    server->script(
        {{201, R"({"objectId":"u1","sessionToken":"r:1"})"},
         {200, R"({"objectId":"u1","username":"alice","email":"e@x","realName":"Al","sessionToken":"r:1"})"}});
    const auto answer =
        harness->answerOf(harness->account.requestSignUp("e@x", "alice", "Al", "secret123", "secret123"));
    EXPECT_EQ(answer.className, "SignUpResponseReceivedMessage");
    // The key is spelled "succes" and its value is a text. A JSON boolean would read as "1"
    // through toString(), so comparing with "true" also pins the type.
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    // Reading an absent property gives an empty text, the same as an empty message would, so its
    // absence has to be asked for directly.
    EXPECT_FALSE(answer.json.getDynamicObject()->hasProperty("message"));
    // Looks at the raw text, including the blank after the colon. A change of the JSON formatting
    // fails here even though the parsed answer stays equal.
    EXPECT_TRUE(harness->account.getLastResponse().contains("\"succes\": \"true\""));

    EXPECT_TRUE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->account.getLoginName(), "alice");
    // Only the session goes on: the password is gone with its request.
    EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getPassword(), "");
    EXPECT_FALSE(harness->account.getLastResponse().contains("secret123"));
    EXPECT_EQ(harness->account.getEmail(), "e@x");
    EXPECT_EQ(harness->account.getArtistName(), "Al");
    EXPECT_EQ(harness->account.getUserId(), "u1");
    EXPECT_EQ(harness->account.getSessionToken(), "r:1");
}

// The login name is checked before the password, which the row with both empty shows. A wrong
// password can only be found by the backend, whose text is replaced by the account's own.
TEST_F(CloudUserAccountTest, LogInChecksAndBackendTexts) {
    struct Case {
        const char* what;
        const char* loginName;
        const char* password;
        const char* message;
        // Decides both whether an answer is scripted and whether one request or none is expected.
        bool reachesBackend;
    };
    const Case cases[] = {
        {"both empty", "", "", "login name required!", false},
        {"empty password", "al", "", "Password required!", false},
        {"wrong password", "al", "nope", "Invalid login name/password.", true},
    };
    for (const auto& c : cases) {
        if (c.reachesBackend)
            server->script({{404, R"({"code":101,"error":"Invalid username/password."})"}});
        const auto answer = harness->answerOf(harness->account.requestLogIn(c.loginName, c.password));
        EXPECT_EQ(answer.type, 71) << c.what;
        EXPECT_EQ(answer.json["succes"].toString(), "false") << c.what;
        EXPECT_EQ(answer.json["message"].toString(), c.message) << c.what;
        EXPECT_EQ(server->takeRequests().size(), c.reachesBackend ? 1u : 0u) << c.what;
    }
    EXPECT_FALSE(harness->account.isLoggedIn());
    // "local" is the user id while nobody is signed in; a failed log-in must leave it in place.
    EXPECT_EQ(harness->account.getUserId(), "local");
}

// The application quitting while the backend drips an answer: the account
// goes at once, its request cut short, and nothing aborts the process.
TEST_F(CloudUserAccountTest, GoingAwayDuringADrippingAnswerEndsTheRequest) {
    ScriptedServer::Answer drip;
    drip.drip = true;
    server->script({drip});
    ASSERT_TRUE(harness->account.requestLogIn("al", "secret123"));
    std::vector<ScriptedServer::Request> seen;
    // Waits up to 400 times 25 ms, 10 seconds in all, for the request to arrive. Taking the
    // requests empties the log, so the first non-empty batch is kept in seen. Without this wait
    // the account could be destroyed before its request was sent, which is a different case.
    for (int tries = 0; tries < 400 && seen.empty(); ++tries) {
        juce::Thread::sleep(25);
        seen = server->takeRequests();
    }
    ASSERT_EQ(seen.size(), 1u);
    // Shows that the answer is still under way, so the destruction below really interrupts a
    // request.
    EXPECT_TRUE(harness->account.isBusy());
    // Destroyed here and not left to TearDown, so that the step under test happens inside the
    // test. The later reset then finds nothing to do.
    harness.reset();
}

// A log-out is never refused as busy: here nobody is signed in yet, and
// the answer says so at once.
TEST_F(CloudUserAccountTest, RequestWhileBusyIsAnsweredBusy) {
    // The last value makes the server hold the request without answering, so the log-in stays open
    // until its time-out and the calls below meet a busy account.
    server->script({{200, "", "application/json", true}});
    ASSERT_TRUE(harness->account.requestLogIn("al", "secret123"));
    EXPECT_TRUE(harness->account.isBusy());
    // The call returns false because the request is not taken, yet an answer of its own type is
    // still delivered.
    EXPECT_FALSE(harness->account.requestUpdateArtistName("Other"));
    EXPECT_TRUE(harness->account.requestLogOut());
    // Three answers are due: the busy refusal, the log-out's, and last the log-in's once it has
    // timed out. The first two are decided here without the server and therefore come before it.
    ASSERT_TRUE(harness->settle(3));
    const auto& answers = harness->listener.answers;
    EXPECT_EQ(answers[0].type, 72);
    EXPECT_EQ(answers[0].json["message"].toString(), cloud::CloudUserAccount::kBusyMessage);
    EXPECT_EQ(answers[1].type, 75);
    EXPECT_EQ(answers[1].json["message"].toString(), "User not logged in - cannot log out!");
    EXPECT_EQ(answers[2].type, 71);
    // The one request is the log-in's; neither the refused update nor the log-out was sent.
    EXPECT_EQ(server->takeRequests().size(), 1u);

    // Idle again: the next request is taken.
    const auto next = harness->answerOf(harness->account.requestUpdateArtistName("Other"));
    // Being told "not logged in" and not the busy message is what shows that the account takes
    // requests again.
    EXPECT_EQ(next.json["message"].toString(), "User not logged in - cannot update!");
}

// Everything here runs signed out. A row told about its input therefore shows that the input is
// checked before the session is.
TEST_F(CloudUserAccountTest, UpdatesCheckTheirInputFirst) {
    struct Case {
        const char* what;
        // Lets each row call another method with its own arguments while the loop treats them
        // alike.
        std::function<bool(cloud::CloudUserAccount&)> request;
        int type;
        const char* message;
    };
    // The password rows follow the order of the checks. With an empty new password the
    // confirmation is empty too, so nothing mismatches and "required" is told ahead of the length
    // rule. "short" has 5 characters, under the minimum of 8. The last two rows have valid input
    // and so get as far as the missing session.
    const Case cases[] = {
        {"artist name", [](auto& a) { return a.requestUpdateArtistName(""); }, 72, "Artist name required!"},
        {"e-mail", [](auto& a) { return a.requestUpdateEmail("", "secret123"); }, 73, "Email required!"},
        {"password for the e-mail", [](auto& a) { return a.requestUpdateEmail("e@x", ""); }, 73, "Password required!"},
        {"old password", [](auto& a) { return a.requestUpdatePassword("secret123", "secret123", ""); }, 74,
         "Old password required!"},
        {"password", [](auto& a) { return a.requestUpdatePassword("", "", "old"); }, 74, "Password required!"},
        {"confirmation", [](auto& a) { return a.requestUpdatePassword("secret123", "secret124", "old"); }, 74,
         "Password and confirm password does not match!"},
        {"short password", [](auto& a) { return a.requestUpdatePassword("short", "short", "old"); }, 74,
         "Password should be at least 8 characters long!"},
        {"not logged in", [](auto& a) { return a.requestUpdateArtistName("Al"); }, 72,
         "User not logged in - cannot update!"},
        {"e-mail while logged out", [](auto& a) { return a.requestUpdateEmail("e@x", "secret123"); }, 73,
         "User not logged in - cannot update!"},
    };
    for (const auto& c : cases) {
        const auto answer = harness->answerOf(c.request(harness->account));
        EXPECT_EQ(answer.type, c.type) << c.what;
        EXPECT_EQ(answer.json["succes"].toString(), "false") << c.what;
        EXPECT_EQ(answer.json["message"].toString(), c.message) << c.what;
    }
    // Counted once after the loop: not one of the rows may have sent anything, as none had a
    // session.
    EXPECT_EQ(server->takeRequests().size(), 0u);
}

// The e-mail and the password change first log in with the account's name
// and the typed password, apart from the session: only when the backend
// takes it for this account does the change go out, with the session's token.
TEST_F(CloudUserAccountTest, EmailAndPasswordChangesProveThePasswordFirst) {
    // The starting point for all rows: user u1 with the session r:1. Its request is dropped
    // afterwards, so that the first request of a row is the password check.
    server->script({{200, kUserJson}});
    ASSERT_EQ(harness->answerOf(harness->account.requestLogIn("al", "secret123")).json["succes"].toString(), "true");
    server->takeRequests();

    const char* const kInvalid = R"({"code":101,"error":"Invalid username/password."})";
    // The password check opens a session of its own, with a token unlike the account's. That makes
    // it visible which of the two sessions is ended afterwards and which one the change uses.
    const char* const kProof = R"({"objectId":"u1","username":"al","sessionToken":"r:proof"})";
    const struct {
        const char* what;
        // Chooses between the e-mail change (type 73) and the password change (type 74).
        bool email;
        // When the check is accepted, a log-out for its extra session comes between the two. A
        // complete change thus uses three answers, and a check that turns out to belong to u2 uses
        // two: the log-in and that log-out.
        std::vector<ScriptedServer::Answer> answers;  // the proof's, then the change's
        const char* message;
        bool changed;
    } cases[] = {
        {"wrong password for the e-mail", true, {{404, kInvalid}}, "Wrong password!", false},
        {"wrong old password", false, {{404, kInvalid}}, "Wrong password!", false},
        {"another account's password",
         true,
         {{200, R"({"objectId":"u2","username":"al","sessionToken":"r:other"})"}, {200, "{}"}},
         "Wrong password!",
         false},
        {"backend down",
         false,
         {{500, R"({"code":1,"error":"Internal server error."})"}},
         "Internal server error.",
         false},
        {"right password for the e-mail",
         true,
         {{200, kProof}, {200, "{}"}, {200, R"({"updatedAt":"t"})"}},
         "Email successfully updated",
         true},
        {"right old password",
         false,
         {{200, kProof}, {200, "{}"}, {200, R"({"updatedAt":"t","sessionToken":"r:2"})"}},
         "Password successfully updated",
         true},
    };
    // The rows build on one session. A refused change must leave the account signed in for the
    // next row, and the checks after the loop look at what the two successful rows left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows meant to fail type something other than the password of the first log-in. The
        // request body is compared with it below, which shows that the typed text is sent and not
        // a remembered one.
        const auto typed = juce::String(c.changed ? "secret123" : "guess-1234");
        // Read before the request, because a successful password change replaces it: the last row
        // sends its change with r:1 and ends with r:2.
        const auto token = harness->account.getSessionToken();
        server->script(c.answers);
        const auto answer =
            harness->answerOf(c.email ? harness->account.requestUpdateEmail("new@example.com", typed)
                                      : harness->account.requestUpdatePassword("another99", "another99", typed));
        EXPECT_EQ(answer.type, c.email ? 73 : 74);
        EXPECT_EQ(answer.json["succes"].toString(), c.changed ? "true" : "false");
        EXPECT_EQ(answer.json["message"].toString(), c.message);

        const auto requests = server->takeRequests();
        // Stops here if nothing arrived, since front() on an empty list is undefined.
        ASSERT_FALSE(requests.empty());
        const auto& proof = requests.front();
        EXPECT_EQ(proof.method, "POST");
        EXPECT_EQ(proof.path, "/parse/login/");
        const auto body = juce::JSON::parse(proof.body);
        EXPECT_EQ(body["username"].toString(), "al");
        EXPECT_EQ(body["password"].toString(), typed);
        EXPECT_FALSE(proof.headers.containsKey("X-Parse-Session-Token"));
        // Counted over the whole log, so that a change sent twice, or one sent after a failed
        // check, is noticed.
        int changes = 0, logOuts = 0;
        for (const auto& request : requests) {
            if (request.method == "POST" && request.path == "/parse/logout/") {
                ++logOuts;
                EXPECT_NE(request.headers["X-Parse-Session-Token"], token);  // only the proof's session ends
            }
            if (request.method == "PUT") {
                ++changes;
                EXPECT_EQ(request.headers["X-Parse-Session-Token"], token);
                EXPECT_EQ(request.path, "/parse/users/u1/");
            }
        }
        EXPECT_EQ(changes, c.changed ? 1 : 0);
        // More than one scripted answer means that the backend accepted the password, so a session
        // was opened and has to be ended. That includes the row for the other account, where the
        // log-out is sent but no change follows.
        EXPECT_EQ(logOuts, c.answers.size() > 1 ? 1 : 0);
        EXPECT_TRUE(harness->account.isLoggedIn());
        EXPECT_EQ(harness->account.getLoginName(), "al");
        // The typed password must not stay in the shared configuration, whether the change was
        // made or refused.
        EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getPassword(), "");
    }
    // The server's answer to the e-mail change names no address, so the account must have taken it
    // from the request. It also has to survive the password change of the last row.
    EXPECT_EQ(harness->account.getEmail(), "new@example.com");
    EXPECT_EQ(harness->account.getSessionToken(), "r:2");
}

TEST_F(CloudUserAccountTest, SignUpWithoutReadBackNeverTouchesAMissingUser) {
    // The sign-up itself succeeds, then reading the user back fails with a 500.
    server->script({{201, R"({"objectId":"u9","sessionToken":"r:9"})"}, {500, R"({"code":1,"error":"down"})"}});
    const auto signUp = harness->answerOf(harness->account.requestSignUp("e@x", "al", "Al", "secret123", "secret123"));
    // The account is made and its session open, read back or not.
    EXPECT_EQ(signUp.json["succes"].toString(), "true") << signUp.json["message"].toString();
    EXPECT_TRUE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->account.getSessionToken(), "r:9");
    // The typed e-mail and artist name are not shown as the account's: until the server has
    // confirmed them they stay empty. isProfileRead() tells such unknown values from ones that are
    // really empty.
    EXPECT_EQ(harness->account.getEmail(), "");
    EXPECT_EQ(harness->account.getArtistName(), "");
    EXPECT_FALSE(harness->account.isProfileRead());

    // The update reads the user back first, then changes it.
    server->script({{200, R"({"objectId":"u9","email":"e@x","realName":"Al"})"}, {200, R"({"updatedAt":"t"})"}});
    // Two answers are used up: the first fills in the profile, including the e-mail that was
    // unknown until now, and the second confirms the change. The new name comes from the request,
    // as that answer holds only a time.
    const auto update = harness->answerOf(harness->account.requestUpdateArtistName("New"));
    EXPECT_EQ(update.json["message"].toString(), "Artist name successfully updated");
    EXPECT_EQ(harness->account.getArtistName(), "New");
    EXPECT_EQ(harness->account.getEmail(), "e@x");
    EXPECT_TRUE(harness->account.isProfileRead());
    server->takeRequests();

    server->script({{200, "{}"}});
    ASSERT_TRUE(harness->account.requestLogOut());
    // Checked before any answer is awaited: the session here ends within the call, not when the
    // server replies.
    EXPECT_FALSE(harness->account.isLoggedIn());
    const auto logOut = harness->awaitAnswer(75, nullptr);
    EXPECT_EQ(logOut.json["message"].toString(), "Logged out. The account server has ended the session.");
}

TEST_F(CloudUserAccountTest, WithoutListenerTheResultIsOnlyKept) {
    // With nobody to tell, the outcome can only be read from getLastResponse().
    harness->account.setListener(nullptr);
    ASSERT_TRUE(harness->account.requestLogOut());
    // No answer will arrive to wait for, so the test waits for the worker thread itself, for at
    // most 60 seconds.
    ASSERT_TRUE(harness->account.waitForThreadToExit(60000));
    // Runs the message loop for a moment. An answer posted by the thread would still be in the
    // queue otherwise, and the empty list below would prove nothing.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_TRUE(harness->listener.answers.empty());
    const auto kept = juce::JSON::parse(harness->account.getLastResponse());
    EXPECT_EQ(kept["message"].toString(), "User not logged in - cannot log out!");
}

// The account's answers to one request, in the order they came.
std::vector<cloudtest::RecordingListener::Answer> answersOfType(const AccountHarness& harness, int type) {
    // Collects copies, which stay valid when the listener's list grows or is cleared.
    std::vector<cloudtest::RecordingListener::Answer> found;
    for (const auto& each : harness.listener.answers)
        if (each.type == type)
            found.push_back(each);
    return found;
}

// The delay of 3000 ms lies between the two times of the fixture below: past the 1000 ms of a
// request and within the 4000 ms of the further wait.
ScriptedServer::Answer lateAnswer(int status, const char* body) {
    ScriptedServer::Answer late{status, body};
    late.delayMs = 3000;
    return late;
}

// The final true holds the request open for good, so the account has to give up by its own
// time-out.
const ScriptedServer::Answer kNoAnswer{200, "", "application/json", true};
// Refuses the token itself. The tests expect this answer to end the session, unlike a 500, which
// says nothing about the token.
const char* const kInvalidSession = R"({"code":209,"error":"Invalid session token"})";

// Short time-outs: an answer held back 3 s comes after the time-out and
// within the time a change or a log-out waits for a late answer.
class CloudUserAccountLateAnswerTest : public CloudUserAccountTest {
protected:
    // The base part runs first, for its check of the server and the emptied log. The harness it
    // made is then replaced by one that is also given the 4000 ms for late answers.
    void SetUp() override {
        CloudUserAccountTest::SetUp();
        harness = std::make_unique<AccountHarness>(server->getBaseUrl() + "/parse", 1000, 4000);
    }

    // Opens the session r:1 for u1 and then forgets the answer and the request, so that the first
    // ones a test finds are its own.
    void logIn() {
        server->script({{200, kUserJson}});
        ASSERT_EQ(harness->answerOf(harness->account.requestLogIn("al", "secret123")).json["succes"].toString(),
                  "true");
        harness->listener.answers.clear();
        server->takeRequests();
    }
};

// A change the server answers late is told as waiting, then as what the
// server answered; one it never answers is read back, and the last answer
// tells what the server holds, or that it ended the session. A refusal in
// time stays a refusal, with nothing before it.
TEST_F(CloudUserAccountLateAnswerTest, AChangeWithoutAnAnswerInTimeIsToldAsWaitingThenAsWhatTheServerHolds) {
    const char* const kProof = R"({"objectId":"u1","username":"al","sessionToken":"r:proof"})";
    // Builds the user as the server holds it, under the session r:1. The first raw string ends
    // just after the opening quote of the name and the second begins with the closing one, so
    // heldName("Al") gives "realName":"Al".
    const auto heldName = [](const char* name) {
        return ScriptedServer::Answer{200, juce::String(R"({"objectId":"u1","username":"al","realName":")") + name +
                                               R"(","sessionToken":"r:1"})"};
    };
    const struct {
        const char* what;
        // A password change without an answer is judged by the session, as the password itself
        // cannot be read back. If the old token is refused, a log-in with the new password is
        // tried, and its success proves the change. If the old token still works, the change was
        // not made.
        bool password;
        // In the order of the requests. An artist name uses the change and then the read backs; a
        // password first uses its check and the log-out of the check's session, then the change,
        // the read back and, if needed, the new log-in.
        std::vector<ScriptedServer::Answer> answers;
        // Whether an answer marked as waiting comes before the last one. A refusal in time is the
        // one row without it.
        bool pending;
        bool success;
        const char* message;
        // What the account holds afterwards, compared only while signed in. After a failed change
        // it is the server's value: asked for "New Name", the account takes over "Other Name" when
        // the read back says so. After the new log-in it is empty, because that answer names no
        // artist.
        const char* artistName;
        bool loggedIn;
    } cases[] = {
        {"answered late",
         false,
         {lateAnswer(200, R"({"updatedAt":"t"})")},
         true,
         true,
         "Artist name successfully updated",
         "New Name",
         true},
        {"refused late",
         false,
         {lateAnswer(400, R"({"code":142,"error":"That name is not allowed"})")},
         true,
         false,
         "That name is not allowed",
         "Al",
         true},
        {"refused in time",
         false,
         {{400, R"({"code":142,"error":"That name is not allowed"})"}},
         false,
         false,
         "That name is not allowed",
         "Al",
         true},
        {"never answered, the server holds the new name",
         false,
         {kNoAnswer, heldName("New Name")},
         true,
         true,
         "Artist name successfully updated",
         "New Name",
         true},
        {"never answered, the server holds another",
         false,
         {kNoAnswer, heldName("Other Name")},
         true,
         false,
         "Your artist name was not changed. The account server holds: Other Name",
         "Other Name",
         true},
        {"the read back waits too",
         false,
         {kNoAnswer, kNoAnswer, heldName("New Name")},
         true,
         true,
         "Artist name successfully updated",
         "New Name",
         true},
        {"the server ended the session",
         false,
         {kNoAnswer, {400, kInvalidSession}},
         true,
         false,
         cloud::CloudUserAccount::kSessionEndedMessage,
         "",
         false},
        {"a password change whose session ended: the new password opens a new one",
         true,
         {{200, kProof},
          {200, "{}"},
          kNoAnswer,
          {400, kInvalidSession},
          {200, R"({"objectId":"u1","username":"al","sessionToken":"r:new"})"}},
         true,
         true,
         "Password successfully updated",
         "",
         true},
        {"a password change whose session goes on was not made",
         true,
         {{200, kProof}, {200, "{}"}, kNoAnswer, heldName("Al")},
         true,
         false,
         "Your password was not changed: the account server did not take the change.",
         "Al",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logIn();
        server->script(c.answers);
        const int type = c.password ? 74 : 72;
        ASSERT_TRUE(c.password ? harness->account.requestUpdatePassword("another99", "another99", "secret123")
                               : harness->account.requestUpdateArtistName("New Name"));
        // The last answer, past the one marked as waiting.
        const auto last = harness->awaitAnswer(type, nullptr);
        // Lets the account come to rest before the answers are counted, so that a surplus one
        // would be in the list.
        ASSERT_TRUE(harness->settle(0));
        const auto answers = answersOfType(*harness, type);
        ASSERT_EQ(answers.size(), c.pending ? 2u : 1u);
        if (c.pending) {
            EXPECT_EQ(answers[0].json["pending"].toString(), "true");
            // A change still waiting is not reported as a success; its success is told only by the
            // last answer.
            EXPECT_EQ(answers[0].json["succes"].toString(), "false");
            EXPECT_TRUE(answers[0].json["message"].toString().contains("not confirmed yet"));
        }
        EXPECT_EQ(last.json["succes"].toString(), c.success ? "true" : "false");
        EXPECT_EQ(last.json["message"].toString(), c.message);
        // Compares two booleans: the mark has to be there exactly when the session has gone.
        EXPECT_EQ(last.json["sessionEnded"].toString() == "true", !c.loggedIn);
        EXPECT_EQ(harness->account.isLoggedIn(), c.loggedIn);
        if (c.loggedIn) {
            EXPECT_EQ(harness->account.getArtistName(), c.artistName);
        }
        if (c.password && c.success) {
            // The token has to be that of the session opened with the new password; r:1 was
            // refused by the server.
            EXPECT_EQ(harness->account.getSessionToken(), "r:new");
        }
        EXPECT_FALSE(harness->account.isBusy());
        server->takeRequests();
        harness->listener.answers.clear();
    }
}

// The session here ends at once, whatever the server does: the first answer
// says so; a later one says what the server made of it.
TEST_F(CloudUserAccountLateAnswerTest, ALogOutEndsTheSessionHereAtOnceAndTellsWhatTheServerDid) {
    const struct {
        const char* what;
        ScriptedServer::Answer answer;
        // Whether the server stays silent past the time-out, which adds an answer saying that the
        // account still waits.
        bool overdue;
        // Whether the server's session is known to be over. A token it already refuses counts as
        // ended, while an error or silence does not.
        bool ended;
        const char* message;
    } cases[] = {
        {"answered", {200, "{}"}, false, true, "Logged out. The account server has ended the session."},
        {"answered late", lateAnswer(200, "{}"), true, true, "Logged out. The account server has ended the session."},
        {"ended before",
         {400, kInvalidSession},
         false,
         true,
         "Logged out. The account server had already ended the session."},
        {"refused",
         {500, R"({"code":1,"error":"Internal server error."})"},
         false,
         false,
         "Logged out. The account server did not end the session: Internal server error."},
        {"never answered", kNoAnswer, true, false,
         "Logged out. The account server did not confirm that it ended the session."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a session of its own, since the one before was ended by its log-out.
        logIn();
        server->script({c.answer});
        ASSERT_TRUE(harness->account.requestLogOut());
        // These checks run straight after the call, before the test waits for anything: the token
        // and the user id are gone at once, while the last login name is kept.
        EXPECT_FALSE(harness->account.isLoggedIn());
        EXPECT_EQ(harness->account.getSessionToken(), "");
        EXPECT_EQ(harness->account.getUserId(), "local");
        EXPECT_EQ(harness->account.getLastLoginName(), "al");
        // The log-out's request is still under way, but it does not block the account: a new
        // log-in could start now.
        EXPECT_FALSE(harness->account.isBusy());

        // The 1 passes over the first answer, which is given at once, so this is what the server's
        // reply, or its silence, led to.
        const auto last = harness->awaitAnswer(75, nullptr, 1);
        const auto answers = answersOfType(*harness, 75);
        // Three are the one at once, the notice of waiting and the outcome; without the notice
        // there are two.
        ASSERT_EQ(answers.size(), c.overdue ? 3u : 2u);
        // The first answer is both a success and pending: the log-out here is done, and just the
        // server's part is open. A waiting change, in contrast, is told as not successful yet.
        EXPECT_EQ(answers[0].json["succes"].toString(), "true");
        EXPECT_EQ(answers[0].json["pending"].toString(), "true");
        // An absent property reads as an empty text. The mark appears from the second answer on
        // and sets later news apart from the log-out itself.
        EXPECT_EQ(answers[0].json["followUp"].toString(), "");
        EXPECT_EQ(answers[0].json["message"].toString(), "Logged out. Ending the session at the account server...");
        if (c.overdue) {
            EXPECT_EQ(answers[1].json["followUp"].toString(), "true");
            EXPECT_EQ(answers[1].json["pending"].toString(), "true");
        }
        EXPECT_EQ(last.json["followUp"].toString(), "true");
        EXPECT_EQ(last.json["succes"].toString(), c.ended ? "true" : "false");
        EXPECT_EQ(last.json["message"].toString(), c.message);
        const auto requests = server->takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/parse/logout/");
        // The request still carries r:1 although the account's own token was emptied before it was
        // answered, so the token must have been handed over first.
        EXPECT_EQ(requests[0].headers["X-Parse-Session-Token"], "r:1");
        EXPECT_FALSE(cloudsdk::getGlobalConfiguration()->isLoggedIn());
        EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getSessionToken(), "");
        harness->listener.answers.clear();
    }

    // A log-out that cannot reach the server ends the session here all the same.
    logIn();
    cloud::CloudUserAccount::Endpoint unreachable;
    // Nothing is expected to listen on port 1, so the connection is refused at once. The address
    // is changed after the log-in, which needs the scripted server.
    unreachable.serverUrl = "http://127.0.0.1:1/parse";
    ASSERT_TRUE(harness->account.setEndpoint(unreachable));
    ASSERT_TRUE(harness->account.requestLogOut());
    EXPECT_FALSE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->awaitAnswer(75, nullptr, 1).json["message"].toString(),
              "Logged out. The log-out did not reach the account server, so its session there was not ended.");
}

// What the server makes of a log-out is told only while no session has begun
// since: logged in again, the earlier log-out's late answers (its notice that
// it waits among them) are not told, while the next log-out's are.
TEST_F(CloudUserAccountLateAnswerTest, ALogOutsLateAnswersAreNotToldOnceASessionHasBegunSince) {
    logIn();
    // The next log-out is answered after the time it waits, and so after the first one's answer.
    ScriptedServer::Answer later{200, "{}"};
    // Longer than the 1000 ms and 4000 ms of the fixture together, so the second log-out ends
    // unconfirmed.
    later.delayMs = 6000;
    server->script({lateAnswer(200, "{}"), {200, kUserJson}, later});
    // Counts with receivedRequests(), which leaves the log as it is: the counts run on over the
    // whole test and the final takeRequests() still finds them all. Messages are dispatched while
    // it waits.
    const auto arrived = [this](size_t count) {
        return uitest::dispatchUntil([&] { return server->receivedRequests().size() >= count; }, 60000);
    };
    ASSERT_TRUE(harness->account.requestLogOut());
    // The log-out has to be at the server before the log-in is sent. Otherwise the log-in could
    // arrive first and get the delayed answer meant for the log-out.
    ASSERT_TRUE(arrived(1));
    EXPECT_EQ(harness->answerOf(harness->account.requestLogIn("al", "secret123")).json["succes"].toString(), "true");
    // The place in the list where the answers after the new log-in begin.
    const auto sinceLogIn = harness->listener.answers.size();
    ASSERT_TRUE(harness->account.requestLogOut());
    // The log-out is the third request, after the first log-out and the log-in.
    ASSERT_TRUE(arrived(3));

    EXPECT_EQ(harness->awaitAnswer(75, nullptr, sinceLogIn + 1).json["message"].toString(),
              "Logged out. The account server did not confirm that it ended the session.");
    std::vector<juce::String> told;
    // The list is read from that place on; the cast is there because iterator offsets are signed.
    for (auto each = harness->listener.answers.begin() + static_cast<long>(sinceLogIn);
         each != harness->listener.answers.end(); ++each)
        told.push_back(each->json["message"].toString());
    // The whole list is compared. The first log-out was answered with a 200, so its outcome would
    // read "has ended the session" and stand out as a text that does not belong to the second.
    EXPECT_EQ(told, (std::vector<juce::String>{
                        "Logged out. Ending the session at the account server...",
                        "Logged out. The account server has not confirmed yet that it ended the session - waiting "
                        "for its answer...",
                        "Logged out. The account server did not confirm that it ended the session."}));
    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/parse/logout/");
    EXPECT_EQ(requests[1].path, "/parse/login/");
    EXPECT_EQ(requests[2].path, "/parse/logout/");
}

// A server that went down after the log-in: each change ends at once with
// nothing changed, told as not sent, and the session stays for a later try.
TEST_F(CloudUserAccountLateAnswerTest, AChangeWhileTheServerIsDownIsToldAsNotSent) {
    const struct {
        const char* what;
        std::function<bool(cloud::CloudUserAccount&)> request;
        // The artist name fails on the change itself. The e-mail and the password already fail on
        // the password check that precedes them, and their texts say so.
        const char* message;
    } cases[] = {
        {"artist name", [](auto& a) { return a.requestUpdateArtistName("New Name"); },
         "Your artist name was not changed: the account server could not be reached."},
        {"e-mail", [](auto& a) { return a.requestUpdateEmail("new@example.com", "secret123"); },
         "Your e-mail address was not changed: the account server did not answer the password check."},
        {"password", [](auto& a) { return a.requestUpdatePassword("Newpass123", "Newpass123", "secret123"); },
         "Your password was not changed: the account server did not answer the password check."},
    };
    // The log-in needs the scripted server, so the address is changed only afterwards. The session
    // has to survive that change.
    logIn();
    cloud::CloudUserAccount::Endpoint down;
    down.serverUrl = "http://127.0.0.1:1/parse";
    ASSERT_TRUE(harness->account.setEndpoint(down));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = harness->answerOf(c.request(harness->account));
        EXPECT_EQ(answer.json["succes"].toString(), "false");
        EXPECT_EQ(answer.json["message"].toString(), c.message);
        // Also what the next row depends on: failing to reach the server must not end the session.
        EXPECT_TRUE(harness->account.isLoggedIn());
        harness->listener.answers.clear();
    }
}

// A log-out while a change waits for its answer: the session ends here at
// once, and the change is cut short. Its answer comes after the log-out's
// first, marked as overtaken by it, and says whether the change went out,
// so the server may still make it, or not; the account takes requests again.
TEST_F(CloudUserAccountLateAnswerTest, ALogOutWhileAChangeWaitsCutsTheChangeShort) {
    // Used where the password check succeeds, so that the log-out meets the change itself.
    const char* const kProof = R"({"objectId":"u1","username":"al","sessionToken":"r:proof"})";
    const struct {
        const char* what;
        int type;
        // The unanswered request at the end is where the log-out strikes. For the e-mail, three
        // answers put it at the change, which was sent; a single one puts it at the password
        // check, before the change was.
        std::vector<ScriptedServer::Answer> answers;  // up to the one the log-out overtakes
        const char* message;
    } cases[] = {
        {"artist name sent",
         72,
         {kNoAnswer},
         "Your new artist name was not confirmed when the session ended: the account server may still apply it."},
        {"e-mail sent",
         73,
         {{200, kProof}, {200, "{}"}, kNoAnswer},
         "Your new e-mail address was not confirmed when the session ended: the account server may still apply "
         "it."},
        {"e-mail at the password check",
         73,
         {kNoAnswer},
         "Your e-mail address was not changed: the session ended before the change was sent."},
        {"password sent",
         74,
         {{200, kProof}, {200, "{}"}, kNoAnswer},
         "Your password change was not confirmed when the session ended: the account server may still apply it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logIn();
        // The table is constant, so the answer for the log-out is added to a copy. It is next in
        // line once the requests of the change have used up theirs.
        auto script = c.answers;
        script.push_back({200, "{}"});  // the log-out
        server->script(script);
        if (c.type == 72)
            ASSERT_TRUE(harness->account.requestUpdateArtistName("New Name"));
        else if (c.type == 73)
            ASSERT_TRUE(harness->account.requestUpdateEmail("new@example.com", "secret123"));
        else
            ASSERT_TRUE(harness->account.requestUpdatePassword("another99", "another99", "secret123"));
        // The notice of waiting shows that the request has timed out once and is being waited for.
        // Without it the log-out could come too early and meet another stage.
        ASSERT_EQ(harness->awaitAnswer(c.type, "pending").json["pending"].toString(), "true");
        ASSERT_TRUE(harness->account.requestLogOut());
        EXPECT_FALSE(harness->account.isLoggedIn());
        EXPECT_EQ(harness->account.getSessionToken(), "");

        const auto change = harness->awaitAnswer(c.type, nullptr);
        EXPECT_EQ(change.json["succes"].toString(), "false");
        // Lets a listener recognise the answer of a change that belongs to a session already over.
        EXPECT_EQ(change.json["afterLogOut"].toString(), "true");
        EXPECT_EQ(change.json["message"].toString(), c.message);
        // Looks from the start of the list, as the log-out's answers may have come in while the
        // change's was awaited.
        EXPECT_EQ(harness->awaitAnswer(75, nullptr, 0).json["message"].toString(),
                  "Logged out. The account server has ended the session.");
        ASSERT_TRUE(harness->settle(0));
        // The login page the log-out leads to is there before the change's answer.
        const auto& answers = harness->listener.answers;
        // The list is in the order of arrival, so comparing the two positions compares which came
        // first.
        const auto logOut = std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a.type == 75; });
        const auto overtaken =
            std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a.json["afterLogOut"] == "true"; });
        EXPECT_LT(logOut, overtaken);
        EXPECT_FALSE(harness->account.isLoggedIn());
        // The change that was cut short works with the same shared configuration; it must not
        // bring its token back after the log-out has cleared it.
        EXPECT_FALSE(cloudsdk::getGlobalConfiguration()->isLoggedIn());
        EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getSessionToken(), "");
        EXPECT_EQ(harness->account.getArtistName(), "");
        harness->listener.answers.clear();
        server->takeRequests();
    }
    // Signing in once more after the last row shows that the interrupted change left the account
    // usable.
    logIn();
    EXPECT_TRUE(harness->account.isLoggedIn());
}

// A server on 127.0.0.1 whose queue of connections waiting to be accepted is
// full: the kernel drops every further connection's first packet, so a
// client's connection stays in the making (and nothing of its request goes
// out) until it gives up.
class ServerThatTakesNoConnection {
public:
    // On a failure the constructor just returns and full stays false, so a test has to ask
    // isFull() before it relies on the object.
    ServerThatTakesNoConnection() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero, which lets the kernel choose a free one; getsockname() then reads
        // back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The calls run from left to right and stop at the first failure. Even with a backlog of 0
        // Linux lets a connection into the queue, which is why the loop below tries several
        // instead of counting on the first.
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 0) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        // Connections that are never accepted, until one is left in the making.
        for (int filler = 0; filler < 8; ++filler) {
            // Non-blocking, so connect() returns at once and poll() can tell whether the
            // connection comes about.
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            fillers.push_back(socket);
            ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
            pollfd connecting{socket, POLLOUT, 0};
            // A connection that completes makes the socket writable, and on the loopback that
            // takes far less than 500 ms. A zero means the time ran out with it still unfinished:
            // the queue is full and no further filler is needed.
            if (::poll(&connecting, 1, 500) == 0) {
                full = true;
                break;
            }
        }
    }
    // The fillers stay open until here, since they are what keeps the queue full.
    ~ServerThatTakesNoConnection() {
        for (const int socket : fillers)
            ::close(socket);
        if (listener >= 0)
            ::close(listener);
    }

    bool isFull() const { return full; }
    juce::String getUrl() const { return "http://127.0.0.1:" + juce::String(port) + "/parse"; }

    // Connections of this process to it still in the making, the fillers' one among them.
    int connectionsInTheMaking() const {
        // Reads the kernel's table of TCP sockets, because a connection that is not finished
        // cannot be seen from the listener.
        int count = 0;
        for (const auto& line : juce::StringArray::fromLines(juce::File("/proc/net/tcp").loadFileAsString())) {
            // The columns are padded with blanks, which leaves empty pieces after the split. With
            // those removed, the remote address is at index 2 and the state at index 3. Lines with
            // too few fields, such as an empty one at the end, do not count.
            auto fields = juce::StringArray::fromTokens(line, false);
            fields.removeEmptyStrings();
            // rem_address "0100007F:PORT", st 02: SYN_SENT.
            count += fields.size() > 3 &&
                             fields[2].endsWithIgnoreCase(":" + juce::String::toHexString(port).paddedLeft('0', 4)) &&
                             fields[3] == "02"
                         ? 1
                         : 0;
        }
        // The port is compared as four hexadecimal digits in either case: 8080 gives ":1f90" and
        // matches ":1F90", and 80 is padded to ":0050".
        return count;
    }

private:
    // Stays -1 when no socket could be made, and the destructor then leaves it alone.
    int listener = -1;
    int port = 0;
    bool full = false;
    std::vector<int> fillers;
};

// A log-out while a change's request is still connecting: nothing of the
// change left this computer, so its answer says it was not sent, never that
// the server may still apply it.
TEST_F(CloudUserAccountLateAnswerTest, ALogOutBeforeTheChangeLeavesSaysItWasNotSent) {
    // The session is opened at the scripted server first; the one made below would never let a
    // log-in through.
    logIn();
    const ServerThatTakesNoConnection held;
    ASSERT_TRUE(held.isFull());
    cloud::CloudUserAccount::Endpoint endpoint;
    endpoint.serverUrl = held.getUrl();
    // Long enough for the log-out to come while the connection is still in the making.
    endpoint.requestTimeoutMs = 20000;
    ASSERT_TRUE(harness->account.setEndpoint(endpoint));
    // The filler left unfinished is in the table as well, so only a rise above this number means
    // that the account has begun to connect.
    const int fillersInTheMaking = held.connectionsInTheMaking();

    ASSERT_TRUE(harness->account.requestUpdateArtistName("New Name"));
    // The log-out must come neither before the attempt nor after it was given up. The wait of up
    // to 10 seconds fits into the 20 seconds of the time-out.
    ASSERT_TRUE(uitest::dispatchUntil([&] { return held.connectionsInTheMaking() > fillersInTheMaking; }, 10000));
    ASSERT_TRUE(harness->account.requestLogOut());
    EXPECT_FALSE(harness->account.isLoggedIn());

    const auto change = harness->awaitAnswer(72, nullptr);
    EXPECT_EQ(change.json["afterLogOut"].toString(), "true");
    EXPECT_EQ(change.json["succes"].toString(), "false");
    EXPECT_EQ(change.json["message"].toString(),
              "Your artist name was not changed: the session ended before the change was sent.");
}

// A profile a sign-up could not read back is read when asked for, with the
// session: read, the account holds the server's texts; a server that fails
// or does not answer leaves them unknown and the session open; one that no
// longer takes the session ends it here too.
TEST_F(CloudUserAccountTest, AProfileTheSignUpCouldNotReadIsReadWhenAskedFor) {
    const struct {
        const char* what;
        ScriptedServer::Answer answer;
        // Whether the profile is known afterwards, which decides the expected texts as well as the
        // success.
        bool read;
        const char* message;  // null: none
        bool loggedIn;
    } cases[] = {
        {"read", {200, R"({"objectId":"u9","username":"al","email":"e@x","realName":"Al"})"}, true, nullptr, true},
        {"a server error",
         {500, R"({"code":1,"error":"Internal server error."})"},
         false,
         "Your artist name and e-mail address could not be read: the account server answered with an error (status "
         "500).",
         true},
        {"no answer",
         {200, "", "application/json", true},
         false,
         "Your artist name and e-mail address could not be read: the account server did not answer.",
         true},
        {"the session refused", {400, kInvalidSession}, false, cloud::CloudUserAccount::kSessionEndedMessage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows leave different states behind, signed in or not, so each begins with a new
        // account.
        harness = std::make_unique<AccountHarness>(server->getBaseUrl() + "/parse", 1000);
        // A sign-up that succeeds and then cannot read the user back: a session r:9 with an
        // unknown profile, the state each row starts from.
        server->script({{201, R"({"objectId":"u9","sessionToken":"r:9"})"}, {500, R"({"code":1,"error":"down"})"}});
        ASSERT_EQ(harness->answerOf(harness->account.requestSignUp("e@x", "al", "Al", "secret123", "secret123"))
                      .json["succes"]
                      .toString(),
                  "true");
        ASSERT_FALSE(harness->account.isProfileRead());
        // Drops the sign-up's requests, so that the count below covers the profile read alone.
        server->takeRequests();

        server->script({c.answer});
        const auto read = harness->answerOf(harness->account.requestReadProfile());
        EXPECT_EQ(read.type, 89);
        EXPECT_EQ(read.json["succes"].toString(), c.read ? "true" : "false");
        EXPECT_EQ(read.json["message"].toString(), c.message != nullptr ? c.message : "");
        // Silence or a server error leaves the session open; it is over only where the server
        // refuses the token.
        EXPECT_EQ(read.json["sessionEnded"].toString() == "true", !c.loggedIn);
        EXPECT_EQ(harness->account.isProfileRead(), c.read);
        EXPECT_EQ(harness->account.getArtistName(), c.read ? "Al" : "");
        EXPECT_EQ(harness->account.getEmail(), c.read ? "e@x" : "");
        EXPECT_EQ(harness->account.isLoggedIn(), c.loggedIn);
        EXPECT_FALSE(harness->account.isBusy());
        const auto requests = server->takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        // The path names no user: the server finds it by the session token, so the header is
        // needed for the read to work at all.
        EXPECT_EQ(requests[0].path, "/parse/users/me/");
        EXPECT_EQ(requests[0].headers["X-Parse-Session-Token"], "r:9");
    }

    // Signed out, nothing is asked of the server.
    harness = std::make_unique<AccountHarness>(server->getBaseUrl() + "/parse", 1000);
    // The account never signed in, so it has no token to ask with and refuses without sending.
    const auto unread = harness->answerOf(harness->account.requestReadProfile());
    EXPECT_EQ(unread.json["succes"].toString(), "false");
    EXPECT_TRUE(server->takeRequests().empty());
}

// A log-in the server took and did not answer in time is told apart from one
// that never reached it, refused or never connected.
TEST_F(CloudUserAccountTest, ALogInWithoutAnAnswerSaysWhetherItReachedTheServer) {
    const ServerThatTakesNoConnection held;
    ASSERT_TRUE(held.isFull());
    // Shared by two rows: a refused connection and one that is never completed both mean that the
    // log-in was not delivered.
    const char* const kUnreached =
        "Not logged in: the account server could not be reached - check your internet connection.";
    const struct {
        const char* what;
        juce::String serverUrl;
        const char* message;
    } cases[] = {
        {"taken, never answered", server->getBaseUrl() + "/parse",
         "Not logged in: the account server did not answer in time."},
        {"refused", "http://127.0.0.1:1/parse", kUnreached},
        {"never connected", held.getUrl(), kUnreached},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the row that uses this server's address takes the answer up; the other two do not
        // reach it.
        server->script({kNoAnswer});
        cloud::CloudUserAccount::Endpoint endpoint;
        endpoint.serverUrl = c.serverUrl;
        // A refused connection fails at once, but the one never completed ends by this time-out,
        // as does the unanswered request. The texts must therefore come from whether a connection
        // was made, not from how the wait ended.
        endpoint.requestTimeoutMs = 1000;
        ASSERT_TRUE(harness->account.setEndpoint(endpoint));
        const auto answer = harness->answerOf(harness->account.requestLogIn("al", "secret123"));
        EXPECT_EQ(answer.json["succes"].toString(), "false");
        EXPECT_EQ(answer.json["message"].toString(), c.message);
        EXPECT_FALSE(harness->account.isLoggedIn());
        EXPECT_FALSE(harness->account.isBusy());
        server->takeRequests();
    }
}

// A sign-up the server answers late is told as waiting, then as what the
// server answered. One it never answers is read back with a log-in, which
// signs the new account in when it was made, and otherwise leaves it told
// as maybe made. A refusal in time is told at once, as is a sign-up that
// never reached the server.
TEST_F(CloudUserAccountLateAnswerTest, ASignUpWithoutAnAnswerInTimeIsToldAsWaitingThenAsWhatCameOfIt) {
    // The answer to a sign-up that was made, without the user's data. A row that gets it therefore
    // needs the user as a second answer.
    const char* const kMade = R"({"objectId":"u1","sessionToken":"r:1"})";
    const ScriptedServer::Answer kUser{200, kUserJson};
    const char* const kTakenMessage = "Account already exists for this login name.";
    // Used even where the log-in is refused: with no answer to the sign-up, that refusal does not
    // settle whether the account will still come into being.
    const char* const kMaybeMade =
        "The account server did not answer: your account may have been created. Try logging in later.";
    const struct {
        const char* what;
        std::vector<ScriptedServer::Answer> answers;
        bool pending;
        bool success;
        const char* message;  // null: a success, which has none
        // Whether the second request has to be a log-in with the new name and password. If the
        // sign-up was answered, even late, no such log-in is needed.
        bool readBackLogIn;
    } cases[] = {
        {"answered late", {lateAnswer(201, kMade), kUser}, true, true, nullptr, false},
        {"refused late", {lateAnswer(400, kTakenName)}, true, false, kTakenMessage, false},
        {"refused in time", {{400, kTakenName}}, false, false, kTakenMessage, false},
        {"never answered, made", {kNoAnswer, kUser}, true, true, nullptr, true},
        {"never answered, the log-in refused",
         {kNoAnswer, {404, R"({"code":101,"error":"Invalid username/password."})"}},
         true,
         false,
         kMaybeMade,
         true},
        {"never answered, nor the log-in", {kNoAnswer, kNoAnswer}, true, false, kMaybeMade, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Destroys the old account before the new one is built. The assignment alone would do it
        // the other way round and have two of them for a moment.
        harness.reset();
        harness = std::make_unique<AccountHarness>(server->getBaseUrl() + "/parse", 1000, 4000);
        server->script(c.answers);
        ASSERT_TRUE(harness->account.requestSignUp("e@x", "al", "Al", "secret123", "secret123"));
        const auto last = harness->awaitAnswer(70, nullptr);
        ASSERT_TRUE(harness->settle(0));
        const auto answers = answersOfType(*harness, 70);
        // Counted once the account is at rest: the notice of waiting and the outcome, or the
        // outcome alone.
        ASSERT_EQ(answers.size(), c.pending ? 2u : 1u);
        if (c.pending) {
            EXPECT_EQ(answers[0].json["succes"].toString(), "false");
            EXPECT_EQ(answers[0].json["message"].toString(),
                      "No answer yet from the account server: your account may still be created. Waiting...");
        }
        EXPECT_EQ(last.json["succes"].toString(), c.success ? "true" : "false");
        EXPECT_EQ(last.json["message"].toString(), c.message != nullptr ? c.message : "");
        EXPECT_EQ(harness->account.isLoggedIn(), c.success);
        // The token is r:1 in both successful cases, whether it came with the late sign-up answer
        // or with the log-in that read the account back.
        EXPECT_EQ(harness->account.getSessionToken(), c.success ? "r:1" : "");
        EXPECT_FALSE(harness->account.isBusy());
        const auto requests = server->takeRequests();
        // A lower bound, because a sign-up that was answered is also followed by a read of the
        // user.
        ASSERT_GE(requests.size(), c.readBackLogIn ? 2u : 1u);
        EXPECT_EQ(requests[0].path, "/parse/users/");
        if (c.readBackLogIn) {
            EXPECT_EQ(requests[1].path, "/parse/login/");
            // The log-in uses what was typed for the sign-up, so the password has to be held until
            // the outcome is known.
            EXPECT_TRUE(requests[1].body.contains("\"al\"") && requests[1].body.contains("secret123"));
        }
    }

    cloud::CloudUserAccount::Endpoint unreachable;
    unreachable.serverUrl = "http://127.0.0.1:1/parse";
    ASSERT_TRUE(harness->account.setEndpoint(unreachable));
    const auto answer = harness->answerOf(harness->account.requestSignUp("e@x", "bo", "Bo", "secret123", "secret123"));
    // The sign-up never left, so there is nothing to wait for and the single answer is final.
    EXPECT_EQ(answer.json["pending"].toString(), "");
    EXPECT_EQ(answer.json["message"].toString(),
              "Your account was not created: the account server could not be reached.");
}

// Built without an endpoint, the account is expected to work with the built-in server address and
// application id, and these are looked up in the shared configuration its requests use.
TEST(CloudUserAccountEndpointTest, UsesDefaultsUntilConfigured) {
    cloud::CloudUserAccount account;
    EXPECT_EQ(account.getUserId(), "local");
    EXPECT_FALSE(account.isLoggedIn());
    EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getApplicationId(), "C0B5A1F9E7D28");
    EXPECT_EQ(cloudsdk::getGlobalConfiguration()->getServerUrl(), cloud::CloudUserAccount::kDefaultServerUrl);
    EXPECT_TRUE(cloudsdk::getGlobalConfiguration()->getRestApiKey().isEmpty());
}

TEST(CloudUserAccountEndpointTest, ReadsTheBackendFromTheSettingsAndTheEnvironment) {
    const juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    // Removes the folder with all that the settings wrote into it. Being declared before the
    // settings, it is destroyed after them, also when a failed assertion leaves the test early.
    struct RemoveFolder {
        juce::File folder;
        ~RemoveFolder() { folder.deleteRecursively(); }
    } removeFolder{folder.getFile()};  // after the settings have gone
    support::pedal::ManualMessageThread clock;
    settings::AppSettings settings(folder.getFile(), clock);

    auto endpoint = cloud::CloudUserAccount::Endpoint::fromSettingsAndEnvironment(settings);
    EXPECT_EQ(endpoint.serverUrl, cloud::CloudUserAccount::kDefaultServerUrl);
    EXPECT_EQ(endpoint.applicationId, "C0B5A1F9E7D28");
    // The setting is in seconds and the endpoint in milliseconds: 5 would become 5000.
    EXPECT_EQ(endpoint.requestTimeoutMs, settings.getInt(settings::AppSettings::kHttpTimeout) * 1000);

    settings.setString(cloud::CloudUserAccount::kServerUrlKey, "http://127.0.0.1:1337/parse");
    settings.setString(cloud::CloudUserAccount::kApplicationIdKey, "ABC");
    // A time-out of zero in the settings must not get through as zero; the check below only asks
    // for something positive.
    settings.setInt(settings::AppSettings::kHttpTimeout, 0);
    endpoint = cloud::CloudUserAccount::Endpoint::fromSettingsAndEnvironment(settings);
    EXPECT_EQ(endpoint.serverUrl, "http://127.0.0.1:1337/parse");
    EXPECT_EQ(endpoint.applicationId, "ABC");
    EXPECT_GT(endpoint.requestTimeoutMs, 0);

    // The environment wins over the settings, for one run.
    setenv(cloud::CloudUserAccount::kServerUrlVariable, "http://127.0.0.1:4040/parse", 1);
    setenv(cloud::CloudUserAccount::kApplicationIdVariable, "XYZ", 1);
    endpoint = cloud::CloudUserAccount::Endpoint::fromSettingsAndEnvironment(settings);
    // The variables belong to the whole process, so they are taken back before the checks and
    // cannot reach another test.
    unsetenv(cloud::CloudUserAccount::kServerUrlVariable);
    unsetenv(cloud::CloudUserAccount::kApplicationIdVariable);
    EXPECT_EQ(endpoint.serverUrl, "http://127.0.0.1:4040/parse");
    EXPECT_EQ(endpoint.applicationId, "XYZ");
}

}  // namespace

namespace {

using support::cloud::ScriptedServer;

// Adds nothing to the fixture; the separate name groups these tests under a suite of their own.
class CloudUserAccountHostileServerTest : public CloudUserAccountTest {};

// Answers nested a few hundred thousand levels deep reach the account's
// worker thread, whose stack a recursive reader would overflow: they are
// refused as unreadable, at log-in and at the session check alike.
TEST_F(CloudUserAccountHostileServerTest, DeeplyNestedAnswersAreRefusedWithoutCrashing) {
    const struct {
        const char* what;
        // The server builds the body from a start, a piece and a number of repeats, so the test
        // need not hold it: 300000 times the five characters {"a": make 1.5 million. The brackets
        // are never closed.
        ScriptedServer::RepeatedAnswer answer;
        // Chooses the session check instead of the log-in, since both read a user from the
        // server's answer.
        bool resume;
    } cases[] = {
        {"arrays at log-in", {200, "", "[", "", 400000}, false},
        {"objects at log-in", {200, "", R"({"a":)", "", 300000}, false},
        {"objects in a user at the session check", {200, R"({"objectId":"u1","x":)", "[", "", 300000}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->script(c.answer);
        const auto answer = harness->answerOf(c.resume ? harness->account.requestResumeSession("r:kept")
                                                       : harness->account.requestLogIn("al", "secret123"));
        // Getting this far is half of the check, as an overflowing stack would have ended the
        // whole process.
        EXPECT_EQ(answer.json["succes"].toString(), "false");
        EXPECT_FALSE(harness->account.isLoggedIn());
        server->takeRequests();
    }
}

// A session token with a line break would put a line of the server's choice
// into every later request: it is refused at log-in, and a kept one is
// refused unsent.
TEST_F(CloudUserAccountHostileServerTest, ASessionTokenThatCannotBeAHeaderIsNeverTakenOrSent) {
    const juce::String injected = "r:abc\r\nX-Injected: yes";
    // Built as an object and written by the JSON writer, which escapes the line break. The answer
    // is valid JSON, and the break comes back only when the account parses it.
    auto user = new juce::DynamicObject();
    user->setProperty("objectId", "u1");
    user->setProperty("username", "al");
    user->setProperty("sessionToken", injected);
    server->script({{200, juce::JSON::toString(juce::var(user), true)}});
    auto answer = harness->answerOf(harness->account.requestLogIn("al", "secret123"));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    EXPECT_EQ(answer.json["message"].toString(), "The server answered a session that cannot be used");
    EXPECT_FALSE(harness->account.isLoggedIn());
    EXPECT_EQ(harness->account.getSessionToken(), "");
    // The log-in is the one request: nothing was sent with the token afterwards, not even to end
    // that session.
    EXPECT_EQ(server->takeRequests().size(), 1u);

    answer = harness->answerOf(harness->account.requestResumeSession(injected));
    EXPECT_EQ(answer.json["succes"].toString(), "false");
    // The token is remembered as refused and not as kept for later, so it counts as a session that
    // is over.
    EXPECT_EQ(harness->account.getRefusedSessionToken(), injected);
    EXPECT_FALSE(harness->account.isSessionKeptOffline());
    EXPECT_TRUE(server->takeRequests().empty());
}

// Only the backend's refusal of the token ends a kept session; a server
// error, a throttled request or no answer keeps it for the next try.
TEST_F(CloudUserAccountHostileServerTest, OnlyARefusalEndsAKeptSession) {
    // The status class alone does not decide: 429 and 400 are both client errors, but only the
    // answer with the backend's code 209 says that the token is invalid.
    const struct {
        const char* what;
        ScriptedServer::Answer answer;
        bool kept;
    } cases[] = {
        {"server error", {500, R"({"code":1,"error":"Internal server error."})"}, true},
        {"HTML error page", {503, "<html>503 Service Unavailable</html>", "text/html"}, true},
        {"throttled", {429, R"({"error":"Too many requests"})"}, true},
        {"stalled", {200, "", "application/json", true}, true},
        {"invalid session", {400, R"({"code":209,"error":"Invalid session token"})"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->script({c.answer});
        const auto answer = harness->answerOf(harness->account.requestResumeSession("r:kept"));
        EXPECT_EQ(answer.json["succes"].toString(), "false");
        EXPECT_EQ(answer.json["message"].toString(),
                  c.kept ? cloud::CloudUserAccount::kOfflineMessage : cloud::CloudUserAccount::kSessionEndedMessage);
        EXPECT_EQ(harness->account.isSessionKeptOffline(), c.kept);
        // The token is reported as refused only when the backend rejected it; while it is kept,
        // there is nothing to report.
        EXPECT_EQ(harness->account.getRefusedSessionToken(), c.kept ? "" : "r:kept");
        // A kept session is not an open one: until the server has confirmed it, the account counts
        // as signed out.
        EXPECT_FALSE(harness->account.isLoggedIn());
        server->takeRequests();
    }

    // Tried again once the backend answers: the session goes on.
    server->script({{500, R"({"code":1,"error":"Internal server error."})"}, {200, kUserJson}});
    // The first try only prepares the state; what it led to is checked through the account on the
    // next line.
    harness->answerOf(harness->account.requestResumeSession("r:kept"));
    ASSERT_TRUE(harness->account.isSessionKeptOffline());
    const auto answer = harness->answerOf(harness->account.requestResumeSession("r:kept"));
    EXPECT_EQ(answer.json["succes"].toString(), "true");
    EXPECT_TRUE(harness->account.isLoggedIn());
    EXPECT_FALSE(harness->account.isSessionKeptOffline());
    EXPECT_EQ(harness->account.getLoginName(), "al");
    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The second try sends the same token again, so the failed first one must not have altered it.
    EXPECT_EQ(requests[1].headers["X-Parse-Session-Token"], "r:kept");
}

}  // namespace
