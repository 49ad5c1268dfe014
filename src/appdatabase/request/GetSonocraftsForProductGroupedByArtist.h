#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of a product, grouped by artist name.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForProductGroupedByArtist : public SonocraftQueryBase {
public:
    // Within a group the rows keep the order they were stored in.
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE productId=?1 AND (segment=?7 OR ?8=true) AND "
        "(isFavorite=true OR ?9=false) AND (isFeatured=true OR ?10=false) AND isUser=FALSE "
        "ORDER BY artist.name, sonocraft.rowid";

    explicit GetSonocraftsForProductGroupedByArtist(sqlite3* database);
    // The first groups only: at most rowLimit rows of the same order.
    GetSonocraftsForProductGroupedByArtist(sqlite3* database, int rowLimit);

    bool execute(SonocraftGroups& result, int productId, const SonocraftFilter& filter);
    // rowsRead: the rows the statement gave; rowLimit of them means more may follow.
    bool execute(SonocraftGroups& result, int productId, const SonocraftFilter& filter, size_t& rowsRead);
};

}  // namespace appdatabase::request
