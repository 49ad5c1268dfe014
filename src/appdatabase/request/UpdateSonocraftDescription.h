#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the description column of one preset.
class UpdateSonocraftDescription : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET description=?2 WHERE id=?1";

    explicit UpdateSonocraftDescription(sqlite3* database);

    StoreOutcome execute(const juce::String& id, const juce::String& description);
};

}  // namespace appdatabase::request
