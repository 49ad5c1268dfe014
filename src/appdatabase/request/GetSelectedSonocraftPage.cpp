#include "appdatabase/request/GetSelectedSonocraftPage.h"

#include "appdatabase/request/GetSelectedSonocrafts.h"

namespace appdatabase::request {

namespace {

const std::vector<const char*> kSelectionSortKey{"product.name", "artist.name", "sonocraft.name", "sonocraft.id"};
constexpr int kSelectionKeyParameter = 11;

// With the artist and the product bound, their names are the same on every
// row: the rows after the position are those after its preset name and id,
// which the product's artist index finds without reading the rows before.
constexpr const char* kArtistAndProductAfter = " AND (sonocraft.name, sonocraft.id) > (?13, ?14)";

}  // namespace

std::vector<std::string> GetSelectedSonocraftPage::pageTexts() {
    const std::string whole = kFromPresets + withoutOrder(GetSelectedSonocrafts::kSuffix);
    const auto narrowed =
        narrowedVariants(whole, {GetSelectedSonocrafts::kArtistCondition, GetSelectedSonocrafts::kEffectCondition,
                                 GetSelectedSonocrafts::kProductCondition, GetSelectedSonocrafts::kFavoritesCondition,
                                 GetSelectedSonocrafts::kArtistAndProductCondition});
    std::vector<std::string> texts;
    for (size_t shape = 0; shape < narrowed.size(); ++shape) {
        // Each shape has a first page and a next, in the order of GetSelectedSonocrafts' variants.
        const bool artistAndProduct = shape == GetSelectedSonocrafts::kArtistAndProductSelected;
        const std::string nextWhere = narrowed[shape] + (artistAndProduct ? kArtistAndProductAfter : "");
        texts.push_back(firstAndNextPage(narrowed[shape], kSelectionSortKey, kSelectionKeyParameter)[0]);
        texts.push_back(firstAndNextPage(nextWhere, kSelectionSortKey, kSelectionKeyParameter)[1]);
    }
    return texts;
}

GetSelectedSonocraftPage::GetSelectedSonocraftPage(sqlite3* database)
    : PresetPageQuery(database, pageTexts(), kSelectionKeyParameter) {}

bool GetSelectedSonocraftPage::execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                                       const SonocraftFilter& filter, SonocraftPagePosition& position) {
    useVariant(2 * GetSelectedSonocrafts::shapeOf(artistId, productId, effectId, filter) +
               (position.atStart() ? 0 : 1));
    bindSelection(artistId, productId, effectId, filter);
    return readListPage(result, filter, position);
}

}  // namespace appdatabase::request
