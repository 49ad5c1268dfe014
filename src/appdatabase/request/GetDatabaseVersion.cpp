/*
 * Hands the version query to the base class and adds no execute.
 */
#include "appdatabase/request/GetDatabaseVersion.h"

namespace appdatabase::request {

GetDatabaseVersion::GetDatabaseVersion(sqlite3* database) : QueryBase(database, kSql) {}

}  // namespace appdatabase::request
