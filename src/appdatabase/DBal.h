#pragma once

#include "appdatabase/DBalQueries.h"

namespace appdatabase {

// The content database: connection and every request, called directly
// through its public request members.
class DBal : public DBalQueries {
public:
    DBal(const juce::String& path, const juce::String& key, BusyRetry busyRetry = {});
    ~DBal() override;
};

}  // namespace appdatabase
