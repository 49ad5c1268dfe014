#pragma once

#include "cloud/cloudsdk/ClientBase.h"
#include "cloud/cloudsdk/ResultObjects.h"

// The operations on the backend's preset class, owned by the signed-in user.
namespace cloudsdk::client::sonocraft {

class Create : public ClientBase<Sonocraft> {
public:
    Create(ClientConfiguration* configuration, juce::String name, juce::String description, juce::String dataBase64,
           int modelId, int productId, int effectId);
    Response::Ptr execute() override;

private:
    juce::String name, description, dataBase64;
    int modelId, productId, effectId;
};

class Get : public ClientBase<Sonocraft> {
public:
    Get(ClientConfiguration* configuration, juce::String objectId);
    Response::Ptr execute() override;

private:
    juce::String objectId;
};

// The shared presets of another owner, or the signed-in user's own; the other
// constraints only where they are set.
class List : public ClientBase<Sonocraft> {
public:
    // A page of presets with their parameter blobs.
    static constexpr size_t kMaxAnswerBytes = 16 << 20;

    List(ClientConfiguration* configuration, juce::String ownerObjectId, int productId, juce::String segment,
         int effectId, juce::String name);
    Response::Ptr execute() override;

private:
    juce::String ownerObjectId;
    int productId;
    juce::String segment;
    int effectId;
    juce::String name;
};

class Update : public ClientBase<ParseObject> {
public:
    Update(ClientConfiguration* configuration, juce::String objectId, juce::NamedValueSet values);
    Response::Ptr execute() override;

private:
    juce::String objectId;
    juce::NamedValueSet values;
};

class Delete : public ClientBase<ParseObject> {
public:
    Delete(ClientConfiguration* configuration, juce::String objectId);
    Response::Ptr execute() override;

private:
    juce::String objectId;
};

}  // namespace cloudsdk::client::sonocraft
