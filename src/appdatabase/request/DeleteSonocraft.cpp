/*
 * Binds the id, runs the delete and returns the StoreOutcome of runWrite.
 */
#include "appdatabase/request/DeleteSonocraft.h"

namespace appdatabase::request {

DeleteSonocraft::DeleteSonocraft(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome DeleteSonocraft::execute(const juce::String& id) {
    bindString(id, 1);
    return runWrite();
}

}  // namespace appdatabase::request
