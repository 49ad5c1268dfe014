/*
 * Builds one select type per row and maps it by its id, after emptying the map.
 */
#include "appdatabase/request/GetSelectTypeMap.h"

namespace appdatabase::request {

GetSelectTypeMap::GetSelectTypeMap(sqlite3* database) : QueryBase(database, kSql) {}

bool GetSelectTypeMap::execute(SelectTypeMap& result) {
    result.clear();
    return forEachRow([&] {
        BE_SelectType::Ptr selectType(new BE_SelectType());
        // The indexes 0 to 2 follow the column order of kSql.
        selectType->cmsId = getInt(0);
        selectType->description = getString(1);
        selectType->locationImage = getString(2);
        result[selectType->cmsId] = selectType;
    });
}

}  // namespace appdatabase::request
