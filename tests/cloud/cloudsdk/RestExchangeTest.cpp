/*
 * Sends requests and user calls to a scripted server and checks both ends: the test queues answers
 * with script(), makes the call, then compares the response with what takeRequests() says arrived.
 * Answers are used in the order queued, one for each request, so the number of requests shows
 * whether a call was tried again or a redirect followed. The fixture's configuration is also
 * installed as the global one, because static calls such as ParseUser::logIn() are given none.
 * Request headers are filled from the configuration when a request is built, so sign-in state has
 * to be set before that.
 */
#include "cloud/ScriptedServer.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/UserClients.h"

#include "cloud/SharedServerTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/resource.h>

namespace {

using cloudsdk::ParseRequest;
using cloudsdk::ParseUser;
using support::cloud::ScriptedServer;
using Answer = ScriptedServer::Answer;

// With status 500 this page makes a user call try once more, while a bare perform() just reports
// that it is not JSON.
const char* const kHtml500 = "<html><body><h1>500 Internal Server Error</h1></body></html>";

// Exchanges with the scripted server: what goes out on the wire, and what
// comes of answers a real backend never gives.
class RestExchangeTest : public support::cloud::SharedServerTest<ScriptedServer> {
protected:
    void SetUp() override {
        ASSERT_TRUE(server->isRunning());
        // Drops requests recorded earlier, so that each test counts only its own.
        server->takeRequests();
        configuration.setServerUrl(server->getBaseUrl() + "/parse");
        configuration.setApplicationId("C0B5A1F9E7D28");
        // Short, so that the stalled answer costs about a second; tests with slower answers raise
        // this or allow waiting beyond it.
        configuration.setRequestTimeoutMs(1000);
        cloudsdk::setGlobalConfiguration(&configuration);
    }

    // The current user goes while the global configuration is still installed. The global pointer
    // is then cleared before the fixture, which owns the configuration, is destroyed.
    void TearDown() override {
        ParseUser::clearCurrentUser();
        cloudsdk::setGlobalConfiguration(nullptr);
    }

    // The headers are a snapshot of the configuration at this moment: call signIn() or change the
    // token first if the request is to carry it.
    ParseRequest::Ptr makeRequest() {
        ParseRequest::Ptr request = new ParseRequest(&configuration);
        cloudsdk::makeRequestHeaders(configuration, *request);
        return request;
    }

    // Sets local state only: nothing is sent and no current ParseUser exists afterwards. Tests
    // that need one go on to call restoreCurrentUser().
    void signIn() {
        configuration.setUserObjectId("u1");
        configuration.setSessionToken("r:old");
        configuration.setUsername("alice");
        configuration.setPassword("secret123");
        configuration.setLoggedIn(true);
    }

    cloudsdk::ClientConfiguration configuration;
};

TEST_F(RestExchangeTest, GetSendsPropertiesAsUrlParametersInOrder) {
    server->script({{200, "{}"}});
    auto request = makeRequest();
    request->login().get();
    // The properties are set after get() and still reach the query, so the final URL is put
    // together later than the verb call. The blank in "p w" travels as %20.
    request->set("username", "al").set("password", "p w");
    const auto response = request->perform();

    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/parse/login/?username=al&password=p%20w");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(response.url, server->getBaseUrl() + requests[0].path);
    EXPECT_EQ(response.method, "GET");
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.error, "");
}

TEST_F(RestExchangeTest, OtherVerbsSendOneLineJsonBody) {
    server->script({{201, R"({"objectId":"x"})"}, {200, "{}"}});
    auto request = makeRequest();
    request->users().post();
    request->set("username", "al").set("count", 2);
    request->perform();
    auto empty = makeRequest();
    empty->logout().post();
    empty->perform();

    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/parse/users/");
    EXPECT_FALSE(requests[0].body.containsChar('\n'));
    const auto body = juce::JSON::parse(requests[0].body);
    EXPECT_EQ(body["username"].toString(), "al");
    EXPECT_EQ(static_cast<int>(body["count"]), 2);
    // Compared in the raw text, so it is the order on the wire that counts.
    EXPECT_LT(requests[0].body.indexOf("username"), requests[0].body.indexOf("count"));

    EXPECT_EQ(requests[1].method, "POST");
    // Without properties the body is empty, not "{}".
    EXPECT_EQ(requests[1].body, "");
}

