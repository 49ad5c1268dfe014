/*
 * Fills a list with partial select types, setting two fields of each. The list is emptied first,
 * and a failed step leaves the rows already read.
 */
#include "appdatabase/request/SelectTypesNeedingGraphics.h"

namespace appdatabase::request {

SelectTypesNeedingGraphics::SelectTypesNeedingGraphics(sqlite3* database) : QueryBase(database, kSql) {}

bool SelectTypesNeedingGraphics::execute(SelectTypeList& result) {
    result.clear();
    return forEachRow([&] {
        BE_SelectType::Ptr selectType(new BE_SelectType());
        selectType->cmsId = getInt(0);
        selectType->urlImage = getString(1);
        result.add(selectType);
    });
}

}  // namespace appdatabase::request
