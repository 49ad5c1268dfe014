/*
 * Stores the two overlay locations and stamps the row with the current time in one UPDATE. True
 * means that the statement ran to its end, even when no row has this cmsId.
 */
#include "appdatabase/request/ProductTypesGraphicsUpdated.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

ProductTypesGraphicsUpdated::ProductTypesGraphicsUpdated(sqlite3* database) : QueryBase(database, kSql) {}

bool ProductTypesGraphicsUpdated::execute(int cmsId, const juce::String& beamOverlayLocation,
                                          const juce::String& sendOverlayLocation) {
    bindString(beamOverlayLocation, 1);
    bindString(sendOverlayLocation, 2);
    bindString(Stamp::now(), 3);
    bindInt(cmsId, 4);
    return runOnce();
}

}  // namespace appdatabase::request