TEST_F(RestExchangeTest, HeadersArriveInOrderWithoutRestKey) {
    server->script({{200, "{}"}, {200, "{}"}});
    // Performed before signIn(), so this request shows the headers without a token and the next
    // one those with it.
    makeRequest()->perform();
    signIn();
    makeRequest()->perform();

    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    const auto& before = requests[0].headerNames;
    EXPECT_LT(before.indexOf("Content-Type"), before.indexOf("Cache-Control"));
    EXPECT_LT(before.indexOf("Cache-Control"), before.indexOf("X-Parse-Application-Id"));
    EXPECT_EQ(before.indexOf("X-Parse-Session-Token"), -1);
    EXPECT_EQ(requests[0].headers["X-Parse-Application-Id"], "C0B5A1F9E7D28");

    const auto& after = requests[1].headerNames;
    EXPECT_LT(after.indexOf("X-Parse-Application-Id"), after.indexOf("X-Parse-Session-Token"));
    EXPECT_EQ(requests[1].headers["X-Parse-Session-Token"], "r:old");
    for (const auto& request : requests)
        EXPECT_EQ(request.headerNames.indexOf("X-Parse-REST-API-Key", true), -1);
}

TEST_F(RestExchangeTest, FileBodyReplacesTheProperties) {
    juce::TemporaryFile picture(".png");
    picture.getFile().replaceWithText("PNGDATA");
    server->script({{201, R"({"name":"p.png","url":"http://x/p.png"})"}});
    auto request = makeRequest();
    request->files().addPath("p.png");
    request->post();
    request->set("ignored", "yes").setImageFile(picture.getFile().getFullPathName());
    request->perform();

    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The body is the file's bare content, with neither the property nor any wrapping around it.
    EXPECT_EQ(requests[0].body, "PNGDATA");
    EXPECT_EQ(requests[0].headers["Content-Type"], "image/png");
}

TEST_F(RestExchangeTest, BodiesThatAreNotJson) {
    struct Case {
        const char* what;
        Answer answer;
        int status;
        const char* error;
        bool json;
    };
    // The client puts 400 in place of the server's status whenever the body does not look like
    // JSON: 204, 500 and 200 all end up the same. Leading blanks and line feeds are skipped before
    // that is judged.
    const Case cases[] = {
        {"204 without body", {204, ""}, 400, "Response does not look like JSON", false},
        {"HTML error page", {500, kHtml500, "text/html"}, 400, "Response does not look like JSON", false},
        {"plain text", {200, "OK", "text/plain"}, 400, "Response does not look like JSON", false},
        {"JSON after blanks and line feeds", {200, "  \n\n {\"a\":1}"}, 200, "", true},
    };
    for (const auto& c : cases) {
        server->script({c.answer});
        auto request = makeRequest();
        request->get();
        const auto response = request->perform();
        EXPECT_EQ(response.statusCode, c.status) << c.what;
        EXPECT_EQ(response.error, c.error) << c.what;
        EXPECT_EQ(response.json.isObject(), c.json) << c.what;
    }

    // An opening brace is enough to look like JSON, so this body gets as far as the parser. The
    // status stays 200 and only the error text reveals the failure, so callers have to check both.
    server->script({{200, "{broken"}});
    const auto broken = makeRequest()->get().perform();
    EXPECT_EQ(broken.statusCode, 200);
    EXPECT_NE(broken.error, "");
}

TEST_F(RestExchangeTest, StalledBackendEndsAtTheTimeOut) {
    server->script({{200, "", "application/json", true}});
    auto request = makeRequest();
    request->get();
    const auto response = request->perform();
    EXPECT_EQ(response.error, "HTTP request failed, check your internet connection");
    // The connection text stays in the raw response; the typed reply fails with an empty message.
    cloudsdk::ApiResponseArray<ParseUser> reply(response);
    EXPECT_FALSE(reply.success);
    EXPECT_EQ(reply.errorMessage, "");
}

// A write may keep waiting past the time-out: the late answer is read, and
// the notice that it is overdue comes once, on the requesting thread. Without
// that the time-out ends it. Either way the request is known to have gone
// out, which it has not where no server listens.
TEST_F(RestExchangeTest, ALateAnswerIsHeardWhenWaitedForAndTheRequestKnownToHaveGoneOut) {
    signIn();
    int notices = 0;
    const auto requester = juce::Thread::getCurrentThreadId();
    bool noticedHere = false;
    Answer late{200, R"({"updatedAt":"t"})"};
    // Three seconds lie beyond the time-out of 1000 ms but within the 5000 ms of waiting allowed
    // below, so the same answer serves both outcomes.
    late.delayMs = 3000;
    // Builds a new request on each call, so every put goes by the waiting rule and server address
    // set just before it.
    const auto put = [this] {
        auto request = makeRequest();
        request->users().put("u1");
        request->set("realName", "Late");
        return request->perform();
    };

    configuration.waitForLateAnswers(5000, [&] {
        ++notices;
        noticedHere = juce::Thread::getCurrentThreadId() == requester;
    });
    server->script({late});
    auto response = put();
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.error, "");
    EXPECT_TRUE(response.requestSent);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(noticedHere);

    // Turns the waiting off, so the next put ends at the time-out. It also replaces the callback,
    // which refers to locals of this test while the configuration lives on in the fixture.
    configuration.waitForLateAnswers(0, {});
    server->script({late});
    response = put();
    EXPECT_EQ(response.error, "HTTP request failed, check your internet connection");
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_TRUE(response.requestSent);

    // Nothing listens on this port. Status 0 is the same as after the time-out above, so
    // requestSent is what tells a write that may have reached the backend from one that cannot
    // have.
    configuration.setServerUrl("http://127.0.0.1:1/parse");
    response = put();
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.requestSent);
    EXPECT_EQ(notices, 1);
}

// Answers that end the exchange without content: a body that drips without
// end stops at the deadline, and a redirect to another host is not followed,
// so the session token never reaches it. A redirect within the backend is.
TEST_F(RestExchangeTest, RedirectsStayWithTheBackendAndEveryAnswerEndsByTheDeadline) {
    // The dripping answer keeps sending, so it is this limit on the whole exchange that has to end
    // it.
    configuration.setRequestDeadlineMs(1500);
    signIn();
    const auto base = server->getBaseUrl();
    Answer drip{200, ""};
    drip.drip = true;
    Answer elsewhere{307, ""};
    // Another host name for the same machine and port: if the redirect were followed, this very
    // server would record a second request, and the path list would show it.
    elsewhere.location = base.replace("127.0.0.1", "localhost") + "/parse/users/me";
    Answer moved{307, ""};
    moved.location = base + "/parse/users/moved";
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        bool succeeds;
        juce::StringArray paths;
    };
    // The second case queues a good answer too, so following the redirect would turn the expected
    // failure into a success.
    const Case cases[] = {
        {"drip", {drip}, false, {"/parse/users/me"}},
        {"another host", {elsewhere, {200, "{}"}}, false, {"/parse/users/me"}},
        {"same backend", {moved, {200, "{}"}}, true, {"/parse/users/me", "/parse/users/moved"}},
    };
    for (const auto& c : cases) {
        server->script(c.answers);
        auto request = makeRequest();
        request->users().get("me");
        const auto response = request->perform();
        EXPECT_EQ(response.error.isEmpty(), c.succeeds) << c.name << ": " << response.error;
        juce::StringArray paths;
        for (const auto& seen : server->takeRequests()) {
            paths.add(seen.path);
            EXPECT_EQ(seen.headers["Host"], base.fromFirstOccurrenceOf("://", false, false)) << c.name;
        }
        EXPECT_EQ(paths, c.paths) << c.name;
    }
}

