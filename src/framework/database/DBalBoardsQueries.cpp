/*
 * Builds the object behind the board-list operations and tells whether it can be used. Both
 * constructors pass their arguments to the Database base; the statements are then prepared by the
 * member initialisers in the header, on the connection that the base set up. A statement that
 * fails to prepare shows up through isReady, which joins the state of the holders with that of the
 * connection.
 */
#include "framework/database/DBalBoardsQueries.h"

namespace framework::database {

DBalBoardsQueries::DBalBoardsQueries(const std::string& path) : Database(path) {}

DBalBoardsQueries::DBalBoardsQueries(sqlite3* connection, bool ownsConnection) : Database(connection, ownsConnection) {}

bool DBalBoardsQueries::isReady() const {
    // Names each holder of the class by hand. A holder added to the header needs an entry here
    // too, or its failure to prepare would go unreported.
    for (const StatementHolder* holder : {&settingsGroupsQuery,
                                          &updateSettingsQuery,
                                          &pcMappingsInQuery,
                                          &pcMappingsOutQuery,
                                          &updatePcMappingsInQuery,
                                          &updatePcMappingsOutQuery,
                                          &deletePcMappingsInQuery,
                                          &deletePcMappingsOutQuery,
                                          &createSonocraftQuery,
                                          &sonocraftQuery,
                                          &updateSonocraftQuery,
                                          &deleteSonocraftQuery,
                                          &addArtistQuery,
                                          &artistQuery,
                                          &systemStateQuery,
                                          &updateSystemStateQuery,
                                          &systemInfoQuery,
                                          &effectsQuery,
                                          &updateEffectsQuery,
                                          &assignedSonocraftsQuery,
                                          &updateAssignedSonocraftsQuery})
        if (!holder->isPrepared())
            return false;
    // Qualified with the base name, because a plain isReady() would call this override again
    // without end.
    return Database::isReady();
}

}  // namespace framework::database
