/*
 * Pages through a product's content presets by artist, holding two lists in one query object.
 * execute chooses the list by whether an effect is selected, and one binding callback serves both.
 */
#include "appdatabase/request/GetSonocraftPageGroupedByArtist.h"

namespace appdatabase::request {

namespace {

// The values index the lists passed to the constructor, so both must keep the same order.
enum List : size_t { everyEffect, oneEffect };

// Follows ?10, the highest number in either list's conditions.
constexpr int kFirstKeyParameter = 11;

}  // namespace

GetSonocraftPageGroupedByArtist::GetSonocraftPageGroupedByArtist(sqlite3* database)
    : ArtistOrderedPageQuery(
          database,
          {{kProductJoins,
            kProductConditions,
            {"artist.name", "artist.creatorId", "artist.rowid", "sonocraft.name", "sonocraft.id"}},
           {kEffectJoins,
            kEffectConditions,
            {"artist.name", "artist.creatorId", "artist.rowid", "effect.name", "sonocraft.name", "sonocraft.id"}}},
          kFirstKeyParameter) {}

bool GetSonocraftPageGroupedByArtist::execute(SonocraftGroups& result, int productId, int effectId,
                                              const SonocraftFilter& filter, SonocraftPagePosition& position) {
    // The list must be chosen by kNoSelection here: kEffectConditions has no flag that would let
    // every effect pass.
    return readPage(result, filter, position, effectId == kNoSelection ? everyEffect : oneEffect, [&] {
        bindInt(effectId, 1);
        bindInt(alternateEffectId(productId, effectId), 2);
        bindInt(productId, 3);
        bindFilter(filter);
    });
}

}  // namespace appdatabase::request
