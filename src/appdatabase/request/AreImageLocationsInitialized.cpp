/*
 * Hands its fixed count statement to QueryBase and adds nothing else.
 */
#include "appdatabase/request/AreImageLocationsInitialized.h"

namespace appdatabase::request {

AreImageLocationsInitialized::AreImageLocationsInitialized(sqlite3* database) : QueryBase(database, kSql) {}

}  // namespace appdatabase::request
