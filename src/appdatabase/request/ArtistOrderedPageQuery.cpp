#include "appdatabase/request/ArtistOrderedPageQuery.h"

namespace appdatabase::request {

namespace {

// The statement's variants: a first or a following page, of any creator's
// presets or of the templates' creator only (the templates filter drops the
// others after reading; leaving them out in the statement keeps a page full);
// a short list whole, sorted (it ends within its first page); and the count
// that tells a short list, which stops at kShortListRows.
enum PageVariant : size_t {
    firstPage,
    nextPage,
    firstTemplatesPage,
    nextTemplatesPage,
    sortedList,
    shortListRows,
    kTextsPerList
};

std::vector<std::string> allTexts(const std::vector<ArtistOrderedPageQuery::List>& lists, int firstKeyParameter) {
    std::vector<std::string> texts;
    for (const auto& list : lists)
        for (auto& text : ArtistOrderedPageQuery::pageTexts(list, firstKeyParameter))
            texts.push_back(std::move(text));
    return texts;
}

}  // namespace

std::vector<std::string> ArtistOrderedPageQuery::pageTexts(const List& list, int firstKeyParameter) {
    const std::string columns = pageColumns(list.sortKey);
    const std::string where = std::string(" ") + list.joins + " WHERE " + list.conditions;
    // CROSS JOIN keeps SQLite to the order given: the artists first, or the presets.
    const std::string head =
        columns + " FROM artist CROSS JOIN sonocraft ON sonocraft.creatorId=artist.creatorId" + where;
    const std::string sortedHead =
        columns + " FROM sonocraft CROSS JOIN artist ON sonocraft.creatorId=artist.creatorId" + where;
    const std::string after = afterCondition(list.sortKey, firstKeyParameter);
    const std::string templates = std::string(" AND sonocraft.creatorId='") + kTemplateCreatorId + "'";
    const std::string tail = pageOrder(list.sortKey);
    const std::string count =
        "SELECT count(*) FROM (SELECT 1 FROM sonocraft" + where + " LIMIT " + std::to_string(kShortListRows) + ")";
    return {
        head + tail, head + after + tail, head + templates + tail, head + templates + after + tail, sortedHead + tail,
        count};
}

ArtistOrderedPageQuery::ArtistOrderedPageQuery(sqlite3* database, const std::vector<List>& lists,
                                               int firstKeyParameter_)
    : PresetPageQuery(database, allTexts(lists, firstKeyParameter_), firstKeyParameter_) {}

bool ArtistOrderedPageQuery::isShortList(size_t list, const std::function<void()>& bindList) {
    useVariant(list * kTextsPerList + shortListRows);
    bindList();
    int rows = kShortListRows;
    forEachRow([&] { rows = getInt(0); });
    return rows < kShortListRows;
}

bool ArtistOrderedPageQuery::readPage(SonocraftGroups& result, const SonocraftFilter& filter,
                                      SonocraftPagePosition& position, size_t list,
                                      const std::function<void()>& bindList) {
    const bool start = position.atStart();
    const size_t texts = list * kTextsPerList;
    if (filter.templatesOnly)
        useVariant(texts + (start ? firstTemplatesPage : nextTemplatesPage));
    else if (start && isShortList(list, bindList))
        useVariant(texts + sortedList);
    else
        useVariant(texts + (start ? firstPage : nextPage));
    bindList();
    return readPageRows(position,
                        [&](BE_Sonocraft::Ptr record) { addToGroups(result, record, filter, GroupBy::artist); });
}

}  // namespace appdatabase::request
