#pragma once

#include "appdatabase/request/PresetPageQuery.h"

#include <functional>
#include <vector>

namespace appdatabase::request {

// Lists of presets grouped by artist name, read a page at a time. The
// artists are walked in name order and each one's presets are looked up in
// the product's index, so a page costs the same however large the library and
// the list. A short list is read whole from the product's index and sorted
// instead: walking every artist would cost more than its rows. One request
// holds the texts of a few lists that share their parameters.
class ArtistOrderedPageQuery : public PresetPageQuery {
public:
    // A list that fills no page is read whole and sorted: the walk would
    // probe every artist for it. A longer one is walked as far as its page.
    static constexpr int kShortListRows = kPageRows;

    // One list. joins: further joins after the presets; conditions: the
    // list's WHERE conditions; sortKey: the result's order, unique per row,
    // starting with artist.name, artist.creatorId and artist.rowid, the whole
    // key of the artists' index by name: so SQLite knows each artist comes
    // once, takes each one's presets in their index's order and stops at the
    // end of the page instead of sorting every row.
    struct List {
        const char* joins;
        const char* conditions;
        std::vector<const char*> sortKey;
    };
    // The statement texts of one list; firstKeyParameter: the number of the
    // parameter that takes the first value of the previous page's last key.
    static std::vector<std::string> pageTexts(const List& list, int firstKeyParameter);

protected:
    // The texts of the lists, one list after the other.
    ArtistOrderedPageQuery(sqlite3* database, const std::vector<List>& lists, int firstKeyParameter);

    // Reads the page after position of list number `list` into result, whose
    // groups go on from the previous page, and moves position to its last
    // row. bindList binds the list's own parameters on the statement the page
    // uses. False when a step failed.
    bool readPage(SonocraftGroups& result, const SonocraftFilter& filter, SonocraftPagePosition& position, size_t list,
                  const std::function<void()>& bindList);

private:
    // Whether the list, bound by bindList, has fewer than kShortListRows rows.
    bool isShortList(size_t list, const std::function<void()>& bindList);
};

}  // namespace appdatabase::request
