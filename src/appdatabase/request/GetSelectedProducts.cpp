#include "appdatabase/request/GetSelectedProducts.h"

namespace appdatabase::request {

namespace {

enum Variant : size_t { kNothingSelected, kCreatorSelected, kEffectSelected };

}  // namespace

GetSelectedProducts::GetSelectedProducts(sqlite3* database)
    : QueryBase(database, narrowedVariants(kSql, {kCreatorCondition, kEffectCondition})) {}

bool GetSelectedProducts::execute(juce::Array<int>& result, const juce::String& creatorId, int effectId,
                                  const SonocraftFilter& filter) {
    if (creatorId.isNotEmpty())
        useVariant(kCreatorSelected);
    else if (effectId != kNoSelection)
        useVariant(kEffectSelected);
    else
        useVariant(kNothingSelected);
    result.clear();
    bindString(creatorId, 1);
    bindBool(creatorId.isEmpty(), 2);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    bindBool(filter.templatesOnly, 11);
    return forEachRow([&] { result.add(getInt(0)); });
}

}  // namespace appdatabase::request
