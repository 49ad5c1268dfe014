#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Sets the cloudId column of one preset.
class UpdateCloudId : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE sonocraft SET cloudId=?2 WHERE id=?1";

    explicit UpdateCloudId(sqlite3* database);

    bool execute(const juce::String& id, const juce::String& cloudId);
};

}  // namespace appdatabase::request
