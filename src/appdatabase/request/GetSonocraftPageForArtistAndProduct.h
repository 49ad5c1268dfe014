#pragma once

#include "appdatabase/request/PresetPageQuery.h"

namespace appdatabase::request {

// One page of an artist's presets of a product and effect by name: the rows
// of GetSonocraftsForArtistAndProduct, taken from the product's artist index
// in its order, so a page reads its own rows and no more.
class GetSonocraftPageForArtistAndProduct : public PresetPageQuery {
public:
    explicit GetSonocraftPageForArtistAndProduct(sqlite3* database);

    // The page after position, added to result; position moves to its end.
    bool execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                 const SonocraftFilter& filter, SonocraftPagePosition& position);
};

}  // namespace appdatabase::request
