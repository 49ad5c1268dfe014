#pragma once

#include "appdatabase/BE_Artist.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Takes over one artist of the content service; a new row needs its images (graphicsUpdated is the
// zero stamp), an existing one keeps its image location.
class CreateOrUpdateArtist : public QueryBase {
public:
    static constexpr const char* kSql =
        "INSERT INTO artist (creatorId, name, description, urlWebsite, urlImageMain, canBeEdited, "
        "created, updated, graphicsUpdated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON "
        "CONFLICT(creatorId) DO UPDATE SET name=excluded.name, description=excluded.description, "
        "urlWebsite=excluded.urlWebsite, urlImageMain=excluded.urlImageMain, "
        "canBeEdited=excluded.canBeEdited, updated=excluded.updated ";

    explicit CreateOrUpdateArtist(sqlite3* database);

    bool execute(BE_Artist::Ptr artist);
};

}  // namespace appdatabase::request
