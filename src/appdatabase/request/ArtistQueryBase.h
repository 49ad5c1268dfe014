#pragma once

#include "appdatabase/BE_Artist.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Base of the artist readers of "SELECT creatorId, name, canBeEdited FROM artist ".
class ArtistQueryBase : public QueryBase {
public:
    static constexpr const char* kSelectArtists = "SELECT creatorId, name, canBeEdited FROM artist ";

    explicit ArtistQueryBase(sqlite3* database);

protected:
    // creatorId, name and canBeEdited of the current row; other fields empty.
    BE_Artist::Ptr readArtist() const;
};

}  // namespace appdatabase::request
