/*
 * Builds requests from a local configuration and reads back their URL, verb, headers and body
 * properties without performing them, so no server is needed. A ParseRequest is given the address
 * of its ClientConfiguration, which is why each test declares the configuration first and lets it
 * outlive the request. The standard headers come from makeRequestHeaders(), so what they depend
 * on, such as the session token, is set before that call. The image tests use real files, since
 * setImageFile() goes by what is on disk.
 */
#include "cloud/cloudsdk/ParseRequest.h"

#include <gtest/gtest.h>

namespace {

using cloudsdk::ClientConfiguration;
using cloudsdk::ParseRequest;

ClientConfiguration makeConfiguration(const juce::String& applicationId = "APP") {
    ClientConfiguration configuration;
    configuration.setServerUrl("http://127.0.0.1:1/parse");
    configuration.setApplicationId(applicationId);
    return configuration;
}

// Both the stored id and the signed-in flag are needed: "abc" shows only once the flag is set, and
// dropping the id gives "local" again although the flag still stands.
TEST(ClientConfigurationTest, StartsLocalAndNamesTheUserOnlyWhileSignedIn) {
    ClientConfiguration configuration;
    EXPECT_FALSE(configuration.isLoggedIn());
    EXPECT_EQ(configuration.getCurrentUserId(), "local");
    configuration.setUserObjectId("abc");
    EXPECT_EQ(configuration.getCurrentUserId(), "local");
    configuration.setLoggedIn(true);
    EXPECT_EQ(configuration.getCurrentUserId(), "abc");
    configuration.resetUserObjectId();
    EXPECT_EQ(configuration.getCurrentUserId(), "local");
    EXPECT_GT(configuration.getRequestTimeoutMs(), 0);
    // Zero does not become the time-out: a positive value must remain in force.
    configuration.setRequestTimeoutMs(0);
    EXPECT_GT(configuration.getRequestTimeoutMs(), 0);
}

TEST(RestRequestTest, SetIfNotEmptyKeepsOnlyValuesWorthSending) {
    struct Case {
        const char* what;
        juce::var value;
        bool kept;
    };
    juce::Array<juce::var> list{1};
    const Case cases[] = {
        {"empty text", juce::var(""), false}, {"zero", juce::var(0), false},
        {"negative", juce::var(-3), false},   {"bool", juce::var(true), false},
        {"double", juce::var(2.5), false},    {"64-bit integer", juce::var(static_cast<juce::int64>(7)), false},
        {"void", juce::var(), false},         {"five", juce::var(5), true},
        {"text", juce::var("x"), true},       {"object", juce::var(new juce::DynamicObject()), true},
        {"array", juce::var(list), true},
    };
    for (const auto& c : cases) {
        auto configuration = makeConfiguration();
        ParseRequest request(&configuration);
        request.setIfNotEmpty("p", c.value);
        EXPECT_EQ(request.getBodyProperties().hasProperty("p"), c.kept) << c.what;
    }
}

TEST(RestRequestTest, HeadersKeepTheirFirstPlaceWhateverTheCase) {
    auto configuration = makeConfiguration();
    ParseRequest request(&configuration);
    // "a" finds the entry "A", so 3 replaces 1 while spelling and position stay; the empty "C"
    // adds no line.
    request.setHeader("A", "1").setHeader("B", "2").setHeader("a", "3").setHeaderIfNotEmpty("C", "");
    EXPECT_EQ(cloudsdk::makeHeaderBlock(request.getHeaders()), "A: 3\nB: 2\n");
}

TEST(RestRequestTest, StandardHeadersInOrderWithoutKeyOrTokenBeforeSignIn) {
    auto configuration = makeConfiguration("");
    ParseRequest before(&configuration);
    cloudsdk::makeRequestHeaders(configuration, before);
    EXPECT_EQ(cloudsdk::makeHeaderBlock(before.getHeaders()),
              "Content-Type: application/json; charset=utf-8\n"
              "Cache-Control: no-cache\n"
              "X-Parse-Application-Id: \n");

    // The token alone brings the header in; the signed-in flag is not set here. The application id
    // keeps its line even when empty.
    configuration.setSessionToken("r:token");
    ParseRequest after(&configuration);
    cloudsdk::makeRequestHeaders(configuration, after);
    const auto block = cloudsdk::makeHeaderBlock(after.getHeaders());
    EXPECT_TRUE(block.endsWith("X-Parse-Application-Id: \nX-Parse-Session-Token: r:token\n")) << block;
    EXPECT_FALSE(block.containsIgnoreCase("REST-API-Key"));
}

TEST(RestRequestTest, PathPiecesAreJoinedByExactlyOneSlash) {
    auto configuration = makeConfiguration();
    ParseRequest request(&configuration);
    request.users().addPath("/abc");
    EXPECT_EQ(request.getUrl().toString(false), "http://127.0.0.1:1/parse/users/abc");

    ParseRequest classes(&configuration);
    classes.addClass("Sonocraft");
    EXPECT_EQ(classes.getUrl().toString(false), "http://127.0.0.1:1/parse/classes/Sonocraft");
    // "users" is special: it maps to /users and not to /classes/users.
    ParseRequest users(&configuration);
    users.addClass("users");
    EXPECT_EQ(users.getUrl().toString(false), "http://127.0.0.1:1/parse/users");
}

TEST(RestRequestTest, VerbPathIsReplacedOnlyByANonEmptyPath) {
    auto configuration = makeConfiguration();
    ParseRequest request(&configuration);
    request.get("x").post();
    EXPECT_EQ(request.getVerb(), "POST");
    request.del();
    EXPECT_EQ(request.getVerb(), "DELETE");
}

class ImageFileTest : public ::testing::Test {
protected:
    // The bytes are all zero, so nothing but the name can tell the image type.
    juce::File write(const juce::String& name, int size) {
        auto file = folder.getFile().getChildFile(name);
        juce::MemoryBlock bytes(static_cast<size_t>(size), true);
        file.replaceWithData(bytes.getData(), bytes.getSize());
        return file;
    }

