#include "appdatabase/request/GetSelectedProducts.h"

namespace appdatabase::request {

GetSelectedProducts::GetSelectedProducts(sqlite3* database) : QueryBase(database, kSql) {}

bool GetSelectedProducts::execute(juce::Array<int>& result, const juce::String& creatorId, int effectId,
                                  const SonocraftFilter& filter) {
    result.clear();
    bindString(creatorId, 1);
    bindBool(creatorId.isEmpty(), 2);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    bindBool(filter.templatesOnly, 11);
    return forEachRow([&] { result.add(getInt(0)); });
}

}  // namespace appdatabase::request
