#pragma once

#include "appdatabase/request/PresetPageQuery.h"

namespace appdatabase::request {

// One page of the presets of a browse selection: the rows of
// GetSelectedSonocrafts in its order, with the same variant for each shape of
// the selection. The favourites are few: each page sorts them. An artist's
// presets of a product come from the product's artist index in their order,
// and a page starts at its position there.
class GetSelectedSonocraftPage : public PresetPageQuery {
public:
    explicit GetSelectedSonocraftPage(sqlite3* database);

    // The page after position, added to result; position moves to its end.
    bool execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                 const SonocraftFilter& filter, SonocraftPagePosition& position);

private:
    static std::vector<std::string> pageTexts();
};

}  // namespace appdatabase::request
