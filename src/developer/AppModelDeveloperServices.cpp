#include "developer/AppModelDeveloperServices.h"

#include "appdatabase/storage/SonocraftStorage.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"
#include "conversion/SonocraftJsonExport.h"

namespace developer {

bool AppModelDeveloperServices::encryptDatabase() {
    return model.getStorage().getDBal().ensureEncrypted();
}

bool AppModelDeveloperServices::decryptDatabase() {
    return model.getStorage().getDBal().ensureDecrypted();
}

juce::String AppModelDeveloperServices::getProductName(int productId) const {
    return model.getProductStates().getProductName(productId);
}

juce::Result AppModelDeveloperServices::exportReleaseContentTo(const juce::File& folder) {
    const juce::String copy =
        folder.getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName()).getFullPathName();
    const std::pair<bool, const char*> steps[] = {
        {model.exportDatabaseCopy(folder.getFullPathName()), "copy the content to the folder"},
        {model.insertLocalArtist(copy), "add the local user to the database"},
        {model.prepareDatabaseFileForRelease(copy), "prepare the database for release"},
        {model.segmentDatabaseFile(copy), "make the segment files"},
    };
    juce::StringArray failed;
    for (const auto& [done, step] : steps)
        if (!done)
            failed.add(step);
    if (failed.isEmpty())
        return juce::Result::ok();
    return juce::Result::fail("Could not " + failed.joinIntoString(", could not ") + ".");
}

std::vector<ConverterServicesIf::ProductItem> AppModelDeveloperServices::getProductItems(
    const juce::Array<int>& productIds) {
    juce::Array<int> contentIds;
    for (const int id : productIds)
        contentIds.add(catalogue::effects::getCmsProductId(id));
    appdatabase::ProductList products;
    model.getStorage().getInitializedProducts(contentIds, products);
    std::vector<ProductItem> items;
    for (const auto& product : products) {
        if (product == nullptr)
            continue;
        const int id = catalogue::products::resolveContentProductId(product->cmsId);
        const juce::String name = getProductName(id);
        if (name.isNotEmpty() && id != 0)
            items.emplace_back(id, name);
    }
    return items;
}

appdatabase::ArtistList AppModelDeveloperServices::getArtists(int productId, const juce::String& effectName) {
    appdatabase::ArtistList artists;
    model.getStorage().getArtistsForProductAndSonocraftEffect(artists, catalogue::effects::getCmsProductId(productId),
                                                              effectName);
    return artists;
}

bool AppModelDeveloperServices::convertAll(const ShouldStop& shouldStop) {
    return conversion::SonocraftJsonExport(model.getStorage()).convertAllStoredSonocrafts(shouldStop);
}

bool AppModelDeveloperServices::exportJson(int originProductId, const juce::String& originEffect,
                                           int destinationProductId, const juce::String& destinationEffect,
                                           const juce::String& artistKey) {
    return conversion::SonocraftJsonExport(model.getStorage())
        .exportConvertedSonocraftsJson(originProductId, originEffect, destinationProductId, destinationEffect,
                                       artistKey);
}

}  // namespace developer
