#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Takes over one preset of the content service.
class CreateOrUpdateSonocraft : public QueryBase {
public:
    static constexpr const char* kSql =
        "INSERT INTO sonocraft (id, creatorId, effectId, modelId, productId, sonocraftEffectName, "
        "name, description, youtubeId, videoHeadline, videoDescription, soundcloudId, "
        "soundcloudType, segment, data, isFeatured, isUser, created, updated) VALUES (?1, ?2, "
        "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19) ON "
        "CONFLICT(id) DO UPDATE SET name=excluded.name, creatorId=excluded.creatorId, "
        "description=excluded.description, youtubeId=excluded.youtubeId, "
        "videoHeadline=excluded.videoHeadline, videoDescription=excluded.videoDescription, "
        "soundcloudId=excluded.soundcloudId, soundcloudType=excluded.soundcloudType, "
        "segment=excluded.segment, data=excluded.data, isFeatured=excluded.isFeatured, "
        "updated=excluded.updated, readPermission=excluded.readPermission, "
        "isUser=excluded.isUser WHERE isUser=0";

    explicit CreateOrUpdateSonocraft(sqlite3* database);

    // Inserts the preset or replaces the stored one unconditionally, except that a
    // user's own preset (isUser set) is never overwritten by content. True when the step completed.
    bool execute(BE_Sonocraft::Ptr sonocraft);
};

}  // namespace appdatabase::request
