/*
 * Composes the SQL texts of paged preset lists and reads one page through them. The static helpers
 * append the sort key to the preset columns, restrict the rows to those after a key, and order and
 * cut the list. readPageRows then binds the key held in the caller's position, steps the rows and
 * writes each row's key back, so the next call with that position goes on where this one stopped.
 * The statement must be chosen and its list parameters bound before the rows are read.
 */
#include "appdatabase/request/PresetPageQuery.h"

namespace appdatabase::request {

namespace {

// Result column of the first sort-key value, after the preset's columns 0 to 21.
constexpr int kFirstKeyColumn = 22;

// The separator goes in front of an item once text holds something: "a" and "b" with ", " give "a,
// b", and an empty list gives "".
std::string joined(const std::vector<const char*>& items, const std::string& separator) {
    std::string text;
    for (const char* item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

}  // namespace

PresetPageQuery::PresetPageQuery(sqlite3* database, std::vector<std::string> texts, int firstKeyParameter_)
    : SonocraftQueryBase(database, std::move(texts), Columns::withoutData), firstKeyParameter(firstKeyParameter_) {}

std::string PresetPageQuery::pageColumns(const std::vector<const char*>& sortKey) {
    return selectColumns(Columns::withoutData) + ", " + joined(sortKey, ", ");
}

// SQLite compares row values from left to right, so this suits keys that all sort ascending. Keys
// a and b with first parameter 13 give " AND (a, b) > (?13, ?14)". The text it follows must
// already have a WHERE clause.
std::string PresetPageQuery::afterCondition(const std::vector<const char*>& sortKey, int firstKeyParameter) {
    std::string placeholders;
    for (size_t i = 0; i < sortKey.size(); ++i)
        placeholders += (i == 0 ? "?" : ", ?") + std::to_string(firstKeyParameter + static_cast<int>(i));
    return " AND (" + joined(sortKey, ", ") + ") > (" + placeholders + ")";
}

std::string PresetPageQuery::pageOrder(const std::vector<const char*>& sortKey) {
    return " ORDER BY " + joined(sortKey, ", ") + " LIMIT " + std::to_string(kPageRows);
}

// Without an ORDER BY, rfind answers npos and substr keeps the whole text.
std::string PresetPageQuery::withoutOrder(const char* suffix) {
    const std::string text(suffix);
    return text.substr(0, text.rfind(" ORDER BY "));
}

// Index 0 is the first page and index 1 the next, for use with useVariant.
std::vector<std::string> PresetPageQuery::firstAndNextPage(const std::string& fromAndWhere,
                                                           const std::vector<const char*>& sortKey,
                                                           int firstKeyParameter) {
    const std::string head = pageColumns(sortKey) + fromAndWhere;
    return {head + pageOrder(sortKey), head + afterCondition(sortKey, firstKeyParameter) + pageOrder(sortKey)};
}

bool PresetPageQuery::readPageRows(SonocraftPagePosition& position,
                                   const std::function<void(BE_Sonocraft::Ptr)>& onRow) {
    // The statement in use ends with its sort key's columns.
    const int keyColumns = isUsable() ? getColumnCount() - kFirstKeyColumn : 0;
    for (int i = 0; !position.atStart() && i < keyColumns; ++i)
        bindString(position.lastKey[i], firstKeyParameter + i);
    int rowsRead = 0;
    RecentLinks recent;
    const bool done = forEachRow([&] {
        ++rowsRead;
        onRow(readSonocraft(recent));
        // The key moves on after each row handed over, so after a failed step the position stands
        // at the last row that onRow received.
        position.lastKey.clearQuick();
        for (int i = 0; i < keyColumns; ++i)
            position.lastKey.add(getString(kFirstKeyColumn + i));
    });
    // A full page leaves the list incomplete even if nothing follows: a list of exactly 400 rows
    // takes a third read, which finds no row and completes it.
    position.complete = done && rowsRead < kPageRows;
    return done;
}

// Appends without clearing result. Rows the filter drops still count toward the page and move the
// position, so a page can add no records and yet not be the last.
bool PresetPageQuery::readListPage(SonocraftList& result, const SonocraftFilter& filter,
                                   SonocraftPagePosition& position) {
    return readPageRows(position, [&](BE_Sonocraft::Ptr record) {
        if (passesFilter(*record, filter))
            result.add(std::move(record));
    });
}

}  // namespace appdatabase::request
