#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Reads the cloud id of one preset.
class GetCloudId : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT cloudId FROM sonocraft WHERE id=?1 ";

    explicit GetCloudId(sqlite3* database);

    // The cloud id of one preset (empty when there is none).
    bool execute(const juce::String& id, juce::String& cloudId);
};

}  // namespace appdatabase::request
