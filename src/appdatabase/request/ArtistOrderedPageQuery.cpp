#include "appdatabase/request/ArtistOrderedPageQuery.h"

namespace appdatabase::request {

namespace {

// The statement's variants: a first or a following page, of any creator's
// presets or of the templates' creator only (the templates filter drops the
// others after reading; leaving them out in the statement keeps a page full);
// a short list whole, sorted (it ends within its first page); and the count
// that tells a short list, which stops at kShortListRows.
enum PageVariant : size_t { firstPage, nextPage, firstTemplatesPage, nextTemplatesPage, sortedList, shortListRows };

}  // namespace

std::vector<std::string> ArtistOrderedPageQuery::pageTexts(const char* joins, const char* conditions,
                                                           const std::vector<const char*>& sortKey,
                                                           int firstKeyParameter) {
    const std::string columns = pageColumns(sortKey);
    const std::string where = std::string(" ") + joins + " WHERE " + conditions;
    // CROSS JOIN keeps SQLite to the order given: the artists first, or the presets.
    const std::string head =
        columns + " FROM artist CROSS JOIN sonocraft ON sonocraft.creatorId=artist.creatorId" + where;
    const std::string sortedHead =
        columns + " FROM sonocraft CROSS JOIN artist ON sonocraft.creatorId=artist.creatorId" + where;
    const std::string after = afterCondition(sortKey, firstKeyParameter);
    const std::string templates = std::string(" AND sonocraft.creatorId='") + kTemplateCreatorId + "'";
    const std::string tail = pageOrder(sortKey);
    const std::string count =
        "SELECT count(*) FROM (SELECT 1 FROM sonocraft" + where + " LIMIT " + std::to_string(kShortListRows) + ")";
    return {
        head + tail, head + after + tail, head + templates + tail, head + templates + after + tail, sortedHead + tail,
        count};
}

ArtistOrderedPageQuery::ArtistOrderedPageQuery(sqlite3* database, const char* joins, const char* conditions,
                                               std::vector<const char*> sortKey, int firstKeyParameter_)
    : PresetPageQuery(database, pageTexts(joins, conditions, sortKey, firstKeyParameter_), sortKey,
                      firstKeyParameter_) {}

bool ArtistOrderedPageQuery::isShortList(const std::function<void()>& bindList) {
    useVariant(shortListRows);
    bindList();
    int rows = kShortListRows;
    forEachRow([&] { rows = getInt(0); });
    return rows < kShortListRows;
}

bool ArtistOrderedPageQuery::readPage(SonocraftGroups& result, const SonocraftFilter& filter,
                                      SonocraftPagePosition& position, const std::function<void()>& bindList) {
    const bool start = position.atStart();
    if (filter.templatesOnly)
        useVariant(start ? firstTemplatesPage : nextTemplatesPage);
    else if (start && isShortList(bindList))
        useVariant(sortedList);
    else
        useVariant(start ? firstPage : nextPage);
    bindList();
    return readPageRows(position,
                        [&](BE_Sonocraft::Ptr record) { addToGroups(result, record, filter, GroupBy::artist); });
}

}  // namespace appdatabase::request
