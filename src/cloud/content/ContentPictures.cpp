#include "cloud/content/ContentPictures.h"

namespace cloud {

namespace {

bool stopped(const ContentPictures::Run& run) {
    return run.shouldStop != nullptr && run.shouldStop();
}

void startPackage(const ContentPictures::Run& run, int number) {
    if (run.startPackage != nullptr)
        run.startPackage(number);
}

// Both are attempted, so a later run finds at least one of them in place.
bool storePair(const ContentPictures::Store& store, const juce::String& firstUrl, const juce::String& secondUrl,
               juce::String& firstName, juce::String& secondName) {
    const bool first = store(firstUrl, firstName);
    const bool second = store(secondUrl, secondName);
    return first && second;
}

}  // namespace

bool ContentPictures::link(appdatabase::DBalQueries& database, const Run& run, Changes& changes) {
    bool failed = false;

    startPackage(run, 1);
    appdatabase::ArtistList artists;
    database.artistsNeedingGraphics.execute(artists);
    for (const auto* artist : artists) {
        juce::String location;
        if (run.store(artist->urlImageMain, location) &&
            database.artistsGraphicsUpdated.execute(artist->creatorId, location))
            changes.artists = true;
        else
            failed = true;
    }
    if (stopped(run))
        return false;

    startPackage(run, 2);
    appdatabase::ProductList products;
    database.productsNeedingGraphics.execute(products);
    for (const auto* product : products) {
        juce::String pancakeList, list;
        if (storePair(run.store, product->urlImageProductPancakeListUpdate, product->urlImageProductListUpdate,
                      pancakeList, list) &&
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
        if (storePair(run.store, effect->urlImageEffectIconUpdate, effect->urlImagePancakeEffectIconUpdate, icon,
                      pancakeIcon) &&
            database.effectsGraphicsUpdated.execute(
                effect->cmsId, juce::StringArray(juce::String(), juce::String(), juce::String(), icon, pancakeIcon)))
            changes.effects = true;
        else
            failed = true;
    }
    if (stopped(run))
        return false;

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
        if (run.store(selectType->urlImage, location) &&
            database.selectTypesGraphicsUpdated.execute(selectType->cmsId, location))
            changes.selectTypes = true;
        else
            failed = true;
    }
    return !failed;
}

}  // namespace cloud
