#pragma once

#include "appdatabase/SonocraftPagePosition.h"
#include "appdatabase/request/SonocraftQueryBase.h"

#include <functional>
#include <string>
#include <vector>

namespace appdatabase::request {

// A list of presets read a page at a time in the order of a sort key that is
// unique per row. A page starts after the key of the previous page's last row
// (keyset paging): rows stored or removed meanwhile are neither repeated nor
// skipped, and a page bound to an index range costs the same however deep in
// the list it starts. Rows without their data (see SonocraftQueryBase::Columns).
class PresetPageQuery : public SonocraftQueryBase {
public:
    // Rows a page asks for: more than the tallest list pane shows.
    static constexpr int kPageRows = 200;

protected:
    // texts: page statements whose columns end with their sort key's (see
    // pageColumns); firstKeyParameter: the parameter number that takes the
    // first value of the previous page's last key.
    PresetPageQuery(sqlite3* database, std::vector<std::string> texts, int firstKeyParameter);

    // "SELECT", the preset columns and the sort key's columns after them.
    static std::string pageColumns(const std::vector<const char*>& sortKey);
    // " AND (key, ...) > (?n, ...)": the rows after the previous page's last.
    static std::string afterCondition(const std::vector<const char*>& sortKey, int firstKeyParameter);
    // " ORDER BY key, ... LIMIT kPageRows".
    static std::string pageOrder(const std::vector<const char*>& sortKey);
    // A whole list's suffix (joins, WHERE, ORDER BY) without its ORDER BY.
    static std::string withoutOrder(const char* suffix);
    // The first page and the next of a list: "SELECT", the columns, then
    // fromAndWhere (FROM, joins and WHERE), the rows after the position (for
    // the next page), then the page's order and size.
    static std::vector<std::string> firstAndNextPage(const std::string& fromAndWhere,
                                                     const std::vector<const char*>& sortKey, int firstKeyParameter);

    // Steps the statement in use, whose list parameters are bound: binds the
    // position's key unless at the start, hands each row to onRow and moves
    // position to the last row read. False when a step failed.
    bool readPageRows(SonocraftPagePosition& position, const std::function<void(BE_Sonocraft::Ptr)>& onRow);
    // The same, adding the rows that pass the filter to result.
    bool readListPage(SonocraftList& result, const SonocraftFilter& filter, SonocraftPagePosition& position);

private:
    int firstKeyParameter;
};

}  // namespace appdatabase::request
