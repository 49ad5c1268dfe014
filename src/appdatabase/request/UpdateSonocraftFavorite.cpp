/*
 * Stores the given flag rather than toggling the stored one, so repeating a call leaves the same
 * isFavorite value.
 */
#include "appdatabase/request/UpdateSonocraftFavorite.h"

namespace appdatabase::request {

UpdateSonocraftFavorite::UpdateSonocraftFavorite(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome UpdateSonocraftFavorite::execute(const juce::String& id, bool isFavorite) {
    bindString(id, 1);
    bindBool(isFavorite, 2);
    return runWrite();
}

}  // namespace appdatabase::request
