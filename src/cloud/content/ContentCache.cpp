/*
 * Holds the content entities in maps for lookup and writes the records of content packages into
 * the content database. The two sides meet in the database: an import changes no map, so lookups
 * see its records after the matching reload. Without force, the latest update time decides which
 * records are stored, so it has to be set before the import. Entities refer to each other by id
 * until the linking steps turn the ids into pointers, which needs the maps loaded first.
 */
#include "cloud/content/ContentCache.h"

#include "appdatabase/ProductEffectIdsMap.h"
#include "appdatabase/Stamp.h"
#include "cloud/content/ContentXml.h"

namespace cloud {

namespace {

// The result is copied while the lock is still held, so a reload on another thread cannot take the
// entry away midway. A missing key gives a default value: a null pointer from the entity maps, an
// empty list from the product effects.
template <typename Map, typename Key>
typename Map::mapped_type findIn(const Map& map, const Key& key, const juce::ReadWriteLock& lock) {
    const juce::ScopedReadLock reading(lock);
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type();
}

}  // namespace

// Leaves the shared validator null, and with that the SonoCraft import finds no preset valid and
// stores none. The five other readers do not use it.
ContentCache::ContentCache() = default;

// The shared validator is kept as a raw pointer, so the caller must keep it alive for as long as
// SonoCrafts are imported through this cache.
ContentCache::ContentCache(Validation validation_) : validation(std::move(validation_)) {}

// The pointer is not owned. Switching databases leaves the loaded maps and the latest update time
// as they were, so both have to be refreshed to match the new one.
void ContentCache::setDatabase(appdatabase::DBalQueries* newDatabase) {
    database = newDatabase;
}

// Blank text is answered before parsing, so that a missing stamp stays empty and does not turn
// into some time.
juce::String ContentCache::canonicalStamp(const juce::String& text) {
    const auto trimmed = text.trim();
    return trimmed.isEmpty() ? juce::String() : appdatabase::Stamp::fromTime(appdatabase::Stamp::parse(trimmed));
}

// On failure the previous latest update time stays in force.
bool ContentCache::refreshLatestUpdateTime() {
    juce::String latest;
    if (database == nullptr || !database->getLatestUpdateTime.execute(latest))
        return false;
    setLatestUpdateTime(latest);
    return true;
}

void ContentCache::setLatestUpdateTime(const juce::String& stamp) {
    latestUpdateTime = canonicalStamp(stamp);
    // Cleared first, so that an empty stamp leaves no limit behind: isNewer then accepts every
    // record that has a stamp.
    latestUpdateMillis.reset();
    if (latestUpdateTime.isNotEmpty())
        latestUpdateMillis = appdatabase::Stamp::parse(latestUpdateTime).toMilliseconds();
}

bool ContentCache::isNewer(const juce::String& updatedText, bool force) const {
    if (force)
        return true;
    // Both sides as times to the millisecond, the precision the database
    // keeps, whatever zone or precision the service wrote.
    const auto trimmed = updatedText.trim();
    // A record without a stamp is stored with force alone. The comparison is strict: with a latest
    // time of 1000 ms, a record at 1000 is skipped and one at 1001 is stored.
    return trimmed.isNotEmpty() &&
           (!latestUpdateMillis || appdatabase::Stamp::parse(trimmed).toMilliseconds() > *latestUpdateMillis);
}

template <typename Entity, typename Store>
bool ContentCache::readPackage(const juce::XmlElement& root, bool force, const char* recordTag, Store&& store) {
    bool allStored = true;
    for (const auto* record : root.getChildIterator()) {
        if (record->isTextElement() || record->getTagName() != recordTag)
            return false;
        if (!isNewer(ContentXml::childText(*record, "a:Updated"), force))
            continue;
        auto entity = juce::ReferenceCountedObjectPtr<Entity>(new Entity(*record));
        // The store call stands on the left of the &&, so a failed record does not keep the later
        // ones from being stored.
        if (database != nullptr)
            allStored = store(entity) && allStored;
    }
    return allStored;
}

// The function passed on uses the database unchecked, here and in the four readers below;
// readPackage calls it only when there is one.
bool ContentCache::updateDBProductType(const juce::XmlElement& root, bool force) {
    return readPackage<appdatabase::BE_ProductType>(root, force, kProductTypeTag, [this](auto entity) {
        return database->createOrUpdateProductType.execute(entity);
    });
}

bool ContentCache::updateDBSelectType(const juce::XmlElement& root, bool force) {
    return readPackage<appdatabase::BE_SelectType>(root, force, kSelectTypeTag, [this](auto entity) {
        return database->createOrUpdateSelectType.execute(entity);
    });
}

bool ContentCache::updateDBEffect(const juce::XmlElement& root, bool force) {
    return readPackage<appdatabase::BE_Effect>(
        root, force, kEffectTag, [this](auto entity) { return database->createOrUpdateEffect.execute(entity); });
}

bool ContentCache::updateDBProduct(const juce::XmlElement& root, bool force) {
    return readPackage<appdatabase::BE_Product>(
        root, force, kProductTag, [this](auto entity) { return database->createOrUpdateProduct.execute(entity); });
}

bool ContentCache::updateDBArtist(const juce::XmlElement& root, bool force) {
    return readPackage<appdatabase::BE_Artist>(
        root, force, kArtistTag, [this](auto entity) { return database->createOrUpdateArtist.execute(entity); });
}

appdatabase::BE_Product::Ptr ContentCache::getProduct(int cmsId) const {
    return findIn(productMap, cmsId, lock);
}

appdatabase::BE_Effect::Ptr ContentCache::getEffect(int cmsId) const {
    return findIn(effectMap, cmsId, lock);
}

appdatabase::BE_Artist::Ptr ContentCache::getArtist(const juce::String& creatorId) const {
    return findIn(artistMap, creatorId, lock);
}

appdatabase::BE_ProductType::Ptr ContentCache::getProductType(int cmsId) const {
    return findIn(productTypeMap, cmsId, lock);
}

appdatabase::BE_SelectType::Ptr ContentCache::getSelectType(int cmsId) const {
    return findIn(selectTypeMap, cmsId, lock);
}

appdatabase::EffectList ContentCache::getProductEffects(int productCmsId) const {
    return findIn(productEffectsMap, productCmsId, lock);
}

// The write lock is held during the query, so lookups wait until the map is complete. Without a
// database the map keeps its content and the answer is false. The other reloads work the same way.
bool ContentCache::reloadProducts() {
    const juce::ScopedWriteLock writing(lock);
    return database != nullptr && database->getProductMap.execute(productMap);
}

bool ContentCache::reloadEffects() {
    const juce::ScopedWriteLock writing(lock);
    return database != nullptr && database->getEffectMap.execute(effectMap);
}

bool ContentCache::reloadProductTypes() {
    const juce::ScopedWriteLock writing(lock);
    return database != nullptr && database->getProductTypeMap.execute(productTypeMap);
}

bool ContentCache::reloadSelectTypes() {
    const juce::ScopedWriteLock writing(lock);
    return database != nullptr && database->getSelectTypeMap.execute(selectTypeMap);
}

bool ContentCache::reloadArtists() {
    const juce::ScopedWriteLock writing(lock);
    return database != nullptr && database->getArtistMap.execute(artistMap);
}

// Fills the same map as reloadArtists from another query, so getArtist answers from whichever of
// the two ran last.
bool ContentCache::reloadArtistsSimple() {
    const juce::ScopedWriteLock writing(lock);
    return database != nullptr && database->getArtistMapSimple.execute(artistMap);
}

// Walks the loaded products, so reloadProducts has to come first. The effects go to this cache's
// index and their ids, in the same order, to the global map.
void ContentCache::rebuildProductEffects() {
    const juce::ScopedWriteLock writing(lock);
    auto& effectIds = appdatabase::ProductEffectIdsMap::global();
    productEffectsMap.clear();
    effectIds.clear();
    // Both indexes are already empty here, so without a database nothing from an earlier one
    // remains.
    if (database == nullptr)
        return;
    for (const auto& [cmsId, product] : productMap) {
        appdatabase::EffectList effects;
        database->getEffectsForProduct.execute(effects, cmsId, {});
        std::vector<int> ids;
        for (const auto* effect : effects)
            ids.push_back(effect->cmsId);
        productEffectsMap[cmsId] = effects;
        effectIds.set(cmsId, std::move(ids));
    }
}

void ContentCache::linkArtists() {
    const juce::ScopedWriteLock writing(lock);
    for (auto& [creatorId, artist] : artistMap) {
        // Emptied first, so that linking again after a reload never repeats entries.
        artist->products.clear();
        // getProduct takes the lock for reading while this thread holds it for writing, which
        // juce::ReadWriteLock allows. The products come from the current map and follow the order
        // of the ids.
        for (const auto productId : artist->productIds)
            artist->products.add(getProduct(productId));
    }
}

void ContentCache::linkProducts() {
    const juce::ScopedWriteLock writing(lock);
    for (auto& [cmsId, product] : productMap) {
        // An id without an entry sets the pointer to null, so no link to an earlier type survives.
        product->productType = getProductType(product->productTypeId);
        product->selectType = getSelectType(product->selectTypeId);
    }
}

// One write lock spans all steps, and the nested calls take it again on the same thread, so no
// lookup sees new entities that are not linked yet. The answer covers the five reloads; a failed
// one stops neither the others nor the linking.
bool ContentCache::reloadAll() {
    const juce::ScopedWriteLock writing(lock);
    bool ok = reloadArtists();
    ok = reloadProducts() && ok;
    ok = reloadEffects() && ok;
    ok = reloadProductTypes() && ok;
    ok = reloadSelectTypes() && ok;
    rebuildProductEffects();
    linkArtists();
    linkProducts();
    return ok;
}

}  // namespace cloud
