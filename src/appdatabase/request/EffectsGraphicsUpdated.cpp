/*
 * Writes five image locations and the current stamp to one effect row.
 */
#include "appdatabase/request/EffectsGraphicsUpdated.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

EffectsGraphicsUpdated::EffectsGraphicsUpdated(sqlite3* database) : QueryBase(database, kSql) {}

bool EffectsGraphicsUpdated::execute(int cmsId, const juce::StringArray& locations) {
    // StringArray gives an empty string past its end, so a short list still binds all five.
    for (int i = 0; i < 5; ++i)
        bindString(locations[i], i + 1);
    bindString(Stamp::now(), 6);
    bindInt(cmsId, 7);
    return runOnce();
}

}  // namespace appdatabase::request
