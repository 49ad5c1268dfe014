/*
 * Stores an artist's image location together with the current time as its graphics stamp.
 */
#include "appdatabase/request/ArtistsGraphicsUpdated.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

ArtistsGraphicsUpdated::ArtistsGraphicsUpdated(sqlite3* database) : QueryBase(database, kSql) {}

bool ArtistsGraphicsUpdated::execute(const juce::String& creatorId, const juce::String& location) {
    // Numbers follow the SQL, not the argument order.
    bindString(location, 1);
    bindString(Stamp::now(), 2);
    bindString(creatorId, 3);
    return runOnce();
}

}  // namespace appdatabase::request
