#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Records an effect's five downloaded images and that its images are current.
class EffectsGraphicsUpdated : public QueryBase {
public:
    static constexpr const char* kSql =
        "UPDATE effect SET locationImageCircle=?1, locationImageIcon=?2, "
        "locationImageBeamButton=?3, locationImageEffectIconUpdate=?4, "
        "locationImagePancakeEffectIconUpdate=?5, graphicsUpdated=?6WHERE cmsId=?7 ";

    explicit EffectsGraphicsUpdated(sqlite3* database);

    // locations: circle, icon, beam button, effect icon, pancake effect icon.
    bool execute(int cmsId, const juce::StringArray& locations);
};

}  // namespace appdatabase::request
