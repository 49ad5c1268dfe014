#pragma once

#include "appdatabase/BE_SelectType.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Takes over one select type of the content service; an existing row changes only for a newer
// "updated" stamp.
class CreateOrUpdateSelectType : public QueryBase {
public:
    static constexpr const char* kSql =
        "INSERT INTO selectType (cmsId, name, description, urlImage, created, updated, "
        "graphicsUpdated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)ON CONFLICT(cmsId) DO UPDATE SET "
        "name=excluded.name, description=excluded.description, urlImage=excluded.urlImage, "
        "updated=excluded.updated WHERE excluded.updated>updated";

    explicit CreateOrUpdateSelectType(sqlite3* database);

    // True when the statement ran to the end (also when a newer stored row was kept).
    bool execute(BE_SelectType::Ptr entity);
};

}  // namespace appdatabase::request
