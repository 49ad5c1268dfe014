#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Records an artist's downloaded image and that its images are current.
class ArtistsGraphicsUpdated : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE artist SET locationImageMain=?1, graphicsUpdated=?2WHERE creatorId=?3 ";

    explicit ArtistsGraphicsUpdated(sqlite3* database);

    bool execute(const juce::String& creatorId, const juce::String& location);
};

}  // namespace appdatabase::request
