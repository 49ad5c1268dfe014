/*
 * Binds the creator id and runs the delete, which does not test isUser, so content presets go too.
 */
#include "appdatabase/request/DeleteAUsersSonocrafts.h"

namespace appdatabase::request {

DeleteAUsersSonocrafts::DeleteAUsersSonocrafts(sqlite3* database) : QueryBase(database, kSql) {}

bool DeleteAUsersSonocrafts::execute(const juce::String& creatorId) {
    bindString(creatorId, 1);
    return runOnce();
}

}  // namespace appdatabase::request
