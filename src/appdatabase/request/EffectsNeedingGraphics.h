#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Finds effects whose images must be downloaded.
class EffectsNeedingGraphics : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT cmsId, urlImageCircle, urlImageIcon, urlImageBeamButton, "
        "urlImageEffectIconUpdate, urlImagePancakeEffectIconUpdate FROM effect WHERE "
        "updated>graphicsUpdated ";

    explicit EffectsNeedingGraphics(sqlite3* database);

    // Effects changed since their images were stored: cmsId and the five URLs only.
    bool execute(EffectList& result);
};

}  // namespace appdatabase::request
