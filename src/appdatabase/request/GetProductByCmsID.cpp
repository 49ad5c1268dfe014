/*
 * Hands the constant query to the base class, without an execute.
 */
#include "appdatabase/request/GetProductByCmsID.h"

namespace appdatabase::request {

GetProductByCmsID::GetProductByCmsID(sqlite3* database) : QueryBase(database, kSql) {}

}  // namespace appdatabase::request
