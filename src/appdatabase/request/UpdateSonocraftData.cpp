/*
 * Writes the data bytes as a blob to ?2 of the row whose id is ?1, leaving isSynced and updated
 * alone.
 */
#include "appdatabase/request/UpdateSonocraftData.h"

namespace appdatabase::request {

UpdateSonocraftData::UpdateSonocraftData(sqlite3* database) : QueryBase(database, kSql) {}

bool UpdateSonocraftData::execute(const juce::String& id, const juce::MemoryBlock& data) {
    bindString(id, 1);
    bindBlob(data, 2);
    return runOnce();
}

}  // namespace appdatabase::request
