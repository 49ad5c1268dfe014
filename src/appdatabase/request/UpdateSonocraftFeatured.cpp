/*
 * Stores the flag passed in, whatever the row held before, and returns runOnce's result as a bool.
 */
#include "appdatabase/request/UpdateSonocraftFeatured.h"

namespace appdatabase::request {

UpdateSonocraftFeatured::UpdateSonocraftFeatured(sqlite3* database) : QueryBase(database, kSql) {}

bool UpdateSonocraftFeatured::execute(const juce::String& id, bool isFeatured) {
    bindString(id, 1);
    bindBool(isFeatured, 2);
    return runOnce();
}

}  // namespace appdatabase::request
