#pragma once

#include "appdatabase/BE_Product.h"
#include "appdatabase/BusyRetry.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Takes over one product of the content service. When the upsert changes the
// stored row, the product's joinProductEffect rows are replaced by its entry
// of ProductEffectIdsMap; upsert and rewrite commit together or not at all.
class CreateOrUpdateProduct : public QueryBase {
public:
    static constexpr const char* kSql =
        "INSERT INTO product (cmsId, productTypeId, selectTypeId, name, description, urlWebsite, "
        "urlImageProductPancakeListUpdate, urlImageProductListUpdate, canBeEdited, "
        "isMultiEffectVersionProduct, created, updated, graphicsUpdated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
        "?7, ?8, ?9, ?10, ?11, ?12, ?13)ON CONFLICT(cmsId) DO UPDATE SET productTypeId=excluded.productTypeId, "
        "selectTypeId=excluded.selectTypeId, name=excluded.name, description=excluded.description, "
        "urlWebsite=excluded.urlWebsite, urlImageProductPancakeListUpdate=excluded.urlImageProductPancakeListUpdate, "
        "urlImageProductListUpdate=excluded.urlImageProductListUpdate, canBeEdited=excluded.canBeEdited, "
        "isMultiEffectVersionProduct=excluded.isMultiEffectVersionProduct, updated=excluded.updated WHERE "
        "excluded.updated>updated";
    static constexpr const char* kDeleteEffectsSql = "DELETE FROM joinProductEffect WHERE productId=?1";
    static constexpr const char* kInsertEffectSql =
        "INSERT INTO joinProductEffect (effectId, productId) VALUES (?1, ?2)";

    CreateOrUpdateProduct(sqlite3* database, const BusyRetry& busyRetry);

    // True when the upsert completed (also when a newer stored row was kept)
    // and, where it changed the row, the effect list was rewritten.
    bool execute(BE_Product::Ptr product);

    void finalize() override;
    void prepare(sqlite3* newDatabase) override;

private:
    // One statement of the effect-list rewrite.
    class JoinStatement : public QueryBase {
    public:
        using QueryBase::QueryBase;
        bool run(int firstValue, int secondValue);
    };

    bool rewriteEffects(int productId);

    const BusyRetry& busyRetry;
    JoinStatement deleteEffects;
    JoinStatement insertEffect;
};

}  // namespace appdatabase::request
