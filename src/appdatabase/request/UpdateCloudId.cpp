/*
 * Binds by parameter number, id to ?1 and cloudId to ?2, though the SQL text names ?2 first.
 */
#include "appdatabase/request/UpdateCloudId.h"

namespace appdatabase::request {

UpdateCloudId::UpdateCloudId(sqlite3* database) : QueryBase(database, kSql) {}

bool UpdateCloudId::execute(const juce::String& id, const juce::String& cloudId) {
    bindString(id, 1);
    bindString(cloudId, 2);
    return runOnce();
}

}  // namespace appdatabase::request
