/*
 * Binds one product type to its upsert and runs it, after refusing a null entity or a statement
 * that cannot be prepared.
 */
#include "appdatabase/request/CreateOrUpdateProductType.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

CreateOrUpdateProductType::CreateOrUpdateProductType(sqlite3* database) : QueryBase(database, kSql) {}

bool CreateOrUpdateProductType::execute(BE_ProductType::Ptr entity) {
    if (entity == nullptr || !ensurePrepared())
        return false;
    bindInt(entity->cmsId, 1);
    bindString(entity->name, 2);
    bindString(entity->description, 3);
    bindString(entity->beamButtonOverlay, 4);
    bindString(entity->sendButtonOverlay, 5);
    bindString(Stamp::fromTime(entity->created), 6);
    bindString(Stamp::fromTime(entity->updated), 7);
    // Used for a new row only; an update leaves graphicsUpdated, like created, at its stored
    // value.
    bindString(Stamp::zero(), 8);
    return runOnce();
}

}  // namespace appdatabase::request
