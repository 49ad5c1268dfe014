/*
 * Turns the backend's path conventions into addPath() calls, returning the request itself so that
 * calls can be chained in path order.
 */
#include "cloud/cloudsdk/ParseRequest.h"

#include "cloud/cloudsdk/Keys.h"

namespace cloudsdk {

ParseRequest& ParseRequest::addPiece(const juce::Identifier& piece) {
    addPath(piece);
    return *this;
}

// "users" gives the path "users"; a class named "Song" gives "classes/Song".
ParseRequest& ParseRequest::addClass(const juce::String& className) {
    if (className == keys::path::users.toString())
        return users();
    addPiece(keys::path::classes);
    addPath(className);
    return *this;
}

ParseRequest& ParseRequest::users() {
    return addPiece(keys::path::users);
}
ParseRequest& ParseRequest::login() {
    return addPiece(keys::path::login);
}
ParseRequest& ParseRequest::logout() {
    return addPiece(keys::path::logout);
}
ParseRequest& ParseRequest::files() {
    return addPiece(keys::path::files);
}

}  // namespace cloudsdk
