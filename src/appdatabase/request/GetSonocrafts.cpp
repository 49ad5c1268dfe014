/*
 * Reads presets by id, by creator, by both or without restriction, using a narrower variant where
 * an argument allows it.
 */
#include "appdatabase/request/GetSonocrafts.h"

namespace appdatabase::request {

namespace {

enum SonocraftsVariant : size_t { kAllPresets, kOnePreset, kOneCreator };

}  // namespace

GetSonocrafts::GetSonocrafts(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, {kIdCondition, kCreatorCondition}) {}

bool GetSonocrafts::execute(SonocraftList& result, const juce::String& creatorId, const juce::String& sonocraftId) {
    // The id wins when both are given; the creator is still tested through ?1.
    if (sonocraftId.isNotEmpty())
        useVariant(kOnePreset);
    else if (creatorId.isNotEmpty())
        useVariant(kOneCreator);
    else
        useVariant(kAllPresets);
    bindString(creatorId, 1);
    // An empty creatorId makes ?2 true, so the creator test passes for every row.
    bindBool(creatorId.isEmpty(), 2);
    bindInt(0, 3);
    bindBool(true, 4);  // no model restriction
    bindString(sonocraftId, 5);
    bindBool(sonocraftId.isEmpty(), 6);
    return readList(result, SonocraftFilter{});
}

}  // namespace appdatabase::request
