/*
 * Goes through five kinds of record (artists, products, effects, product types, select types) and
 * links their pictures. For the kinds with picture addresses, a query lists the records due, the
 * run's store turns each address into a local file name, and a second statement writes the names
 * to the record. One failure does not end the run: the record stays as it was, the next one is
 * tried and the final result becomes false. A stop is asked for between kinds, so a kind once
 * begun goes through its whole list.
 */
#include "cloud/content/ContentPictures.h"

namespace cloud {

namespace {

// Without a callback the run cannot be stopped and goes on to its last kind.
bool stopped(const ContentPictures::Run& run) {
    return run.shouldStop != nullptr && run.shouldStop();
}

void startPackage(const ContentPictures::Run& run, int number) {
    if (run.startPackage != nullptr)
        run.startPackage(number);
}

// Stores one picture; one that could not be stored is noted under its
// address, or under the record's name when it has none.
class PictureRun {
public:
    PictureRun(const ContentPictures::Store& store_, juce::StringArray* unstored_)
        : store(store_), unstored(unstored_) {}

    bool storeOne(const juce::String& url, juce::String& localName, const juce::String& record) {
        if (store(url, localName))
            return true;
        // Records sharing one address give a single entry. A record without an address reads like
        // "product 12 (no picture address)".
        if (unstored != nullptr)
            unstored->addIfNotAlreadyThere(url.isNotEmpty() ? url : record + " (no picture address)");
        return false;
    }

    // Both are attempted, so a later run finds at least one of them in place.
    bool storePair(const juce::String& firstUrl, const juce::String& secondUrl, juce::String& firstName,
                   juce::String& secondName, const juce::String& record) {
        // Held in two values because joining the calls themselves with && would skip the second
        // picture after the first had failed.
        const bool first = storeOne(firstUrl, firstName, record);
        const bool second = storeOne(secondUrl, secondName, record);
        return first && second;
    }

private:
    // A reference, not a copy: the store must outlive this object, as the Run passed to link()
    // does.
    const ContentPictures::Store& store;
    juce::StringArray* unstored;
};

}  // namespace

bool ContentPictures::link(appdatabase::DBalQueries& database, const Run& run, Changes& changes,
                           juce::StringArray* unstored) {
    PictureRun pictures(run.store, unstored);
    bool failed = false;

    startPackage(run, 1);
    appdatabase::ArtistList artists;
    database.artistsNeedingGraphics.execute(artists);
    for (const auto* artist : artists) {
        juce::String location;
        // The order matters: the statement runs only once the picture is stored and location is
        // filled. A statement that fails also makes the run fail, but adds nothing to unstored.
        if (pictures.storeOne(artist->urlImageMain, location, "artist " + artist->creatorId) &&
            database.artistsGraphicsUpdated.execute(artist->creatorId, location))
            changes.artists = true;
        else
            failed = true;
    }
    // The flags already set in changes stay valid after this return, so the caller can still act
    // on the kinds that were finished.
    if (stopped(run))
        return false;

    startPackage(run, 2);
    appdatabase::ProductList products;
    database.productsNeedingGraphics.execute(products);
    for (const auto* product : products) {
        juce::String pancakeList, list;
        // Both names go into one statement, so a product with only one picture stored is not
        // updated.
        if (pictures.storePair(product->urlImageProductPancakeListUpdate, product->urlImageProductListUpdate,
                               pancakeList, list, "product " + juce::String(product->cmsId)) &&
            database.productsGraphicsUpdated.execute(product->cmsId, pancakeList, list))
            changes.products = true;
        else
            failed = true;
    }
    if (stopped(run))
        return false;

    startPackage(run, 3);
    appdatabase::EffectList effects;
    database.effectsNeedingGraphics.execute(effects);
    for (const auto* effect : effects) {
        juce::String icon, pancakeIcon;
        // The circle, icon and beam-button pictures are no longer used.
        if (pictures.storePair(effect->urlImageEffectIconUpdate, effect->urlImagePancakeEffectIconUpdate, icon,
                               pancakeIcon, "effect " + juce::String(effect->cmsId)) &&
            database.effectsGraphicsUpdated.execute(
                effect->cmsId, juce::StringArray(juce::String(), juce::String(), juce::String(), icon, pancakeIcon)))
            changes.effects = true;
        else
            failed = true;
    }
    if (stopped(run))
        return false;

    // No picture is stored for this kind: the overlay names read with each record are handed back
    // to the update, and a list with entries is enough to mark the kind as changed.
    appdatabase::ProductTypeList productTypes;
    database.productTypesNeedingGraphics.execute(productTypes);
    for (const auto* productType : productTypes)
        database.productTypesGraphicsUpdated.execute(productType->cmsId, productType->beamButtonOverlay,
                                                     productType->sendButtonOverlay);
    changes.productTypes = changes.productTypes || !productTypes.isEmpty();
    if (stopped(run))
        return false;

    appdatabase::SelectTypeList selectTypes;
    database.selectTypesNeedingGraphics.execute(selectTypes);
    for (const auto* selectType : selectTypes) {
        juce::String location;
        if (pictures.storeOne(selectType->urlImage, location, "select type " + juce::String(selectType->cmsId)) &&
            database.selectTypesGraphicsUpdated.execute(selectType->cmsId, location))
            changes.selectTypes = true;
        else
            failed = true;
    }
    // False can go together with set flags in changes, when some records were updated and others
    // failed.
    return !failed;
}

}  // namespace cloud
