#pragma once

#include "appdatabase/storage/SonocraftStorage.h"
#include "contentdb/FakeContentLookup.h"
#include "storage/StorageFakes.h"
#include "storage/TemporaryProfile.h"

#include <memory>
#include <vector>

namespace librarian_support {

// A content storage started on a library that holds only what a test adds:
// each entity goes into the database and into the content cache, as the
// content services would leave them.
class BrowseLibrary {
public:
    BrowseLibrary();
    ~BrowseLibrary();

    appdatabase::SonocraftStorage& storage() { return *storageObject; }
    contentdb::FakeContentLookup& cache() { return lookup; }

    appdatabase::BE_Artist::Ptr addArtist(const juce::String& creatorId, const juce::String& name);
    appdatabase::BE_Effect::Ptr addEffect(int cmsId, const juce::String& name);
    // The effects are the product's entries of the product-to-effects map.
    appdatabase::BE_Product::Ptr addProduct(int cmsId, const juce::String& name, const std::vector<int>& effectIds);

    appdatabase::BE_Sonocraft::Ptr addPreset(const juce::String& id, const juce::String& name,
                                             const juce::String& creatorId, int productId, int effectId,
                                             const juce::String& effectName, int modelId, bool isUser = false,
                                             const juce::String& segment = {});
    bool setFavorite(const juce::String& id) { return storage().setFavorite(id, true).isStored(); }

    // Many inserts in one transaction.
    bool begin();
    bool commit();
    // The storage started again on the same file, as after a restart.
    void restart();

private:
    void start();

    storage::TemporaryProfile profile;
    storage::FakeResources resources;
    storage::FakeUserAccount account;
    contentdb::FakeContentLookup lookup;
    std::unique_ptr<appdatabase::SonocraftStorage> storageObject;
    std::vector<int> productIds;
};

}  // namespace librarian_support