// The kept session read back from a backend whose error page comes late and
// whose answer to the try again drips without end: the call, its try again
// included, ends by its one deadline. The page comes at three quarters of it,
// so a try again with a deadline of its own would end at one and three
// quarters: the bound lies halfway, leaving a loaded machine room either side.
TEST_F(RestExchangeTest, ACallThatTriesAgainEndsByItsOneDeadline) {
    // In numbers: the error page comes at 3000 ms, leaving the second try 1000 ms. With a fresh
    // deadline it would run until 7000 ms, so the bound is 5500 ms, halfway between 4000 and 7000.
    constexpr int kDeadlineMs = 4000;
    configuration.setRequestDeadlineMs(kDeadlineMs);
    configuration.setRequestTimeoutMs(kDeadlineMs);  // the page's wait is no stall
    signIn();
    Answer late{500, kHtml500, "text/html"};
    late.delayMs = kDeadlineMs * 3 / 4;
    Answer drip{200, ""};
    drip.drip = true;
    server->script({late, drip});
    const auto started = std::chrono::steady_clock::now();
    int status = -1;
    EXPECT_EQ(ParseUser::restoreCurrentUser("me", &status), nullptr);
    const auto tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(tookMs, kDeadlineMs * 11 / 8);
    EXPECT_EQ(status, 0);  // the try again's end, not the error page
    EXPECT_EQ(server->takeRequests().size(), 2u);
}

