/*
 * Runs the user, preset and file operations against a running backend and checks both sides: what
 * the backend accepts, and how the client's configuration and current user change with it. The
 * ParseUser calls work through the global configuration that SetUp installs, while the client
 * request objects get the same configuration passed in. A sign-up or log-in therefore decides
 * whose session the later requests carry, and the tests switch users by signing up a second one.
 * The server is shared, so the tests take their user names from uniqueName.
 */
#include "cloud/CloudBackend.h"
#include "cloud/cloudsdk/FileAndAclClients.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/SonocraftClients.h"
#include "cloud/cloudsdk/UserClients.h"

#include "cloud/SharedServerTest.h"

#include <gtest/gtest.h>

namespace {

using cloudsdk::ClientConfiguration;
using cloudsdk::ParseUser;
using support::cloud::CloudBackend;

// The user operations against the real backend: how they move the
// configuration and the signed-in user, and what the backend refuses.
class BackendTest : public support::cloud::SharedServerTest<CloudBackend> {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp skips the test body, so a backend that did not start is
        // reported with its own output instead of as a row of refused requests.
        ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
        configuration = std::make_unique<ClientConfiguration>();
        configuration->setServerUrl(server->getServerUrl());
        configuration->setApplicationId(CloudBackend::kApplicationId);
        cloudsdk::setGlobalConfiguration(configuration.get());
    }

    void TearDown() override {
        // The global configuration is a plain pointer to the fixture's object, so it is reset
        // here, while that object still exists. The current user is dropped too, or the next test
        // would begin with it.
        ParseUser::clearCurrentUser();
        cloudsdk::setGlobalConfiguration(nullptr);
    }

    ParseUser::Ptr signUpNewUser(const juce::String& name) {
        return ParseUser::signUp(name + "@example.com", name, "secret123", "Artist " + name);
    }

    std::unique_ptr<ClientConfiguration> configuration;
};

TEST_F(BackendTest, SignUpLogsInAndReadsTheUserBack) {
    const auto name = uniqueName("signup");
    auto user = signUpNewUser(name);
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(configuration->isLoggedIn());
    EXPECT_EQ(configuration->getUsername(), name);
    EXPECT_EQ(configuration->getPassword(), "secret123");
    EXPECT_EQ(configuration->getCurrentUserId(), user->getObjectId());
    EXPECT_NE(configuration->getSessionToken(), "");
    EXPECT_EQ(user->getSessionToken(), configuration->getSessionToken());
    EXPECT_EQ(user->getEmail(), name + "@example.com");
    EXPECT_EQ(user->getRealName(), "Artist " + name);
    // Compares pointers: the current user is the very object that signUp returned, not an equal
    // copy.
    EXPECT_EQ(ParseUser::getCurrentUser(), user);

    juce::String message;
    // The address is new but the user name is taken, so the refusal has to be about the name.
    EXPECT_EQ(ParseUser::signUp("x@example.com", name, "secret123", "X", &message), nullptr);
    EXPECT_TRUE(message.containsIgnoreCase("username")) << message;
}

TEST_F(BackendTest, LogInAndLogOutMoveTheConfiguration) {
    const auto name = uniqueName("login");
    ASSERT_NE(signUpNewUser(name), nullptr);
    const auto userId = configuration->getCurrentUserId();
    // Signs out on the client alone, with no request to the backend, so that the log-in below has
    // to fill the configuration again. The user id is noted first, to compare with afterwards.
    ParseUser::clearCurrentUser();
    configuration->setLoggedIn(false);

    auto user = ParseUser::logIn(name, "secret123");
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(configuration->isLoggedIn());
    EXPECT_EQ(configuration->getCurrentUserId(), userId);
    EXPECT_EQ(configuration->getSessionToken(), user->getSessionToken());
    EXPECT_EQ(ParseUser::getCurrentUser(), user);
    // Kept because the logout empties the configuration. The end of the test puts it back to show
    // that the backend no longer takes it.
    const auto token = configuration->getSessionToken();

    // Logging out takes two steps: the request ends the session at the backend, and
    // forgetLocalSession then clears the client's side. Afterwards the user id is "local", the
    // value for nobody signed in, rather than empty.
    EXPECT_TRUE(cloudsdk::client::user::Logout(configuration.get()).call()->success);
    ParseUser::forgetLocalSession(*configuration);
    EXPECT_FALSE(configuration->isLoggedIn());
    EXPECT_EQ(configuration->getSessionToken(), "");
    EXPECT_EQ(configuration->getPassword(), "");
    EXPECT_EQ(configuration->getCurrentUserId(), "local");
    EXPECT_EQ(ParseUser::getCurrentUser(), nullptr);

    // The old token is revoked at the backend.
    configuration->setSessionToken(token);
    configuration->setUserObjectId(userId);
    configuration->setLoggedIn(true);
    // Token, user id and logged-in flag have been restored by hand, so the client asks as if still
    // signed in and the refusal has to come from the backend.
    EXPECT_EQ(ParseUser::fetch(userId), nullptr);
}

