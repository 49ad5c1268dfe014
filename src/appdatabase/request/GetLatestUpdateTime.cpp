/*
 * Copies the query's single row into a string that is emptied first, so no old stamp survives.
 */
#include "appdatabase/request/GetLatestUpdateTime.h"

namespace appdatabase::request {

GetLatestUpdateTime::GetLatestUpdateTime(sqlite3* database) : QueryBase(database, kSql) {}

bool GetLatestUpdateTime::execute(juce::String& latest) {
    latest = {};
    forEachRow([&] { latest = getString(0); });
    return true;
}

}  // namespace appdatabase::request
