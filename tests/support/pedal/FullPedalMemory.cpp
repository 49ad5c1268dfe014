/*
 * Fills a board database by inserting rows with ever smaller blobs until SQLite reports that it is
 * full. The memory limit is set on the connection first, since that is what ends each round.
 */
#include "support/pedal/FullPedalMemory.h"

#include <sqlite3.h>

#include <string>

namespace support::pedal {

bool fillPedalMemory(const simulation::BoardDatabaseFile& file) {
    sqlite3* connection = file.connection();
    simulation::BoardDatabaseFile::limitToMemory(connection);
    // Skips the wait for the disk at each of the many one-row commits.
    sqlite3_exec(connection, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    // Each filler is a transaction of its own: a full database may roll back a whole transaction.
    static constexpr const char* kInsert =
        "INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, scData, showInList, builtIn, created, "
        "updated) VALUES (?1, 1, 'factory', ?1, zeroblob(?2), 0, 0, '2020-01-01', '2020-01-01');";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, kInsert, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int count = 0;
    bool filled = true;
    // Large blobs use up most of the space quickly, and the smaller ones then fill the gap that is
    // left.
    for (const int size : {65536, 4096, 512, 64, 4}) {
        for (;;) {
            // The counter runs on across the sizes, so no id is used twice.
            const std::string id = "filler-" + std::to_string(++count);
            sqlite3_bind_text(statement, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(statement, 2, size);
            const int result = sqlite3_step(statement);
            // The result is saved first, because the statement must be reset before it can be
            // bound again.
            sqlite3_reset(statement);
            if (result == SQLITE_FULL)
                break;
            if (result != SQLITE_DONE) {
                filled = false;
                break;
            }
        }
    }
    sqlite3_finalize(statement);
    return filled;
}

}  // namespace support::pedal
