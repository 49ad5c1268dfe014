/*
 * Binds one select type to its upsert and runs it; a null entity or a failed prepare returns false
 * before any binding.
 */
#include "appdatabase/request/CreateOrUpdateSelectType.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

CreateOrUpdateSelectType::CreateOrUpdateSelectType(sqlite3* database) : QueryBase(database, kSql) {}

bool CreateOrUpdateSelectType::execute(BE_SelectType::Ptr entity) {
    if (entity == nullptr || !ensurePrepared())
        return false;
    bindInt(entity->cmsId, 1);
    bindString(entity->name, 2);
    bindString(entity->description, 3);
    bindString(entity->urlImage, 4);
    bindString(Stamp::fromTime(entity->created), 5);
    bindString(Stamp::fromTime(entity->updated), 6);
    // Used for a new row only; an update keeps the stored created and graphicsUpdated.
    bindString(Stamp::zero(), 7);
    return runOnce();
}

}  // namespace appdatabase::request
