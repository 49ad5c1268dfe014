#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the name column of one preset and its data, which carries the name, in one write.
class UpdateSonocraftNameAndData : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET name=?2, data=?3 WHERE id=?1";

    explicit UpdateSonocraftNameAndData(sqlite3* database);

    StoreOutcome execute(const juce::String& id, const juce::String& name, const juce::MemoryBlock& data);
};

}  // namespace appdatabase::request
