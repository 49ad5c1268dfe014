#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the local image file of an artist.
class UpdateArtistImage : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE artist SET locationImageMain=?2 WHERE creatorId=?1";

    explicit UpdateArtistImage(sqlite3* database);

    StoreOutcome execute(const juce::String& creatorId, const juce::String& imagePath);
};

}  // namespace appdatabase::request
