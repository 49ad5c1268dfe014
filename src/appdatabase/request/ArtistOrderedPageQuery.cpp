#include "appdatabase/request/ArtistOrderedPageQuery.h"

namespace appdatabase::request {

namespace {

// Result column of the first sort-key value, after the preset's columns 0 to 21.
constexpr int kFirstKeyColumn = 22;

// The statement's variants: a first or a following page, of any creator's
// presets or of the templates' creator only (the templates filter drops the
// others after reading; leaving them out in the statement keeps a page full);
// a short list whole, sorted (it ends within its first page); and the count
// that tells a short list, which stops at kShortListRows.
enum PageVariant : size_t { firstPage, nextPage, firstTemplatesPage, nextTemplatesPage, sortedList, shortListRows };

std::string joined(const std::vector<const char*>& items, const std::string& separator) {
    std::string text;
    for (const char* item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

}  // namespace

std::vector<std::string> ArtistOrderedPageQuery::pageTexts(const char* joins, const char* conditions,
                                                           const std::vector<const char*>& sortKey,
                                                           int firstKeyParameter) {
    const std::string columns = selectColumns(Columns::withoutData) + ", " + joined(sortKey, ", ");
    const std::string where = std::string(" ") + joins + " WHERE " + conditions;
    // CROSS JOIN keeps SQLite to the order given: the artists first, or the presets.
    const std::string head =
        columns + " FROM artist CROSS JOIN sonocraft ON sonocraft.creatorId=artist.creatorId" + where;
    const std::string sortedHead =
        columns + " FROM sonocraft CROSS JOIN artist ON sonocraft.creatorId=artist.creatorId" + where;
    std::vector<const char*> placeholders;
    std::vector<std::string> numbers;
    for (size_t i = 0; i < sortKey.size(); ++i)
        numbers.push_back("?" + std::to_string(firstKeyParameter + static_cast<int>(i)));
    for (const auto& number : numbers)
        placeholders.push_back(number.c_str());
    const std::string after = " AND (" + joined(sortKey, ", ") + ") > (" + joined(placeholders, ", ") + ")";
    const std::string templates = std::string(" AND sonocraft.creatorId='") + kTemplateCreatorId + "'";
    const std::string tail = " ORDER BY " + joined(sortKey, ", ") + " LIMIT " + std::to_string(kPageRows);
    const std::string count =
        "SELECT count(*) FROM (SELECT 1 FROM sonocraft" + where + " LIMIT " + std::to_string(kShortListRows) + ")";
    return {
        head + tail, head + after + tail, head + templates + tail, head + templates + after + tail, sortedHead + tail,
        count};
}

ArtistOrderedPageQuery::ArtistOrderedPageQuery(sqlite3* database, const char* joins, const char* conditions,
                                               std::vector<const char*> sortKey, int firstKeyParameter_)
    : SonocraftQueryBase(database, pageTexts(joins, conditions, sortKey, firstKeyParameter_), Columns::withoutData),
      keyColumns(sortKey.size()),
      firstKeyParameter(firstKeyParameter_) {}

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
    for (int i = 0; !start && i < static_cast<int>(keyColumns); ++i)
        bindString(position.lastKey[i], firstKeyParameter + i);

    int rowsRead = 0;
    RecentLinks recent;
    const bool done = forEachRow([&] {
        ++rowsRead;
        addToGroups(result, readSonocraft(recent), filter, GroupBy::artist);
        position.lastKey.clearQuick();
        for (int i = 0; i < static_cast<int>(keyColumns); ++i)
            position.lastKey.add(getString(kFirstKeyColumn + i));
    });
    position.complete = done && rowsRead < kPageRows;
    return done;
}

}  // namespace appdatabase::request
