#include "appdatabase/request/GetSelectedArtists.h"

namespace appdatabase::request {

namespace {

enum Variant : size_t {
    kNothingSelected,
    kEffectSelected,
    kProductSelected,
    kProductAndEffectSelected,
    kNothingSelectedTemplates
};

}  // namespace

std::vector<std::string> GetSelectedArtists::statementTexts() {
    std::vector<std::string> texts =
        narrowedVariants(kSql, {kEffectCondition, kProductCondition, kProductAndEffectCondition});
    texts[kNothingSelected] = kNothingSelectedSql;
    texts.push_back(kNothingSelectedTemplatesSql);
    return texts;
}

GetSelectedArtists::GetSelectedArtists(sqlite3* database) : QueryBase(database, statementTexts()) {}

bool GetSelectedArtists::execute(juce::StringArray& result, int productId, int effectId,
                                 const SonocraftFilter& filter) {
    if (effectId != kNoSelection && productId != kNoSelection)
        useVariant(kProductAndEffectSelected);
    else if (effectId != kNoSelection)
        useVariant(kEffectSelected);
    else if (productId != kNoSelection)
        useVariant(kProductSelected);
    else
        useVariant(filter.templatesOnly ? kNothingSelectedTemplates : kNothingSelected);
    result.clear();
    bindInt(productId, 3);
    bindBool(productId == kNoSelection, 4);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    bindBool(filter.templatesOnly, 11);
    return forEachRow([&] { result.add(getString(0)); });
}

}  // namespace appdatabase::request
