#pragma once

namespace framework::database {

class Database;

// The tables and views of a board database, and the contents of a new
// pedalboard. The SQL lives in BoardSchema.sql and BoardSeed.sql.
class BoardSchema {
public:
    // Creates the tables and views on an empty database, in one transaction.
    static bool create(Database& database);
    // Fills the tables with the contents of a new pedalboard, in one transaction.
    static bool seed(Database& database);
};

}  // namespace framework::database
