/*
 * Collects creator ids from column 0 for one product and effect name.
 */
#include "appdatabase/request/GetArtistsForProductAndSonocraftEffect.h"

namespace appdatabase::request {

GetArtistsForProductAndSonocraftEffect::GetArtistsForProductAndSonocraftEffect(sqlite3* database)
    : QueryBase(database, kSql) {}

bool GetArtistsForProductAndSonocraftEffect::execute(juce::StringArray& result, int productId,
                                                     const juce::String& effectName) {
    result.clear();
    // The indexes follow the numbers written in kSql, which uses ?3 and ?4 and has no ?1 or ?2.
    bindInt(productId, 3);
    bindString(effectName, 4);
    return forEachRow([&] { result.add(getString(0)); });
}

}  // namespace appdatabase::request
