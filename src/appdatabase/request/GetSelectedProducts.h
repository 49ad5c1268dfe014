#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The products of the current browse selection.
class GetSelectedProducts : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT p.cmsId FROM product AS p JOIN sonocraft AS t ON p.cmsId = t.productId JOIN "
        "artist AS a ON a.creatorId = t.creatorId JOIN effect AS e ON e.cmsId = t.effectId WHERE "
        "(t.creatorId=?1 OR ?2=true) AND (t.effectId=?5 OR ?6=true) AND (t.segment=?7 OR "
        "?8=true) AND (t.isFavorite=true OR ?9=false) AND (t.isFeatured=true OR ?10=false) AND "
        "(?11=false OR (a.canBeEdited=true AND p.canBeEdited=true AND e.canBeEdited=true)) GROUP "
        "BY p.name ORDER BY p.name ";

    // With nothing selected: each product is asked whether one of its presets
    // passes, which the product's index answers at the first match, instead
    // of every preset being joined and grouped. The same conditions, the same
    // products.
    static constexpr const char* kAnyPresetSql =
        "SELECT p.cmsId FROM product AS p WHERE EXISTS (SELECT 1 FROM sonocraft AS t JOIN artist AS a ON "
        "a.creatorId = t.creatorId JOIN effect AS e ON e.cmsId = t.effectId WHERE t.productId = p.cmsId AND "
        "(t.creatorId=?1 OR ?2=true) AND (t.effectId=?5 OR ?6=true) AND (t.segment=?7 OR ?8=true) AND "
        "(t.isFavorite=true OR ?9=false) AND (t.isFeatured=true OR ?10=false) AND (?11=false OR "
        "(a.canBeEdited=true AND p.canBeEdited=true AND e.canBeEdited=true))) GROUP BY p.name ORDER BY p.name ";

    // With nothing selected outside the templates: the product's counts per
    // segment (SegmentCounts), a few rows of a small table, instead of its
    // presets; the same products. The templates ask the presets as above
    // (their artist, product and effect must be editable).
    static constexpr const char* kNothingSelectedSql =
        "SELECT p.cmsId FROM product AS p WHERE EXISTS (SELECT 1 FROM productSegmentCounts AS c WHERE c.productId = "
        "p.cmsId AND c.presets > 0 AND (c.segment=?7 OR ?8=true) AND (c.favorites > 0 OR ?9=false) AND (c.featured > 0 "
        "OR ?10=false) AND (c.favoriteFeatured > 0 OR ?9=false OR ?10=false)) GROUP BY p.name ORDER BY p.name ";

    // A creator's products (no effect selected, outside the templates) the
    // same way, from the creator's counts per product and segment: the user's
    // own presets can be thousands, spread over every product's part of the
    // indices. A creator the library has no artist row for has none.
    static constexpr const char* kCreatorSelectedSql =
        "SELECT p.cmsId FROM product AS p WHERE EXISTS (SELECT 1 FROM artist AS a WHERE a.creatorId=?1) AND EXISTS "
        "(SELECT 1 FROM creatorProductSegmentCounts AS c WHERE c.creatorId=?1 AND c.productId = p.cmsId AND c.presets "
        "> 0 AND (c.segment=?7 OR ?8=true) AND (c.favorites > "
        "0 OR ?9=false) AND (c.featured > 0 OR ?10=false) AND (c.favoriteFeatured > 0 OR ?9=false OR ?10=false)) "
        "GROUP BY p.name ORDER BY p.name ";

    // The templates' products (their creator is always selected there): the
    // creator's presets, a few hundred, read once from the creator's part of
    // its index, instead of one probe into each product's part of a
    // product-first index, a disk read each on a library not yet in memory.
    // The same products.
    static constexpr const char* kCreatorsTemplatesSql =
        "SELECT p.cmsId FROM product AS p WHERE (?11=false OR p.canBeEdited=true) AND p.cmsId IN (SELECT t.productId "
        "FROM sonocraft AS t JOIN artist AS a ON a.creatorId = t.creatorId JOIN effect AS e ON e.cmsId = t.effectId "
        "WHERE t.creatorId=?1 AND (t.effectId=?5 OR ?6=true) AND (t.segment=?7 OR ?8=true) AND (t.isFavorite=true "
        "OR ?9=false) AND (t.isFeatured=true OR ?10=false) AND (?11=false OR (a.canBeEdited=true AND "
        "e.canBeEdited=true))) GROUP BY p.name ORDER BY p.name ";

    // Variants for a selected creator (the narrower; asked per product as
    // above), then a selected effect.
    static constexpr const char* kCreatorCondition = "t.creatorId=?1";
    static constexpr const char* kEffectCondition = "t.effectId=?5";

    explicit GetSelectedProducts(sqlite3* database);

    // Product ids of the selection, in product-name order; an empty creator id does not restrict.
    bool execute(juce::Array<int>& result, const juce::String& creatorId, int effectId, const SonocraftFilter& filter);

private:
    static std::vector<std::string> variantTexts();
};

}  // namespace appdatabase::request
