#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/EffectQueryBase.h"

namespace appdatabase::request {

// Loads every effect by cms id, for the content cache.
class GetEffectMap : public EffectQueryBase {
public:
    static constexpr const char* kSql =
        "SELECT cmsId, name, description, locationImageCircle, locationImageIcon, "
        "locationImageBeamButton, locationImageEffectIconUpdate, "
        "locationImagePancakeEffectIconUpdate, canBeEdited FROM effect";

    explicit GetEffectMap(sqlite3* database);

    bool execute(EffectMap& result);
};

}  // namespace appdatabase::request
