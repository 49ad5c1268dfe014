#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Checks that a preset name is still free for one creator and pedal model.
class SonocraftNameForMidiIDIsUnique : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT 1 FROM sonocraft WHERE creatorId=?1 AND name=?2 AND modelId=?3";

    explicit SonocraftNameForMidiIDIsUnique(sqlite3* database);

    // True when no preset of the creator has this name on this pedal model (also when the step fails).
    bool execute(const juce::String& creatorId, const juce::String& name, int modelId);
};

}  // namespace appdatabase::request
