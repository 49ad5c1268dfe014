#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The artists of the current browse selection.
class GetSelectedArtists : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT max(a.creatorId) FROM artist AS a JOIN sonocraft AS t ON t.creatorId = a.creatorId "
        "JOIN product AS p ON p.cmsId = t.productId JOIN effect AS e ON e.cmsId = t.effectId "
        "WHERE a.creatorId != 'local' AND (t.productId=?3 OR ?4=true) AND (t.effectId=?5 OR "
        "?6=true) AND (t.segment=?7 OR ?8=true) AND (t.isFavorite=true OR ?9=false) AND "
        "(t.isFeatured=true OR ?10=false) AND (?11=false OR (a.canBeEdited=true AND "
        "p.canBeEdited=true AND e.canBeEdited=true)) GROUP BY a.name ORDER BY a.name ";

    // With nothing selected: each artist asks for one preset that passes the
    // filter, instead of grouping every preset of the library. The templates
    // list asks this of the presets themselves (their artist, product and
    // effect must be editable). Of artists of one name it names the last by
    // creator id, as the grouped presets do.
    static constexpr const char* kNothingSelectedTemplatesSql =
        "SELECT max(a.creatorId) FROM artist AS a WHERE a.creatorId != 'local' AND EXISTS (SELECT 1 FROM sonocraft AS "
        "t "
        "JOIN product AS p ON p.cmsId = t.productId JOIN effect AS e ON e.cmsId = t.effectId "
        "WHERE t.creatorId = a.creatorId AND (t.segment=?7 OR ?8=true) AND (t.isFavorite=true OR ?9=false) AND "
        "(t.isFeatured=true OR ?10=false) AND (?11=false OR (a.canBeEdited=true AND p.canBeEdited=true AND "
        "e.canBeEdited=true))) GROUP BY a.name ORDER BY a.name ";
    // Any other list joins the artists to their counts per segment
    // (SegmentCounts), a few rows of a small table each, instead of their
    // presets; the same artists.
    static constexpr const char* kNothingSelectedSql =
        "SELECT max(a.creatorId) FROM artistSegmentCounts AS c JOIN artist AS a ON a.creatorId = c.creatorId WHERE "
        "a.creatorId != 'local' AND c.presets > 0 AND (c.segment=?7 OR ?8=true) "
        "AND (c.favorites > 0 OR ?9=false) AND (c.featured > 0 OR ?10=false) AND (c.favoriteFeatured > 0 OR "
        "?9=false OR ?10=false) GROUP BY a.name ORDER BY a.name ";

    // Variants for a selected effect (the narrower), then a selected product,
    // then both (served from the product-and-effect index alone).
    static constexpr const char* kEffectCondition = "t.effectId=?5";
    static constexpr const char* kProductCondition = "t.productId=?3";
    static constexpr const char* kProductAndEffectCondition = "t.productId=?3 AND t.effectId=?5";

    explicit GetSelectedArtists(sqlite3* database);

    // Artists (not the local user) with a preset of the selection, one per name, in name order.
    bool execute(juce::StringArray& result, int productId, int effectId, const SonocraftFilter& filter);

private:
    static std::vector<std::string> statementTexts();
};

}  // namespace appdatabase::request
