/*
 * Stores the picture's location and the current time in one UPDATE. True means the statement
 * finished, even when no row has this cmsId.
 */
#include "appdatabase/request/SelectTypesGraphicsUpdated.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

SelectTypesGraphicsUpdated::SelectTypesGraphicsUpdated(sqlite3* database) : QueryBase(database, kSql) {}

bool SelectTypesGraphicsUpdated::execute(int cmsId, const juce::String& location) {
    bindString(location, 1);
    bindString(Stamp::now(), 2);
    bindInt(cmsId, 3);
    return runOnce();
}

}  // namespace appdatabase::request
