#pragma once

#include "cloud/cloudsdk/RestRequest.h"

namespace cloudsdk {

// A request with the backend's path conventions.
class ParseRequest : public RestRequest {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ParseRequest>;

    explicit ParseRequest(ClientConfiguration* configuration) : RestRequest(configuration) {}

    // "users" for the user class, "classes/<name>" for any other.
    ParseRequest& addClass(const juce::String& className);
    ParseRequest& users();
    ParseRequest& login();
    ParseRequest& logout();
    ParseRequest& files();

private:
    ParseRequest& addPiece(const juce::Identifier& piece);
};

}  // namespace cloudsdk
