#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Deletes every preset of one creator.
class DeleteAUsersSonocrafts : public QueryBase {
public:
    static constexpr const char* kSql = "DELETE FROM sonocraft WHERE creatorId=?1";

    explicit DeleteAUsersSonocrafts(sqlite3* database);

    bool execute(const juce::String& creatorId);
};

}  // namespace appdatabase::request
