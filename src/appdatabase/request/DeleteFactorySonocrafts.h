#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Deletes the content presets of one product and effect type; user presets stay.
class DeleteFactorySonocrafts : public QueryBase {
public:
    static constexpr const char* kSql =
        "DELETE FROM sonocraft WHERE isUser=FALSE AND productId=?1 AND sonocraftEffectName=?2";

    explicit DeleteFactorySonocrafts(sqlite3* database);

    bool execute(int productId, const juce::String& effectName);
};

}  // namespace appdatabase::request
