#include "framework/database/BoardSchema.h"

#include "framework/database/BoardSchemaText.h"
#include "framework/database/Database.h"

namespace framework::database {

const char* BoardSchema::schemaSql()
{
    return kBoardSchemaText;
}

const char* BoardSchema::seedSql()
{
    return kBoardSeedText;
}

bool BoardSchema::create(Database& database)
{
    return database.runScriptInTransaction(schemaSql());
}

bool BoardSchema::seed(Database& database)
{
    return database.runScriptInTransaction(seedSql());
}

} // namespace framework::database
