#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Deletes one preset; true also when no preset has the id.
class DeleteSonocraft : public QueryBase {
public:
    static constexpr const char* kSql = "DELETE FROM sonocraft WHERE id=?1";

    explicit DeleteSonocraft(sqlite3* database);

    StoreOutcome execute(const juce::String& id);
};

}  // namespace appdatabase::request
