/*
 * Builds the default policy, whose pause blocks the calling thread for 10 ms between two tries.
 */
#include "framework/database/BusyRetryPolicy.h"

#include <chrono>
#include <thread>

namespace framework::database {

BusyRetryPolicy BusyRetryPolicy::standard() {
    BusyRetryPolicy policy;
    policy.pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(kDefaultPauseMilliseconds)); };
    return policy;
}

}  // namespace framework::database
