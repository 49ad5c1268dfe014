/*
 * Changes the name column alone; a name held inside the data needs UpdateSonocraftNameAndData to
 * stay in step.
 */
#include "appdatabase/request/UpdateSonocraftName.h"

namespace appdatabase::request {

UpdateSonocraftName::UpdateSonocraftName(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome UpdateSonocraftName::execute(const juce::String& id, const juce::String& name) {
    bindString(id, 1);
    bindString(name, 2);
    return runWrite();
}

}  // namespace appdatabase::request
