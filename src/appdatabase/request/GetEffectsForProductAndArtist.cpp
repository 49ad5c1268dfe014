/*
 * Lists the effects for one pair of creator and product.
 */
#include "appdatabase/request/GetEffectsForProductAndArtist.h"

namespace appdatabase::request {

GetEffectsForProductAndArtist::GetEffectsForProductAndArtist(sqlite3* database) : EffectQueryBase(database, kSql) {}

bool GetEffectsForProductAndArtist::execute(EffectList& result, int productId, const juce::String& creatorId,
                                            const SonocraftFilter& /*filter*/) {
    result.clear();
    // The creator is ?1 and the product ?2 in kSql, the reverse of the order of the arguments.
    bindString(creatorId, 1);
    bindInt(productId, 2);
    return forEachRow([&] { result.add(readEffect()); });
}

}  // namespace appdatabase::request
