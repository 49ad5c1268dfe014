/*
 * Builds one product object per row and maps it by its id, replacing the map's old contents.
 */
#include "appdatabase/request/GetProductMap.h"

namespace appdatabase::request {

GetProductMap::GetProductMap(sqlite3* database) : QueryBase(database, kSql) {}

bool GetProductMap::execute(ProductMap& result) {
    result.clear();
    return forEachRow([&] {
        BE_Product::Ptr product(new BE_Product());
        // Columns are read by position, so these indexes must change together with the SELECT list
        // in kSql.
        product->cmsId = getInt(0);
        product->productTypeId = getInt(1);
        product->selectTypeId = getInt(2);
        product->name = getString(3);
        product->description = getString(4);
        product->locationImageProductListUpdate = getString(5);
        product->locationImageProductPancakeListUpdate = getString(6);
        // Flags are stored as integers, and a value above zero counts as true.
        product->canBeEdited = getInt(7) > 0;
        product->isMultiEffectVersionProduct = getInt(8) > 0;
        result[product->cmsId] = product;
    });
}

}  // namespace appdatabase::request
