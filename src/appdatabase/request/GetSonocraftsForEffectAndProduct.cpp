#include "appdatabase/request/GetSonocraftsForEffectAndProduct.h"

namespace appdatabase::request {

GetSonocraftsForEffectAndProduct::GetSonocraftsForEffectAndProduct(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

GetSonocraftsForEffectAndProduct::GetSonocraftsForEffectAndProduct(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database, limitedSuffix(kFirstRowsSuffix, rowLimit).c_str(), Columns::withoutData) {}

bool GetSonocraftsForEffectAndProduct::execute(SonocraftList& result, int effectId, int productId,
                                               const SonocraftFilter& filter) {
    bindInt(effectId, 1);
    bindInt(productId, 2);
    bindString(filter.segment, 3);
    bindBool(filter.ignoresSegment(), 4);
    bindBool(filter.favoritesOnly, 5);
    return readList(result, filter);
}

}  // namespace appdatabase::request
