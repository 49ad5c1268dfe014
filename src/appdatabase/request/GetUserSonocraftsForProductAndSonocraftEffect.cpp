/*
 * Reads a list of presets for a product id and an effect name.
 */
#include "appdatabase/request/GetUserSonocraftsForProductAndSonocraftEffect.h"

namespace appdatabase::request {

GetUserSonocraftsForProductAndSonocraftEffect::GetUserSonocraftsForProductAndSonocraftEffect(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix) {}

bool GetUserSonocraftsForProductAndSonocraftEffect::execute(SonocraftList& result, int productId,
                                                            const juce::String& effectName) {
    bindInt(productId, 1);
    // The effect is given by name here, so it is bound as text, not as an id.
    bindString(effectName, 2);
    return readList(result, SonocraftFilter{});
}

}  // namespace appdatabase::request
