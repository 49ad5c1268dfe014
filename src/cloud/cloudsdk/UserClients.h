#pragma once

#include "cloud/cloudsdk/ClientBase.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/ResultObjects.h"

// One client per user operation; each also moves the configuration as the
// operation's outcome demands.
namespace cloudsdk::client::user {

// Sends the configuration's username and password in the body of a POST,
// never in the URL.
class Login : public ClientBase<ParseUser> {
public:
    using ClientBase::ClientBase;
    Response::Ptr execute() override;
};

class Logout : public ClientBase<ParseUser> {
public:
    using ClientBase::ClientBase;
    Response::Ptr execute() override;
};

// A client that carries the four texts of a user.
template <class T>
class UserFieldsClient : public ClientBase<T> {
public:
    UserFieldsClient(ClientConfiguration* configuration, juce::String emailToUse, juce::String usernameToUse,
                     juce::String passwordToUse, juce::String realNameToUse)
        : ClientBase<T>(configuration),
          email(std::move(emailToUse)),
          username(std::move(usernameToUse)),
          password(std::move(passwordToUse)),
          realName(std::move(realNameToUse)) {}

protected:
    juce::String email, username, password, realName;
};

// Sends all four texts, empty ones included.
class Register : public UserFieldsClient<ParseUser> {
public:
    using UserFieldsClient::UserFieldsClient;
    Response::Ptr execute() override;
};

// Reads a user; an empty object id reads the current user.
class Get : public ClientBase<ParseUser> {
public:
    Get(ClientConfiguration* configuration, juce::String objectId);
    Response::Ptr execute() override;

private:
    juce::String objectId;
};

// Sends only the texts that are not empty.
class Update : public UserFieldsClient<ParseGenericResultObject> {
public:
    using UserFieldsClient::UserFieldsClient;
    Response::Ptr execute() override;
};

class Delete : public ClientBase<ParseUser> {
public:
    using ClientBase::ClientBase;
    Response::Ptr execute() override;
};

class SetPicture : public ClientBase<ParseGenericResultObject> {
public:
    SetPicture(ClientConfiguration* configuration, juce::String pictureName, juce::String pictureUrl);
    Response::Ptr execute() override;

private:
    juce::String pictureName, pictureUrl;
};

}  // namespace cloudsdk::client::user
