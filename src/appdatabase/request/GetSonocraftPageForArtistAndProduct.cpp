#include "appdatabase/request/GetSonocraftPageForArtistAndProduct.h"

#include "appdatabase/request/GetSonocraftsForArtistAndProduct.h"

namespace appdatabase::request {

namespace {

// The product is one: its name, first in the whole list's order, is the same on every row.
const std::vector<const char*> kArtistAndProductSortKey{"sonocraft.name", "sonocraft.id"};
constexpr int kArtistAndProductKeyParameter = 13;

}  // namespace

GetSonocraftPageForArtistAndProduct::GetSonocraftPageForArtistAndProduct(sqlite3* database)
    : PresetPageQuery(database,
                      firstAndNextPage(kFromPresets + withoutOrder(GetSonocraftsForArtistAndProduct::kSuffix),
                                       kArtistAndProductSortKey, kArtistAndProductKeyParameter),
                      kArtistAndProductKeyParameter) {}

bool GetSonocraftPageForArtistAndProduct::execute(SonocraftList& result, const juce::String& artistId, int productId,
                                                  int effectId, const SonocraftFilter& filter,
                                                  SonocraftPagePosition& position) {
    useVariant(position.atStart() ? 0 : 1);  // the first page or the next
    bindArtistAndProduct(artistId, productId, effectId, filter);
    return readListPage(result, filter, position);
}

}  // namespace appdatabase::request
