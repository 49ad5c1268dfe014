/*
 * Inserts a user preset with a plain INSERT and returns runWrite's StoreOutcome. The SQL sets
 * isUser to 1 itself, which keeps the row out of reach of CreateOrUpdateSonocraft and
 * DeleteFactorySonocrafts.
 */
#include "appdatabase/request/CreateUserSonocraft.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

CreateUserSonocraft::CreateUserSonocraft(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome CreateUserSonocraft::execute(const juce::String& id, const juce::String& creatorId, int effectId,
                                          int productId, int modelId, const juce::String& effectName,
                                          const juce::String& name, const juce::String& description,
                                          const juce::MemoryBlock& data) {
    // Read once so that created and updated hold the same stamp.
    const juce::String now = Stamp::now();
    bindString(id, 1);
    bindString(creatorId, 2);
    bindInt(effectId, 3);
    bindInt(productId, 4);
    bindInt(modelId, 5);
    bindString(effectName, 6);
    bindString(name, 7);
    bindString(description, 8);
    bindBlob(data, 9);
    bindInt(1, 10);
    bindBool(false, 11);
    bindString(now, 12);
    bindString(now, 13);
    return runWrite();
}

}  // namespace appdatabase::request
