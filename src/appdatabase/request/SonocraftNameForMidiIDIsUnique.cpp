/*
 * Looks for one matching preset with a single step, as the first row already settles the answer. A
 * statement that does not prepare also answers true, before anything is bound.
 */
#include "appdatabase/request/SonocraftNameForMidiIDIsUnique.h"

namespace appdatabase::request {

SonocraftNameForMidiIDIsUnique::SonocraftNameForMidiIDIsUnique(sqlite3* database) : QueryBase(database, kSql) {}

bool SonocraftNameForMidiIDIsUnique::execute(const juce::String& creatorId, const juce::String& name, int modelId) {
    if (!ensurePrepared())
        return true;
    bindString(creatorId, 1);
    bindString(name, 2);
    bindInt(modelId, 3);
    const bool found = firstStep() == SQLITE_ROW;
    resetStatement();
    return !found;
}

}  // namespace appdatabase::request
