#include "appdatabase/request/DeleteSonocraft.h"

namespace appdatabase::request {

DeleteSonocraft::DeleteSonocraft(sqlite3* database) : QueryBase(database, kSql) {}

bool DeleteSonocraft::execute(const juce::String& id) {
    bindString(id, 1);
    return runOnce();
}

}  // namespace appdatabase::request
