#pragma once

#include <functional>

namespace framework::database {

// How long a transaction statement keeps trying while another connection holds
// the database: at most maxAttempts tries, with pause() between two of them.
struct BusyRetryPolicy {
    static constexpr int kDefaultAttempts = 100;
    static constexpr int kDefaultPauseMilliseconds = 10;

    int maxAttempts = kDefaultAttempts;
    std::function<void()> pause;

    // kDefaultAttempts tries, kDefaultPauseMilliseconds apart (about one second).
    static BusyRetryPolicy standard();
};

}  // namespace framework::database