TEST_F(RestExchangeTest, NoServerIsAConnectionFailure) {
    configuration.setServerUrl("http://127.0.0.1:1/parse");
    // Starting values that a failed call would not produce, so the checks prove that logIn()
    // writes both even without a connection. An empty message with code 0 is how the caller
    // recognises that case.
    juce::String message = "unchanged";
    int code = -1;
    EXPECT_EQ(ParseUser::logIn("al", "pw", &message, &code), nullptr);
    EXPECT_EQ(message, "");
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(configuration.isLoggedIn());
}

TEST_F(RestExchangeTest, HtmlWith500IsRetriedExactlyOnce) {
    const auto userJson = R"({"objectId":"u1","username":"al","sessionToken":"r:t"})";
    server->script({{500, kHtml500, "text/html"}, {200, userJson}});
    auto user = ParseUser::logIn("al", "pw");
    ASSERT_NE(user, nullptr);
    auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The second try repeats the body unchanged.
    EXPECT_EQ(requests[0].body, requests[1].body);
    EXPECT_TRUE(configuration.isLoggedIn());
    EXPECT_EQ(configuration.getSessionToken(), "r:t");

    // The good third answer is bait: a second retry would sign the user in, and the request count
    // would be 3.
    server->script({{500, kHtml500, "text/html"}, {500, kHtml500, "text/html"}, {200, userJson}});
    juce::String message;
    EXPECT_EQ(ParseUser::logIn("al", "pw", &message), nullptr);
    EXPECT_EQ(message, "Internal error 500 - try again");
    EXPECT_EQ(server->takeRequests().size(), 2u);

    // script() discards what is left of the previous list; otherwise the unused good answer would
    // come before this one. An HTML page with another status than 500 is not tried again.
    server->script({{502, "<html>Bad gateway</html>", "text/html"}, {200, userJson}});
    EXPECT_EQ(ParseUser::logIn("al", "pw", &message), nullptr);
    EXPECT_EQ(message, "Server returned HTML, not error 500");
    EXPECT_EQ(server->takeRequests().size(), 1u);
}

TEST_F(RestExchangeTest, RetryCarriesTheCurrentSessionToken) {
    signIn();
    server->script({{500, kHtml500, "text/html"}, {200, R"({"updatedAt":"t"})"}});
    // The headers are filled while the client is built, so the first try still carries "r:old".
    // The second try takes the token anew from the configuration.
    cloudsdk::client::user::Update update(&configuration, "", "", "", "Al");
    configuration.setSessionToken("r:newer");  // changed after the client was built
    EXPECT_TRUE(update.call()->success);
    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].headers["X-Parse-Session-Token"], "r:old");
    EXPECT_EQ(requests[1].headers["X-Parse-Session-Token"], "r:newer");
}

TEST_F(RestExchangeTest, LogInSendsThePasswordInTheBodyOnly) {
    server->script({{404, R"({"code":101,"error":"Invalid username/password."})"}});
    juce::String message;
    int code = 0;
    EXPECT_EQ(ParseUser::logIn("al", "hunter22", &message, &code), nullptr);
    // The backend's own error text and code are passed on unchanged.
    EXPECT_EQ(message, "Invalid username/password.");
    EXPECT_EQ(code, 101);
    EXPECT_EQ(configuration.getCurrentUserId(), "local");
    EXPECT_EQ(configuration.getPassword(), "hunter22");  // kept for the next attempt

    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/parse/login/");
    EXPECT_TRUE(requests[0].body.contains("hunter22"));
}

// Sign-up sends an empty text as an empty property, unlike update(), where empty means not given.
TEST_F(RestExchangeTest, RegisterSendsAllFourTextsEvenEmpty) {
    server->script({{400, R"({"code":200,"error":"bad or missing username"})"}});
    EXPECT_EQ(ParseUser::signUp("", "", "pw", ""), nullptr);
    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    const auto body = juce::JSON::parse(requests[0].body);
    for (auto key : {"email", "username", "password", "realName"})
        EXPECT_TRUE(body.getDynamicObject()->hasProperty(key)) << key;
}

