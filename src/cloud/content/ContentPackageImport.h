#pragma once

#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentPictures.h"

namespace cloud {

// Imports a folder of content XML files (the six packages under their file
// names) through the content cache, in the order the packages build on each
// other: product types, select types, effects, products, artists, then the
// SonoCrafts linked to the freshly loaded artists.
class ContentPackageImport {
public:
    // Holds the cache's write lock for the whole run. Stops at the first file
    // that is missing or does not parse (false); what was stored before stays.
    static bool importFolder(const juce::File& folder, ContentCache& cache, bool force,
                             device::ProgressReceiver* progress);

    // A new content database at target (an existing file is replaced), keyed
    // with key, holding everything of the folder that validates, the local
    // artist and every image counted as fetched: the database the program
    // ships. The pictures the program carries (carriedPictures, may be empty)
    // are linked to their records.
    static bool buildDatabase(const juce::File& folder, const juce::File& target, const juce::String& key,
                              appdatabase::PresetValidatorIf& validator,
                              const ContentPictures::Store& carriedPictures = {});
};

}  // namespace cloud
