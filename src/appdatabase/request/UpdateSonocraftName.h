#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the name column of one preset.
class UpdateSonocraftName : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET name=?2 WHERE id=?1";

    explicit UpdateSonocraftName(sqlite3* database);

    StoreOutcome execute(const juce::String& id, const juce::String& name);
};

}  // namespace appdatabase::request
