/*
 * Points the application's data root at a fresh temporary folder, and on destruction resets that
 * root before deleting the folder.
 */
#include "storage/TemporaryProfile.h"

#include "appdatabase/storage/ContentFiles.h"

namespace storage {

TemporaryProfile::TemporaryProfile() : root(juce::File::createTempFile("profile")) {
    // `createTempFile` only picks an unused name, so the folder has to be made here.
    root.createDirectory();
    appdatabase::setApplicationDataRoot(root);
}

TemporaryProfile::~TemporaryProfile() {
    appdatabase::setApplicationDataRoot({});
    root.deleteRecursively();
}

juce::File TemporaryProfile::getDataFolder() const {
    return appdatabase::getContentFolder();
}

}  // namespace storage
