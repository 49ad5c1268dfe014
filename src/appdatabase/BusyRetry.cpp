/*
 * Repeats an SQL statement while SQLite reports BUSY; any other result, success or error, ends the
 * loop at once.
 */
#include "appdatabase/BusyRetry.h"

#include <sqlite3.h>

#include <utility>

namespace appdatabase {

BusyRetry::BusyRetry() : BusyRetry(kDefaultMaxAttempts, [] { sqlite3_sleep(kPauseMilliseconds); }) {}

BusyRetry::BusyRetry(int maxAttempts_, Pause pause_)
    : maxAttempts(maxAttempts_ < 1 ? 1 : maxAttempts_), pause(std::move(pause_)) {}

int BusyRetry::exec(sqlite3* database, const char* sql) const {
    int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    // The first run counts as an attempt, so the default of 250 allows 249 pauses of 20 ms, just
    // under five seconds.
    for (int attempt = 1; result == SQLITE_BUSY && attempt < maxAttempts; ++attempt) {
        if (pause)
            pause();
        result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    }
    return result;
}

}  // namespace appdatabase
