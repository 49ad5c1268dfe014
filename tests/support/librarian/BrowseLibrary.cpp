/*
 * Runs a real content storage in a temporary profile, on a test database emptied of its presets,
 * artists, products and effects. Artists, effects and products go into the fake lookup first, and
 * the same object is then written to the database; presets are written to the database alone. The
 * storage holds pointers to the fakes owned here, so it must be destroyed before them. Product
 * effects live in a process-wide map, which the destructor clears again for the products added.
 */
#include "librarian/BrowseLibrary.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/ProductEffectIdsMap.h"
#include "storage/TestContentDatabase.h"

#include <sqlite3.h>

namespace librarian_support {

using namespace appdatabase;

BrowseLibrary::BrowseLibrary() {
    // The resource must be there before start(), which hands the resources to the storage. Its
    // bytes are made with the same derived key that start() passes on.
    resources.add("databaseV1_sqlite3", storage::TestContentDatabase::bytes(ContentDatabaseKey::deriveDefault()));
    start();
    // Start from an empty library.
    storageObject->getDBal().exec(
        "DELETE FROM sonocraft; DELETE FROM artist; DELETE FROM product; DELETE FROM effect; "
        "DELETE FROM joinProductEffect;");
    storageObject->getDBal().createTableIndices.execute();
}

// Uses the same profile folder on each call, which is what lets restart() find the earlier data.
void BrowseLibrary::start() {
    SonocraftStorage::Services services;
    services.resources = &resources;
    services.contentUpdater = &lookup;
    services.userAccount = &account;
    services.databaseKey = ContentDatabaseKey::deriveDefault();
    storageObject = std::make_unique<SonocraftStorage>(profile.getDataFolder(), services);
}

void BrowseLibrary::restart() {
    // Without this reset the assignment in start() would build the new storage while the old one
    // still had the same folder in use.
    storageObject.reset();
    start();
}

BrowseLibrary::~BrowseLibrary() {
    storageObject.reset();
    // The map outlives this object, so entries left in it would reach later tests in the same
    // process. They are set to an empty list.
    for (const int id : productIds)
        ProductEffectIdsMap::global().set(id, {});
}

BE_Artist::Ptr BrowseLibrary::addArtist(const juce::String& creatorId, const juce::String& name) {
    BE_Artist::Ptr artist = lookup.addArtist(creatorId, name);
    storage().getDBal().createOrUpdateArtist.execute(artist);
    return artist;
}

BE_Effect::Ptr BrowseLibrary::addEffect(int cmsId, const juce::String& name) {
    BE_Effect::Ptr effect = lookup.addEffect(cmsId, name);
    effect->locationImageEffectIconUpdate = "effect" + juce::String(cmsId) + ".png";
    storage().getDBal().createOrUpdateEffect.execute(effect);
    return effect;
}

BE_Product::Ptr BrowseLibrary::addProduct(int cmsId, const juce::String& name, const std::vector<int>& effectIds) {
    ProductEffectIdsMap::global().set(cmsId, effectIds);
    // Remembered for the destructor; a repeated id only makes it clear the same entry twice.
    productIds.push_back(cmsId);
    BE_Product::Ptr product = lookup.addProduct(cmsId, name);
    product->locationImageProductListUpdate = "product" + juce::String(cmsId) + ".png";
    product->productType = new BE_ProductType();
    product->productType->name = "Pedal";
    product->productType->beamButtonOverlay = "send";
    product->selectType = new BE_SelectType();
    product->selectType->description = "Made for [productname]";
    product->selectType->locationImage = "select.png";
    storage().getDBal().createOrUpdateProduct.execute(product);
    return product;
}

BE_Sonocraft::Ptr BrowseLibrary::addPreset(const juce::String& id, const juce::String& name,
                                           const juce::String& creatorId, int productId, int effectId,
                                           const juce::String& effectName, int modelId, bool isUser,
                                           const juce::String& segment) {
    BE_Sonocraft::Ptr preset(new BE_Sonocraft());
    preset->id = id;
    preset->name = name;
    preset->creatorId = creatorId;
    preset->productId = productId;
    preset->effectId = effectId;
    preset->sonocraftEffectName = effectName;
    preset->modelId = modelId;
    preset->isUser = isUser;
    preset->segment = segment;
    preset->description = "About " + name;
    // Four arbitrary bytes without the header and name field of a real blob, so these presets
    // serve for listing and selecting, not for decoding. The explicit length leaves out the
    // literal's terminator.
    preset->data = juce::MemoryBlock("\1\2\3\4", 4);
    storage().getDBal().createOrUpdateSonocraft.execute(preset);
    return preset;
}

// Every begin() needs its commit() before the inserts made in between are kept; false means that
// SQLite did not report SQLITE_OK.
bool BrowseLibrary::begin() {
    return storage().getDBal().beginTransaction() == SQLITE_OK;
}

bool BrowseLibrary::commit() {
    return storage().getDBal().commitTransaction() == SQLITE_OK;
}

}  // namespace librarian_support
