#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The user's own presets of one product and effect type.
class GetUserSonocraftsForProductAndSonocraftEffect : public SonocraftQueryBase {
public:
    // "isUser=1" as the partial index of user presets states it, so the index serves it.
    static constexpr const char* kSuffix = "WHERE isUser=1 AND productId=?1 AND sonocraftEffectName=?2 ";

    explicit GetUserSonocraftsForProductAndSonocraftEffect(sqlite3* database);

    bool execute(SonocraftList& result, int productId, const juce::String& effectName);
};

}  // namespace appdatabase::request
