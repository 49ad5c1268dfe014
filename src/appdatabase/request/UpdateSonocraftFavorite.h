#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the isFavorite column of one preset.
class UpdateSonocraftFavorite : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET isFavorite=?2 WHERE id=?1";

    explicit UpdateSonocraftFavorite(sqlite3* database);

    StoreOutcome execute(const juce::String& id, bool isFavorite);
};

}  // namespace appdatabase::request
