/*
 * Binds product and effect name, then runs the delete; a row must match both to go.
 */
#include "appdatabase/request/DeleteFactorySonocrafts.h"

namespace appdatabase::request {

DeleteFactorySonocrafts::DeleteFactorySonocrafts(sqlite3* database) : QueryBase(database, kSql) {}

bool DeleteFactorySonocrafts::execute(int productId, const juce::String& effectName) {
    bindInt(productId, 1);
    bindString(effectName, 2);
    return runOnce();
}

}  // namespace appdatabase::request
