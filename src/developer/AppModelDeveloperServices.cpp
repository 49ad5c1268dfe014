/*
 * Carries out the developer tabs' requests by passing them on to the application model, its
 * storage and the content export. The tabs speak in product ids while stored products go by
 * content ids, so product and artist lookups translate on the way in, and product items translate
 * back on the way out. The release content build gets its own work folder and learns where the
 * live library lies, so that its folder check can keep exports away from it.
 */
#include "developer/AppModelDeveloperServices.h"

#include "appdatabase/storage/SonocraftStorage.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"
#include "conversion/SonocraftJsonExport.h"
#include "developer/ReleaseContentBuild.h"
#include "developer/ReleaseExportFolder.h"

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

// The file need not exist: this only joins the storage folder and the fixed database file name.
// Both the folder check and the release build take their notion of the live library from here.
juce::File AppModelDeveloperServices::getLiveLibrary() const {
    return model.getStorage().getStorageFolder().getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName());
}

// The room is checked only for a folder that passed the first check, so a forbidden folder is
// refused for that reason and not for a full disk.
juce::Result AppModelDeveloperServices::checkExportFolder(const juce::File& folder) const {
    const ReleaseExportFolder exportFolder(model.getStorage().getStorageFolder(), getLiveLibrary());
    const auto allowed = exportFolder.check(folder);
    return allowed.failed() ? allowed : exportFolder.checkRoom(folder);
}

std::unique_ptr<DeveloperServicesIf::ReleaseContent> AppModelDeveloperServices::makeReleaseContent() {
    ReleaseContentBuild::Options options;
    options.settings = &model.getSettings();
    // The build uses this one key to create and open its database and to change the exported copy.
    options.databaseKey = model.openStorageKey();
    // Only an unused name is chosen here; the build makes the folder itself and deletes it with
    // all its contents when it is destroyed.
    options.workFolder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                             .getNonexistentChildFile("sonocraft-release-content", {}, false);
    options.applicationDataFolder = model.getStorage().getStorageFolder();
    options.liveLibrary = getLiveLibrary();
    return std::make_unique<ReleaseContentBuild>(std::move(options));
}

std::vector<ConverterServicesIf::ProductItem> AppModelDeveloperServices::getProductItems(
    const juce::Array<int>& productIds) {
    // Ids are translated before the query, as the stored products are matched by content id.
    juce::Array<int> contentIds;
    for (const int id : productIds)
        contentIds.add(catalogue::effects::getCmsProductId(id));
    appdatabase::ProductList products;
    model.getStorage().getInitializedProducts(contentIds, products);
    std::vector<ProductItem> items;
    for (const auto& product : products) {
        if (product == nullptr)
            continue;
        // The stored content id is turned back into the product id the tabs use; 0 and ids without
        // a name give no item.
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

std::optional<conversion::ConversionSummary> AppModelDeveloperServices::convertAll(const ShouldStop& shouldStop) {
    return conversion::SonocraftJsonExport(model.getStorage()).convertAllStoredSonocrafts(shouldStop);
}

conversion::SonocraftJsonExport::ExportResult AppModelDeveloperServices::exportJson(
    int originProductId, const juce::String& originEffect, int destinationProductId,
    const juce::String& destinationEffect, const juce::String& artistKey) {
    // The exporter lives only for this call, and both product ids go to it as given.
    return conversion::SonocraftJsonExport(model.getStorage())
        .exportConvertedSonocraftsJson(originProductId, originEffect, destinationProductId, destinationEffect,
                                       artistKey);
}

}  // namespace developer
