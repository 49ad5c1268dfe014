#include "appdatabase/request/GetArtistMap.h"

#include <algorithm>

namespace appdatabase::request {

GetArtistMap::GetArtistMap(sqlite3* database) : QueryBase(database, kSql) {}

namespace {

void addDistinct(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

int artistSegmentMask(const juce::String& segment) {
    if (segment.equalsIgnoreCase("bass"))
        return BE_Base::kSegmentBass;
    if (segment.equalsIgnoreCase("guitar"))
        return BE_Base::kSegmentGuitar;
    return BE_Base::kSegmentNone;
}

}  // namespace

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
            current->segments = artistSegmentMask(getString(7));
        }
        addDistinct(current->effectIds, getInt(5));
        addDistinct(current->productIds, getInt(6));
    });
    if (current != nullptr)
        result[current->creatorId] = current;
    return completed;
}

}  // namespace appdatabase::request
