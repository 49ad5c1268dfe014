/*
 * Declares the effect upsert keyed by cmsId, keeping the SQL text beside the method that fills its
 * parameters.
 */
#pragma once

#include "appdatabase/BE_Effect.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Takes over one effect of the content service; an existing row changes only for a newer "updated"
// stamp.
class CreateOrUpdateEffect : public QueryBase {
public:
    // The comparison is strict, so an equal stamp leaves the stored row as it is. The SET list
    // omits created and graphicsUpdated, which therefore keep their stored values on a conflict.
    static constexpr const char* kSql =
        "INSERT INTO effect (cmsId, name, description, urlImageCircle, urlImageIcon, "
        "urlImageBeamButton, urlImageEffectIconUpdate, urlImagePancakeEffectIconUpdate, "
        "canBeEdited, created, updated, graphicsUpdated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
        "?9, ?10, ?11, ?12) ON CONFLICT(cmsId) DO UPDATE SET name=excluded.name, "
        "description=excluded.description, urlImageCircle=excluded.urlImageCircle, "
        "urlImageIcon=excluded.urlImageIcon, urlImageBeamButton=excluded.urlImageBeamButton, "
        "urlImageEffectIconUpdate=excluded.urlImageEffectIconUpdate, "
        "urlImagePancakeEffectIconUpdate=excluded.urlImagePancakeEffectIconUpdate, "
        "canBeEdited=excluded.canBeEdited, updated=excluded.updated WHERE "
        "excluded.updated>updated";

    explicit CreateOrUpdateEffect(sqlite3* database);

    // A null effect gives false; keeping the stored row is no error in SQLite.
    bool execute(BE_Effect::Ptr effect);
};

}  // namespace appdatabase::request
