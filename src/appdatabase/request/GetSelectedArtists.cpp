/*
 * Picks one of five prepared statements by what is selected, binds the selection and filter, and
 * collects creator ids.
 */
#include "appdatabase/request/GetSelectedArtists.h"

namespace appdatabase::request {

namespace {

// These values index the list built by statementTexts, so both must keep the same order.
enum ArtistsVariant : size_t {
    kAllArtists,
    kArtistsOfEffect,
    kArtistsOfProduct,
    kArtistsOfProductAndEffect,
    kAllArtistsOfTemplates
};

}  // namespace

std::vector<std::string> GetSelectedArtists::statementTexts() {
    std::vector<std::string> texts =
        narrowedVariants(kSql, {kEffectCondition, kProductCondition, kProductAndEffectCondition});
    texts[kAllArtists] = kNothingSelectedSql;
    // Appended after the general text and its three narrowed ones, which gives it index 4,
    // kAllArtistsOfTemplates.
    texts.push_back(kNothingSelectedTemplatesSql);
    return texts;
}

GetSelectedArtists::GetSelectedArtists(sqlite3* database) : QueryBase(database, statementTexts()) {}

bool GetSelectedArtists::execute(juce::StringArray& result, int productId, int effectId,
                                 const SonocraftFilter& filter) {
    if (effectId != kNoSelection && productId != kNoSelection)
        useVariant(kArtistsOfProductAndEffect);
    else if (effectId != kNoSelection)
        useVariant(kArtistsOfEffect);
    else if (productId != kNoSelection)
        useVariant(kArtistsOfProduct);
    else
        useVariant(filter.templatesOnly ? kAllArtistsOfTemplates : kAllArtists);
    result.clear();
    bindInt(productId, 3);
    // True switches the product test off. With product 12 and no effect, ?3 is 12, ?4 false and ?6
    // true, so just the product restricts.
    bindBool(productId == kNoSelection, 4);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    bindBool(filter.templatesOnly, 11);
    return forEachRow([&] { result.add(getString(0)); });
}

}  // namespace appdatabase::request
