#pragma once

#include <functional>

struct sqlite3;

namespace appdatabase {

// Runs a statement that SQLite may refuse with BUSY while another connection
// holds the file lock: it pauses and tries again, a bounded number of times,
// so a lock that is never released turns into a reported failure instead of a
// hung thread.
class BusyRetry {
public:
    using Pause = std::function<void()>;

    static constexpr int kPauseMilliseconds = 20;
    static constexpr int kDefaultMaxAttempts = 250;  // about five seconds of waiting

    BusyRetry();
    BusyRetry(int maxAttempts, Pause pause);

    // Runs sql with the one-shot execute call; answers the last SQLite result code.
    int exec(sqlite3* database, const char* sql) const;

private:
    int maxAttempts;
    Pause pause;
};

}  // namespace appdatabase
