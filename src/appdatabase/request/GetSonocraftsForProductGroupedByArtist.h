#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of a product, grouped by artist name.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForProductGroupedByArtist : public SonocraftQueryBase {
public:
    // No ORDER BY: the groups are ordered by artist name in the result map,
    // and within a group the rows keep the order of the product's index (row
    // order), which is the order a sort by artist name and product name left
    // them in: the product name is the same on every row and SQLite's sorter
    // keeps equal rows in input order. Sorting the full rows cost more than a
    // sixth of the run.
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE productId=?1 AND (segment=?7 OR ?8=true) AND "
        "(isFavorite=true OR ?9=false) AND (isFeatured=true OR ?10=false) AND isUser=FALSE";

    explicit GetSonocraftsForProductGroupedByArtist(sqlite3* database);
    // The first groups only: the rows in artist-name order, then in the row
    // order the whole request keeps within a group, at most rowLimit of them.
    GetSonocraftsForProductGroupedByArtist(sqlite3* database, int rowLimit);

    bool execute(SonocraftGroups& result, int productId, const SonocraftFilter& filter);
    // rowsRead: the rows the statement gave; rowLimit of them means more may follow.
    bool execute(SonocraftGroups& result, int productId, const SonocraftFilter& filter, size_t& rowsRead);
};

}  // namespace appdatabase::request
