#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Stores a preset the user made on this computer (version 1, not synced, created and updated now).
class CreateUserSonocraft : public QueryBase {
public:
    static constexpr const char* kSql =
        "INSERT INTO sonocraft (id, creatorId, effectId, productId, modelId, sonocraftEffectName, "
        "name, description, data, version, isSynced, created, updated, isUser)VALUES (?1, ?2, "
        "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 1)";

    explicit CreateUserSonocraft(sqlite3* database);

    // Refused when the id is already stored.
    StoreOutcome execute(const juce::String& id, const juce::String& creatorId, int effectId, int productId,
                         int modelId, const juce::String& effectName, const juce::String& name,
                         const juce::String& description, const juce::MemoryBlock& data);
};

}  // namespace appdatabase::request
