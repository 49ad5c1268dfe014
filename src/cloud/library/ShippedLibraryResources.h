#pragma once

#include "appdatabase/storage/ResourceProviderIf.h"

namespace cloud {

// The content library built from resources/content and carried in the
// executable, as the one resource "databaseV1_sqlite3" that the storage
// installs on first start.
class ShippedLibraryResources : public appdatabase::ResourceProviderIf {
public:
    const void* findResource(const juce::String& name, size_t& size) const override;
};

}  // namespace cloud
