/*
 * Builds the effect map from the rows, with the base class decoding each row and the effect's own
 * id as key.
 */
#include "appdatabase/request/GetEffectMap.h"

namespace appdatabase::request {

GetEffectMap::GetEffectMap(sqlite3* database) : EffectQueryBase(database, kSql) {}

bool GetEffectMap::execute(EffectMap& result) {
    result.clear();
    return forEachRow([&] {
        BE_Effect::Ptr effect = readEffect();
        result[effect->cmsId] = effect;
    });
}

}  // namespace appdatabase::request
