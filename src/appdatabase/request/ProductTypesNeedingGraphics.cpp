/*
 * Fills a list with partial product types, setting three fields of each from the row. The list is
 * emptied first, and a failed step leaves the rows read until then.
 */
#include "appdatabase/request/ProductTypesNeedingGraphics.h"

namespace appdatabase::request {

ProductTypesNeedingGraphics::ProductTypesNeedingGraphics(sqlite3* database) : QueryBase(database, kSql) {}

bool ProductTypesNeedingGraphics::execute(ProductTypeList& result) {
    result.clear();
    return forEachRow([&] {
        BE_ProductType::Ptr productType(new BE_ProductType());
        productType->cmsId = getInt(0);
        productType->beamButtonOverlay = getString(1);
        productType->sendButtonOverlay = getString(2);
        result.add(productType);
    });
}

}  // namespace appdatabase::request
