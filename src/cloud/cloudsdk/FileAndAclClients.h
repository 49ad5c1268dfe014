#pragma once

#include "cloud/cloudsdk/ClientBase.h"
#include "cloud/cloudsdk/ResultObjects.h"

namespace cloudsdk::client {

namespace file {

// Uploads one image file under its own name. Sends nothing (and answers
// null) for an empty path, a folder or a missing file.
class Upload : public ClientBase<ParseGenericResultObject> {
public:
    Upload(ClientConfiguration* configuration, juce::String localPath);
    Response::Ptr execute() override;

private:
    juce::String localPath;
};

}  // namespace file

namespace object {

// Replaces the access-control list of one stored object.
class SetAcl : public ClientBase<ParseObject> {
public:
    SetAcl(ClientConfiguration* configuration, juce::String className, juce::String objectId, juce::var acl);
    Response::Ptr execute() override;

private:
    juce::String className, objectId;
    juce::var acl;
};

}  // namespace object

}  // namespace cloudsdk::client
