/*
 * Stores both picture locations and the current time in one UPDATE, bound in the order of the
 * SQL's numbers: the pancake list location comes before the list location.
 */
#include "appdatabase/request/ProductsGraphicsUpdated.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

ProductsGraphicsUpdated::ProductsGraphicsUpdated(sqlite3* database) : QueryBase(database, kSql) {}

bool ProductsGraphicsUpdated::execute(int cmsId, const juce::String& pancakeListLocation,
                                      const juce::String& listLocation) {
    bindString(pancakeListLocation, 1);
    bindString(listLocation, 2);
    bindString(Stamp::now(), 3);
    bindInt(cmsId, 4);
    return runOnce();
}

}  // namespace appdatabase::request
