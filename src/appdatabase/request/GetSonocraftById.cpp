/*
 * Fetches a single preset by stepping a prepared statement once.
 */
#include "appdatabase/request/GetSonocraftById.h"

namespace appdatabase::request {

GetSonocraftById::GetSonocraftById(sqlite3* database) : SonocraftQueryBase(database, kSuffix) {}

BE_Sonocraft::Ptr GetSonocraftById::execute(const juce::String& id) {
    if (!ensurePrepared())
        return nullptr;
    bindString(id, 1);
    BE_Sonocraft::Ptr sonocraft;
    if (firstStep() == SQLITE_ROW)
        sonocraft = readSonocraft();
    // Comes after readSonocraft, because a reset ends the row whose columns it reads.
    resetStatement();
    return sonocraft;
}

}  // namespace appdatabase::request