// Sign-up takes two requests: one creates the account, the next reads the user by its new id with
// the new token. When the second fails the session is kept, so a null result does not mean that
// nobody is signed in. A 500 with a JSON body is not tried again.
TEST_F(RestExchangeTest, SignUpWhoseFetchFailsIsLoggedInWithoutUser) {
    server->script({{201, R"({"objectId":"u9","sessionToken":"r:s"})"}, {500, R"({"code":1,"error":"x"})"}});
    EXPECT_EQ(ParseUser::signUp("a@b.c", "al", "pw", "Al"), nullptr);
    EXPECT_TRUE(configuration.isLoggedIn());
    EXPECT_EQ(configuration.getCurrentUserId(), "u9");
    EXPECT_EQ(ParseUser::getCurrentUser(), nullptr);
    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/parse/users/u9/");
    EXPECT_EQ(requests[1].headers["X-Parse-Session-Token"], "r:s");
}

// An empty text means "leave as it is", so a text cannot be cleared this way. After a success the
// object takes over the texts sent and the reply's updatedAt; the last reply has none, so "t2"
// stays.
TEST_F(RestExchangeTest, UpdateSendsOnlyTheGivenTexts) {
    signIn();
    ParseUser user(juce::JSON::parse(R"({"objectId":"u1","email":"old@b.c"})"));
    server->script({{200, R"({"updatedAt":"t1"})"}, {200, R"({"updatedAt":"t2"})"}, {200, "{}"}});
    EXPECT_TRUE(user.update("", "", "", "Al"));
    EXPECT_TRUE(user.update("new@b.c", "", "", ""));
    EXPECT_TRUE(user.update("", "", "", ""));
    EXPECT_EQ(user.getRealName(), "Al");
    EXPECT_EQ(user.getEmail(), "new@b.c");
    EXPECT_EQ(user.get("updatedAt").toString(), "t2");

    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/parse/users/u1/");
    // Parsed and written again, so that spacing on the wire does not matter.
    EXPECT_EQ(juce::JSON::toString(juce::JSON::parse(requests[0].body), true), R"({"realName": "Al"})");
    EXPECT_EQ(juce::JSON::toString(juce::JSON::parse(requests[1].body), true), R"({"email": "new@b.c"})");
    EXPECT_EQ(requests[2].body, "");
}

// The stored password changes only together with the session token. The first reply brings no
// token, so the old pair stays although the update succeeds; the second reply replaces both.
TEST_F(RestExchangeTest, PasswordChangeKeepsTheOldPasswordWithoutNewToken) {
    signIn();
    ParseUser user(juce::JSON::parse(R"({"objectId":"u1"})"));
    server->script({{200, R"({"updatedAt":"t"})"}, {200, R"({"updatedAt":"t","sessionToken":"r:new"})"}});
    EXPECT_TRUE(user.update("", "", "changed99", ""));
    EXPECT_EQ(configuration.getPassword(), "secret123");
    EXPECT_EQ(configuration.getSessionToken(), "r:old");
    EXPECT_TRUE(user.update("", "", "changed99", ""));
    EXPECT_EQ(configuration.getPassword(), "changed99");
    EXPECT_EQ(configuration.getSessionToken(), "r:new");
    server->takeRequests();
}

TEST_F(RestExchangeTest, GetWithoutIdReadsTheCurrentUser) {
    server->script({{200, R"({"objectId":"local"})"}});
    // An empty id stands for the configuration's current user id, which is "local" here because
    // nobody is signed in.
    cloudsdk::client::user::Get get(&configuration, "");
    get.call();
    const auto requests = server->takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/parse/users/local/");
}

// The two ways out differ. Logout asks the backend and, even when refused, drops the token and the
// signed-in flag but keeps the password. forgetLocalSession() sends nothing and clears the
// password and the current user as well.
TEST_F(RestExchangeTest, FailedLogOutStillForgetsTheSessionLocally) {
    signIn();
    ParseUser::Ptr user = new ParseUser(juce::JSON::parse(R"({"objectId":"u1"})"));
    server->script({{400, R"({"code":209,"error":"Invalid session token"})"}});
    EXPECT_FALSE(cloudsdk::client::user::Logout(&configuration).call()->success);
    EXPECT_FALSE(configuration.isLoggedIn());
    EXPECT_EQ(configuration.getSessionToken(), "");
    EXPECT_EQ(configuration.getPassword(), "secret123");
    EXPECT_EQ(user->getObjectId(), "u1");
    server->takeRequests();

    // Signs in again and restores a user, so that there is something for forgetLocalSession() to
    // clear.
    signIn();
    server->script({{200, R"({"objectId":"u1"})"}});
    ASSERT_NE(ParseUser::restoreCurrentUser("u1"), nullptr);
    server->takeRequests();
    ParseUser::forgetLocalSession(configuration);
    EXPECT_FALSE(configuration.isLoggedIn());
    EXPECT_EQ(configuration.getSessionToken(), "");
    EXPECT_EQ(configuration.getPassword(), "");
    EXPECT_EQ(configuration.getCurrentUserId(), "local");
    EXPECT_EQ(ParseUser::getCurrentUser(), nullptr);
    EXPECT_TRUE(server->takeRequests().empty());
}

