#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the isFeatured column of one preset.
class UpdateSonocraftFeatured : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET isFeatured=?2 WHERE id=?1";

    explicit UpdateSonocraftFeatured(sqlite3* database);

    bool execute(const juce::String& id, bool isFeatured);
};

}  // namespace appdatabase::request
