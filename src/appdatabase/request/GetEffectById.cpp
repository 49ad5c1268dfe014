/*
 * Hands the constant query to the base class, without an execute.
 */
#include "appdatabase/request/GetEffectById.h"

namespace appdatabase::request {

GetEffectById::GetEffectById(sqlite3* database) : QueryBase(database, kSql) {}

}  // namespace appdatabase::request
