/*
 * Binds one preset to the upsert keyed by id and runs it; a null preset returns false first.
 */
#include "appdatabase/request/CreateOrUpdateSonocraft.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

CreateOrUpdateSonocraft::CreateOrUpdateSonocraft(sqlite3* database) : QueryBase(database, kSql) {}

bool CreateOrUpdateSonocraft::execute(BE_Sonocraft::Ptr sonocraft) {
    if (sonocraft == nullptr)
        return false;
    bindString(sonocraft->id, 1);
    bindString(sonocraft->creatorId, 2);
    // The effect, model and product ids and sonocraftEffectName count only on insert; the conflict
    // branch does not set them.
    bindInt(sonocraft->effectId, 3);
    bindInt(sonocraft->modelId, 4);
    bindInt(sonocraft->productId, 5);
    bindString(sonocraft->sonocraftEffectName, 6);
    bindString(sonocraft->name, 7);
    bindString(sonocraft->description, 8);
    bindString(sonocraft->youtubeId, 9);
    bindString(sonocraft->videoHeadline, 10);
    bindString(sonocraft->videoDescription, 11);
    bindString(sonocraft->soundcloudId, 12);
    bindString(sonocraft->soundcloudType, 13);
    bindString(sonocraft->segment, 14);
    bindBlob(sonocraft->data, 15);
    bindBool(sonocraft->isFeatured, 16);
    // The conflict WHERE tests the stored isUser, not this value. A content row updated with true
    // here is kept from later upserts.
    bindBool(sonocraft->isUser, 17);
    bindString(Stamp::fromTime(sonocraft->created), 18);
    bindString(Stamp::fromTime(sonocraft->updated), 19);
    return runOnce();
}

}  // namespace appdatabase::request
