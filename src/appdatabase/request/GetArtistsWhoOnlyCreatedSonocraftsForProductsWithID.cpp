/*
 * Collects the creator ids that kSql returns for one product.
 */
#include "appdatabase/request/GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID.h"

namespace appdatabase::request {

GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID::GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID(
    sqlite3* database)
    : QueryBase(database, kSql) {}

bool GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID::execute(juce::StringArray& result, int productId) {
    result.clear();
    // One binding serves both uses of ?1, the product required and the product excepted from the
    // exclusion.
    bindInt(productId, 1);
    return forEachRow([&] { result.add(getString(0)); });
}

}  // namespace appdatabase::request
