/*
 * Runs the two embedded SQL scripts; create has to come first, because seed fills the tables it
 * makes.
 */
#include "framework/database/BoardSchema.h"

#include "framework/database/BoardSchemaText.h"
#include "framework/database/Database.h"

namespace framework::database {

bool BoardSchema::create(Database& database) {
    return database.runScriptInTransaction(kBoardSchemaText);
}

bool BoardSchema::seed(Database& database) {
    return database.runScriptInTransaction(kBoardSeedText);
}

}  // namespace framework::database
