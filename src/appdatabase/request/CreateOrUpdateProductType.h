#pragma once

#include "appdatabase/BE_ProductType.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Takes over one product type of the content service; an existing row changes only for a newer
// "updated" stamp.
class CreateOrUpdateProductType : public QueryBase {
public:
    static constexpr const char* kSql =
        "INSERT INTO productType (cmsId, name, description, urlImageBeamButtonOverlay, "
        "urlImageSendButtonOverlay, created, updated, graphicsUpdated) VALUES (?1, ?2, ?3, ?4, "
        "?5, ?6, ?7, ?8)ON CONFLICT(cmsId) DO UPDATE SET name=excluded.name, "
        "description=excluded.description, "
        "urlImageBeamButtonOverlay=excluded.urlImageBeamButtonOverlay, "
        "urlImageSendButtonOverlay=excluded.urlImageSendButtonOverlay, updated=excluded.updated "
        "WHERE excluded.updated>updated";

    explicit CreateOrUpdateProductType(sqlite3* database);

    // True when the statement ran to the end (also when a newer stored row was kept).
    bool execute(BE_ProductType::Ptr entity);
};

}  // namespace appdatabase::request
