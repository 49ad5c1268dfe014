/*
 * Checks how a raw HTTP answer becomes a verdict and objects, without a server. The answer helper
 * passes a status and a body through readResponseBody, and ApiResponseArray then derives success,
 * retry, count and error from that response. The later tests cover the objects on top: ParseObject
 * and its kinds read and write the JSON they wrap, sharing it with the response, and ParseQuery
 * gathers its constraints in one JSON object.
 */
#include "cloud/cloudsdk/ApiResponse.h"
#include "cloud/cloudsdk/ParseQuery.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/ResultObjects.h"
#include "cloud/cloudsdk/RestRequest.h"

#include <gtest/gtest.h>

namespace {

using cloudsdk::ApiResponseArray;
using cloudsdk::ParseGenericResultObject;
using cloudsdk::ParseObject;
using cloudsdk::RestResponse;

// A record as `perform` leaves it for the status and body.
RestResponse answer(int status, const juce::String& rawBody) {
    RestResponse response;
    response.statusCode = status;
    // The byte count leaves out the terminating NUL, so the block holds just the text, as a body
    // from the network would.
    cloudsdk::readResponseBody(response, juce::MemoryBlock(rawBody.toRawUTF8(), rawBody.getNumBytesAsUTF8()));
    return response;
}

TEST(ApiResponseTest, VerdictRules) {
    // One row gives a response and the full verdict expected for it. The text in what is printed
    // on a failure, to tell which row it was.
    struct Case {
        const char* what;
        RestResponse response;
        bool success;
        bool retry;
        int count;
        const char* errorMessage;
        int errorCode;
    };
    // Made by hand, without readResponseBody, as there is no body to read. Its error text stays in
    // the response: the row below expects an empty errorMessage in the reply.
    RestResponse noConnection;
    noConnection.statusCode = 0;
    noConnection.error = "HTTP request failed, check your internet connection";
    // The rows pin down an order of rules. An objectId counts as 1 even beside two results. "{}"
    // with blanks around it is a success with no objects, but "{ }" is refused. Error codes given
    // as text use their leading digits, so "209x" gives 209 and "x" gives 0. For HTML the body
    // decides, not the status: a 502 whose page says "500 Internal" asks for a retry, while "oops
    // 5000" does not.
    const Case cases[] = {
        {"empty object", answer(200, "{}"), true, false, 0, "", 0},
        {"empty object with blanks around", answer(200, "  {}  \n"), true, false, 0, "", 0},
        {"empty object with a blank inside", answer(200, "{ }"), false, false, 0, "", 0},
        {"created object", answer(201, R"({"objectId":"x1","createdAt":"t"})"), true, false, 1, "", 0},
        {"empty results", answer(200, R"({"results":[]})"), true, false, 0, "", 0},
        {"two results", answer(200, R"({"results":[{"objectId":"a"},{"objectId":"b"}]})"), true, false, 2, "", 0},
        {"objectId wins over results", answer(200, R"({"objectId":"a","results":[{},{}]})"), true, false, 1, "", 0},
        {"update reply", answer(200, R"({"updatedAt":"t"})"), true, false, 1, "", 0},
        {"array at top level", answer(200, "[1,2]"), false, false, 0, "", 0},
        {"other status below 400", answer(302, R"({"a":1})"), false, false, 0, "", 0},
        {"error answer", answer(404, R"({"code":101,"error":"Invalid username/password."})"), false, false, 0,
         "Invalid username/password.", 101},
        {"code as text with a tail", answer(400, R"({"code":"209x","error":"e"})"), false, false, 0, "e", 209},
        {"error without text", answer(500, R"({"code":"x"})"), false, false, 0, "Unknown error", 0},
        {"html with 500", answer(502, "<html>500 Internal</html>"), false, true, 0, "Internal error 500 - try again",
         0},
        {"html without 500", answer(200, "<html>oops 5000</html>"), false, false, 0,
         "Server returned HTML, not error 500", 0},
        {"text", answer(200, "hello"), false, false, 0, "Unknown error", 0},
        {"empty body", answer(204, ""), false, false, 0, "Unknown error", 0},
        {"no connection", noConnection, false, false, 0, "", 0},
    };
    for (const auto& c : cases) {
        ApiResponseArray<ParseObject> reply(c.response);
        EXPECT_EQ(reply.success, c.success) << c.what;
        EXPECT_EQ(reply.retry, c.retry) << c.what;
        EXPECT_EQ(reply.count, c.count) << c.what;
        EXPECT_EQ(reply.errorMessage, c.errorMessage) << c.what;
        EXPECT_EQ(reply.errorCode, c.errorCode) << c.what;
        // first() must be null exactly when the count is 0, for failed replies as well as for
        // empty successes.
        EXPECT_EQ(reply.first() == nullptr, c.count == 0) << c.what;
    }
}

// One such number spoils the whole answer: the error is set, the JSON stays void and the verdict
// is a failure. The first number has 19 digits and is refused although it would fit a signed
// 64-bit integer. The second literal is split because a hex escape swallows the hex digits that
// follow it, and the nines would become part of \xa9.
TEST(ApiResponseTest, AnswerWithAnUnreadableNumberIsRefused) {
    // The second: a letter after the minus sign, which the framework's reader would take as a digit.
    for (const auto& body :
         {juce::String(R"({"n": 1234567890123456789})"), juce::String::fromUTF8("[-\xc3\xa9"
                                                                                "999999999999999999]")}) {
        const auto refused = answer(200, body);
        EXPECT_NE(refused.error, "") << body;
        EXPECT_TRUE(refused.json.isVoid()) << body;
        EXPECT_FALSE(ApiResponseArray<ParseObject>(refused).success) << body;
    }
    // Digits inside a string are text, so a token with 23 of them in a row is accepted.
    EXPECT_EQ(answer(200, R"({"t": "r:12345678901234567890123"})").error, "");
}

TEST(ApiResponseTest, BodyBytesAreReadAsStrictUtf8UpToTheFirstNul) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        juce::String body;
    };
    const juce::String replacement = juce::String::charToString(0xfffd);
    // A malformed sequence gives one replacement character per byte, not one for the whole: two
    // for the overlong NUL, three for the surrogate, two for the cut-off form. In the last row the
    // text stops at the NUL and the blank in front is trimmed, leaving "{}".
    const Case cases[] = {
        {"two- and four-byte forms",
         {'"', 0xc3, 0xa9, 0xf0, 0x9f, 0x8e, 0xb8, '"'},
         juce::String::fromUTF8("\"\xc3\xa9\xf0\x9f\x8e\xb8\"")},
        {"overlong NUL", {'a', 0xc0, 0x80, 'b'}, "a" + replacement + replacement + "b"},
        {"surrogate", {0xed, 0xa0, 0x80}, replacement + replacement + replacement},
        {"cut-off sequence", {'a', 0xe2, 0x82}, "a" + replacement + replacement},
        {"NUL ends the text", {' ', '{', '}', 0, '[', '1', ']'}, "{}"},
    };
    for (const auto& c : cases) {
        // The bytes go in directly instead of through answer, since a juce::String could not carry
        // the NUL or the malformed sequences.
        RestResponse response;
        cloudsdk::readResponseBody(response, juce::MemoryBlock(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(response.body, c.body) << c.what;
    }
}

TEST(ApiResponseTest, ResultsComeInOrderAndShareTheResponsesJson) {
    ApiResponseArray<ParseObject> reply(answer(200, R"({"results":[{"objectId":"a"},{"objectId":"b"}]})"));
    ASSERT_EQ(reply.count, 2);
    EXPECT_EQ(reply.results[0]->getObjectId(), "a");
    EXPECT_EQ(reply.results[1]->getObjectId(), "b");
    // The result wraps the same reference-counted object that sits in the reply's JSON, so a
    // change made through one is seen through the other.
    reply.results[1]->set("name", "changed");
    EXPECT_EQ(reply.json["results"][1]["name"].toString(), "changed");
}

TEST(ApiResponseTest, GetErrorFillsOnlyTheGivenOutParameters) {
    ApiResponseArray<ParseGenericResultObject> reply(answer(400, R"({"code":209,"error":"Invalid session token"})"));
    juce::String message;
    int code = 0;
    reply.getError(&message, &code);
    EXPECT_EQ(message, "Invalid session token");
    EXPECT_EQ(code, 209);
    // Both out parameters may be left out or null, so a caller can ask for the code alone.
    reply.getError();
    reply.getError(nullptr, &code);
    EXPECT_EQ(code, 209);
}

TEST(ParseObjectTest, AccessorsReadAndWriteTheJsonObject) {
    cloudsdk::ParseUser user(juce::JSON::parse(R"({"objectId":"u1","email":"a@b.c","realName":"Al"})"));
    EXPECT_EQ(user.getClassName().toString(), "EMPTY");
    EXPECT_EQ(user.getEmail(), "a@b.c");
    EXPECT_EQ(user.getRealName(), "Al");
    // A field that the JSON lacks reads as an empty string, and an empty property name gives a
    // void value.
    EXPECT_EQ(user.getSessionToken(), "");
    user.set("objectId", juce::String());
    EXPECT_EQ(user.getObjectId(), "");
    EXPECT_TRUE(user.get(juce::String()).isVoid());

    cloudsdk::Sonocraft preset(juce::var(new juce::DynamicObject()));
    EXPECT_EQ(preset.getClassName().toString(), "Sonocraft");

    // A value that is not an object can still be wrapped: reading gives void and writing does
    // nothing, so no object appears behind it.
    ParseObject notAnObject(juce::var(3));
    EXPECT_TRUE(notAnObject.get("x").isVoid());
    notAnObject.set("x", 1);
    EXPECT_EQ(notAnObject.getDynamicObject(), nullptr);
}

TEST(ParseQueryTest, ConstraintsShareOneWhereObject) {
    cloudsdk::ClientConfiguration configuration;
    cloudsdk::ParseQuery<ParseObject> query(&configuration);
    // There is no where property until the first constraint is added. The second joins the same
    // object, and since properties keep the order in which they were set, the result can be
    // compared as one line of text.
    EXPECT_FALSE(query.getBodyProperties().hasProperty("where"));
    query.whereEqualToPointer("userPtr", "_User", "u1");
    query.whereEqualTo("isShared", true);
    const auto where = query.getBodyProperties().getProperty("where");
    EXPECT_EQ(juce::JSON::toString(where, true),
              R"({"userPtr": {"__type": "Pointer", "className": "_User", "objectId": "u1"}, "isShared": true})");
}

}  // namespace
