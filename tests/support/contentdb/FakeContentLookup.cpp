/*
 * Holds artists, products and effects in maps by id: the add methods fill them and the const
 * getters answer from them. The constructor installs the object as the process-wide content
 * updater, so code that asks for the updater reaches these maps until the destructor withdraws it.
 */
#include "contentdb/FakeContentLookup.h"

namespace contentdb {

FakeContentLookup::FakeContentLookup() {
    appdatabase::setContentUpdater(this);
}

FakeContentLookup::~FakeContentLookup() {
    // Only the object that is still registered clears the pointer. If a second lookup was
    // constructed later, destroying the first leaves the second in place.
    if (appdatabase::getContentUpdater() == this)
        appdatabase::setContentUpdater(nullptr);
}

appdatabase::BE_Artist::Ptr FakeContentLookup::addArtist(const juce::String& creatorId, const juce::String& name,
                                                         bool canBeEdited) {
    appdatabase::BE_Artist::Ptr artist(new appdatabase::BE_Artist());
    artist->creatorId = creatorId;
    artist->name = name;
    artist->canBeEdited = canBeEdited;
    // Adding an id again replaces its entry. The caller gets the same object the map holds, so
    // fields set on it afterwards show up in later lookups.
    artists[creatorId] = artist;
    return artist;
}

appdatabase::BE_Product::Ptr FakeContentLookup::addProduct(int cmsId, const juce::String& name, bool canBeEdited) {
    appdatabase::BE_Product::Ptr product(new appdatabase::BE_Product());
    product->cmsId = cmsId;
    product->name = name;
    product->canBeEdited = canBeEdited;
    products[cmsId] = product;
    return product;
}

appdatabase::BE_Effect::Ptr FakeContentLookup::addEffect(int cmsId, const juce::String& name, bool canBeEdited) {
    appdatabase::BE_Effect::Ptr effect(new appdatabase::BE_Effect());
    effect->cmsId = cmsId;
    effect->name = name;
    effect->canBeEdited = canBeEdited;
    effects[cmsId] = effect;
    return effect;
}

appdatabase::BE_Artist::Ptr FakeContentLookup::getArtist(const juce::String& creatorId) const {
    const auto found = artists.find(creatorId);
    // An id that was not added gives a null pointer.
    return found == artists.end() ? nullptr : found->second;
}

appdatabase::BE_Product::Ptr FakeContentLookup::getProduct(int cmsId) const {
    const auto found = products.find(cmsId);
    return found == products.end() ? nullptr : found->second;
}

appdatabase::BE_Effect::Ptr FakeContentLookup::getEffect(int cmsId) const {
    const auto found = effects.find(cmsId);
    return found == effects.end() ? nullptr : found->second;
}

}  // namespace contentdb
