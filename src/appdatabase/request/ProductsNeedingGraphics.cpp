/*
 * Fills a list with partial products, setting three fields of each. The list URL is column 1 here,
 * whereas ProductsGraphicsUpdated binds the pancake list location first.
 */
#include "appdatabase/request/ProductsNeedingGraphics.h"

namespace appdatabase::request {

ProductsNeedingGraphics::ProductsNeedingGraphics(sqlite3* database) : QueryBase(database, kSql) {}

bool ProductsNeedingGraphics::execute(ProductList& result) {
    result.clear();
    return forEachRow([&] {
        BE_Product::Ptr product(new BE_Product());
        product->cmsId = getInt(0);
        product->urlImageProductListUpdate = getString(1);
        product->urlImageProductPancakeListUpdate = getString(2);
        result.add(product);
    });
}

}  // namespace appdatabase::request
