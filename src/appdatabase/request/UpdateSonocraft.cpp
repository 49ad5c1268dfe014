/*
 * One UPDATE carries name, description, data, sync mark and time stamp, so they change together or
 * not at all.
 */
#include "appdatabase/request/UpdateSonocraft.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

UpdateSonocraft::UpdateSonocraft(sqlite3* database) : QueryBase(database, kSql) {}

StoreOutcome UpdateSonocraft::execute(const juce::String& id, const juce::String& name, const juce::String& description,
                                      const juce::MemoryBlock& data) {
    bindString(id, 1);
    bindString(name, 2);
    bindString(description, 3);
    bindBlob(data, 4);
    bindBool(false, 5);
    // Stamped at the call itself; callers cannot supply their own time.
    bindString(Stamp::now(), 6);
    return runWrite();
}

}  // namespace appdatabase::request
