/*
 * Stores a product and its effect list as one unit inside a savepoint. The upsert runs first; only
 * if it changed a row are the join rows deleted and inserted again from ProductEffectIdsMap. A
 * failure in any of these steps rolls back to the savepoint. The two join statements are prepared
 * and finalized together with the main one.
 */
#include "appdatabase/request/CreateOrUpdateProduct.h"

#include "appdatabase/ProductEffectIdsMap.h"
#include "appdatabase/Stamp.h"

namespace appdatabase::request {

namespace {
// A savepoint nests inside a transaction the caller may hold (bulk import)
// and acts as its own transaction otherwise.
constexpr const char* kBegin = "SAVEPOINT productUpsert;";
constexpr const char* kRelease = "RELEASE productUpsert;";
constexpr const char* kRollback = "ROLLBACK TO productUpsert;";
}  // namespace

// Keeps a reference to busyRetry_, which must outlive this object.
CreateOrUpdateProduct::CreateOrUpdateProduct(sqlite3* database, const BusyRetry& busyRetry_)
    : QueryBase(database, kSql),
      busyRetry(busyRetry_),
      deleteEffects(database, kDeleteEffectsSql),
      insertEffect(database, kInsertEffectSql) {}

void CreateOrUpdateProduct::finalize() {
    QueryBase::finalize();
    deleteEffects.finalize();
    insertEffect.finalize();
}

void CreateOrUpdateProduct::prepare(sqlite3* newDatabase) {
    QueryBase::prepare(newDatabase);
    deleteEffects.prepare(newDatabase);
    insertEffect.prepare(newDatabase);
}

bool CreateOrUpdateProduct::JoinStatement::run(int firstValue, int secondValue) {
    bindInt(firstValue, 1);
    bindInt(secondValue, 2);  // ignored by the one-parameter delete
    return runOnce();
}

bool CreateOrUpdateProduct::rewriteEffects(int productId) {
    // The delete has one parameter, so the 0 is a filler.
    if (!deleteEffects.run(productId, 0))
        return false;
    // An entry without ids leaves the product with no join rows.
    for (const int effectId : ProductEffectIdsMap::global().get(productId))
        if (!insertEffect.run(effectId, productId))
            return false;
    return true;
}

bool CreateOrUpdateProduct::execute(BE_Product::Ptr product) {
    // Preparing before the savepoint opens means a failure here leaves nothing to undo.
    if (product == nullptr || !ensurePrepared())
        return false;
    if (busyRetry.exec(database, kBegin) != SQLITE_OK)
        return false;

    bindInt(product->cmsId, 1);
    bindInt(product->productTypeId, 2);
    bindInt(product->selectTypeId, 3);
    bindString(product->name, 4);
    bindString(product->description, 5);
    bindString(product->urlWebsite, 6);
    bindString(product->urlImageProductPancakeListUpdate, 7);
    bindString(product->urlImageProductListUpdate, 8);
    bindBool(product->canBeEdited, 9);
    bindBool(product->isMultiEffectVersionProduct, 10);
    bindString(Stamp::fromTime(product->created), 11);
    bindString(Stamp::fromTime(product->updated), 12);
    bindString(Stamp::zero(), 13);
    bool ok = runOnce();
    // Zero changes means the WHERE kept the stored row, so its effect list stays too.
    if (ok && sqlite3_changes(database) > 0)
        ok = rewriteEffects(product->cmsId);
    if (ok)
        ok = busyRetry.exec(database, kRelease) == SQLITE_OK;
    if (!ok) {
        // ROLLBACK TO undoes the work but leaves the savepoint open; the RELEASE after it closes
        // it.
        busyRetry.exec(database, kRollback);
        busyRetry.exec(database, kRelease);
    }
    return ok;
}

}  // namespace appdatabase::request
