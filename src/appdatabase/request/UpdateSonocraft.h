#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Rewrites a preset's name, description and data; marks it not synced and updated now.
class UpdateSonocraft : public QueryBase {
public:
    static constexpr const char* kSql =
        "UPDATE sonocraft SET name=?2, description=?3, data=?4, isSynced=?5, updated=?6 WHERE "
        "id=?1";

    explicit UpdateSonocraft(sqlite3* database);

    StoreOutcome execute(const juce::String& id, const juce::String& name, const juce::String& description,
                         const juce::MemoryBlock& data);
};

}  // namespace appdatabase::request
