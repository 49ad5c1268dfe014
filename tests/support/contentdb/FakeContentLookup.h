/*
 * An in-memory source of artists, products and effects for code that looks them up through
 * ContentLookupIf. A test constructs it and adds the entities it needs; the getters then return
 * those same objects, or null for an unknown id.
 */
#pragma once

#include "appdatabase/ContentLookupIf.h"
#include "appdatabase/EntityCollections.h"

#include <map>

namespace contentdb {

// Stands in for the content updater's cache: entities by id, registered as the
// process-wide content updater while it lives.
class FakeContentLookup : public appdatabase::ContentLookupIf {
public:
    FakeContentLookup();
    ~FakeContentLookup() override;

    appdatabase::BE_Artist::Ptr addArtist(const juce::String& creatorId, const juce::String& name,
                                          bool canBeEdited = true);
    appdatabase::BE_Product::Ptr addProduct(int cmsId, const juce::String& name, bool canBeEdited = true);
    appdatabase::BE_Effect::Ptr addEffect(int cmsId, const juce::String& name, bool canBeEdited = true);

    appdatabase::BE_Artist::Ptr getArtist(const juce::String& creatorId) const override;
    appdatabase::BE_Product::Ptr getProduct(int cmsId) const override;
    appdatabase::BE_Effect::Ptr getEffect(int cmsId) const override;

private:
    appdatabase::ArtistMap artists;
    // Products and effects have separate maps, so a product and an effect may carry the same cmsId
    // without hiding each other.
    std::map<int, appdatabase::BE_Product::Ptr> products;
    std::map<int, appdatabase::BE_Effect::Ptr> effects;
};

}  // namespace contentdb
