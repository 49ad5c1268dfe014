#include "developer/AppModelDeveloperServices.h"

#include "appdatabase/storage/SonocraftStorage.h"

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

bool AppModelDeveloperServices::exportReleaseContentTo(const juce::File& folder) {
    const bool copied = model.exportDatabaseCopy(folder.getFullPathName());
    const juce::File copy = folder.getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName());
    // A copy that already holds the local artist answers false here and is left as it is.
    model.insertLocalArtist(copy.getFullPathName());
    const bool prepared = copied && model.prepareDatabaseFileForRelease(copy.getFullPathName());
    return prepared && model.segmentDatabaseFile(copy.getFullPathName());
}

}  // namespace developer
