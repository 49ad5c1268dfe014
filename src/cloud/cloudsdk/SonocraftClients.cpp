/*
 * Carries out the create, read, list, update and delete operations on stored presets. Each
 * constructor only keeps its arguments; `execute` then writes path, verb and fields or constraints
 * into the inherited `query` and returns what `performQuery` answers. Create and List take the
 * signed-in user's id from the configuration when they execute, not when they are constructed.
 */
#include "cloud/cloudsdk/SonocraftClients.h"

#include "cloud/cloudsdk/Keys.h"
#include "cloud/cloudsdk/ParseUser.h"

namespace cloudsdk::client::sonocraft {

namespace k = cloudsdk::keys;

namespace {
const juce::String kClass = k::sonocraft::className.toString();
}

Create::Create(ClientConfiguration* configurationToUse, juce::String nameToUse, juce::String descriptionToUse,
               juce::String data, int model, int product, int effect)
    : ClientBase(configurationToUse),
      name(std::move(nameToUse)),
      description(std::move(descriptionToUse)),
      dataBase64(std::move(data)),
      modelId(model),
      productId(product),
      effectId(effect) {}

ClientBase<Sonocraft>::Response::Ptr Create::execute() {
    query->addClass(kClass).post();
    // The owner is stored as a pointer object to the user, the form List later matches on. Zero
    // ids and empty texts are sent too, since `set` does not filter.
    query->set(k::sonocraft::userPtr, ParseUser::makePointer(configuration->getCurrentUserId()))
        .set(k::sonocraft::name, name)
        .set(k::sonocraft::dataBase64, dataBase64)
        .set(k::sonocraft::modelId, modelId)
        .set(k::sonocraft::productId, productId)
        .set(k::sonocraft::effectId, effectId)
        .set(k::sonocraft::description, description);
    return performQuery();
}

Get::Get(ClientConfiguration* configurationToUse, juce::String id)
    : ClientBase(configurationToUse), objectId(std::move(id)) {}

ClientBase<Sonocraft>::Response::Ptr Get::execute() {
    query->addClass(kClass).get();
    // Finds the preset by a constraint on its id, whereas Update and Delete put the id in the
    // path.
    query->whereEqualTo(k::object::objectId, objectId);
    return performQuery();
}

List::List(ClientConfiguration* configurationToUse, juce::String owner, int product, juce::String segmentToUse,
           int effect, juce::String nameToUse)
    : ClientBase(configurationToUse, kMaxAnswerBytes),
      ownerObjectId(std::move(owner)),
      productId(product),
      segment(std::move(segmentToUse)),
      effectId(effect),
      name(std::move(nameToUse)) {}

ClientBase<Sonocraft>::Response::Ptr List::execute() {
    const auto userClass = k::path::userClass.toString();
    query->addClass(kClass).get();
    // Naming an owner limits the list to shared presets, even if that owner is the signed-in user.
    // An empty owner lists the user's own, shared or not.
    if (ownerObjectId.isNotEmpty()) {
        query->whereEqualToPointer(k::sonocraft::userPtr, userClass, ownerObjectId);
        query->whereEqualTo(k::sonocraft::isShared, true);
    } else {
        query->whereEqualToPointer(k::sonocraft::userPtr, userClass, configuration->getCurrentUserId());
    }
    // From here on 0 or an empty text means no constraint: product 3 with effect 0 lists product 3
    // with every effect.
    if (productId != 0)
        query->whereEqualTo(k::sonocraft::productId, productId);
    if (segment.isNotEmpty())
        query->whereEqualTo(k::sonocraft::segment, segment);
    if (effectId != 0)
        query->whereEqualTo(k::sonocraft::effectId, effectId);
    if (name.isNotEmpty())
        query->whereEqualTo(k::sonocraft::name, name);
    return performQuery();
}

Update::Update(ClientConfiguration* configurationToUse, juce::String id, juce::NamedValueSet valuesToSet)
    : ClientBase(configurationToUse), objectId(std::move(id)), values(std::move(valuesToSet)) {}

ClientBase<ParseObject>::Response::Ptr Update::execute() {
    query->addClass(kClass).addPath(objectId);
    query->put();
    // The names are used as backend field names unchanged, and fields not in the set are not sent.
    for (const auto& value : values)
        query->set(value.name, value.value);
    return performQuery();
}

Delete::Delete(ClientConfiguration* configurationToUse, juce::String id)
    : ClientBase(configurationToUse), objectId(std::move(id)) {}

ClientBase<ParseObject>::Response::Ptr Delete::execute() {
    query->addClass(kClass).addPath(objectId);
    query->del();
    return performQuery();
}

}  // namespace cloudsdk::client::sonocraft
