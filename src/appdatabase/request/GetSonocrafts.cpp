#include "appdatabase/request/GetSonocrafts.h"

namespace appdatabase::request {

GetSonocrafts::GetSonocrafts(sqlite3* database) : SonocraftQueryBase(database, kSuffix) {}

bool GetSonocrafts::execute(SonocraftList& result, const juce::String& creatorId, const juce::String& sonocraftId) {
    bindString(creatorId, 1);
    bindBool(creatorId.isEmpty(), 2);
    bindInt(0, 3);
    bindBool(true, 4);  // no model restriction
    bindString(sonocraftId, 5);
    bindBool(sonocraftId.isEmpty(), 6);
    return readList(result, SonocraftFilter{});
}

}  // namespace appdatabase::request
