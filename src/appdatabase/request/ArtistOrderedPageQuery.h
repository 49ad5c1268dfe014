#pragma once

#include "appdatabase/SonocraftPagePosition.h"
#include "appdatabase/request/SonocraftQueryBase.h"

#include <functional>
#include <vector>

namespace appdatabase::request {

// A list of presets grouped by artist name, read a page at a time. The
// artists are walked in name order and each one's presets are looked up in
// the product's index, so a page costs the same however large the library and
// the list. A short list is read whole from the product's index and sorted
// instead: walking every artist would cost more than its rows. A page starts
// after the sort key of the previous page's last row (keyset paging): rows
// stored or removed meanwhile are neither repeated nor skipped. Rows without
// their data (see SonocraftQueryBase::Columns).
class ArtistOrderedPageQuery : public SonocraftQueryBase {
public:
    // Rows a page asks for: more than the tallest list pane shows.
    static constexpr int kPageRows = 200;
    // Lists of fewer rows than this are read whole and sorted (about as many
    // rows as a library has artists to walk).
    static constexpr int kShortListRows = 1000;

    // The statement texts of one list. joins: further joins after the presets;
    // conditions: the list's WHERE conditions; sortKey: the result's order,
    // artist name first, unique per row; firstKeyParameter: the number of the
    // parameter that takes the first value of the previous page's last key.
    static std::vector<std::string> pageTexts(const char* joins, const char* conditions,
                                              const std::vector<const char*>& sortKey, int firstKeyParameter);

protected:
    ArtistOrderedPageQuery(sqlite3* database, const char* joins, const char* conditions,
                           std::vector<const char*> sortKey, int firstKeyParameter);

    // Reads the page after position into result, whose groups go on from the
    // previous page, and moves position to its last row. bindList binds the
    // list's own parameters on the statement the page uses. False when a step
    // failed.
    bool readPage(SonocraftGroups& result, const SonocraftFilter& filter, SonocraftPagePosition& position,
                  const std::function<void()>& bindList);

private:
    // Whether the list, bound by bindList, has fewer than kShortListRows rows.
    bool isShortList(const std::function<void()>& bindList);

    size_t keyColumns;
    int firstKeyParameter;
};

}  // namespace appdatabase::request
