/*
 * Hands out one byte array carried in the executable by address, without copying; any other name
 * gives null and a size of 0.
 */
#include "cloud/library/ShippedLibraryResources.h"

#include "ShippedLibraryData.h"
#include "appdatabase/storage/DatabaseInstaller.h"

namespace cloud {

const void* ShippedLibraryResources::findResource(const juce::String& name, size_t& size) const {
    size = 0;
    if (name != appdatabase::DatabaseInstaller::kSingleResourceName)
        return nullptr;
    size = static_cast<size_t>(ShippedLibraryData::databaseV1_sqlite3Size);
    return ShippedLibraryData::databaseV1_sqlite3;
}

}  // namespace cloud
