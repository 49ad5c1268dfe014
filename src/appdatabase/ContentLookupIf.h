#pragma once

#include "appdatabase/BE_Artist.h"
#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"

namespace appdatabase {

// What the preset readers need of the content updater and its content cache:
// the cached entities by id, each looked up under the cache's own lock; null
// when the cache has none.
class ContentLookupIf {
public:
    virtual ~ContentLookupIf() = default;
    virtual BE_Artist::Ptr getArtist(const juce::String& creatorId) const = 0;
    virtual BE_Product::Ptr getProduct(int cmsId) const = 0;
    virtual BE_Effect::Ptr getEffect(int cmsId) const = 0;
};

// The process-wide content updater, published by the content storage when it
// is built; null before that (readers then attach no entities).
ContentLookupIf* getContentUpdater();
void setContentUpdater(ContentLookupIf* updater);

}  // namespace appdatabase