TEST_F(BackendTest, WrongPasswordAndUnknownUserAreRefused) {
    const auto name = uniqueName("wrong");
    ASSERT_NE(signUpNewUser(name), nullptr);
    // Both cases must give the same message and code, so the answer does not tell whether the user
    // name exists.
    for (const auto& [user, password] :
         {std::pair{name, juce::String("notthis1")}, std::pair{uniqueName("nobody"), juce::String("secret123")}}) {
        juce::String message;
        int code = 0;
        EXPECT_EQ(ParseUser::logIn(user, password, &message, &code), nullptr) << user;
        EXPECT_EQ(message, "Invalid username/password.");
        EXPECT_EQ(code, 101);
        // The sign-up above left a user signed in, so a failed log-in also ends the local
        // signed-in state. Use checkPassword to try a password without that effect.
        EXPECT_FALSE(configuration->isLoggedIn());
        EXPECT_EQ(configuration->getCurrentUserId(), "local");
    }
}

TEST_F(BackendTest, PasswordChangeAnswersANewTokenAndRevokesTheOld) {
    const auto name = uniqueName("password");
    auto user = signUpNewUser(name);
    ASSERT_NE(user, nullptr);
    const auto oldToken = configuration->getSessionToken();

    // An empty argument leaves its field as it is, so this call changes the password alone. The
    // configuration takes over the new password and the new token, and the fetch with an empty id,
    // which reads the signed-in user, shows that the token works.
    ASSERT_TRUE(user->update("", "", "newpass99", ""));
    EXPECT_NE(configuration->getSessionToken(), oldToken);
    EXPECT_EQ(configuration->getPassword(), "newpass99");
    EXPECT_NE(ParseUser::fetch(""), nullptr);

    ASSERT_TRUE(user->update("", "", "", "New Artist"));
    ASSERT_TRUE(user->update("changed@example.com", "", "", ""));
    // The real name and the address were changed by separate calls. Finding both here shows that
    // the second call did not blank the first one's field.
    auto fetched = ParseUser::fetch("");
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->getRealName(), "New Artist");
    EXPECT_EQ(fetched->getEmail(), "changed@example.com");
    EXPECT_EQ(user->getEmail(), "changed@example.com");

    // Puts the token from before the password change back; the backend must answer with code 209
    // and leave the name alone.
    configuration->setSessionToken(oldToken);
    juce::String message;
    int code = 0;
    EXPECT_FALSE(user->update("", "", "", "Thief", &message, &code));
    EXPECT_EQ(code, 209);

    configuration->setLoggedIn(false);
    EXPECT_NE(ParseUser::logIn(name, "newpass99"), nullptr);
}

// A password check logs in apart: the signed-in session, the configuration
// and the current user stay, and the check's own session is ended.
TEST_F(BackendTest, PasswordCheckLeavesTheSessionAndEndsItsOwn) {
    const auto name = uniqueName("check");
    auto user = signUpNewUser(name);
    ASSERT_NE(user, nullptr);
    const auto token = configuration->getSessionToken();

    juce::String message;
    int code = 0;
    EXPECT_EQ(ParseUser::checkPassword(name, "notthis1", &message, &code), nullptr);
    EXPECT_EQ(code, 101);
    // Returns a user with a token of its own, from a separate log-in. Its object id proves that it
    // is the same account.
    auto proven = ParseUser::checkPassword(name, "secret123");
    ASSERT_NE(proven, nullptr);
    EXPECT_EQ(proven->getObjectId(), user->getObjectId());
    EXPECT_NE(proven->getSessionToken(), token);

    EXPECT_TRUE(configuration->isLoggedIn());
    EXPECT_EQ(configuration->getSessionToken(), token);
    EXPECT_EQ(configuration->getCurrentUserId(), user->getObjectId());
    EXPECT_EQ(ParseUser::getCurrentUser(), user);
    // readAsSession is given the token directly, so a session can be tried without moving the
    // configuration. The check's token no longer yields a user, while the signed-in one still
    // does.
    EXPECT_FALSE(server->readAsSession("/users/me", proven->getSessionToken()).hasProperty("username"));
    EXPECT_EQ(server->readAsSession("/users/me", token)["username"].toString(), name);
}

