/*
 * Builds one product type per row and maps it by its id.
 */
#include "appdatabase/request/GetProductTypeMap.h"

namespace appdatabase::request {

GetProductTypeMap::GetProductTypeMap(sqlite3* database) : QueryBase(database, kSql) {}

bool GetProductTypeMap::execute(ProductTypeMap& result) {
    result.clear();
    return forEachRow([&] {
        BE_ProductType::Ptr productType(new BE_ProductType());
        productType->cmsId = getInt(0);
        productType->name = getString(1);
        // Both overlays are strings read by position, so swapping their columns in kSql would
        // exchange the images without any error.
        productType->beamButtonOverlay = getString(2);
        productType->sendButtonOverlay = getString(3);
        result[productType->cmsId] = productType;
    });
}

}  // namespace appdatabase::request
