#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the data column of one preset.
class UpdateSonocraftData : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET data=?2 WHERE id=?1";

    explicit UpdateSonocraftData(sqlite3* database);

    bool execute(const juce::String& id, const juce::MemoryBlock& data);
};

}  // namespace appdatabase::request
