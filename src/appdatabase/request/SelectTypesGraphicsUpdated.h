#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Records a select type's downloaded picture and that its image is current.
class SelectTypesGraphicsUpdated : public QueryBase {
public:
    static constexpr const char* kSql = "UPDATE selectType SET locationImage=?1, graphicsUpdated=?2 WHERE cmsId=?3 ";

    explicit SelectTypesGraphicsUpdated(sqlite3* database);

    bool execute(int cmsId, const juce::String& location);
};

}  // namespace appdatabase::request
