/*
 * Carries out the account operations and keeps the session in the configuration in step with their
 * replies. Each `execute` fills the inherited `query`, runs `performQuery` and returns the reply.
 * Login, Register and Update store a session only after the reply succeeded and its token passed
 * the header check, while Logout and Delete clear it. Get and SetPicture leave the configuration
 * as it is.
 */
#include "cloud/cloudsdk/UserClients.h"

#include "cloud/cloudsdk/Keys.h"

namespace cloudsdk::client::user {

namespace k = cloudsdk::keys;

namespace {

// A session token goes back to the server in a header: one that could not be
// sent as a header value is not taken, and the answer counts as a failure.
template <class Reply>
bool refuseUnsendableSessionToken(Reply& reply, const juce::String& token) {
    // An empty token passes this test, so a reply without one is not turned into a failure here.
    if (isHeaderValue(token))
        return false;
    // Changes the caller's reply, so a request that the server accepted is still reported as
    // failed.
    reply.success = false;
    reply.errorMessage = "The server answered a session that cannot be used";
    return true;
}

}  // namespace

ClientBase<ParseUser>::Response::Ptr Login::execute() {
    query->login().post();
    // The credentials come from the configuration, so they must be set there before this runs.
    query->set(k::user::username, configuration->getUsername()).set(k::user::password, configuration->getPassword());
    auto reply = performQuery();
    // Dropped before the reply is judged, so a failed log-in ends with the mark off.
    configuration->setLoggedIn(false);
    // The order matters: `first()` is tested for null before it is read, and the token check comes
    // last because it alters the reply.
    if (reply->success && reply->first() != nullptr &&
        !refuseUnsendableSessionToken(*reply, reply->first()->getSessionToken())) {
        configuration->setUserObjectId(reply->first()->getObjectId());
        configuration->setSessionToken(reply->first()->getSessionToken());
        configuration->setLoggedIn(true);
    }
    return reply;
}

ClientBase<ParseUser>::Response::Ptr Logout::execute() {
    query->logout().post();
    auto reply = performQuery();
    // The reply is not consulted: the session is forgotten here even if the server could not be
    // reached. The request goes first, while the configuration still holds the token.
    configuration->setLoggedIn(false);
    configuration->setUserObjectId({});
    configuration->setSessionToken({});
    // The signed-in user is the global configuration's: ending the session
    // of another configuration leaves it.
    if (configuration == getGlobalConfiguration())
        ParseUser::clearCurrentUser();
    return reply;
}

ClientBase<ParseUser>::Response::Ptr Register::execute() {
    query->users().post();
    query->set(k::user::email, email)
        .set(k::user::username, username)
        .set(k::user::password, password)
        .set(k::user::realName, realName);
    auto reply = performQuery();
    // The new name and password enter the configuration only together with a usable session. After
    // a failure it keeps what it held, including the logged-in mark, which Login would have
    // dropped.
    if (reply->success && reply->first() != nullptr &&
        !refuseUnsendableSessionToken(*reply, reply->first()->getSessionToken())) {
        configuration->setUserObjectId(reply->first()->getObjectId());
        configuration->setUsername(username);
        configuration->setPassword(password);
        configuration->setSessionToken(reply->first()->getSessionToken());
        configuration->setLoggedIn(true);
    }
    return reply;
}

Get::Get(ClientConfiguration* configurationToUse, juce::String objectIdToRead)
    : ClientBase(configurationToUse), objectId(std::move(objectIdToRead)) {}

ClientBase<ParseUser>::Response::Ptr Get::execute() {
    // An empty id reads the signed-in user.
    query->users().addPath(objectId.isNotEmpty() ? objectId : configuration->getCurrentUserId());
    query->get();
    return performQuery();
}

ClientBase<ParseGenericResultObject>::Response::Ptr Update::execute() {
    query->users().addPath(configuration->getCurrentUserId());
    query->put();
    // Empty texts are not sent, so the backend keeps those fields.
    query->setIfNotEmpty(k::user::email, email)
        .setIfNotEmpty(k::user::username, username)
        .setIfNotEmpty(k::user::password, password)
        .setIfNotEmpty(k::user::realName, realName);
    auto reply = performQuery();
    if (reply->success && reply->first() != nullptr) {
        // A password change revokes the old session and answers a new token.
        const auto token = reply->first()->get(k::user::sessionToken.toString());
        // `get` answers void for a missing field, so the type is tested first. Without a new token
        // the stored one stays in use.
        if (token.isString() && token.toString().isNotEmpty() &&
            !refuseUnsendableSessionToken(*reply, token.toString())) {
            configuration->setSessionToken(token.toString());
            if (username.isNotEmpty())
                configuration->setUsername(username);
            if (password.isNotEmpty())
                configuration->setPassword(password);
        }
    }
    return reply;
}

ClientBase<ParseUser>::Response::Ptr Delete::execute() {
    query->users().addPath(configuration->getCurrentUserId());
    query->del();
    auto reply = performQuery();
    // Unlike Logout, this clears the session only on success: after a failed deletion the account
    // still exists and the user stays signed in.
    if (reply->success) {
        configuration->setLoggedIn(false);
        configuration->setUserObjectId({});
        configuration->setSessionToken({});
    }
    return reply;
}

SetPicture::SetPicture(ClientConfiguration* configurationToUse, juce::String name, juce::String url)
    : ClientBase(configurationToUse), pictureName(std::move(name)), pictureUrl(std::move(url)) {}

ClientBase<ParseGenericResultObject>::Response::Ptr SetPicture::execute() {
    // Only a reference made of type, name and URL is sent, not the image bytes, so the picture
    // must already be stored under that URL.
    auto file = new juce::DynamicObject();
    file->setProperty(k::query::type, "File");
    file->setProperty(k::user::name, pictureName);
    file->setProperty(k::user::url, pictureUrl);
    query->users().addPath(configuration->getCurrentUserId());
    query->put();
    // The var takes over the new object by reference count; until then nothing owns the plain
    // pointer.
    query->set(k::user::picture, juce::var(file));
    return performQuery();
}

}  // namespace cloudsdk::client::user
