/*
 * Pages through a product's content presets, ordered by artist. execute gives readPage the
 * position and a callback that binds the product and the filter.
 */
#include "appdatabase/request/GetSonocraftPageForProductGroupedByArtist.h"

namespace appdatabase::request {

// creatorId keeps artists of the same name apart, and sonocraft.id orders presets of the same
// name, so a page can resume between them.
GetSonocraftPageForProductGroupedByArtist::GetSonocraftPageForProductGroupedByArtist(sqlite3* database)
    : ArtistOrderedPageQuery(database, kJoins, kConditions,
                             {"artist.name", "artist.creatorId", "artist.rowid", "sonocraft.name", "sonocraft.id"},
                             11) {}

bool GetSonocraftPageForProductGroupedByArtist::execute(SonocraftGroups& result, int productId,
                                                        const SonocraftFilter& filter,
                                                        SonocraftPagePosition& position) {
    return readPage(result, filter, position, [&] {
        bindInt(productId, 1);
        bindFilter(filter);
    });
}

}  // namespace appdatabase::request
