/*
 * Binds name and data to a single UPDATE, so a failure cannot leave a new name beside old data or
 * the reverse.
 */
#include "appdatabase/request/UpdateSonocraftNameAndData.h"

namespace appdatabase::request {

UpdateSonocraftNameAndData::UpdateSonocraftNameAndData(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome UpdateSonocraftNameAndData::execute(const juce::String& id, const juce::String& name,
                                                 const juce::MemoryBlock& data) {
    bindString(id, 1);
    bindString(name, 2);
    bindBlob(data, 3);
    return runWrite();
}

}  // namespace appdatabase::request
