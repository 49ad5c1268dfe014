/*
 * Forwards construction to DBalQueries; the base classes open and close the connection.
 */
#include "appdatabase/DBal.h"

#include <utility>

namespace appdatabase {

DBal::DBal(const juce::String& path, const juce::String& key, BusyRetry busyRetry)
    : DBalQueries(path, key, std::move(busyRetry)) {}

DBal::~DBal() = default;

}  // namespace appdatabase