    // The standard headers go in first, so the result is the JSON type if the file was turned down
    // and an image type if it was taken.
    juce::String contentTypeAfter(const juce::String& path) {
        auto configuration = makeConfiguration();
        ParseRequest request(&configuration);
        cloudsdk::makeRequestHeaders(configuration, request);
        request.setImageFile(path);
        return request.getHeaders()["Content-Type"];
    }

    juce::TemporaryFile folder;

    void SetUp() override { folder.getFile().createDirectory(); }
    // The folder has to be emptied here, because TemporaryFile's own clean-up cannot delete a
    // directory that still holds files.
    void TearDown() override { folder.getFile().deleteRecursively(); }
};

TEST_F(ImageFileTest, ContentTypeFollowsTheExtension) {
    EXPECT_EQ(contentTypeAfter(write("a.png", 10).getFullPathName()), "image/png");
    EXPECT_EQ(contentTypeAfter(write("b.JPG", 10).getFullPathName()), "image/jpeg");
    EXPECT_EQ(contentTypeAfter(write("c.jpeg", 10).getFullPathName()), "image/jpeg");
    EXPECT_EQ(contentTypeAfter(write("noextension", 10).getFullPathName()), "image/");
}

// An empty path, a directory, a missing file and a relative path are all turned down without an
// error, leaving the JSON type in place.
TEST_F(ImageFileTest, UnusableFilesLeaveTheRequestUnchanged) {
    const auto json = juce::String("application/json; charset=utf-8");
    EXPECT_EQ(contentTypeAfter(""), json);
    EXPECT_EQ(contentTypeAfter(folder.getFile().getFullPathName()), json);
    EXPECT_EQ(contentTypeAfter(folder.getFile().getChildFile("missing.png").getFullPathName()), json);
    EXPECT_EQ(contentTypeAfter("relative.png"), json);
}

TEST_F(ImageFileTest, ImageTypeTakesTheFirstHeaderPlace) {
    auto configuration = makeConfiguration();
    ParseRequest request(&configuration);
    cloudsdk::makeRequestHeaders(configuration, request);
    request.setImageFile(write("pic.png", 4).getFullPathName());
    EXPECT_TRUE(cloudsdk::makeHeaderBlock(request.getHeaders()).startsWith("Content-Type: image/png\n"));
}

}  // namespace
