/*
 * Binds the id to ?1 and the text to ?2, then returns runWrite's outcome; updated and isSynced
 * keep their values.
 */
#include "appdatabase/request/UpdateSonocraftDescription.h"

namespace appdatabase::request {

UpdateSonocraftDescription::UpdateSonocraftDescription(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome UpdateSonocraftDescription::execute(const juce::String& id, const juce::String& description) {
    bindString(id, 1);
    bindString(description, 2);
    return runWrite();
}

}  // namespace appdatabase::request
