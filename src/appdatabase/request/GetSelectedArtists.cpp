#include "appdatabase/request/GetSelectedArtists.h"

namespace appdatabase::request {

GetSelectedArtists::GetSelectedArtists(sqlite3* database) : QueryBase(database, kSql) {}

bool GetSelectedArtists::execute(juce::StringArray& result, int productId, int effectId,
                                 const SonocraftFilter& filter) {
    result.clear();
    bindInt(productId, 3);
    bindBool(productId == kNoSelection, 4);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    bindBool(filter.templatesOnly, 11);
    return forEachRow([&] { result.add(getString(0)); });
}

}  // namespace appdatabase::request