TEST_F(BackendTest, AnotherUsersTokenCannotReadOrChangeTheUser) {
    auto owner = signUpNewUser(uniqueName("owner"));
    ASSERT_NE(owner, nullptr);
    const auto ownerId = owner->getObjectId();
    // From here on the requests carry the second user's session, as signing up replaces the
    // signed-in user.
    ASSERT_NE(signUpNewUser(uniqueName("other")), nullptr);

    EXPECT_EQ(ParseUser::fetch(ownerId), nullptr);

    // The other user's session aimed at the owner's object.
    configuration->setUserObjectId(ownerId);
    // Update and Delete take no user id; they aim at the one in the configuration, which has just
    // been set to the owner's. The token is still the other user's, so the backend has to notice
    // the mismatch.
    cloudsdk::client::user::Update update(configuration.get(), "", "", "", "Taken over");
    auto reply = update.call();
    EXPECT_FALSE(reply->success);
    EXPECT_NE(reply->errorCode, 0);
    cloudsdk::client::user::Delete remove(configuration.get());
    EXPECT_FALSE(remove.call()->success);
    // A refused request leaves the client signed in, unlike a refused log-in.
    EXPECT_TRUE(configuration->isLoggedIn());
}

TEST_F(BackendTest, StoredSonocraftsBelongToTheirOwner) {
    auto owner = signUpNewUser(uniqueName("presets"));
    ASSERT_NE(owner, nullptr);
    const auto ownerId = owner->getObjectId();

    cloudsdk::client::sonocraft::Create create(configuration.get(), "Warm", "A warm tone", "AAEC", 3, 12, 7);
    auto created = create.call();
    ASSERT_TRUE(created->success) << created->body;
    const auto presetId = created->first()->getObjectId();

    // The 12, the 7 and the name repeat values given to Create, so the new preset has to match
    // these filters.
    cloudsdk::client::sonocraft::List mine(configuration.get(), "", 12, "", 7, "Warm");
    auto listed = mine.call();
    ASSERT_TRUE(listed->success) << listed->body;
    ASSERT_EQ(listed->count, 1);
    EXPECT_EQ(listed->first()->get("description").toString(), "A warm tone");

    juce::NamedValueSet changes;
    changes.set("name", "Warmer");
    cloudsdk::client::sonocraft::Update rename(configuration.get(), presetId, changes);
    EXPECT_TRUE(rename.call()->success);

    // The access list is an object keyed by user id. Naming the owner alone, with read and write,
    // leaves other users without rights. The raw pointers need no delete, since juce::var takes
    // them over and counts references.
    auto acl = new juce::DynamicObject();
    auto ownerRights = new juce::DynamicObject();
    ownerRights->setProperty("read", true);
    ownerRights->setProperty("write", true);
    acl->setProperty(juce::Identifier(ownerId), juce::var(ownerRights));
    cloudsdk::client::object::SetAcl setAcl(configuration.get(), "Sonocraft", presetId, juce::var(acl));
    EXPECT_TRUE(setAcl.call()->success);

    // Another user neither sees nor deletes it.
    ASSERT_NE(signUpNewUser(uniqueName("stranger")), nullptr);
    cloudsdk::client::sonocraft::Get peek(configuration.get(), presetId);
    auto peeked = peek.call();
    // A preset the user may not see gives a successful answer with no objects, not an error, so a
    // caller has to look at the count as well. Deleting it, by contrast, fails.
    EXPECT_TRUE(peeked->success);
    EXPECT_EQ(peeked->count, 0);
    cloudsdk::client::sonocraft::List shared(configuration.get(), ownerId, 0, "", 0, "");
    EXPECT_EQ(shared.call()->count, 0);
    cloudsdk::client::sonocraft::Delete steal(configuration.get(), presetId);
    EXPECT_FALSE(steal.call()->success);

    configuration->setLoggedIn(false);
    // The unique name was not kept, so it is read back from the owner's user object.
    ASSERT_NE(ParseUser::logIn(owner->get("username").toString(), "secret123"), nullptr);
    cloudsdk::client::sonocraft::Get get(configuration.get(), presetId);
    auto got = get.call();
    ASSERT_EQ(got->count, 1);
    // Finding the preset with its new name shows that the rename was stored and that the
    // stranger's delete had no effect.
    EXPECT_EQ(got->first()->get("name").toString(), "Warmer");
    cloudsdk::client::sonocraft::Delete remove(configuration.get(), presetId);
    EXPECT_TRUE(remove.call()->success);
}

TEST_F(BackendTest, UploadSendsNothingForAMissingFile) {
    cloudsdk::client::file::Upload upload(configuration.get(), "/no/such/picture.png");
    // With no file to send there is no reply object at all, so callers must test the result for
    // null before reading success from it. An empty path is treated like a missing file.
    EXPECT_EQ(upload.call(), nullptr);
    cloudsdk::client::file::Upload empty(configuration.get(), "");
    EXPECT_EQ(empty.call(), nullptr);
}

}  // namespace
