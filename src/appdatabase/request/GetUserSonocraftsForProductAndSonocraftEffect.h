#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The user's own presets of one product and effect type.
class GetUserSonocraftsForProductAndSonocraftEffect : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix = "WHERE isUser=TRUE AND productId=?1 AND sonocraftEffectName=?2 ";

    explicit GetUserSonocraftsForProductAndSonocraftEffect(sqlite3* database);

    bool execute(SonocraftList& result, int productId, const juce::String& effectName);
};

}  // namespace appdatabase::request
