/*
 * Lists a product's effects from a single bound id; the filter parameter stays unnamed because
 * nothing here reads it.
 */
#include "appdatabase/request/GetEffectsForProduct.h"

namespace appdatabase::request {

GetEffectsForProduct::GetEffectsForProduct(sqlite3* database) : EffectQueryBase(database, kSql) {}

bool GetEffectsForProduct::execute(EffectList& result, int productId, const SonocraftFilter& /*filter*/) {
    result.clear();
    bindInt(productId, 1);
    return forEachRow([&] { result.add(readEffect()); });
}

}  // namespace appdatabase::request
