/*
 * Binds creatorId to ?1 and the path to ?2, then runs the update; a creatorId without a row
 * changes nothing.
 */
#include "appdatabase/request/UpdateArtistImage.h"

namespace appdatabase::request {

UpdateArtistImage::UpdateArtistImage(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome UpdateArtistImage::execute(const juce::String& creatorId, const juce::String& imagePath) {
    bindString(creatorId, 1);
    bindString(imagePath, 2);
    return runWrite();
}

}  // namespace appdatabase::request
