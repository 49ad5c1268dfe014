#include "appdatabase/request/GetArtistMap.h"

namespace appdatabase::request {

GetArtistMap::GetArtistMap(sqlite3* database) : QueryBase(database, kSql) {}

// The grouped rows of one artist come one after another; each run of rows with
// the same creator id becomes one entity.
bool GetArtistMap::execute(ArtistMap& result) {
    result.clear();
    BE_Artist::Ptr current;
    const bool completed = forEachRow([&] {
        const juce::String creatorId = getString(0);
        if (current == nullptr || current->creatorId != creatorId) {
            if (current != nullptr)
                result[current->creatorId] = current;
            current = new BE_Artist();
            current->creatorId = creatorId;
            current->name = getString(1);
            current->description = getString(2);
            current->locationImageMain = getString(3);
            current->canBeEdited = getInt(4) > 0;
            // The segment text is matched ignoring case.
            current->addSegment(getString(6).toLowerCase());
        }
        current->addProductId(getInt(5));
    });
    if (current != nullptr)
        result[current->creatorId] = current;
    return completed;
}

}  // namespace appdatabase::request
