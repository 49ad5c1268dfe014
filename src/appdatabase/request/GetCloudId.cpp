/*
 * Looks up one string by preset id.
 */
#include "appdatabase/request/GetCloudId.h"

namespace appdatabase::request {

GetCloudId::GetCloudId(sqlite3* database) : QueryBase(database, kSql) {}

bool GetCloudId::execute(const juce::String& id, juce::String& cloudId) {
    // Cleared first so that an unknown id cannot leave the caller's old value.
    cloudId = {};
    bindString(id, 1);
    return forEachRow([&] { cloudId = getString(0); });
}

}  // namespace appdatabase::request