// The signed-in user is the global configuration's: forgetting the session
// of another configuration leaves it.
TEST_F(RestExchangeTest, ForgettingAnotherConfigurationsSessionKeepsTheCurrentUser) {
    signIn();
    server->script({{200, R"({"objectId":"u1"})"}});
    const auto user = ParseUser::restoreCurrentUser("u1");
    ASSERT_NE(user, nullptr);
    server->takeRequests();

    // The copy has the same token, id and flag, so only being the installed global object sets the
    // original apart.
    auto other = configuration;
    ParseUser::forgetLocalSession(other);
    EXPECT_FALSE(other.isLoggedIn());
    EXPECT_EQ(other.getSessionToken(), "");
    EXPECT_EQ(ParseUser::getCurrentUser(), user);
    EXPECT_TRUE(configuration.isLoggedIn());
}

}  // namespace

namespace {

// A header value built from outside text that could end its line and start
// another one is never sent: the request fails before anything goes out.
TEST_F(RestExchangeTest, HeaderValuesThatAreNotPrintableAreNeverSent) {
    // What passes is printable ASCII, from the blank to "~". Line breaks, the tab, other control
    // characters and the accented letter are each enough to refuse the whole request.
    const struct {
        const char* value;
        bool sent;
    } cases[] = {
        {"r:plain-token_0123", true},
        {"with space ~ and !", true},
        {"r:abc\r\nX-Injected: yes", false},
        {"r:abc\nX-Injected: yes", false},
        {"r:abc\rX-Injected: yes", false},
        {"tab\there", false},
        {"nul\x01", false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // An answer is ready even for the refused values, so a request that did go out would be
        // answered and counted.
        server->script({{200, R"({"objectId":"x"})"}});
        configuration.setSessionToken(juce::String::fromUTF8(c.value));
        auto request = makeRequest();
        request->get("me");
        const auto response = request->perform();
        EXPECT_EQ(request->hasRefusedHeader(), !c.sent);
        const auto received = server->takeRequests();
        ASSERT_EQ(received.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(received[0].headers["X-Parse-Session-Token"], juce::String::fromUTF8(c.value));
        } else {
            EXPECT_TRUE(response.error.isNotEmpty());
            // Status 0 is also what a failed connection gives; hasRefusedHeader() tells the two
            // apart.
            EXPECT_EQ(response.statusCode, 0);
        }
    }
    configuration.setSessionToken({});
}

// Answers longer than the call can use are refused, announced or not, and
// reading them stops at the cap, so memory stays bounded.
TEST_F(RestExchangeTest, AnswersPastTheCapAreRefusedWithMemoryBounded) {
    constexpr size_t kCap = 64 * 1024;
    const struct {
        const char* what;
        juce::int64 units;
        bool announced;
        bool accepted;
    } cases[] = {
        {"within the cap", 1000, true, true},
        {"announced past the cap", 300 * 1024 * 1024 / 8, true, false},
        {"streamed past the cap", 300 * 1024 * 1024 / 8, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->script(
            ScriptedServer::RepeatedAnswer{200, R"({"objectId":"x","pad":")", "01234567", "\"}", c.units, c.announced});
        auto request = makeRequest();
        request->setMaxResponseBytes(kCap).get("me");
        const auto response = request->perform();
        EXPECT_EQ(response.error.isEmpty(), c.accepted) << response.error;
        EXPECT_EQ(response.json.isObject(), c.accepted);
        // Holds for refused answers too: whatever part of the body is handed back stays within the
        // cap.
        EXPECT_LE(static_cast<size_t>(response.body.getNumBytesAsUTF8()), kCap);
        server->takeRequests();
    }
    // The whole test program, with the 300 MB answers refused, stays far below them.
    struct rusage usage {};
    ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
    // Linux gives ru_maxrss in kilobytes, so the bound is 200 MB, and holding even one of the 300
    // MB answers would break it. Memory used by earlier tests in the same process counts as well.
    EXPECT_LT(usage.ru_maxrss, 200L * 1024) << "peak resident kilobytes";
}

}  // namespace
