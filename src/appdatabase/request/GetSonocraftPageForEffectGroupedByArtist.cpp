/*
 * Pages through an effect's content presets on one product, ordered by artist. execute hands
 * readPage the binding of the effect, product and filter as a callback.
 */
#include "appdatabase/request/GetSonocraftPageForEffectGroupedByArtist.h"

namespace appdatabase::request {

// The key starts at 11 because kConditions uses numbers up to ?10.
GetSonocraftPageForEffectGroupedByArtist::GetSonocraftPageForEffectGroupedByArtist(sqlite3* database)
    : ArtistOrderedPageQuery(
          database, kJoins, kConditions,
          {"artist.name", "artist.creatorId", "artist.rowid", "effect.name", "sonocraft.name", "sonocraft.id"}, 11) {}

bool GetSonocraftPageForEffectGroupedByArtist::execute(SonocraftGroups& result, int effectId, int productId,
                                                       const SonocraftFilter& filter, SonocraftPagePosition& position) {
    return readPage(result, filter, position, [&] {
        bindInt(effectId, 1);
        // With the alternate id in ?2, presets stored under either id of the pair match.
        bindInt(alternateEffectId(productId, effectId), 2);
        bindInt(productId, 3);
        bindFilter(filter);
    });
}

}  // namespace appdatabase::request
